// The solver: solution counts up to a limit for puzzles with none, one and
// several solutions, a known hard puzzle, the empty grid, and a cross-check
// against a plain backtracking count on many drawn puzzles.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "puzzle/main_field.h"
#include "solver/solver.h"

namespace {

using solver::count_solutions;
using solver::Grid;

// A grid from up to 81 characters: '1' to '9' a given, anything else (or
// nothing) an empty cell.
Grid grid_of(std::string_view text) {
    Grid g{};
    for (std::size_t i = 0; i < 81 && i < text.size(); ++i)
        g[i] = text[i] >= '1' && text[i] <= '9' ? static_cast<std::uint8_t>(text[i] - '0') : 0;
    return g;
}

std::string text_of(const Grid& g) {
    std::string s;
    for (std::uint8_t d : g) s += d == 0 ? '.' : static_cast<char>('0' + d);
    return s;
}

Grid base() {
    Grid g;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) g[9 * r + c] = base_pattern[r][c];
    return g;
}

Grid with_free(Grid g, std::initializer_list<std::pair<int, int>> cells) {
    for (auto [r, c] : cells) g[9 * (r - 1) + c - 1] = 0;
    return g;
}

// A well-known puzzle with one solution, and Arto Inkala's puzzle of 2012,
// often called the hardest for people, with their solutions.
constexpr std::string_view classic = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr std::string_view classic_solution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
constexpr std::string_view inkala = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";
constexpr std::string_view inkala_solution = "812753649943682175675491283154237896369845721287169534521974368438526917796318452";

// The count of a plain backtracking search in row-major order, up to limit:
// slow but too simple to share a fault with the solver's.
int plain_count(Grid& g, int cell, int limit) {
    if (cell == 81) return 1;
    if (g[cell] != 0) return plain_count(g, cell + 1, limit);
    int r = cell / 9, c = cell % 9, found = 0;
    for (std::uint8_t d = 1; d <= 9 && found < limit; ++d) {
        bool free = true;
        for (int k = 0; k < 9 && free; ++k) {
            int br = r / 3 * 3 + k / 3, bc = c / 3 * 3 + k % 3;
            free = g[9 * r + k] != d && g[9 * k + c] != d && g[9 * br + bc] != d;
        }
        if (!free) continue;
        g[cell] = d;
        found += plain_count(g, cell + 1, limit - found);
        g[cell] = 0;
    }
    return found;
}

// True when the given in cell repeats in its row, column or box.
bool clashes(const Grid& g, int cell) {
    int r = cell / 9, c = cell % 9;
    for (int k = 0; k < 9; ++k) {
        int row = 9 * r + k, column = 9 * k + c, box = 9 * (r / 3 * 3 + k / 3) + c / 3 * 3 + k % 3;
        for (int other : {row, column, box})
            if (other != cell && g[other] == g[cell]) return true;
    }
    return false;
}

}  // namespace

TEST(Solver, CountsUpToTheLimit) {
    struct Case {
        const char* what;
        Grid puzzle;
        int limit;
        int expected;
    };
    Grid clash = grid_of(classic);
    clash[2] = 5;  // a second 5 in row 1
    // Row 1 holds 1 to 8 and column 9 a 9 further down: cell (1, 9) has no
    // candidate, though no two givens clash.
    Grid dead_end = grid_of("12345678" + std::string(27, '.') + "9");
    Grid above_nine = grid_of(classic);
    above_nine[1] = 10;
    const Case cases[] = {
        {"a solved grid", base(), 2, 1},
        {"one free field", with_free(base(), {{5, 5}}), 2, 1},
        {"a classic puzzle", grid_of(classic), 2, 1},
        {"Inkala's hard puzzle", grid_of(inkala), 2, 1},
        {"two solutions: a rectangle of two symbols in two boxes", with_free(base(), {{1, 3}, {1, 6}, {3, 3}, {3, 6}}), 10, 2},
        {"the empty grid, limit 2", Grid{}, 2, 2},
        {"the empty grid, limit 1000", Grid{}, 1000, 1000},
        {"the empty grid, limit 0", Grid{}, 0, 0},
        {"givens that clash", clash, 2, 0},
        {"a cell without a candidate", dead_end, 2, 0},
        {"a cell above 9", above_nine, 2, 0},
    };
    for (const Case& k : cases) EXPECT_EQ(count_solutions(k.puzzle, k.limit), k.expected) << k.what;
}

TEST(Solver, TheFirstSolutionFoundKeepsTheGivens) {
    for (auto [puzzle, solution] : {std::pair{classic, classic_solution}, std::pair{inkala, inkala_solution}}) {
        Grid found{};
        ASSERT_EQ(count_solutions(grid_of(puzzle), 1, &found), 1);
        EXPECT_EQ(text_of(found), solution);
        EXPECT_TRUE(solver::is_solved_grid(found));
    }
    Grid untouched = grid_of(classic);
    Grid clash = untouched;
    clash[2] = 5;
    EXPECT_EQ(count_solutions(clash, 1, &untouched), 0);
    EXPECT_EQ(text_of(untouched), classic) << "no solution, yet the output was written";
}

