// Speed of the batch mode: one unique puzzle at 40 to 62 free fields in the
// program's ways (median and worst of 100 puzzles each: repetition k makes
// the puzzle `--seed k --free N --unique` makes, bounded by the default
// 60 s), the three ways to a unique puzzle
// side by side, a puzzle without --unique, and the solver counting the
// solutions of one puzzle.
//
// Medians and worst cases as measured when the walk over minimal puzzles
// came in: at 58, 60, 61 and 62 free fields the walk takes 1.2 / 4.4 ms,
// 7 / 28 ms, 18 / 55 ms and 0.12 / 0.8 s; freeing one cell at a time, the
// way before, took 1.6 / 14 ms, 0.12 / 1.5 s, 8.6 / 39 s (20 puzzles) and
// found none at 62 within 60 s. At 57 the two are about even and below it
// freeing one at a time is faster, so it stays there. At 63 (18 givens) the
// walk found none within 60 s for any of 20 seeds, which is why --unique
// stops at 62.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzle/batch_clock.h"
#include "puzzle/batch_puzzle.h"
#include "solver/solver.h"

namespace {

double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// One puzzle per repetition; repetition k (1, 2, ...) of a benchmark draws
// from seed k, as the program does for --seed k.
void per_puzzle(benchmark::internal::Benchmark* b, int puzzles) {
    b->Iterations(1)->Repetitions(puzzles)->ComputeStatistics("max", maximum)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}
void hundred_puzzles(benchmark::internal::Benchmark* b) { per_puzzle(b, 100); }
void twenty_puzzles(benchmark::internal::Benchmark* b) { per_puzzle(b, 20); }

// The seed of the next repetition of the benchmark with these arguments.
std::uint64_t seed_for(std::int64_t free, std::int64_t way) {
    static std::map<std::pair<std::int64_t, std::int64_t>, std::uint64_t> repetitions;
    return ++repetitions[{free, way}];
}

// The ways to a unique puzzle, as range(1) picks them.
enum Way { program_default, redrawing, one_at_a_time, walking };

PuzzleSearch search_by(Way way) {
    PuzzleSearch search;
    search.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    switch (way) {
        case program_default: break;
        case redrawing:
            search.most_free_for_redraw = 79;
            search.most_free_one_at_a_time = 79;
            break;
        case one_at_a_time:
            search.most_free_for_redraw = 0;
            search.most_free_one_at_a_time = 79;
            break;
        case walking: search.most_free_one_at_a_time = 0; break;
    }
    return search;
}

// range(0): free fields; range(1): the way. The counter "found" is 1 when the
// puzzle was found within the 60 s (its mean the share of puzzles found).
// The program's own run seeds the clock once and makes the puzzle with the
// whole pattern free to choose (no --symmetry).
void BM_unique_puzzle(benchmark::State& state) {
    ClockHost host(seed_for(state.range(0), state.range(1)));
    std::uint64_t tries = 0;
    bool found = false;
    for (auto _ : state) {
        PuzzleSearch search = search_by(static_cast<Way>(state.range(1)));
        found = make_puzzle(static_cast<unsigned>(state.range(0)), true, search).has_value();
        tries = search.tries;
    }
    state.counters["tries"] = static_cast<double>(tries);
    state.counters["found"] = found ? 1 : 0;
}
BENCHMARK(BM_unique_puzzle)->ArgNames({"N", "way"})
    ->Args({40, program_default})->Args({50, program_default})->Args({55, program_default})->Args({58, program_default})
    ->Args({60, program_default})->Args({61, program_default})->Args({62, program_default})
    ->Args({40, one_at_a_time})->Args({45, one_at_a_time})->Args({45, redrawing})->Args({50, one_at_a_time})
    ->Args({55, one_at_a_time})->Args({57, one_at_a_time})->Args({58, one_at_a_time})->Args({59, one_at_a_time})->Args({60, one_at_a_time})
    ->Args({55, walking})->Args({57, walking})->Args({58, walking})->Args({59, walking})
    ->Apply(hundred_puzzles);
// Freeing one cell at a time at 61 takes some 5 s a puzzle: twenty puzzles only.
BENCHMARK(BM_unique_puzzle)->ArgNames({"N", "way"})->Args({61, one_at_a_time})->Apply(twenty_puzzles);
// Past the limit of the command line: whether 63 and 64 free fields (18 and
// 17 givens) are reached within the 60 s at all; ten seeds each.
void ten_puzzles(benchmark::internal::Benchmark* b) { per_puzzle(b, 10); }
BENCHMARK(BM_unique_puzzle)->ArgNames({"N", "way"})->Args({63, program_default})->Args({64, program_default})
    ->Apply(ten_puzzles);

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
