// Standard output in pieces of about 64 KiB, through stdio; other
// destinations through deliver().
#include "sheet/streamed_text.h"

#include <cerrno>
#include <cstdio>

#include "sheet/sheet_output.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/message_language.h"

namespace {

constexpr std::size_t kPiece = 64 * 1024;

}  // namespace

StreamedText::StreamedText(const BatchOptions& options, const SheetTexts& texts)
    : options_(options), texts_(texts), to_standard_output_(options.output == "-") {}

void StreamedText::write(std::string_view piece) {
    if (failed_) return;
    if (!to_standard_output_) {
        held_ += piece;
        return;
    }
    held_ += cp437::to_utf8(piece, true);
    if (held_.size() >= kPiece) flush();
}

void StreamedText::flush() {
    if (failed_ || held_.empty()) return;
    errno = 0;
    bool written = std::fwrite(held_.data(), 1, held_.size(), stdout) == held_.size();
    if (std::fflush(stdout) != 0) written = false;
    held_.clear();
    if (written) return;
    failed_ = true;
    say(fill(texts_, texts_.write_failed, {errno != 0 ? platform::system_reason(errno) : "?"}));
}

int StreamedText::finish(std::size_t puzzles) {
    if (!to_standard_output_) return deliver(options_, held_, puzzles, texts_);
    flush();
    return failed_ ? 1 : 0;
}
