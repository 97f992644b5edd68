// The line and csv writers.
#include "sheet/puzzle_formats.h"

#include "gridwright/platform/cp437.h"
#include "solver/logic/explanation.h"
#include "solver/logic/techniques.h"

using solver::logic::Rating;

namespace {

// Appends the grid's 81 cells to out.
void append_line(std::string& out, const solver::Grid& grid, bool letters) {
    // Exactly 81 characters with no closing zero, so the append below has to give the length.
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

void append_line_entry(std::string& out, const BatchPuzzle& p, const SheetForm& form, const SheetTexts& texts,
                       std::span<const std::string> steps) {
    bool letters = in_letters(p, form.letters);
    append_line(out, p.puzzle, letters);
    const solver::Grid* solution = shown_solution(p);
    if (form.solutions && solution) {
        out += ' ';
        append_line(out, *solution, letters);
    }
    // The order of the cases matters: a level and score come first, then the mark of a made puzzle
    // with several solutions, then the outcome of a rating that rated() does not return. A puzzle
    // with none of these gets no word.
    if (const Rating* r = rated(p))
        out.append(" ").append(level_text(r->level, texts)).append(" ").append(std::to_string(r->score));
    else if (p.several)
        out.append(" ").append(texts.line_several);
    else if (p.rating)
        out.append(" ").append(p.rating->outcome == Rating::Outcome::no_solution ? texts.line_no_solution
                                                                                  : texts.line_several_solutions);
    if (p.practised) out.append(" ").append(cp437::from_utf8(solver::logic::technique_key(*p.practised, texts.words), '?'));
    out += '\n';
    for (const std::string& step : steps) out.append("  ").append(step).append("\n");
}

// The reserved room is only an estimate: two grids and the blank between them take 163 of the 180
// characters, one grid 81 of the 100. Longer entries, such as those with steps, make the string
// grow.
std::string line_document(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const SheetTexts& texts) {
    std::string doc;
    // A puzzle, its solution, its level and score: room for most lines.
    doc.reserve(puzzles.size() * (form.solutions ? 180 : 100));
    for (std::size_t k = 0; k < puzzles.size(); ++k)
        append_line_entry(doc, puzzles[k], form, texts,
                          k < form.steps.size() ? std::span<const std::string>(form.steps[k]) : std::span<const std::string>());
    return doc;
}

void append_csv_row(std::string& out, const BatchPuzzle& p, const SheetForm& form) {
    bool letters = in_letters(p, form.letters);
    const solver::Grid* solution = shown_solution(p);
    append_line(out, p.puzzle, letters);
    out += ',';
    // The commas around this column are written either way, so a missing solution leaves it empty
    // and the later columns in place.
    if (form.solutions && solution) append_line(out, *solution, letters);
    out.append(",").append(std::to_string(free_fields(p.puzzle))).append(",");
    // Each branch writes exactly two commas, for level, score and technique, so every row has the
    // header's seven columns. A practised technique is named before the hardest one.
    if (const Rating* r = rated(p))
        out.append(solver::logic::level_name(r->level))
            .append(",")
            .append(std::to_string(r->score))
            .append(",")
            .append(solver::logic::info(p.practised.value_or(r->hardest)).name);
    else if (p.several)
        out += "several,,";
    else
        out += ",,";
    out += ',';
    // Tests whether a seed is there, not its value, so a seed of 0 is written.
    if (form.seed) out += std::to_string(*form.seed);
    out += '\n';
}

// The header brings its own line end; without puzzles it is the whole document.
std::string csv_document(std::span<const BatchPuzzle> puzzles, const SheetForm& form) {
    std::string doc(kCsvHeader);
    for (const BatchPuzzle& p : puzzles) append_csv_row(doc, p, form);
    return doc;
}
