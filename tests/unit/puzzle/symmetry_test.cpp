// The patterns of the free fields: each symmetry's orbits (closed under its
// own map, of the sizes it has), which counts of free fields fit, the
// nearest that fits, and the puzzles of every way of making them with the
// free fields in the pattern, exactly N of them, unique where asked for,
// the same for the same seed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "puzzle/batch_clock.h"
#include "puzzle/batch_puzzle.h"
#include "puzzle/symmetry.h"
#include "gridwright/random/random.h"
#include "solver/solver.h"

using solver::CellSet;

namespace {

// The maps as the test's own: (r, c) from 0 to the cell of its image.
struct Map {
    Symmetry symmetry;
    std::function<int(int, int)> image;
    int singles;  // orbits of one cell
    int larger;   // the size of the others
};

const Map maps[] = {
    {Symmetry::none, [](int r, int c) { return 9 * r + c; }, 81, 1},
    {Symmetry::rotate180, [](int r, int c) { return 9 * (8 - r) + 8 - c; }, 1, 2},
    {Symmetry::rotate90, [](int r, int c) { return 9 * c + 8 - r; }, 1, 4},
    {Symmetry::mirror, [](int r, int c) { return 9 * r + 8 - c; }, 9, 2},
    {Symmetry::flip, [](int r, int c) { return 9 * (8 - r) + c; }, 9, 2},
    {Symmetry::diagonal, [](int r, int c) { return 9 * c + r; }, 9, 2},
};

constexpr int centre = 40;

std::string name(Symmetry s) { return std::string(symmetry_name(s)); }

// Whether the free fields form the pattern: every free cell's image is free.
void expect_pattern(const Map& map, const solver::Grid& puzzle) {
    for (int cell = 0; cell < 81; ++cell)
        if (puzzle[cell] == 0) {
            EXPECT_EQ(puzzle[map.image(cell / 9, cell % 9)], 0) << "cell " << cell;
        }
}

unsigned free_fields(const solver::Grid& puzzle) {
    unsigned n = 0;
    for (std::uint8_t d : puzzle) n += d == 0;
    return n;
}

}  // namespace

TEST(Symmetry, NamesReadBack) {
    for (const Map& m : maps) EXPECT_EQ(symmetry_of(symmetry_name(m.symmetry)), m.symmetry);
    for (const char* wrong : {"", "Rotate180", "rotate", "rotate270", "mirrored"}) EXPECT_FALSE(symmetry_of(wrong)) << wrong;
}

TEST(Symmetry, EveryOrbitIsClosedUnderItsMapAndOfItsSize) {
    for (const Map& m : maps) {
        SCOPED_TRACE(name(m.symmetry));
        Orbits orbits(m.symmetry);
        int singles = 0;
        CellSet covered;
        for (int cell = 0; cell < 81; ++cell) {
            CellSet o = orbits.orbit(cell);
            ASSERT_TRUE(o.has(cell));
            EXPECT_TRUE(o.has(m.image(cell / 9, cell % 9)));
            EXPECT_EQ(orbits.orbit(m.image(cell / 9, cell % 9)), o);
            EXPECT_TRUE(o.size() == 1 || o.size() == m.larger) << cell;
            singles += o.size() == 1;
            EXPECT_EQ(orbits.representatives().has(cell), o.first() == cell);
            covered |= o;
        }
        EXPECT_EQ(singles, m.singles);
        EXPECT_EQ(covered, CellSet::all());
    }
    // By hand: a quarter turn takes r1c2 to r2c9, r9c8 and r8c1.
    CellSet quarter;
    for (int cell : {1, 17, 79, 63}) quarter.add(cell);
    EXPECT_EQ(Orbits(Symmetry::rotate90).orbit(1), quarter);
    // The diagonal's cells are orbits of their own; r1c2 pairs with r2c1.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Orbits(Symmetry::diagonal).size(10 * k), 1);
    EXPECT_TRUE(Orbits(Symmetry::diagonal).orbit(1).has(9));
    EXPECT_EQ(Orbits(Symmetry::rotate180).size(centre), 1);
}

TEST(Symmetry, WhichCountsFitAndTheNearestThatDoes) {
    for (const Map& m : maps)
        for (unsigned n = 0; n <= 81; ++n) {
            bool fits = m.symmetry != Symmetry::rotate90 || n % 4 <= 1;
            EXPECT_EQ(Orbits(m.symmetry).fits(n), fits) << name(m.symmetry) << " " << n;
        }
    struct Case {
        unsigned n, low, high, nearest;
    };
    const Case cases[] = {
        {1, 1, 79, 1}, {2, 1, 79, 1}, {3, 1, 79, 4}, {4, 1, 79, 4}, {6, 1, 79, 5}, {7, 1, 79, 8},
        {59, 1, 62, 60}, {62, 1, 62, 61}, {78, 1, 79, 77}, {79, 1, 79, 77}, {2, 2, 79, 4},
    };
    Orbits quarter(Symmetry::rotate90);
    for (const Case& c : cases) EXPECT_EQ(nearest_fitting(quarter, c.n, c.low, c.high), c.nearest) << c.n;
    for (unsigned n : {2u, 3u, 62u, 79u}) EXPECT_EQ(nearest_fitting(Orbits(Symmetry::mirror), n, 1, 79), n);
}

