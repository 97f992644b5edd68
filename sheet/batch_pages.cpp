// The sheet's pages, built from the grid's line texts as the printout builds
// them.
#include "batch_pages.h"

#include <algorithm>

#include "sheet/shown_puzzle.h"
#include "dialog/grid_lines.h"
#include "gridwright/platform/cp437.h"
#include "solver/logic/explanation.h"
#include "render/paper.h"

namespace {

// Every line stands behind 9 blanks, as on the printout: the frame on column 9.
constexpr std::size_t indent = 9;
// Used only to centre an answer heading over the frame.
constexpr std::size_t frame_width = 64;
constexpr std::size_t page_width = 80;

void line(std::string& page, std::string_view text) {
    page.append(indent, ' ');
    page += text;
    page += '\n';
}

// Adds 37 lines: the top border, then four for each row (spacer, cells, spacer, separator). The
// separator after row 9 is the last line, as nothing else closes the frame.
void grid(std::string& page, const solver::Grid& cells, bool letters) {
    line(page, grid_lines::top);
    for (int r = 1; r <= 9; ++r) {
        line(page, grid_lines::spacer);
        page.append(indent, ' ');
        page += grid_lines::cell_start;
        for (int c = 1; c <= 9; ++c) {
            // Rows and columns count from 1 here but cells from 0: row 2, column 3 is cell 11.
            page += symbol(cells[9 * (r - 1) + c - 1], letters, ' ');
            page += grid_lines::piece_after(c);
        }
        page += '\n';
        line(page, grid_lines::spacer);
        line(page, grid_lines::separator_after(r));
    }
}

// Called before each page, so a form feed stands only between pages, never before the first or
// after the last.
void new_page(std::string& doc) {
    if (!doc.empty()) doc += '\f';
}

}  // namespace

std::string remake_command(const BatchOptions& options, std::uint64_t seed, const SheetTexts& texts) {
    std::string command = texts.program;
    auto add = [&](std::string_view option, std::string_view value = {}) {
        command.append(" ").append(option);
        if (!value.empty()) command.append(" ").append(value);
    };
    if (options.free != 0) add("--free", std::to_string(options.free));
    if (options.difficulty) add("--difficulty", solver::logic::level_word(*options.difficulty, texts.words));
    // The first technique brings the option, the others follow behind commas: "--technique a,b".
    // The keys are the English ones whatever texts holds, unlike the level word above.
    for (std::size_t k = 0; k < options.techniques.size(); ++k)
        command += (k == 0 ? " --technique " : ",") + solver::logic::technique_key(options.techniques[k], solver::logic::Language::english);
    if (options.symmetry != Symmetry::none) add("--symmetry", symmetry_name(options.symmetry));
    if (options.letters) add("--letters");
    // A difficulty or a technique among the options leaves this one out, even when unique is off.
    if (!options.unique && !options.difficulty && options.techniques.empty()) add("--allow-several");
    add("--count", std::to_string(options.count));
    if (options.solutions) add("--solutions");
    // The default format depends on where the sheet goes, the default
    // paper on the system: both are named, so the line remakes this sheet
    // anywhere.
    add("--format", format_name(options.format));
    if (drawn(options.format)) {
        add("--per-page", std::to_string(options.per_page));
        add("--paper", options.paper.empty() ? render::system_paper().name : options.paper);
    }
    add("--seed", std::to_string(seed));
    return command;
}

// Splits the command into pieces, each an option with its value, and fills lines greedily. A piece
// is never cut, so one longer than width makes an overlong line.
std::vector<std::string> wrapped_command(std::string_view command, std::size_t width) {
    constexpr std::string_view continuation = " \\";
    constexpr std::string_view step_in = "  ";
    std::vector<std::string> lines;
    std::string current;
    std::size_t start = 0;
    while (start < command.size()) {
        // The next option with its value: up to the blank before the next "--".
        std::size_t next = command.find(" --", start + 1);
        // The search began one past start because, from the second piece on, start is itself at
        // the blank of a " --". Finding that one again would give an empty piece and no progress.
        std::string_view piece = command.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
        // Room for the continuation is kept for the last piece too. With a width of 71 a line
        // takes up to 69 characters before " \". The test for an empty line keeps the first piece
        // from pushing a blank line ahead of itself.
        if (!current.empty() && current.size() + piece.size() + continuation.size() > width) {
            lines.push_back(current + std::string(continuation));
            current = std::string(step_in) + std::string(piece.substr(1));  // without its blank
        } else {
            current += piece;
        }
        if (next == std::string_view::npos) break;
        start = next;
    }
    // The last line goes without a continuation. An empty command gives one empty line.
    lines.push_back(current);
    return lines;
}

