// The grid shuffle: moves that turn a valid grid into another valid grid
// (rows within a band, the bands, columns within a stack, the stacks, and a
// transposition), so that the main fields of a sheet do not all share the
// base pattern's layout.
#pragma once

#include <functional>

#include "solver/solver.h"

// Reorders the rows within each band, then the bands, the columns within
// each stack, the stacks, and transposes the grid or not. Every choice is
// taken from draw, which returns a digit 1 to 9 (digits that would favour
// one choice are drawn again).
void shuffle_grid(solver::Grid& grid, const std::function<int()>& draw);
