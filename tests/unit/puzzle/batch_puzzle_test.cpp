// Batch puzzles: valid main fields that do not all share one layout, exactly
// N free fields, unique puzzles when asked for in each of the three ways up
// to the limit of --unique (checked by the solver, the answer the puzzle's
// only solution), the same puzzles for the same seed, and a search that
// gives up at its deadline.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "puzzle/batch_clock.h"
#include "puzzle/batch_puzzle.h"
#include "puzzle/main_field.h"
#include "gridwright/platform/test_host.h"
#include "gridwright/random/random.h"
#include "solver/solver.h"

namespace {

unsigned free_fields(const solver::Grid& puzzle) {
    unsigned n = 0;
    for (std::uint8_t d : puzzle) n += d == 0;
    return n;
}

// The layout of a grid: which cells hold the same symbol, whatever the
// symbols are (each symbol renamed by the order of its first cell).
solver::Grid layout(const solver::Grid& g) {
    std::array<std::uint8_t, 10> name{};
    std::uint8_t next = 1;
    solver::Grid out;
    for (int cell = 0; cell < 81; ++cell) {
        if (name[g[cell]] == 0) name[g[cell]] = next++;
        out[cell] = name[g[cell]];
    }
    return out;
}

// The unavoidable rectangles of a solved grid: two rows, two columns and
// two boxes whose four cells hold a, b over b, a. Relabelling, shuffling and
// transposing keep their number, so grids that differ in it are different
// grids, not one grid in other clothes.
int unavoidable_rectangles(const solver::Grid& g) {
    int count = 0;
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9; ++r2)
            for (int c1 = 0; c1 < 9; ++c1)
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    bool two_boxes = (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3);
                    if (two_boxes && g[9 * r1 + c1] == g[9 * r2 + c2] && g[9 * r1 + c2] == g[9 * r2 + c1]) ++count;
                }
    return count;
}

// The default time limit of the batch mode: long enough for any N up to the
// limit, so that a search that cannot find its puzzle fails instead of hanging.
PuzzleSearch bounded_search() {
    PuzzleSearch search;
    search.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    return search;
}

BatchPuzzle made(unsigned n, bool unique) {
    PuzzleSearch search = bounded_search();
    std::optional<BatchPuzzle> p = make_puzzle(n, unique, search);
    EXPECT_TRUE(p.has_value());
    return p.value_or(BatchPuzzle{});
}

void expect_puzzle_of_its_main_field(const BatchPuzzle& p, unsigned n) {
    EXPECT_TRUE(solver::is_solved_grid(p.solution));
    EXPECT_EQ(free_fields(p.puzzle), n);
    for (int cell = 0; cell < 81; ++cell) {
        if (p.puzzle[cell] == 0) continue;
        EXPECT_EQ(p.puzzle[cell], p.solution[cell]) << "cell " << cell;
    }
}

}  // namespace

// Every main field the generator makes is a solved grid: the dialog's own,
// on the test host's clock, and the batch mode's shuffled ones.
TEST(BatchPuzzle, EveryMainFieldIsASolvedGrid) {
    {
        platform::TestHost host;
        host.clock_step = 7;
        for (int k = 0; k < 200; ++k) {
            make_main_field(k % 2 == 0);
            solver::Grid g;
            for (int cell = 0; cell < 81; ++cell) {
                std::uint8_t v = f[cell / 9][cell % 9];
                g[cell] = v >= 'A' ? static_cast<std::uint8_t>(v - 'A' + 1) : v;
            }
            ASSERT_TRUE(solver::is_solved_grid(g)) << "dialog main field " << k;
        }
    }
    ClockHost host(11);
    for (int k = 0; k < 1000; ++k) ASSERT_TRUE(solver::is_solved_grid(new_main_field())) << "batch main field " << k;
}

// The dialog's main fields all share the base pattern's layout; the batch
// mode's are shuffled, so a sheet's answers do not.
TEST(BatchPuzzle, TheMainFieldsOfASheetHaveDifferentLayouts) {
    solver::Grid base;
    for (int cell = 0; cell < 81; ++cell) base[cell] = base_pattern[cell / 9][cell % 9];
    {
        platform::TestHost host;
        host.clock_step = 7;
        for (int k = 0; k < 10; ++k) {
            make_main_field(false);
            solver::Grid g;
            for (int cell = 0; cell < 81; ++cell) g[cell] = f[cell / 9][cell % 9];
            EXPECT_EQ(layout(g), layout(base));
        }
    }
    ClockHost host(5);
    std::set<solver::Grid> layouts;
    for (int k = 0; k < 20; ++k) layouts.insert(layout(new_main_field()));
    EXPECT_GE(layouts.size(), 18u);
}

// The base pattern has 10 unavoidable rectangles, so every relabelling and
// shuffle of it has 10; the batch mode's grids come from all grids and show
// many counts, and the same seed still gives the same grids.
TEST(BatchPuzzle, MainFieldsAreDrawnFromAllGrids) {
    solver::Grid base;
    for (int cell = 0; cell < 81; ++cell) base[cell] = base_pattern[cell / 9][cell % 9];
    const int base_count = unavoidable_rectangles(base);
    auto grids = [](std::uint64_t seed) {
        ClockHost host(seed);
        std::vector<solver::Grid> out;
        for (int k = 0; k < 40; ++k) out.push_back(new_main_field());
        return out;
    };
    std::set<int> counts;
    int like_base = 0;
    for (const solver::Grid& g : grids(9)) {
        int n = unavoidable_rectangles(g);
        counts.insert(n);
        like_base += n == base_count;
    }
    EXPECT_GE(counts.size(), 5u);
    EXPECT_LT(like_base, 20);
    EXPECT_EQ(grids(9), grids(9));
    EXPECT_NE(grids(9), grids(10));
}