// Whole orbits of free fields that make exactly count cells: under rotate180
// an odd count needs the centre, under rotate90 only 0 or 1 modulo 4.
TEST(Symmetry, CountsMadeOfWholeOrbits) {
    Orbits half(Symmetry::rotate180);
    CellSet without_centre = CellSet::all();
    without_centre.remove(centre);
    EXPECT_TRUE(half.can_make(4, without_centre));
    EXPECT_FALSE(half.can_make(5, without_centre));
    EXPECT_TRUE(half.can_make(5, CellSet::all()));
    EXPECT_FALSE(half.can_take(centre, 4, CellSet::all())) << "the rest, 3, would need a second single cell";
    EXPECT_TRUE(half.can_take(centre, 5, CellSet::all()));
    EXPECT_FALSE(half.can_take(0, 1, CellSet::all())) << "a pair is larger than 1";
    EXPECT_FALSE(half.can_take(0, 4, without_centre - half.orbit(0))) << "not available";
    EXPECT_EQ(half.free_for(41), half.orbit(centre));
    EXPECT_TRUE(half.free_for(40).empty());
    Orbits quarter(Symmetry::rotate90);
    EXPECT_EQ(quarter.free_for(61), quarter.orbit(centre));
    EXPECT_TRUE(quarter.free_for(60).empty());
    EXPECT_TRUE(Orbits(Symmetry::mirror).free_for(41).empty()) << "nine single cells: no cell must be free";
}

// Every way of making a puzzle, each symmetry with the counts that fit it,
// on both sides of each way's range and of the centre's rule.
TEST(Symmetry, TheFreeFieldsOfEveryWayFormThePattern) {
    struct Way {
        const char* name;
        bool unique;
        unsigned most_free_for_redraw, most_free_one_at_a_time;
        std::vector<unsigned> free;
    };
    const Way ways[] = {
        {"drawing", false, 50, 57, {1, 2, 3, 4, 5, 40, 41, 76, 77, 78, 79}},
        {"redrawing", true, 79, 79, {4, 5, 20, 21, 44, 45}},
        {"one at a time", true, 0, 79, {4, 5, 44, 45, 50, 51, 52, 53}},
        {"walking", true, 0, 0, {4, 5, 40, 41, 52, 53, 56, 57}},
        {"the default", true, 50, 57, {48, 49, 56, 57}},
    };
    ClockHost host(31);
    for (const Map& m : maps)
        for (const Way& way : ways)
            for (unsigned n : way.free) {
                Orbits pattern(m.symmetry);
                if (!pattern.fits(n)) continue;
                SCOPED_TRACE(name(m.symmetry) + ", " + way.name + ", N = " + std::to_string(n));
                PuzzleSearch search;
                search.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                search.most_free_for_redraw = way.most_free_for_redraw;
                search.most_free_one_at_a_time = way.most_free_one_at_a_time;
                std::optional<BatchPuzzle> p = make_puzzle(n, way.unique, search, pattern);
                ASSERT_TRUE(p.has_value());
                EXPECT_EQ(free_fields(p->puzzle), n);
                expect_pattern(m, p->puzzle);
                for (int cell = 0; cell < 81; ++cell)
                    EXPECT_TRUE(p->puzzle[cell] == 0 || p->puzzle[cell] == p->solution[cell]) << cell;
                // The centre is free exactly when N is not a multiple of the larger orbits' size.
                if (m.symmetry == Symmetry::rotate180 || m.symmetry == Symmetry::rotate90) {
                    EXPECT_EQ(p->puzzle[centre] == 0, n % static_cast<unsigned>(m.larger) == 1);
                }
                if (!way.unique) continue;
                solver::Grid answer{};
                EXPECT_EQ(solver::count_solutions(p->puzzle, 2, &answer), 1);
                EXPECT_EQ(answer, p->solution);
            }
}

TEST(Symmetry, TheSameSeedGivesTheSamePuzzles) {
    auto sheet = [](std::uint64_t seed, Symmetry symmetry) {
        ClockHost host(seed);
        j = 0;
        Orbits pattern(symmetry);
        std::vector<solver::Grid> out;
        for (unsigned n : {41u, 53u, 57u}) {
            PuzzleSearch search;
            search.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            out.push_back(make_puzzle(n, true, search, pattern).value_or(BatchPuzzle{}).puzzle);
        }
        return out;
    };
    for (Symmetry s : {Symmetry::rotate180, Symmetry::rotate90, Symmetry::diagonal}) {
        EXPECT_EQ(sheet(7, s), sheet(7, s)) << name(s);
        EXPECT_NE(sheet(7, s), sheet(8, s)) << name(s);
    }
    EXPECT_NE(sheet(7, Symmetry::mirror), sheet(7, Symmetry::flip));
}