void append_puzzle_page(std::string& doc, std::size_t k, std::size_t total, const BatchPuzzle& p,
                        const SheetForm& form, const Language& language, const SheetTexts& texts) {
    line(doc, puzzle_heading(k, total, p, texts));
    doc += '\n';
    grid(doc, p.puzzle, in_letters(p, form.letters));
    // The count is needed twice: as the number itself and to choose the words that follow it.
    const unsigned free = free_fields(p.puzzle);
    doc += language.trailer_first;
    doc += std::to_string(free);
    doc += count_line_last(free, language.trailer_last, texts);
    doc += '\n';
    if (form.results && p.rating) {
        doc += '\n';
        line(doc, result_line(p, texts));
    }
    // Only the first puzzle's page carries the command. It is wrapped to 80 - 9 = 71 characters
    // because line() puts the indent before each part.
    if (k == 0 && !form.remake.empty()) {
        doc += '\n';
        for (const std::string& part : wrapped_command(form.remake, page_width - indent)) line(doc, part);
    }
}

void append_answer_page(std::string& doc, std::size_t k, std::size_t total, const BatchPuzzle& p,
                        const SheetForm& form, const SheetTexts& texts, std::span<const std::string> steps) {
    std::string heading = solution_heading(k, total, p, texts);
    // A heading of 24 characters gets 9 + (64 - 24) / 2 = 29 blanks. The min keeps the unsigned
    // difference from wrapping when a heading is longer than the frame; it then starts on the
    // frame's column. Size counts columns because code page 437 has one byte to a character.
    doc.append(indent + (frame_width - std::min(frame_width, heading.size())) / 2, ' ');
    doc += heading;
    doc += '\n';
    // The puzzle must have a solution to show, as the pointer is used unchecked; pages() passes
    // over puzzles without one.
    grid(doc, *shown_solution(p), in_letters(p, form.letters));
    if (!steps.empty()) {
        doc += '\n';
        for (const std::string& step : steps) line(doc, step);
    }
}

std::string pages(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const Language& language,
                  const SheetTexts& texts) {
    std::string doc;
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        new_page(doc);
        append_puzzle_page(doc, k, puzzles.size(), puzzles[k], form, language, texts);
    }
    if (!form.solutions) return doc;
    // k stays the puzzle's index, not a count of answers. If the second of three puzzles has
    // nothing to show, the answer pages are made for k = 0 and k = 2, and steps are looked up by
    // the same index. form.steps may be shorter than the puzzles; those beyond it get no steps.
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        if (!shown_solution(puzzles[k])) continue;
        new_page(doc);
        append_answer_page(doc, k, puzzles.size(), puzzles[k], form, texts,
                           k < form.steps.size() ? std::span<const std::string>(form.steps[k])
                                                 : std::span<const std::string>());
    }
    return doc;
}

// Leaves the form's results and steps as SheetForm starts them, since the options do not fill them
// here.
SheetForm sheet_form(const BatchOptions& options, std::uint64_t seed, const SheetTexts& texts) {
    SheetForm form;
    form.format = options.format;
    form.letters = options.letters;
    form.solutions = options.solutions;
    form.remake = remake_command(options, seed, texts);
    form.seed = seed;
    form.per_page = options.per_page;
    form.paper = options.paper;
    return form;
}

std::string sheet(std::span<const BatchPuzzle> puzzles, const BatchOptions& options, std::uint64_t seed,
                  const Language& language, const SheetTexts& texts) {
    return pages(puzzles, sheet_form(options, seed, texts), language, texts);
}
