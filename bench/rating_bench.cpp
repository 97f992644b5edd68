// Speed of the logical solver: rate() over a fixed set of unique puzzles of
// the batch mode's generator at several counts of free fields (the same
// puzzles every run: one seed per count), without the steps and with them;
// and the counting search over the same puzzles for comparison. The time is
// per puzzle (items per second: puzzles per second).
//
// Medians of 3 when the techniques up to the jellyfish and the trial were
// in (Release): rate() 5.5 / 9.5 / 12 / 24 / 33 / 29 us at 30 / 45 / 50 /
// 55 / 58 / 62 free fields, with the steps kept about the same; the count
// alone 1.1 to 18 us. 10,000 unique puzzles of 30 to 62 free fields took
// 160 to 210 ms to rate on one thread, qqwing 1.3.4 --solve --stats
// 0.83 to 1.09 s on the same file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <vector>

#include "puzzle/batch_clock.h"
#include "puzzle/batch_puzzle.h"
#include "solver/logic/logical_solver.h"
#include "solver/solver.h"

namespace {

constexpr int kPuzzles = 200;

// kPuzzles unique puzzles with n free fields, made once per n.
const std::vector<solver::Grid>& puzzles(unsigned n) {
    static std::map<unsigned, std::vector<solver::Grid>> made;
    std::vector<solver::Grid>& set = made[n];
    if (set.empty()) {
        ClockHost host(n);
        for (int k = 0; k < kPuzzles; ++k) {
            PuzzleSearch search;
            search.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            if (auto p = make_puzzle(n, true, search)) set.push_back(p->puzzle);
        }
    }
    return set;
}

template <class Run>
void over_puzzles(benchmark::State& state, Run run) {
    const std::vector<solver::Grid>& set = puzzles(static_cast<unsigned>(state.range(0)));
    std::size_t k = 0;
    for (auto _ : state) {
        run(set[k]);
        if (++k == set.size()) k = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_rate(benchmark::State& state) {
    over_puzzles(state, [](const solver::Grid& p) { benchmark::DoNotOptimize(solver::logic::rate(p)); });
}

void BM_rate_with_steps(benchmark::State& state) {
    over_puzzles(state, [](const solver::Grid& p) { benchmark::DoNotOptimize(solver::logic::rate(p, true)); });
}

void BM_count_solutions(benchmark::State& state) {
    over_puzzles(state, [](const solver::Grid& p) { benchmark::DoNotOptimize(solver::count_solutions(p, 2)); });
}

void free_fields(benchmark::internal::Benchmark* b) {
    b->ArgName("free")->Arg(30)->Arg(45)->Arg(50)->Arg(55)->Arg(58)->Arg(62)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_rate)->Apply(free_fields);
BENCHMARK(BM_rate_with_steps)->Apply(free_fields);
BENCHMARK(BM_count_solutions)->Apply(free_fields);
