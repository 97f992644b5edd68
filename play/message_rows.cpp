// Breaking and shortening the message.
#include "message_rows.h"

#include <vector>

namespace play {

namespace {

constexpr std::string_view dots = "... ";

// Rows of at most width, broken at blanks; a word longer than a row is
// broken where the row ends.
std::vector<std::string> broken(std::string_view text, std::size_t width) {
    std::vector<std::string> rows;
    while (!text.empty()) {
        std::size_t n = text.size();
        if (n > width) {
            n = text.rfind(' ', width);
            if (n == std::string_view::npos || n == 0) n = width;
        }
        rows.emplace_back(text.substr(0, n));
        text.remove_prefix(n);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    return rows;
}

}  // namespace

std::array<std::string, 2> message_rows(std::string_view text, std::size_t width, bool* whole) {
    std::vector<std::string> rows = broken(text, width);
    if (whole) *whole = rows.size() <= 2;
    if (rows.size() <= 2) {
        rows.resize(2);
        return {rows[0], rows[1]};
    }
    // The first row as broken; the second its end after the dots, from the
    // start of a word where one starts in its first half.
    if (width <= dots.size()) return {rows[0], std::string(dots.substr(0, width))};
    std::size_t room = width - dots.size();
    std::string_view tail = text.substr(text.size() - room);
    std::size_t blank = tail.find(' ');
    if (blank != std::string_view::npos && blank < room / 2) tail.remove_prefix(blank + 1);
    return {rows[0], std::string(dots) + std::string(tail)};
}

}  // namespace play
