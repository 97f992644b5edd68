// A text document (code page 437) written piece by piece as a run makes it.
// To standard output each piece goes on at once, as UTF-8, so what is kept
// is one buffer's worth; every other destination of --output (a file
// replaced or appended to, a device, the spooler) takes the document whole
// at the end (deliver).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "sheet/sheet_options.h"
#include "sheet/sheet_texts.h"

class StreamedText {
public:
    StreamedText(const BatchOptions& options, const SheetTexts& texts);

    // Appends a piece; once a write to standard output has failed, nothing.
    void write(std::string_view piece);
    // Whether a write to standard output failed (said on stderr once).
    bool failed() const { return failed_; }
    // Ends the document of that many puzzles: the rest written, or the
    // whole delivered. 0, or 1 when it failed (said on stderr).
    int finish(std::size_t puzzles);

private:
    void flush();

    const BatchOptions& options_;
    const SheetTexts& texts_;
    bool to_standard_output_;
    std::string held_;  // standard output: UTF-8 not yet written; else the document
    bool failed_ = false;
};
