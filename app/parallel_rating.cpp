// The threads of --solve and --rate: ordered work (ordered_work.h) over the
// puzzles, every rating in its puzzle's place.
#include "app/parallel_rating.h"

#include <sched.h>

#include <algorithm>
#include <thread>

#include "app/ordered_work.h"

unsigned usable_processors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<solver::logic::Rating> rate_puzzles(std::span<const InputPuzzle> puzzles, bool keep_steps,
                                                unsigned threads) {
    std::vector<solver::logic::Rating> ratings;
    ratings.reserve(puzzles.size());
    OrderedWork<solver::logic::Rating> work(
        puzzles.size(), [&](std::size_t k) { return solver::logic::rate(puzzles[k].cells, keep_steps); }, threads,
        kRatingBatch, rating_look_ahead(threads));
    while (!work.done()) ratings.push_back(work.next());
    return ratings;
}
