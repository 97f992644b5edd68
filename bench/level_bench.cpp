// Speed of the level search (--difficulty): one puzzle of each level, easy
// to expert, median and worst of 100 puzzles, seeds 1 to 100, each bounded
// by the default 60 s; the same with a number of free fields and with a
// symmetry; and extreme, which may take long or end at its limit: 10 tries
// (seeds 1 to 10) with a 600 s limit each, the counter "found" the share
// found. Each row's puzzle k is the first that `gridwright --difficulty
// LEVEL --seed k` makes with the same options. A symmetric --unique puzzle
// near the fewest givens a symmetry reaches is here too. And --technique:
// puzzles whose hardest step is each technique of the table (see
// BM_technique_puzzle).
//
// Run by hand (GRIDWRIGHT_BENCH=ON), e.g.
//   build-bench/benchmarks --benchmark_filter=BM_level_puzzle
// README.md has the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "puzzle/batch_clock.h"
#include "puzzle/batch_puzzle.h"
#include "puzzle/level_search.h"
#include "gridwright/random/random.h"
#include "sheet/sheet_options.h"
#include "solver/logic/explanation.h"
#include "solver/logic/techniques.h"

namespace {

using solver::logic::Level;

double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void per_puzzle(benchmark::internal::Benchmark* b, int puzzles) {
    b->Iterations(1)->Repetitions(puzzles)->ComputeStatistics("max", maximum)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}
void hundred_puzzles(benchmark::internal::Benchmark* b) { per_puzzle(b, 100); }
void ten_puzzles(benchmark::internal::Benchmark* b) { per_puzzle(b, 10); }

// Seeds 1, 2, ... for each row (its arguments), one per repetition: the
// repetitions of a row run one after the other, each calls it once. The
// digit source's position is put back to where a new process has it, so
// the puzzle is the first that the program makes with the seed.
class RowSeeds {
public:
    std::uint64_t next(const benchmark::State& state, std::size_t arguments) {
        std::vector<std::int64_t> row;
        for (std::size_t i = 0; i < arguments; ++i) row.push_back(state.range(i));
        gridwright::j = 0;
        return ++last_[row];
    }

private:
    std::map<std::vector<std::int64_t>, std::uint64_t> last_;
};

// range(0): the level; range(1): free fields (0: as the search reaches);
// range(2): the symmetry; range(3): the time limit in seconds. The counter
// "found" is 1 when the puzzle was found in time (its mean the share found),
// "free" its free fields.
void BM_level_puzzle(benchmark::State& state) {
    static RowSeeds seeds;
    ClockHost host(seeds.next(state, 4));
    std::uint64_t tries = 0;
    std::optional<BatchPuzzle> p;
    for (auto _ : state) {
        PuzzleSearch search;
        search.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(state.range(3));
        p = make_level_puzzle(static_cast<Level>(state.range(0)), static_cast<unsigned>(state.range(1)), search,
                              Orbits(static_cast<Symmetry>(state.range(2))));
        tries = search.tries;
    }
    state.counters["tries"] = static_cast<double>(tries);
    state.counters["found"] = p ? 1 : 0;
    state.counters["free"] = p ? static_cast<double>(std::count(p->puzzle.begin(), p->puzzle.end(), 0)) : 0;
}
constexpr int none = static_cast<int>(Symmetry::none);
constexpr int rotate180 = static_cast<int>(Symmetry::rotate180);
BENCHMARK(BM_level_puzzle)->ArgNames({"level", "N", "symmetry", "limit"})
    ->Args({0, 0, none, 60})->Args({1, 0, none, 60})->Args({2, 0, none, 60})->Args({3, 0, none, 60})
    ->Args({0, 45, none, 60})->Args({1, 55, none, 60})->Args({2, 56, none, 60})->Args({3, 58, none, 60})
    ->Args({0, 0, rotate180, 60})->Args({1, 0, rotate180, 60})->Args({2, 0, rotate180, 60})->Args({3, 0, rotate180, 60})
    ->Apply(hundred_puzzles);
BENCHMARK(BM_level_puzzle)->ArgNames({"level", "N", "symmetry", "limit"})->Args({4, 0, none, 600})->Apply(ten_puzzles);

// --technique: for each row of the technique table, the puzzles that
// `gridwright --technique NAME --seed k` makes, k = 1, 2, ..., each timed
// alone and bounded by the program's own time limit (60 s). A row stops
// after 20 puzzles, after its second puzzle that hit the limit, or once it
// has spent two minutes, so a technique that is rare or out of reach shows
// as such instead of holding up the rest. Counters: "puzzles" tried,
// "found" in time, "limit" the tries that hit the limit; "median_ms" and
// "worst_ms" over all tries, a try that hit the limit counted as the limit.
// The rows are taken from the table, so a technique added to it is here
// too; each is named BM_technique_puzzle/NAME.
constexpr int technique_seeds = 20;
constexpr int technique_limit_hits = 2;
constexpr std::chrono::seconds technique_row_budget{120};

void BM_technique_puzzle(benchmark::State& state, solver::logic::Technique technique) {
    using clock = std::chrono::steady_clock;
    const std::chrono::seconds limit = BatchOptions().time_limit;
    std::vector<double> ms;
    int found = 0, hits = 0;
    for (auto _ : state) {
        const clock::time_point row_start = clock::now();
        for (int k = 1; k <= technique_seeds && hits < technique_limit_hits &&
                        clock::now() - row_start < technique_row_budget;
             ++k) {
            ClockHost host(static_cast<std::uint64_t>(k));
            gridwright::j = 0;
            PuzzleSearch search;
            const clock::time_point start = clock::now();
            search.deadline = start + limit;
            const bool made = make_technique_puzzle(technique, std::nullopt, 0, search).has_value();
            const std::chrono::duration<double, std::milli> took = clock::now() - start;
            found += made ? 1 : 0;
            hits += made ? 0 : 1;
            ms.push_back(made ? took.count() : std::chrono::duration<double, std::milli>(limit).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.SetLabel(std::string(solver::logic::level_name(solver::logic::info(technique).level)));
    state.counters["puzzles"] = static_cast<double>(ms.size());
    state.counters["found"] = found;
    state.counters["limit"] = hits;
    state.counters["median_ms"] = ms.empty() ? 0 : (ms[(ms.size() - 1) / 2] + ms[ms.size() / 2]) / 2;
    state.counters["worst_ms"] = ms.empty() ? 0 : ms.back();
}
const bool technique_rows_registered = [] {
    for (const solver::logic::TechniqueInfo& t : solver::logic::techniques()) {
        const std::string name =
            "BM_technique_puzzle/" + solver::logic::technique_key(t.technique, solver::logic::Language::english);
        benchmark::RegisterBenchmark(name.c_str(), BM_technique_puzzle, t.technique)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

// range(0): free fields; range(1): the symmetry. A unique puzzle with its
// free fields in the pattern, as the program makes it.
void BM_symmetric_unique_puzzle(benchmark::State& state) {
    static RowSeeds seeds;
    ClockHost host(seeds.next(state, 2));
    bool found = false;
    for (auto _ : state) {
        PuzzleSearch search;
        search.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        found = make_puzzle(static_cast<unsigned>(state.range(0)), true, search, Orbits(static_cast<Symmetry>(state.range(1)))).has_value();
    }
    state.counters["found"] = found ? 1 : 0;
}
BENCHMARK(BM_symmetric_unique_puzzle)->ArgNames({"N", "symmetry"})
    ->Args({50, rotate180})->Args({57, rotate180})->Args({59, rotate180})->Args({57, static_cast<int>(Symmetry::rotate90)})
    ->Args({59, static_cast<int>(Symmetry::mirror)})->Args({59, static_cast<int>(Symmetry::diagonal)})
    ->Args({60, rotate180})->Args({60, static_cast<int>(Symmetry::mirror)})->Args({60, static_cast<int>(Symmetry::diagonal)})
    ->Args({61, static_cast<int>(Symmetry::diagonal)})
    ->Apply(ten_puzzles);

}  // namespace
