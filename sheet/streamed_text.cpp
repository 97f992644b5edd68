// Pieces of about 64 KiB: to standard output through stdio, elsewhere
// through a document stream of the printer, opened by the first piece.
#include "sheet/streamed_text.h"

#include <cerrno>
#include <cstdio>

#include "sheet/sheet_output.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/message_language.h"

namespace {

// Text gathers in held_ until it reaches this size, then flush() passes it on whole, and finish()
// sends the remainder. The first failure sets failed_, which turns later writes and flushes into
// no-ops and keeps status_ for finish() to return.
constexpr std::size_t kPiece = 64 * 1024;

}  // namespace

// Only references to options and texts are kept, so both must outlive this object.
StreamedText::StreamedText(const BatchOptions& options, const SheetTexts& texts, std::size_t puzzles)
    : options_(options), texts_(texts), puzzles_(puzzles), to_standard_output_(options.output == "-") {}

void StreamedText::write(std::string_view piece) {
    if (failed_) return;
    if (to_standard_output_)
        held_ += cp437::to_utf8(piece, true);
    else
        held_ += piece;
    if (held_.size() >= kPiece) flush();
}

void StreamedText::fail(const platform::PrinterFailure& failure) {
    failed_ = true;
    held_.clear();
    status_ = delivery_failed(failure, options_.format, texts_);
}

void StreamedText::flush() {
    if (failed_) return;
    if (!to_standard_output_) {
        platform::PrinterFailure failure;
        // Reached from finish() even when nothing was written, so an empty document still opens
        // its destination.
        if (!opened_ && !stream_.open(options_.output, &failure, text_job(options_, puzzles_, texts_))) {
            fail(failure);
            return;
        }
        opened_ = true;
        if (!held_.empty() && !stream_.write(held_, &failure)) {
            fail(failure);
            return;
        }
        held_.clear();
        return;
    }
    if (held_.empty()) return;
    // Cleared so that an error left by an earlier call is not reported as the reason.
    errno = 0;
    bool written = std::fwrite(held_.data(), 1, held_.size(), stdout) == held_.size();
    // stdio may only have buffered the bytes, so a failure can first show here.
    if (std::fflush(stdout) != 0) written = false;
    held_.clear();
    if (written) return;
    failed_ = true;
    status_ = 1;
    say(fill(texts_, texts_.write_failed, {errno != 0 ? platform::system_reason(errno) : "?"}));
}

int StreamedText::finish() {
    flush();
    if (failed_ || to_standard_output_) return status_;
    platform::PrinterFailure failure;
    if (!stream_.finish(&failure)) fail(failure);
    return status_;
}
