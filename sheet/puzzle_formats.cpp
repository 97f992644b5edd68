// The line and csv writers.
#include "sheet/puzzle_formats.h"

#include "gridwright/platform/cp437.h"
#include "solver/logic/explanation.h"
#include "solver/logic/techniques.h"

using solver::logic::Rating;

namespace {

// Appends the grid's 81 cells to out.
void append_line(std::string& out, const solver::Grid& grid, bool letters) {
    char line[81];
    for (std::size_t i = 0; i < 81; ++i) line[i] = symbol(grid[i], letters, '.');
    out.append(line, sizeof line);
}

}  // namespace

std::string line_of(const solver::Grid& grid, bool letters) {
    std::string line;
    append_line(line, grid, letters);
    return line;
}

std::string line_document(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const SheetTexts& texts) {
    std::string doc;
    // A puzzle, its solution, its level and score: room for most lines.
    doc.reserve(puzzles.size() * (form.solutions ? 180 : 100));
    std::string levels[solver::logic::kLevels];
    for (int level = 0; level < solver::logic::kLevels; ++level)
        levels[level] = level_text(static_cast<solver::logic::Level>(level), texts);
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const BatchPuzzle& p = puzzles[k];
        bool letters = in_letters(p, form.letters);
        append_line(doc, p.puzzle, letters);
        const solver::Grid* solution = shown_solution(p);
        if (form.solutions && solution) {
            doc += ' ';
            append_line(doc, *solution, letters);
        }
        if (const Rating* r = rated(p))
            doc.append(" ").append(levels[static_cast<int>(r->level)]).append(" ").append(std::to_string(r->score));
        else if (p.several)
            doc.append(" ").append(texts.line_several);
        else if (p.rating)
            doc.append(" ").append(p.rating->outcome == Rating::Outcome::no_solution ? texts.line_no_solution
                                                                                      : texts.line_several_solutions);
        if (p.practised) doc.append(" ").append(cp437::from_utf8(solver::logic::technique_key(*p.practised, texts.words), '?'));
        doc += '\n';
        if (k < form.steps.size())
            for (const std::string& step : form.steps[k]) doc.append("  ").append(step).append("\n");
    }
    return doc;
}

std::string csv_document(std::span<const BatchPuzzle> puzzles, const SheetForm& form) {
    std::string doc(kCsvHeader);
    std::string seed = form.seed ? std::to_string(*form.seed) : "";
    for (const BatchPuzzle& p : puzzles) {
        bool letters = in_letters(p, form.letters);
        const solver::Grid* solution = shown_solution(p);
        doc.append(line_of(p.puzzle, letters)).append(",");
        if (form.solutions && solution) doc += line_of(*solution, letters);
        doc.append(",").append(std::to_string(free_fields(p.puzzle))).append(",");
        if (const Rating* r = rated(p))
            doc.append(solver::logic::level_name(r->level))
                .append(",")
                .append(std::to_string(r->score))
                .append(",")
                .append(solver::logic::info(p.practised.value_or(r->hardest)).name);
        else if (p.several)
            doc += "several,,";
        else
            doc += ",,";
        doc.append(",").append(seed).append("\n");
    }
    return doc;
}
