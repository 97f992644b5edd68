// Speed of the hard and expert finders: one call of each on two pencil-mark
// grids: a hard puzzle (Arto Inkala's of 2012, extreme) with only its
// givens' peers cleared, where none of them finds a step (so each searches
// in vain, its slowest call), and the state of a generated puzzle, half
// solved, on which the chain search took longest among 300 puzzles at 58 to
// 61 free fields solved by singles and these finders. Every finder of a
// step starts from the grid's digit cells and conjugate pairs, made once
// per grid (grid_facts.h): the benchmark calls each finder on the same grid
// again and again, so it times the finder without them; BM_grid_facts
// times making them.
//
// Medians of 3 (Release, one core), Inkala's / the half-solved grid, in us:
// skyscraper 0.09 / 0.49, two-string kite 0.08 / 0.61, XY-wing 0.10 / 0.46,
// XYZ-wing 0.11 / 0.35, W-wing 0.02 / 0.63, simple colouring 1.7 / 1.8,
// unique rectangle 0.08 / 0.10, X-chain 2.3 / 5.8, XY-chain 0.45 / 3.0
// (finds a step), alternating inference chain 1.8 / 7.5 (finds a step);
// the grid's facts 0.8. Inside rate() over 10,000 puzzles of 56 to 62 free
// fields the calls cost more (a fresh grid for most, colder caches): about
// 2 to 3 us for the hard ones, 8 us for an X- or XY-chain, 20 us for an
// alternating inference chain; all of them together take half of the
// rating's time, the chains a third.
#include <benchmark/benchmark.h>

#include <string>

#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/techniques.h"

using namespace solver::logic;

namespace {

const char* const kInkala = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";

const char* const kHalfSolved =
    "1 {368} {368} {48} 2 5 7 9 {46}\n"
    "{68} 2 7 {3489} {348} {89} 1 5 {46}\n"
    "4 {59} {59} 6 1 7 8 2 3\n"
    "2 {389} {1389} {1478} {48} {168} {456} {468} {57}\n"
    "{68} 7 4 2 5 3 9 {68} 1\n"
    "5 {68} {18} {147} 9 {168} {246} 3 {27}\n"
    "7 1 {2568} {358} {38} {28} {23456} {46} 9\n"
    "9 {568} {2568} {358} 7 4 {2356} 1 {25}\n"
    "3 4 {25} {159} 6 {129} {25} 7 8\n";

// range(1): 0 Inkala's givens, 1 the half-solved grid.
Candidates grid_of(const benchmark::State& state) {
    if (state.range(1) == 1) return Candidates::from_marks(kHalfSolved);
    solver::Grid g{};
    for (int i = 0; i < 81; ++i) g[i] = kInkala[i] == '.' ? 0 : static_cast<std::uint8_t>(kInkala[i] - '0');
    return Candidates(g);
}

// range(0): the technique, skyscraper to alternating inference chain.
void BM_finder(benchmark::State& state) {
    const Candidates grid = grid_of(state);
    const TechniqueInfo& technique = info(static_cast<Technique>(state.range(0)));
    bool found = false;
    Step step;
    for (auto _ : state) {
        found = technique.find(grid, step);
        benchmark::DoNotOptimize(step);
    }
    state.SetLabel(std::string(technique.name) + (found ? " (finds a step)" : " (finds none)"));
    state.counters["open"] = grid.open_cells();
}
BENCHMARK(BM_finder)
    ->ArgsProduct({benchmark::CreateDenseRange(static_cast<int>(Technique::skyscraper),
                                               static_cast<int>(Technique::alternating_chain), 1),
                   {0, 1}})
    ->ArgNames({"technique", "half_solved"})
    ->Unit(benchmark::kMicrosecond);

// Two grids in turn, so that the facts are made anew every time.
void BM_grid_facts(benchmark::State& state) {
    const Candidates grids[2] = {grid_of(state), Candidates::from_marks(kHalfSolved)};
    int k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(facts_of(grids[k ^= 1]));
}
BENCHMARK(BM_grid_facts)->Args({0, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
