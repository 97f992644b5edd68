// Rating many puzzles at once: the puzzles shared out among threads, one
// per processor the program may run on, their ratings kept in input order.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "sheet/puzzle_input.h"
#include "solver/logic/logical_solver.h"

// The processors this process may run on (its affinity mask, so taskset
// and cgroup limits count), at least 1.
unsigned usable_processors();

// Puzzles a thread takes at once: enough that taking them costs nothing
// beside rating them, few enough that the threads end close together.
inline constexpr std::size_t kRatingBatch = 32;
// The results that may wait for the caller when it takes them one by one
// (OrderedWork): enough batches that no thread waits for the caller's
// writing while the caller has ratings to write.
constexpr std::size_t rating_look_ahead(unsigned threads) { return 2 * kRatingBatch * (threads == 0 ? 1 : threads); }

// The ratings of the puzzles in their order, with their steps when
// keep_steps; the puzzles go to up to `threads` threads in batches. A
// rating that throws throws here, after every thread has ended.
std::vector<solver::logic::Rating> rate_puzzles(std::span<const InputPuzzle> puzzles, bool keep_steps,
                                                unsigned threads);
