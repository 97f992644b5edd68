// Speed of the hard and expert finders: one call of each on two pencil-mark
// grids: a hard puzzle (Arto Inkala's of 2012, extreme) with only its
// givens' peers cleared, where none of them finds a step (so each searches
// in vain, its slowest call), and the state of a generated puzzle, half
// solved, on which the chain search took longest among 300 puzzles at 58 to
// 61 free fields solved by singles and these finders.
#include <benchmark/benchmark.h>

#include <optional>

#include "solver/logic/finders.h"
#include "solver/logic/techniques.h"

using namespace solver::logic;

namespace {

const char* const kInkala = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";

const Finder kFinders[] = {find_skyscraper, find_two_string_kite, find_xy_wing,          find_xyz_wing,
                           find_w_wing,     find_simple_colouring, find_unique_rectangle_1, find_x_chain,
                           find_xy_chain,   find_alternating_chain};
const char* const kNames[] = {"skyscraper", "two_string_kite", "xy_wing", "xyz_wing", "w_wing",
                              "simple_colouring", "unique_rectangle_1", "x_chain", "xy_chain", "alternating_chain"};

Candidates givens() {
    solver::Grid g{};
    for (int i = 0; i < 81; ++i) g[i] = kInkala[i] == '.' ? 0 : static_cast<std::uint8_t>(kInkala[i] - '0');
    return Candidates(g);
}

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

// range(0): the finder; range(1): 0 Inkala's givens, 1 the half-solved grid.
void BM_finder(benchmark::State& state) {
    const Candidates grid = state.range(1) == 0 ? givens() : Candidates::from_marks(kHalfSolved);
    const Finder find = kFinders[state.range(0)];
    bool found = false;
    for (auto _ : state) {
        std::optional<Step> step = find(grid);
        found = step.has_value();
        benchmark::DoNotOptimize(step);
    }
    state.SetLabel(std::string(kNames[state.range(0)]) + (found ? " (finds a step)" : " (finds none)"));
    state.counters["open"] = grid.open_cells();
}
BENCHMARK(BM_finder)->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1), {0, 1}})->ArgNames({"finder", "half_solved"})->Unit(benchmark::kMicrosecond);

}  // namespace
