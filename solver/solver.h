// The solver: counts the solutions of a 9 x 9 Sudoku grid up to a limit.
//
// A grid is 81 cells, row after row (cell (r, c) at 9 * (r - 1) + c - 1):
// 0 for an empty cell, 1 to 9 for a given. The search keeps bit masks of
// the digits used in every row, column and box and always fills the empty
// cell with the fewest candidates first, or, when every open cell has two
// or more, a digit that has only one place left in a row, column or box.
#pragma once

#include <array>
#include <cstdint>

namespace solver {

using Grid = std::array<std::uint8_t, 81>;

// The number of solutions of puzzle, counted up to limit: the search stops
// as soon as it has found limit of them (limit 2 tells a unique puzzle from
// one with several solutions). Givens that clash in a row, column or box, or
// a cell above 9, mean no solution. When first is not null and there is a
// solution, the first one found is written there.
int count_solutions(const Grid& puzzle, int limit, Grid* first = nullptr);

// The same, counting only the solutions in which every empty cell holds one
// of its allowed digits (bit d - 1 of allowed[cell] for digit d): for a
// grid whose pencil marks are known, the search tries no other digit.
int count_solutions(const Grid& puzzle, const std::array<std::uint16_t, 81>& allowed, int limit, Grid* first = nullptr);

// Whether puzzle has a solution other than known (a solution of it, or any
// grid): when it has, the first such found is written to other. One search
// that passes over known, so a unique puzzle costs one full search and a
// puzzle with several solutions yields one of the others at once.
bool find_other_solution(const Grid& puzzle, const Grid& known, Grid& other);

// True when every cell holds 1 to 9 and every row, column and box holds
// each of them once.
bool is_solved_grid(const Grid& grid);

}  // namespace solver
