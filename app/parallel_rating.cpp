// The threads of --solve and --rate: each takes the next batch of puzzles
// until none is left; every rating goes to its puzzle's place.
#include "app/parallel_rating.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Puzzles a thread takes at once: enough that taking them costs nothing
// beside rating them, few enough that the threads end close together.
constexpr std::size_t kBatch = 32;

}  // namespace

unsigned usable_processors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<solver::logic::Rating> rate_puzzles(std::span<const InputPuzzle> puzzles, bool keep_steps,
                                                unsigned threads) {
    std::vector<solver::logic::Rating> ratings(puzzles.size());
    std::atomic<std::size_t> next{0};
    std::mutex failure_lock;
    std::exception_ptr failure;
    auto work = [&] {
        try {
            for (std::size_t begin; (begin = next.fetch_add(kBatch)) < puzzles.size();) {
                std::size_t end = std::min(begin + kBatch, puzzles.size());
                for (std::size_t k = begin; k < end; ++k) ratings[k] = solver::logic::rate(puzzles[k].cells, keep_steps);
            }
        } catch (...) {
            std::lock_guard<std::mutex> hold(failure_lock);
            if (!failure) failure = std::current_exception();
            next = puzzles.size();  // the others stop after their batch
        }
    };
    std::size_t batches = (puzzles.size() + kBatch - 1) / kBatch;
    std::size_t helpers = std::min<std::size_t>(std::max(threads, 1u), std::max<std::size_t>(batches, 1)) - 1;
    std::vector<std::thread> started;
    for (std::size_t k = 0; k < helpers; ++k) {
        try {
            started.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: those started do the work
        }
    }
    work();
    for (std::thread& t : started) t.join();
    if (failure) std::rethrow_exception(failure);
    return ratings;
}
