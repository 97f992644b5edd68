// Test support for reading and writing puzzles as text: one puzzle with its
// solution in the 81-character form, and the grid of such a text.
#pragma once

#include <cstdint>
#include <string_view>

#include "solver/solver.h"

namespace puzzle_text {

// A puzzle and its solution, row after row, "." for a free field.
inline const char* const kPuzzle =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
inline const char* const kSolution =
    "417369825632158947958724316825437169791586432346912758289643571573291684164875293";

// The grid of 81 digits and "."s.
inline solver::Grid grid_of(std::string_view text) {
    solver::Grid g{};
    for (std::size_t i = 0; i < 81; ++i) g[i] = text[i] == '.' ? 0 : static_cast<std::uint8_t>(text[i] - '0');
    return g;
}

}  // namespace puzzle_text
