// A solution grid drawn from all grids: the empty grid filled cell by cell
// by a search that tries each cell's digits in a random order, then the
// nine symbols relabelled at random. Every valid grid can come out, so the
// puzzles made on these grids are not all one grid up to symmetry, as a
// relabelled and shuffled fixed pattern would make them.
#pragma once

#include <functional>

#include "solver/solver.h"

// A random valid grid. Every choice is taken from draw, which returns a
// digit 1 to 9 (digits that would favour one choice are drawn again), so
// the same digits give the same grid.
solver::Grid random_filled_grid(const std::function<int()>& draw);

// The grid with its symbols renamed by a random permutation of 1 to 9.
void relabel_grid(solver::Grid& grid, const std::function<int()>& draw);
