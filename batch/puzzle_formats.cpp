// The line and csv writers.
#include "batch/puzzle_formats.h"

#include "solver/logic/techniques.h"

using solver::logic::Rating;

// Writes the 81 cells row by row without separators, a dot for a free field; with no comma or
// blank in it, the result can stand as one field in both formats.
std::string line_of(const solver::Grid& grid, bool letters) {
    std::string line;
    for (std::uint8_t v : grid) line += symbol(v, letters, '.');
    return line;
}

std::string line_document(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const CommandLineTexts& texts) {
    std::string doc;
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const BatchPuzzle& p = puzzles[k];
        // Decided for each puzzle, so one sheet can mix digits and letters.
        bool letters = in_letters(p, form.letters);
        doc += line_of(p.puzzle, letters);
        // Null when a rating found no solution or several; the line then goes straight on to the
        // words that say so.
        const solver::Grid* solution = shown_solution(p);
        if (form.solutions && solution) doc.append(" ").append(line_of(*solution, letters));
        // A puzzle that was never rated takes neither branch and ends after its cells, or after
        // its solution.
        if (const Rating* r = rated(p))
            doc.append(" ").append(level_text(r->level, texts)).append(" ").append(std::to_string(r->score));
        else if (p.rating)
            doc.append(" ").append(p.rating->outcome == Rating::Outcome::no_solution ? texts.line_no_solution
                                                                                      : texts.line_several_solutions);
        doc += '\n';
        // steps may hold fewer entries than there are puzzles, or none; the check keeps the index
        // in range.
        if (k < form.steps.size())
            for (const std::string& step : form.steps[k]) doc.append("  ").append(step).append("\n");
    }
    return doc;
}

// Each row has seven fields, so six commas, whatever is known of the puzzle: what is lacking
// leaves its field empty and the columns stay aligned.
std::string csv_document(std::span<const BatchPuzzle> puzzles, const SheetForm& form) {
    std::string doc(kCsvHeader);
    // Without a seed the last field is empty; otherwise each row repeats the same one.
    std::string seed = form.seed ? std::to_string(*form.seed) : "";
    for (const BatchPuzzle& p : puzzles) {
        bool letters = in_letters(p, form.letters);
        const solver::Grid* solution = shown_solution(p);
        doc.append(line_of(p.puzzle, letters)).append(",");
        if (form.solutions && solution) doc += line_of(*solution, letters);
        doc.append(",").append(std::to_string(free_fields(p.puzzle))).append(",");
        // Level and technique go in by names that do not depend on the language of the texts,
        // unlike the level in line_document. Without a rating, two commas keep the three fields in
        // place.
        if (const Rating* r = rated(p))
            doc.append(solver::logic::level_name(r->level))
                .append(",")
                .append(std::to_string(r->score))
                .append(",")
                .append(solver::logic::info(r->hardest).name);
        else
            doc += ",,";
        doc.append(",").append(seed).append("\n");
    }
    return doc;
}
