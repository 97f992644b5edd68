// What every format shows of a puzzle: its symbols, its rating, its level
// and its solution.
#pragma once

#include <cstdint>
#include <string>

#include "batch/batch_puzzle.h"
#include "batch/command_line_texts.h"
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
inline std::string level_text(solver::logic::Level level, const CommandLineTexts& texts) {
    return cp437::from_utf8(solver::logic::level_word(level, texts.words), '?');
}

// The number of free fields of a grid.
inline unsigned free_fields(const solver::Grid& grid) {
    unsigned n = 0;
    for (std::uint8_t v : grid) n += v == 0;
    return n;
}
