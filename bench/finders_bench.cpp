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
//
// The finned and sashimi fish keep each digit's search (fish.cpp): BM_finder
// calls them on the same grid, so their rows there time the kept answer;
// BM_finder_fresh and BM_finned_fish_round time the search. The round of all
// six, medians of 5 (Release, one core, under load), before the search was
// kept per digit and after: 37.9 / 12.5 us on two grids in turn, 24.0 /
// 0.83 us where one candidate changes between rounds. The base lines dropped
// as soon as no box holds their fins (fish.cpp's may_fit), medians of 3,
// before / after: the round 10.7 / 12.6 us on two grids in turn, 0.84 /
// 0.84 us with one candidate changed; BM_finder_fresh 2.3 / 2.9 us for the
// finned X-wing, 3.7 / 4.6 swordfish, 4.6 / 5.1 jellyfish. These two dense
// grids lose by the test, the grids inside rate() gain: the six fish there
// over 10,000 puzzles (the second file of README's speed table) 90.4 /
// 86.6 ms.
//
// The later finders, medians of 3, Inkala's / the half-solved grid / the
// grid of many sets / the grid of bivalue cells but one, in us: unique
// loops 0.35 to 0.43 / 0.16 to 0.75 / 0.17 to 0.55 / 0.07 to 0.08, BUG+1
// 0.002 / 0.002 / 0.004 / 0.14 (finds a step), Sue de Coq 13 / 1.7 (finds a
// step) / 3.4 / 0.7, grouped X-chain 9.4 / 4.0 / 7.1 / 2.1, grouped
// alternating inference chain 10.5 / 4.7 / 13.5 / 3.9 (a step on all but
// the first), death blossom 0.75 / 16 / 26 / 9.1 (a step on all but the
// first); BM_finder_fresh: grouped X-chain 6.3, grouped alternating
// inference chain 9.8, death blossom 40, against 4.6 for the alternating
// inference chain and 143 for the ALS-XY-wing.
//
// More finders keep what they found since: per digit the basic fish, the
// skyscraper, kite, empty rectangle, simple colouring and X-chain; one list
// per grid for the unique rectangles of types 2 to 6 with the hidden
// rectangle, and for the unique loops of types 1, 4 and 3; the forcing
// chains what each assumption leads to. BM_finder_fresh (two grids in turn,
// so nothing kept applies; medians of 3, Release, one core, under load),
// before and after, us: the grid's facts 0.81 / 0.56, skyscraper 1.06 /
// 1.03, simple colouring 1.93 / 1.63, finned X-wing 2.98 / 2.28, finned
// swordfish 4.57 / 3.42, finned jellyfish 5.61 / 4.22, unique rectangle
// type 2 (makes the list) 1.05 / 0.80, unique loop type 1 (makes the list)
// 0.87 / 0.99, X-chain (each digit alone) 2.26 / 2.75, alternating inference
// chain 6.8 / 5.0, unit forcing chain 316 / 181; the round of six finned
// fish 14.0 / 10.9. Inside rate() the kept answers save more: see README.
//
// The forcing nets follow every candidate's branch once per grid (kept for
// the other two): medians of 3 (Release, one core, under load), in us,
// BM_finder_fresh cell / unit / digit forcing net 460 / 529 / 457 (against
// 108 / 178 for the static forcing chains); BM_forcing_nets, the three in
// turn on a grid where a net is the next step, 517, the cell forcing net
// alone 484: the branches take nearly all of it, the conclusions little.
// On the same grid again (BM_finder, the branches kept) 0.3 to 137.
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

// The state of a generated puzzle (55 free fields) on which the ALS-XY-wing
// took longest among 10,000 puzzles rated, finding none.
const char* const kManySets =
    "{34} {13} {14} 7 8 9 5 6 2\n"
    "7 {89} {5689} 2 {356} {356} {14} {39} {14}\n"
    "{69} 2 {569} 1 4 {356} {89} {379} {78}\n"
    "{239} {369} {269} {49} 7 1 {249} 8 5\n"
    "{29} 4 7 {89} {259} {258} 3 1 6\n"
    "5 {18} {18} 6 {39} {234} {249} {79} {47}\n"
    "8 {679} {249} 5 {169} {47} {16} {24} 3\n"
    "{2469} 5 3 {489} {1269} {2468} 7 {24} {18}\n"
    "1 {67} {246} 3 {26} {24678} {68} 5 9\n";

// A grid of bivalue cells but one, r8c7 {456}: where BUG+1 finds its step
// (and every other finder looks at a grid with few candidates).
const char* const kNearlyBivalue =
    "{14} {38} {17} 2 6 5 {38} {47} 9\n"
    "{56} {36} 9 7 8 4 {35} 1 2\n"
    "{45} {78} 2 9 3 1 {78} 6 {45}\n"
    "3 {17} {17} 4 5 6 2 9 8\n"
    "8 5 6 1 2 9 {47} {47} 3\n"
    "2 9 4 3 7 8 1 5 6\n"
    "7 2 5 6 {49} 3 {49} 8 1\n"
    "9 {16} 3 8 {14} 7 {456} 2 {45}\n"
    "{16} 4 8 5 {19} 2 {69} 3 7\n";

