// The renderer's sheet filled from the run's puzzles and the texts of its
// text pages, converted from code page 437.
#include "sheet/drawn_sheet.h"

#include <optional>
#include <utility>

#include "sheet/shown_puzzle.h"
#include "dialog/free_fields_line.h"
#include "gridwright/platform/cp437.h"
#include "render/paper.h"

// Turns puzzles and their code page 437 texts into the renderer's sheet in UTF-8. Both public
// builders start from the same frame of paper, footer and title, and both get a puzzle from the
// same function, so their pages agree. One fills in all puzzles at once, the other leaves a
// callback that makes each when asked.
std::string sheet_title(std::size_t puzzles, const SheetTexts& texts) {
    return puzzles == 1 ? fill(texts, texts.sheet_title_one) : fill(texts, texts.sheet_title, {std::to_string(puzzles)});
}

namespace {

render::SheetPuzzle drawn_puzzle(std::span<const BatchPuzzle> puzzles, std::size_t k, const SheetForm& form,
                                 const Language& language, const SheetTexts& texts) {
    const BatchPuzzle& p = puzzles[k];
    render::SheetPuzzle drawn;
    drawn.cells = p.puzzle;
    drawn.letters = in_letters(p, form.letters);
    drawn.heading = cp437::to_utf8(puzzle_heading(k, puzzles.size(), p, texts));
    const unsigned free = free_fields(p.puzzle);
    drawn.count_line =
        free_fields_line(free, language.trailer_first, count_line_last(free, language.trailer_last, texts));
    if (form.results) drawn.note = cp437::to_utf8(result_line(p, texts));
    // Stays null when solutions are not wanted or there is none to show; the answer and its
    // heading are then left unset.
    const solver::Grid* solution = form.solutions ? shown_solution(p) : nullptr;
    if (solution) {
        drawn.answer = *solution;
        drawn.answer_heading = cp437::to_utf8(solution_heading(k, puzzles.size(), p, texts));
    }
    return drawn;
}

// The sheet's pages, paper and texts, without its puzzles.
render::Sheet sheet_frame(std::size_t puzzles, const SheetForm& form, const SheetTexts& texts) {
    render::Sheet sheet;
    sheet.per_page = form.per_page;
    std::optional<render::Paper> named = form.paper.empty() ? std::nullopt : render::paper_named(form.paper);
    // The system's paper stands in both when no name was given and when paper_named finds none for
    // it.
    sheet.paper = named ? *named : render::system_paper();
    std::string version = program_version(texts);
    sheet.footer = form.remake.empty() ? version : version + " · " + form.remake;
    sheet.title = sheet_title(puzzles, texts);
    sheet.creator = version;
    sheet.created = render::source_date_epoch();
    return sheet;
}

}  // namespace

render::Sheet drawn_sheet(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const Language& language,
                          const SheetTexts& texts) {
    render::Sheet sheet = sheet_frame(puzzles.size(), form, texts);
    for (std::size_t k = 0; k < puzzles.size(); ++k)
        sheet.puzzles.push_back(drawn_puzzle(puzzles, k, form, language, texts));
    return sheet;
}

render::Sheet drawn_sheet_on_demand(std::span<const BatchPuzzle> puzzles, const SheetForm& form,
                                    const Language& language, const SheetTexts& texts) {
    render::Sheet sheet = sheet_frame(puzzles.size(), form, texts);
    // The sheet's own list of puzzles stays empty here, so their number has to be given apart from
    // it.
    sheet.made_count = puzzles.size();
    // The span is copied, since the parameter ends with this call, but it still only points at the
    // caller's puzzles. The other three are held by reference.
    sheet.make_puzzle = [puzzles, &form, &language, &texts](std::size_t k) {
        return drawn_puzzle(puzzles, k, form, language, texts);
    };
    return sheet;
}
