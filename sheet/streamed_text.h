// A text document (code page 437) written piece by piece as a run makes it.
// To standard output each piece goes on at once, as UTF-8, so what is kept
// is one buffer's worth; every other destination of --output (a file
// replaced or appended to, a device, the spooler) takes the pieces as they
// come too, converted as deliver() converts a whole document: a file it
// replaces is renamed over the old one only at the end, the spooler gets
// one job at the end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "gridwright/platform/printer.h"
#include "sheet/sheet_options.h"
#include "sheet/sheet_texts.h"

class StreamedText {
public:
    // puzzles: how many the document holds, for the spooler's title.
    StreamedText(const BatchOptions& options, const SheetTexts& texts, std::size_t puzzles);

    // Appends a piece; once a write has failed, nothing.
    void write(std::string_view piece);
    // Whether a write failed (said on stderr once).
    bool failed() const { return failed_; }
    // Ends the document: the rest written, the file renamed, the job
    // spooled. 0, or 1 when it failed (said on stderr); 2 when the
    // destination refused it.
    int finish();

private:
    void flush();
    void fail(const platform::PrinterFailure& failure);

    const BatchOptions& options_;
    const SheetTexts& texts_;
    std::size_t puzzles_;
    bool to_standard_output_;
    std::string held_;  // not yet written: UTF-8 for standard output, else code page 437
    platform::DocumentStream stream_;
    bool opened_ = false;
    bool failed_ = false;
    int status_ = 0;
};
