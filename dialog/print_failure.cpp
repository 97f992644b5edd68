// The line that says why a printout failed, in the build's language: the
// dialog shows it above its final question, the play mode on its message row.
#include "print_failure.h"

#include <string_view>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/locale_text.h"

namespace {

// Cuts text to width cells by putting "..." in place of its middle: both
// ends, where a path shows its start and its file name, stay.
std::string shorten_in_the_middle(const std::string& text, std::size_t width) {
    constexpr std::string_view dots = "...";
    if (text.size() <= width) return text;
    if (width <= dots.size()) return std::string(dots.substr(0, width));
    std::size_t kept = width - dots.size();
    std::size_t head = kept / 2;
    return text.substr(0, head) + std::string(dots) + text.substr(text.size() - (kept - head));
}

// Text from outside in code page 437: every byte visible (escaped), a
// character without a code page 437 form as "?".
std::string shown_cp437(std::string_view text, platform::TextEncoding encoding) {
    return cp437::from_utf8(platform::escaped(text, encoding), '?');
}

}  // namespace

std::string failure_line(const Language& l, const platform::PrinterFailure& failure, std::size_t room) {
    using Kind = platform::PrinterFailure::Kind;
    using platform::TextEncoding;
    if (failure.kind == Kind::no_printer) return std::string(l.print_failed_no_printer).substr(0, room);
    std::string reason = failure.kind == Kind::timed_out ? l.print_failed_timed_out
                                                         : shown_cp437(failure.reason, TextEncoding::utf8_else_locale);
    std::string first = l.print_failed_first, middle = l.print_failed_middle;
    std::size_t fixed = first.size() + middle.size() + reason.size();
    std::string destination = shown_cp437(failure.destination, TextEncoding::locale);
    if (fixed + destination.size() > room) {
        // Even a reason longer than the room keeps its start after a "...".
        destination = shorten_in_the_middle(destination, room > fixed + 3 ? room - fixed : 3);
    }
    return (first + destination + middle + reason).substr(0, room);
}

