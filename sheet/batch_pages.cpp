// The sheet's pages, built from the grid's line texts as the printout builds
// them.
#include "batch_pages.h"

#include <algorithm>

#include "sheet/shown_puzzle.h"
#include "dialog/grid_lines.h"
#include "gridwright/platform/cp437.h"
#include "solver/logic/explanation.h"

namespace {

// Every line stands behind 9 blanks, as on the printout: the frame on column 9.
constexpr std::size_t indent = 9;
constexpr std::size_t frame_width = 64;
constexpr std::size_t page_width = 80;

void line(std::string& page, std::string_view text) {
    page.append(indent, ' ');
    page += text;
    page += '\n';
}

void grid(std::string& page, const solver::Grid& cells, bool letters) {
    line(page, grid_lines::top);
    for (int r = 1; r <= 9; ++r) {
        line(page, grid_lines::spacer);
        page.append(indent, ' ');
        page += grid_lines::cell_start;
        for (int c = 1; c <= 9; ++c) {
            page += symbol(cells[9 * (r - 1) + c - 1], letters, ' ');
            page += grid_lines::piece_after(c);
        }
        page += '\n';
        line(page, grid_lines::spacer);
        line(page, grid_lines::separator_after(r));
    }
}

void new_page(std::string& doc) {
    if (!doc.empty()) doc += '\f';
}

}  // namespace

std::string remake_command(const BatchOptions& options, std::uint64_t seed, const SheetTexts& texts) {
    std::string command = texts.program;
    if (options.free != 0) command += " --free " + std::to_string(options.free);
    if (options.difficulty) command += std::string(" --difficulty ") + solver::logic::level_word(*options.difficulty, texts.words);
    if (options.symmetry != Symmetry::none) command += " --symmetry " + std::string(symmetry_name(options.symmetry));
    if (options.letters) command += " --letters";
    if (options.unique && !options.difficulty) command += " --unique";
    command += " --count " + std::to_string(options.count);
    if (options.solutions) command += " --solutions";
    command += " --seed " + std::to_string(seed);
    return command;
}

void append_puzzle_page(std::string& doc, std::size_t k, std::size_t total, const BatchPuzzle& p,
                        const SheetForm& form, const Language& language, const SheetTexts& texts) {
    line(doc, puzzle_heading(k, total, p, texts));
    doc += '\n';
    grid(doc, p.puzzle, in_letters(p, form.letters));
    doc += language.trailer_first;
    doc += std::to_string(free_fields(p.puzzle));
    doc += language.trailer_last;
    doc += '\n';
    if (form.results && p.rating) {
        doc += '\n';
        line(doc, result_line(p, texts));
    }
    if (k == 0 && !form.remake.empty()) {
        doc += '\n';
        doc.append(indent + form.remake.size() <= page_width ? indent : 0, ' ');
        doc += form.remake;
        doc += '\n';
    }
}

void append_answer_page(std::string& doc, std::size_t k, std::size_t total, const solver::Grid& solution,
                        bool letters, const SheetForm& form, const SheetTexts& texts,
                        std::span<const std::string> steps) {
    std::string heading = solution_heading(k, total, texts);
    doc.append(indent + (frame_width - std::min(frame_width, heading.size())) / 2, ' ');
    doc += heading;
    doc += '\n';
    grid(doc, solution, letters || form.letters);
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
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const solver::Grid* solution = shown_solution(puzzles[k]);
        if (!solution) continue;
        new_page(doc);
        append_answer_page(doc, k, puzzles.size(), *solution, puzzles[k].letters, form, texts,
                           k < form.steps.size() ? std::span<const std::string>(form.steps[k])
                                                 : std::span<const std::string>());
    }
    return doc;
}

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