// range(1): 0 Inkala's givens, 1 the half-solved grid, 2 the grid of many
// almost locked sets, 3 the grid of bivalue cells but one.
Candidates grid_of(const benchmark::State& state) {
    if (state.range(1) == 1) return Candidates::from_marks(kHalfSolved);
    if (state.range(1) == 2) return Candidates::from_marks(kManySets);
    if (state.range(1) == 3) return Candidates::from_marks(kNearlyBivalue);
    solver::Grid g{};
    for (int i = 0; i < 81; ++i) g[i] = kInkala[i] == '.' ? 0 : static_cast<std::uint8_t>(kInkala[i] - '0');
    return Candidates(g);
}

// range(0): the technique, from the skyscraper to the last before the trial.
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
                                               static_cast<int>(Technique::trial) - 1, 1),
                   {0, 1, 2, 3}})
    ->ArgNames({"technique", "grid"})
    ->Unit(benchmark::kMicrosecond);

// Two grids in turn, so that the facts are made anew every time.
void BM_grid_facts(benchmark::State& state) {
    const Candidates grids[2] = {grid_of(state), Candidates::from_marks(kHalfSolved)};
    int k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(facts_of(grids[k ^= 1]));
}
BENCHMARK(BM_grid_facts)->Args({0, 0})->Unit(benchmark::kMicrosecond);

// A finder on two grids in turn (the grid of many sets and the half-solved
// one), so that what it keeps of a grid is made anew every time, as it is
// for most calls inside rate(). range(0): the technique.
void BM_finder_fresh(benchmark::State& state) {
    const Candidates grids[2] = {Candidates::from_marks(kManySets), Candidates::from_marks(kHalfSolved)};
    const TechniqueInfo& technique = info(static_cast<Technique>(state.range(0)));
    Step step;
    int k = 0;
    for (auto _ : state) {
        technique.find(grids[k ^= 1], step);
        benchmark::DoNotOptimize(step);
    }
    state.SetLabel(technique.name);
}
BENCHMARK(BM_finder_fresh)
    ->DenseRange(static_cast<int>(Technique::skyscraper), static_cast<int>(Technique::trial) - 1, 1)
    ->Unit(benchmark::kMicrosecond);
// The six finned and sashimi fish in the table's order, as the solver asks
// for them at a grid where nothing cheaper applies. range(0): 0 the grid of
// many sets and the half-solved one in turn (every digit's candidates
// change from one round to the next), 1 the half-solved grid with and
// without one candidate (r4c3 loses 1: one digit changes, as after a step).
void BM_finned_fish_round(benchmark::State& state) {
    Candidates other = Candidates::from_marks(kManySets);
    const Candidates half = Candidates::from_marks(kHalfSolved);
    if (state.range(0) == 1) {
        other = half;
        other.eliminate(29, 1);
    }
    const Candidates grids[2] = {other, half};
    Step step;
    int k = 0;
    for (auto _ : state) {
        const Candidates& grid = grids[k ^= 1];
        for (Technique t : {Technique::finned_x_wing, Technique::sashimi_x_wing, Technique::finned_swordfish,
                            Technique::sashimi_swordfish, Technique::finned_jellyfish, Technique::sashimi_jellyfish})
            benchmark::DoNotOptimize(info(t).find(grid, step));
    }
}
BENCHMARK(BM_finned_fish_round)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Two states of the reference file's puzzles where a forcing net is the
// first technique to make progress: a cell forcing net's and a digit
// forcing net's.
const char* const kCellNet =
    "{34678} {3468} {123678} {128} {457} {2578} {567} {346} 9\n"
    "5 9 {267} {24} {47} 3 8 {46} 1\n"
    "{348} {348} {17} {1458} 9 6 {57} {345} 2\n"
    "{146} {145} 9 {245} 8 {25} 3 7 {56}\n"
    "{367} {356} {357} 9 {356} 1 4 2 8\n"
    "{3468} 2 {68} {345} {34567} {57} 1 9 {56}\n"
    "{16} {156} 4 7 2 9 {56} 8 3\n"
    "2 {368} {3568} {358} 1 4 9 {56} 7\n"
    "9 7 {358} 6 {35} {58} 2 1 4\n";

const char* const kDigitNet =
    "{16} 7 {269} 3 {249} {12489} {248} 5 {148}\n"
    "{15} {45} {25} {78} {147} 6 {2478} 9 3\n"
    "8 {49} 3 5 {2479} {1249} {247} {67} {16}\n"
    "{56} {89} {69} 4 3 {2589} 1 {28} 7\n"
    "7 3 {589} {289} {129} {15} 6 4 {289}\n"
    "2 1 4 {67} {67} {89} {39} {38} 5\n"
    "9 2 {157} {16} 8 3 {457} {67} {46}\n"
    "3 {58} {578} {269} {2469} {249} {578} 1 {269}\n"
    "4 6 {18} {129} 5 7 {39} {238} {289}\n";

// The three forcing nets in the table's order, as the solver asks for them
// where nothing cheaper applies: each grid's branches followed anew (the
// two grids in turn), and the finders after the first take them as kept.
// range(0): 0 all three nets on each grid, 1 only the cell forcing net.
void BM_forcing_nets(benchmark::State& state) {
    const Candidates grids[2] = {Candidates::from_marks(kCellNet), Candidates::from_marks(kDigitNet)};
    Step step;
    int k = 0;
    for (auto _ : state) {
        const Candidates& grid = grids[k ^= 1];
        if (state.range(0) == 1) {
            benchmark::DoNotOptimize(find_cell_forcing_net(grid, step));
            continue;
        }
        for (Technique t : {Technique::cell_forcing_net, Technique::unit_forcing_net, Technique::digit_forcing_net})
            benchmark::DoNotOptimize(info(t).find(grid, step));
    }
}
BENCHMARK(BM_forcing_nets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