TEST(BatchPuzzle, WithoutUniqueExactlyNFreeFieldsInOneTry) {
    ClockHost host(1);
    for (unsigned n : {1u, 30u, 64u, 79u}) {
        PuzzleSearch search;
        search.deadline = std::chrono::steady_clock::now();  // already past: no search needed
        std::optional<BatchPuzzle> p = make_puzzle(n, false, search);
        ASSERT_TRUE(p.has_value());
        expect_puzzle_of_its_main_field(*p, n);
        EXPECT_EQ(search.tries, 1u);
        EXPECT_EQ(p->several, solver::count_solutions(p->puzzle, 2) > 1) << n;
    }
    // A puzzle with 79 free fields always has several solutions, one with a
    // single free field never.
    PuzzleSearch search;
    EXPECT_TRUE(make_puzzle(79, false, search)->several);
    EXPECT_FALSE(make_puzzle(1, false, search)->several);
}

// The three ways to a unique puzzle, redrawing (as far as it finds one
// quickly), freeing one cell at a time and walking over minimal puzzles (up
// to the limit of --unique), and the default on both sides of each change.
TEST(BatchPuzzle, UniquePuzzlesHaveTheirMainFieldAsTheOnlySolution) {
    struct Case {
        const char* way;
        unsigned most_free_for_redraw;
        unsigned most_free_one_at_a_time;
        std::vector<unsigned> free;
    };
    const PuzzleSearch defaults;
    const Case cases[] = {
        {"redrawing", 64, 79, {1, 4, 20, 45, 50}},
        {"one at a time", 0, 79, {1, 4, 20, 45, 50, 55, 58}},
        {"walking", 0, 0, {1, 4, 20, 45, 55, 60, 62}},
        {"the default", defaults.most_free_for_redraw, defaults.most_free_one_at_a_time, {50, 51, 57, 58, 62}},
    };
    ClockHost host(2);
    for (const Case& c : cases)
        for (unsigned n : c.free)
            for (int k = 0; k < 5; ++k) {
                SCOPED_TRACE(std::string(c.way) + ", N = " + std::to_string(n));
                PuzzleSearch search = bounded_search();
                search.most_free_for_redraw = c.most_free_for_redraw;
                search.most_free_one_at_a_time = c.most_free_one_at_a_time;
                std::optional<BatchPuzzle> p = make_puzzle(n, true, search);
                ASSERT_TRUE(p.has_value());
                expect_puzzle_of_its_main_field(*p, n);
                solver::Grid answer{};
                EXPECT_EQ(solver::count_solutions(p->puzzle, 2, &answer), 1);
                EXPECT_EQ(answer, p->solution);
            }
}

TEST(BatchPuzzle, TheSameSeedGivesTheSamePuzzles) {
    auto sheet = [](std::uint64_t seed) {
        ClockHost host(seed);
        j = 0;
        std::vector<solver::Grid> out;
        for (unsigned n : {30u, 50u, 56u, 62u}) {
            BatchPuzzle p = made(n, true);
            out.push_back(p.puzzle);
            out.push_back(p.solution);
        }
        return out;
    };
    EXPECT_EQ(sheet(7), sheet(7));
    EXPECT_NE(sheet(7), sheet(8));
}

TEST(BatchPuzzle, EveryTryIsCountedAndReported) {
    ClockHost host(3);
    for (unsigned n : {50u, 62u}) {
        SCOPED_TRACE("N = " + std::to_string(n));
        PuzzleSearch search = bounded_search();
        std::vector<std::uint64_t> reported;
        search.on_try = [&](std::uint64_t t) { reported.push_back(t); };
        ASSERT_TRUE(make_puzzle(n, true, search).has_value());
        ASSERT_EQ(reported.size(), search.tries);
        for (std::size_t k = 0; k < reported.size(); ++k) EXPECT_EQ(reported[k], k + 1);
    }
}

// 64 free fields leave 17 givens, which almost no drawn puzzle reaches:
// freeing one cell at a time goes on until it is stuck, starts again, and
// gives up at the deadline with nothing; so does the walk, the default there.
TEST(BatchPuzzle, TheSearchGivesUpAtItsDeadline) {
    ClockHost host(4);
    PuzzleSearch one_at_a_time;
    one_at_a_time.most_free_one_at_a_time = 79;
    one_at_a_time.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    EXPECT_FALSE(make_puzzle(64, true, one_at_a_time).has_value());
    EXPECT_GE(one_at_a_time.tries, 2u) << "a stuck try starts again";

    PuzzleSearch walking;
    walking.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    EXPECT_FALSE(make_puzzle(64, true, walking).has_value());
    EXPECT_GE(walking.tries, 1u);

    for (unsigned n : {30u, 62u}) {
        PuzzleSearch past;
        past.deadline = std::chrono::steady_clock::now();
        EXPECT_FALSE(make_puzzle(n, true, past).has_value()) << n;
        EXPECT_EQ(past.tries, 0u) << n;
    }
}
