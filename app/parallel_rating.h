// Rating many puzzles at once: the puzzles shared out among threads, one
// per processor the program may run on, their ratings kept in input order.
#pragma once

#include <span>
#include <vector>

#include "sheet/puzzle_input.h"
#include "solver/logic/logical_solver.h"

// The processors this process may run on (its affinity mask, so taskset
// and cgroup limits count), at least 1.
unsigned usable_processors();

// The ratings of the puzzles in their order, with their steps when
// keep_steps; the puzzles go to up to `threads` threads (the caller's own
// among them) in batches. A rating that throws throws here, after every
// thread has ended.
std::vector<solver::logic::Rating> rate_puzzles(std::span<const InputPuzzle> puzzles, bool keep_steps,
                                                unsigned threads);
