// A run's document in its format, and its way to standard output or the
// printer; drawn pages delivered file by file as they are drawn.
#include "sheet/sheet_output.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "sheet/drawn_delivery.h"
#include "sheet/drawn_sheet.h"
#include "sheet/grid_format.h"
#include "sheet/puzzle_formats.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/locale_text.h"
#include "gridwright/platform/message_language.h"
#include "gridwright/platform/printer.h"
#include "platform/terminal/glyph_set.h"
#include "render/render.h"

namespace {

// The columns of the terminal on standard output; 80 elsewhere.
std::size_t output_width() {
    winsize size{};
    // The call can succeed and still report 0 columns, so the width is checked too before it is
    // used.
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

// A code page 437 document's lines in the locale's best form: box lines and
// letters as the locale can show them (a terminal's grid).
std::string in_locale(const std::string& document) {
    const platform::GlyphSet glyphs = platform::GlyphSet::for_current_locale();
    std::string out;
    // Converts line by line and puts a newline back only where the document had one. After a last
    // line without a newline, end is the size and start becomes size + 1, which ends the loop.
    for (std::size_t start = 0; start < document.size();) {
        std::size_t end = document.find('\n', start);
        if (end == std::string::npos) end = document.size();
        out += glyphs.text(std::string_view(document).substr(start, end - start));
        if (end < document.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

// Returns the exit status, 0 or 1. errno is cleared first so that a stale value is not reported as
// the reason; if it is still 0 after a failure, the message shows "?". The flush belongs to the
// check because stdout is buffered: a full disk may show only there.
int write_to_standard_output(const std::string& bytes, const SheetTexts& texts) {
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (std::fflush(stdout) != 0) written = false;
    if (written) return 0;
    say(fill(texts, texts.write_failed, {errno != 0 ? platform::system_reason(errno) : "?"}));
    return 1;
}

}  // namespace

// Turns a failed delivery into a message and an exit status, for text and drawn documents alike: 2
// when the format was refused by a terminal, 1 when the delivery itself failed. Destination and
// reason are escaped before they are shown.
int delivery_failed(const platform::PrinterFailure& failure, Format format, const SheetTexts& texts) {
    if (failure.kind == platform::PrinterFailure::Kind::terminal) {
        say(fill(texts, texts.not_to_terminal, {format_name(format)}));
        return 2;
    }
    say(fill(texts, texts.print_failed,
             {platform::escaped(failure.destination),
              platform::escaped(failure.reason, platform::TextEncoding::utf8_else_locale)}));
    return 1;
}

namespace {

// The default stands for pdf: write_out lets only drawn formats get this far.
render::Surface surface_of(Format format) {
    switch (format) {
        case Format::svg: return render::Surface::svg;
        case Format::png: return render::Surface::png;
        default: return render::Surface::pdf;
    }
}

const char* media_type(Format format) {
    switch (format) {
        case Format::svg: return "image/svg+xml";
        case Format::png: return "image/png";
        default: return "application/pdf";
    }
}

// The sheet drawn straight to where it goes: each puzzle made when its page
// is drawn, each file's bytes handed on as cairo makes them, so that only a
// page's worth is held.
int write_drawn(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const BatchOptions& options,
                const Language& language, const SheetTexts& texts) {
    render::Sheet sheet = drawn_sheet_on_demand(puzzles, form, language, texts);
    render::Surface surface = surface_of(options.format);
    if (options.output == "-") {
        // Standard output can carry just one file, so the count is taken before anything is drawn.
        // An svg or png sheet of three pages ends here with status 2 and no bytes written.
        std::size_t files = render::file_count(sheet, surface);
        if (files != 1) {
            say(fill(texts, texts.one_file_only, {format_name(options.format), std::to_string(files)}));
            return 2;
        }
        PagesToStandardOutput out;
        std::string failure = render::render_sheet_to(sheet, surface, out);
        if (failure.empty()) return 0;
        // A failed write also makes the rendering fail, so the output's own error is asked for
        // first; only when it has none is the failure the drawing's. An error that is set but 0
        // has no known reason and is shown as "?".
        if (out.error()) {
            say(fill(texts, texts.write_failed, {*out.error() != 0 ? platform::system_reason(*out.error()) : "?"}));
            return 1;
        }
        say(fill(texts, texts.draw_failed, {failure}));
        return 1;
    }
    // The job replaces the file whatever options.append says, unlike text_job: drawn files are
    // complete documents, which cannot be joined by adding bytes to the end.
    PagesToDestination out(options.output, options.format,
                           platform::DocumentJob{
                               .title = sheet_title(puzzles.size(), texts),
                               .names_are_paths = true,
                               .replace_file = true,
                               .format = media_type(options.format),
                           });
    std::string failure = render::render_sheet_to(sheet, surface, out);
    if (failure.empty()) return 0;
    // As above, a delivery failure comes before the drawing's message, since it is the cause when
    // both are set.
    if (out.failure()) return delivery_failed(*out.failure(), options.format, texts);
    say(fill(texts, texts.draw_failed, {failure}));
    return 1;
}

}  // namespace

void say(const std::string& line) { std::fprintf(stderr, "%s\n", platform::in_locale_encoding(line).c_str()); }

std::string document(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const Language& language,
                     const SheetTexts& texts) {
    // Each format is named and there is no default, so a compiler can warn when a new one is
    // added. The drawn formats give an empty string; write_out sends them to write_drawn instead.
    switch (form.format) {
        case Format::page: return pages(puzzles, form, language, texts);
        case Format::line: return line_document(puzzles, form, texts);
        case Format::csv: return csv_document(puzzles, form);
        case Format::grid: return grid_document(puzzles, form, texts, output_width());
        case Format::pdf:
        case Format::svg:
        case Format::png: break;
    }
    return {};
}

// Works on a copy and returns it, so the caller has to go on with the result. The format changes
// only if nothing chose one, no steps are explained and standard output is a terminal.
BatchOptions for_standard_output(BatchOptions options, bool explain) {
    if (!options.format_chosen && !explain && options.output == "-" && ::isatty(STDOUT_FILENO) == 1)
        options.format = Format::grid;
    return options;
}

// Prints the refusal itself, so on false the caller only has to stop. Text formats, other
// destinations and a redirected standard output pass.
bool output_takes(const BatchOptions& options, const SheetTexts& texts) {
    if (!drawn(options.format) || options.output != "-" || ::isatty(STDOUT_FILENO) != 1) return true;
    say(fill(texts, texts.not_to_terminal, {format_name(options.format)}));
    return false;
}

// "-" is standard output; anything else goes through the printer as the
// command line names destinations: a file is replaced unless --append.
int deliver(const BatchOptions& options, const std::string& document, std::size_t puzzles,
            const SheetTexts& texts) {
    // The document is in code page 437 up to here. A grid is turned into what the locale can show,
    // other text into UTF-8; a document for the printer is handed on unconverted.
    if (options.output == "-" && options.format == Format::grid) return write_to_standard_output(in_locale(document), texts);
    if (options.output == "-") return write_to_standard_output(cp437::to_utf8(document, true), texts);
    platform::PrinterFailure failure;
    if (platform::print_document(options.output, document, &failure, text_job(options, puzzles, texts))) return 0;
    return delivery_failed(failure, options.format, texts);
}

// head is the length of the CSV header, so that rows appended to a table need not repeat it; other
// formats have none and give 0.
platform::DocumentJob text_job(const BatchOptions& options, std::size_t puzzles, const SheetTexts& texts) {
    return {
        .title = sheet_title(puzzles, texts),
        .names_are_paths = true,
        .replace_file = !options.append,
        // Lines and rows appended go on from the last; a table has its header.
        .pages = options.format == Format::page,
        .head = options.format == Format::csv ? kCsvHeader.size() : 0,
    };
}

// The path is chosen by options.format but the text is built by form.format, so both must hold the
// same format. The result is the exit status: 0 when written, 1 on failure, 2 when the destination
// cannot take the format.
int write_out(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const BatchOptions& options,
              const Language& language, const SheetTexts& texts) {
    if (drawn(options.format)) return write_drawn(puzzles, form, options, language, texts);
    return deliver(options, document(puzzles, form, language, texts), puzzles.size(), texts);
}

// Puts the suffix before a matching extension, or adds suffix and extension: for pdf and "-2",
// "out.pdf" becomes "out-2.pdf" (extension is 4, so "out" is kept) and "out" becomes "out-2.pdf"
// too. Another format's extension stays part of the name: "out.svg" for png gives "out.svg-2.png".
// With an empty suffix the name is returned as it is, even without an extension.
std::string file_name(const std::string& output, const std::string& suffix, Format format) {
    if (suffix.empty()) return output;
    std::size_t extension = format_name(format).size() + 1;
    // A match proves that the name ends in a dot and the format's name in some case, so the
    // subtraction cannot go below zero and the extension keeps its spelling.
    if (format_of_file(output) == format)
        return output.substr(0, output.size() - extension) + suffix + output.substr(output.size() - extension);
    return output + suffix + "." + std::string(format_name(format));
}
