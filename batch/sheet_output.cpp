// A run's document in its format, and its way to standard output or the
// printer.
#include "batch/sheet_output.h"

#include <cerrno>
#include <cstdio>

#include "batch/puzzle_formats.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/locale_text.h"
#include "gridwright/platform/message_language.h"
#include "gridwright/platform/printer.h"

namespace {

int write_to_standard_output(const std::string& document, const CommandLineTexts& texts) {
    std::string text = cp437::to_utf8(document, true);
    errno = 0;
    bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) != 0) written = false;
    if (written) return 0;
    say(fill(texts, texts.write_failed, {errno != 0 ? platform::system_reason(errno) : "?"}));
    return 1;
}

}  // namespace

void say(const std::string& line) { std::fprintf(stderr, "%s\n", platform::in_locale_encoding(line).c_str()); }

std::string document(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const Language& language,
                     const CommandLineTexts& texts) {
    switch (form.format) {
        case Format::page: return pages(puzzles, form, language, texts);
        case Format::line: return line_document(puzzles, form, texts);
        case Format::csv: return csv_document(puzzles, form);
    }
    return {};
}

// "-" is standard output; anything else goes through the printer as the
// command line names destinations: a file is replaced unless --append.
int deliver(const BatchOptions& options, const std::string& document, std::size_t puzzles,
            const CommandLineTexts& texts) {
    if (options.output == "-") return write_to_standard_output(document, texts);
    platform::DocumentJob job{
        .title = puzzles == 1 ? fill(texts, texts.sheet_title_one) : fill(texts, texts.sheet_title, {std::to_string(puzzles)}),
        .names_are_paths = true,
        .replace_file = !options.append,
        // Lines and rows appended go on from the last; a table has its header.
        .pages = options.format == Format::page,
        .head = options.format == Format::csv ? kCsvHeader.size() : 0,
    };
    platform::PrinterFailure failure;
    if (platform::print_document(options.output, document, &failure, job)) return 0;
    say(fill(texts, texts.print_failed,
             {platform::escaped(failure.destination),
              platform::escaped(failure.reason, platform::TextEncoding::utf8_else_locale)}));
    return 1;
}