// Allowed digits narrow the count: every digit allowed counts as before, a
// cell without its solution's digit leaves none, and on the empty grid a
// digit pinned in a cell is in the first solution.
TEST(Solver, CountsOnlyWithinTheAllowedDigits) {
    std::array<std::uint16_t, 81> all;
    all.fill(0x1FF);
    EXPECT_EQ(count_solutions(grid_of(inkala), all, 2), 1);
    EXPECT_EQ(count_solutions(grid_of(""), all, 2), 2);
    std::array<std::uint16_t, 81> without = all;
    without[1] = static_cast<std::uint16_t>(0x1FF & ~(1u << 0));  // r1c2 of Inkala's solution is 1
    EXPECT_EQ(count_solutions(grid_of(inkala), without, 2), 0);
    std::array<std::uint16_t, 81> pinned = all;
    pinned[40] = 1u << 6;  // r5c5 = 7
    Grid found{};
    EXPECT_EQ(count_solutions(grid_of(""), pinned, 2, &found), 2);
    EXPECT_EQ(found[40], 7);
    EXPECT_TRUE(solver::is_solved_grid(found));
}

// A solution other than a known one: none for a unique puzzle, the second
// of a puzzle with two, and the one solution when the known grid is not it.
TEST(Solver, FindsASolutionOtherThanAKnownOne) {
    Grid other{};
    EXPECT_FALSE(solver::find_other_solution(grid_of(classic), grid_of(classic_solution), other));
    EXPECT_FALSE(solver::find_other_solution(base(), base(), other)) << "a solved grid";

    Grid two = with_free(base(), {{1, 3}, {1, 6}, {3, 3}, {3, 6}});
    ASSERT_TRUE(solver::find_other_solution(two, base(), other));
    EXPECT_TRUE(solver::is_solved_grid(other));
    EXPECT_NE(other, base());
    for (int cell = 0; cell < 81; ++cell) {
        if (two[cell] == 0) continue;
        EXPECT_EQ(other[cell], two[cell]) << "cell " << cell;
    }

    ASSERT_TRUE(solver::find_other_solution(grid_of(classic), base(), other));
    EXPECT_EQ(text_of(other), classic_solution);

    Grid clash = grid_of(classic);
    clash[2] = 5;
    EXPECT_FALSE(solver::find_other_solution(clash, base(), other));
}

TEST(Solver, TellsASolvedGridFromOthers) {
    EXPECT_TRUE(solver::is_solved_grid(base()));
    EXPECT_TRUE(solver::is_solved_grid(grid_of(inkala_solution)));
    Grid swapped = base();
    std::swap(swapped[0], swapped[1]);  // rows still hold 1 to 9 once, columns do not
    EXPECT_FALSE(solver::is_solved_grid(swapped));
    EXPECT_FALSE(solver::is_solved_grid(with_free(base(), {{9, 9}})));
    Grid ten = base();
    ten[40] = 10;
    EXPECT_FALSE(solver::is_solved_grid(ten));
}

// Puzzles cut from the classic's solution by a fixed pseudo-random order,
// from 20 to 64 free fields: the solver and the plain count agree on none,
// one or more solutions.
TEST(Solver, AgreesWithAPlainCountOnManyPuzzles) {
    std::uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    int several = 0, one = 0, none = 0;
    for (int trial = 0; trial < 300; ++trial) {
        Grid g = grid_of(classic_solution);
        int free = 20 + trial % 45;
        for (int made = 0; made < free;) {
            int cell = static_cast<int>(next() >> 8) % 81;
            if (g[cell] != 0) ++made;
            g[cell] = 0;
        }
        // Now and then a wrong given in a free cell, one that clashes with
        // no other given: such puzzles often have no solution.
        if (trial % 5 == 0) {
            int cell = static_cast<int>(next() >> 8) % 81;
            while (g[cell] != 0) cell = (cell + 1) % 81;
            for (std::uint8_t d = static_cast<std::uint8_t>(1 + (next() >> 8) % 9), tried = 0; tried < 9; ++tried, d = d % 9 + 1) {
                g[cell] = d;
                if (clashes(g, cell)) continue;
                break;
            }
            if (clashes(g, cell)) g[cell] = 0;
        }
        Grid copy = g;
        int expected = plain_count(copy, 0, 2);
        ASSERT_EQ(count_solutions(g, 2), expected) << text_of(g);
        several += expected == 2;
        one += expected == 1;
        none += expected == 0;
    }
    EXPECT_GT(several, 30);
    EXPECT_GT(one, 30);
    EXPECT_GT(none, 5);
}
