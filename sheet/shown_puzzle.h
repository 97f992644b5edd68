// What every format shows of a puzzle: its symbols, its rating, its level
// and its solution, and the texts of its pages (text or drawn).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "puzzle/batch_puzzle.h"
#include "sheet/sheet_texts.h"
#include "gridwright/platform/cp437.h"
#include "solver/logic/explanation.h"

// The symbol of a cell: 1 to 9, or A to I with letters; free for 0.
inline char symbol(std::uint8_t value, bool letters, char free) {
    if (value == 0) return free;
    return static_cast<char>((letters ? 'A' : '1') + value - 1);
}

// Whether p is written in letters on a sheet whose symbols are letters or not.
inline bool in_letters(const BatchPuzzle& p, bool letters) { return letters || p.letters; }

// p's rating when it has exactly one solution, else null.
inline const solver::logic::Rating* rated(const BatchPuzzle& p) {
    return p.rating && p.rating->outcome == solver::logic::Rating::Outcome::solved ? &*p.rating : nullptr;
}

// The solution shown for p: its main field, or for a rated puzzle its only
// solution; null when a rating found none or several.
inline const solver::Grid* shown_solution(const BatchPuzzle& p) {
    return !p.rating || rated(p) ? &p.solution : nullptr;
}

// A level in the words of texts' language, as code page 437.
inline std::string level_text(solver::logic::Level level, const SheetTexts& texts) {
    return cp437::from_utf8(solver::logic::level_word(level, texts.words), '?');
}

// A technique in the words of texts' language, as code page 437.
inline std::string technique_text(solver::logic::Technique technique, const SheetTexts& texts) {
    return cp437::from_utf8(solver::logic::technique_name(technique, texts.words), '?');
}

// The heading of puzzle k (from 0) of the sheet's total: "Puzzle k of K",
// for a rated puzzle with " · " and its level, for one made for a technique
// " · " and the technique, for one with several solutions with
// " · several solutions" (code page 437).
inline std::string puzzle_heading(std::size_t k, std::size_t total, const BatchPuzzle& p,
                                  const SheetTexts& texts) {
    std::string heading = fill(texts, texts.puzzle_heading, {std::to_string(k + 1), std::to_string(total)});
    if (const solver::logic::Rating* rating = rated(p)) heading += " · "_cp437 + level_text(rating->level, texts);
    if (p.practised) heading += " · "_cp437 + technique_text(*p.practised, texts);
    if (p.several) heading += texts.several_heading;
    return heading;
}

// The heading of its answer: "Solution of puzzle k of K", for a puzzle with
// several solutions "One solution of puzzle k of K" (code page 437).
inline std::string solution_heading(std::size_t k, std::size_t total, const BatchPuzzle& p, const SheetTexts& texts) {
    return fill(texts, p.several ? texts.one_solution_heading : texts.solution_heading,
                {std::to_string(k + 1), std::to_string(total)});
}

// What the logical solver found, as a page says it below the count line:
// the level and the score, or that there is no solution or several (code
// page 437); empty for a puzzle that was not rated.
inline std::string result_line(const BatchPuzzle& p, const SheetTexts& texts) {
    using Outcome = solver::logic::Rating::Outcome;
    if (!p.rating) return {};
    if (const solver::logic::Rating* rating = rated(p))
        return fill(texts, texts.page_rated, {level_text(rating->level, texts), std::to_string(rating->score)});
    return p.rating->outcome == Outcome::no_solution ? texts.page_no_solution : texts.page_several_solutions;
}

// The number of free fields of a grid.
inline unsigned free_fields(const solver::Grid& grid) {
    unsigned n = 0;
    for (std::uint8_t v : grid) n += v == 0;
    return n;
}

// The end of the count line of a page with n free fields: the printout's,
// or for one free field the singular.
inline const char* count_line_last(unsigned n, const char* trailer_last, const SheetTexts& texts) {
    return n == 1 ? texts.one_free_field_last : trailer_last;
}
