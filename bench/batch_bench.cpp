// Speed of the batch mode: one unique puzzle at 40, 50, 55, 60 and 61 free
// fields (median and worst of 100 puzzles each; 61, the most that a 60 s
// time bound reaches, takes some ten minutes for its 100), both ways to a
// unique puzzle side by side at 40 to 50, a puzzle without --unique, and the
// solver counting the solutions of one puzzle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "generator/batch_clock.h"
#include "generator/batch_puzzle.h"
#include "solver/solver.h"

namespace {

double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// One puzzle per repetition, 100 repetitions, each from its own seed.
void per_puzzle(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(100)->ComputeStatistics("max", maximum)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

std::uint64_t next_seed = 1;

// range(0): free fields; range(1): most free fields for redrawing.
void BM_unique_puzzle(benchmark::State& state) {
    ClockHost host(next_seed++);
    std::uint64_t tries = 0;
    for (auto _ : state) {
        PuzzleSearch search;
        search.most_free_for_redraw = static_cast<unsigned>(state.range(1));
        benchmark::DoNotOptimize(make_puzzle(static_cast<unsigned>(state.range(0)), true, search));
        tries = search.tries;
    }
    state.counters["tries"] = static_cast<double>(tries);
}
BENCHMARK(BM_unique_puzzle)->ArgNames({"N", "redraw_up_to"})
    ->Args({40, 50})->Args({50, 50})->Args({55, 50})->Args({60, 50})->Args({61, 50})
    ->Args({40, 0})->Args({45, 0})->Args({45, 50})->Args({50, 0})
    ->Apply(per_puzzle);

void BM_puzzle_without_unique(benchmark::State& state) {
    ClockHost host(1);
    for (auto _ : state) {
        PuzzleSearch search;
        benchmark::DoNotOptimize(make_puzzle(static_cast<unsigned>(state.range(0)), false, search));
    }
}
BENCHMARK(BM_puzzle_without_unique)->Arg(30)->Arg(79);

solver::Grid grid_of(std::string_view text) {
    solver::Grid g{};
    for (std::size_t i = 0; i < 81; ++i) g[i] = text[i] >= '1' && text[i] <= '9' ? static_cast<std::uint8_t>(text[i] - '0') : 0;
    return g;
}

// range(0): 0 a unique puzzle with 50 free fields of the batch mode, 1 the
// same with 60, 2 Arto Inkala's hard puzzle, 3 a 17-given puzzle, 4 the
// empty grid; each counted up to 2 solutions.
void BM_count_solutions(benchmark::State& state) {
    solver::Grid puzzle{};
    switch (state.range(0)) {
        case 0:
        case 1: {
            ClockHost host(42);
            PuzzleSearch search;
            puzzle = make_puzzle(state.range(0) == 0 ? 50 : 60, true, search)->puzzle;
            break;
        }
        case 2: puzzle = grid_of("8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4.."); break;
        case 3: puzzle = grid_of(".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6..."); break;
        default: break;
    }
    for (auto _ : state) benchmark::DoNotOptimize(solver::count_solutions(puzzle, 2));
}
BENCHMARK(BM_count_solutions)->ArgName("puzzle")->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
