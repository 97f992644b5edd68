// Why a puzzle has no solution: the first clash of givens by unit, else
// the first cell or unit left empty, from the start or after the steps,
// else the cell with the fewest candidates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "solver/logic/dead_end.h"
#include "solver/solver.h"
#include "tests/unit/logic_test_support.h"

namespace {

using namespace logic_test;
using Kind = DeadEnd::Kind;

// The grid with the digits at "rRcC=D" places set.
solver::Grid with(std::initializer_list<CellDigit> givens) {
    solver::Grid g{};
    for (CellDigit given : givens) g[given.cell] = given.digit;
    return g;
}

TEST(DeadEnd, ClashingGivensNameTheFirstUnitAndItsTwoCells) {
    struct Case {
        const char* what;
        solver::Grid puzzle;
        int digit, unit, first, second;
    };
    const Case cases[] = {
        {"row", grid_of("11" + std::string(79, '.')), 1, row(1), cell(1, 1), cell(1, 2)},
        {"a row before a column", with({at(2, 3, 7), at(8, 3, 7), at(9, 1, 5), at(9, 6, 5)}), 5, row(9), cell(9, 1),
         cell(9, 6)},
        {"column", with({at(1, 4, 5), at(6, 4, 5)}), 5, column(4), cell(1, 4), cell(6, 4)},
        {"box", with({at(4, 4, 9), at(6, 6, 9)}), 9, box(5), cell(4, 4), cell(6, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeadEnd end = dead_end(c.puzzle);
        EXPECT_EQ(end.kind, Kind::clash);
        EXPECT_EQ(end.digit, c.digit);
        EXPECT_EQ(end.unit, c.unit);
        EXPECT_EQ(end.cells[0], c.first);
        EXPECT_EQ(end.cells[1], c.second);
    }
}

TEST(DeadEnd, ACellWithoutCandidatesOrADigitWithoutAPlaceFromTheStart) {
    // r1c1 sees 1 to 6 in its row and 7 to 9 in its column.
    DeadEnd cell_end = dead_end(with({at(1, 4, 1), at(1, 5, 2), at(1, 6, 3), at(1, 7, 4), at(1, 8, 5), at(1, 9, 6),
                                      at(4, 1, 7), at(5, 1, 8), at(7, 1, 9)}));
    EXPECT_EQ(cell_end.kind, Kind::no_candidate);
    EXPECT_EQ(cell_end.cells[0], cell(1, 1));
    // Row 1 needs 1 to 3 in r1c1 to r1c3, but the 1 of box 1 stands in row 2.
    DeadEnd unit_end = dead_end(with({at(1, 4, 4), at(1, 5, 5), at(1, 6, 6), at(1, 7, 7), at(1, 8, 8), at(1, 9, 9),
                                      at(2, 1, 1)}));
    EXPECT_EQ(unit_end.kind, Kind::no_place);
    EXPECT_EQ(unit_end.digit, 1);
    EXPECT_EQ(unit_end.unit, row(1));
}

TEST(DeadEnd, WhereTheStepsStallTheCellWithTheFewestCandidates) {
    // Inkala's puzzle with r1c2 = 2: no step without the solution runs
    // into a contradiction.
    DeadEnd end =
        dead_end(grid_of("82.........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4.."));
    EXPECT_EQ(end.kind, Kind::none_fits);
    EXPECT_EQ(end.cells[0], cell(2, 2));
    EXPECT_EQ(end.candidates, bit(1) | bit(4));
}

TEST(DeadEnd, OtherwiseWhatTheStepsRunInto) {
    // A puzzle with one solution, each of its givens in turn changed to a
    // digit that clashes with no other given.
    const std::string unique = "3...57.9.4........7813...5...5.6.3.........25.1..73.481.4.3958...86.5.375.7.8.91.";
    int seen = 0;
    for (int cell_index = 0; cell_index < 81; ++cell_index) {
        if (unique[cell_index] == '.') continue;
        for (int digit = 1; digit <= 9; ++digit) {
            solver::Grid puzzle = grid_of(unique);
            if (puzzle[cell_index] == digit) continue;
            puzzle[cell_index] = static_cast<std::uint8_t>(digit);
            if (dead_end(puzzle).kind == Kind::clash) continue;
            if (solver::count_solutions(puzzle, 1) != 0) continue;
            SCOPED_TRACE(text_of(puzzle));
            DeadEnd end = dead_end(puzzle);
            ++seen;
            switch (end.kind) {
                case Kind::clash: ADD_FAILURE() << "no givens clash"; break;
                case Kind::no_candidate: EXPECT_EQ(puzzle[end.cells[0]], 0); break;
                case Kind::no_place: EXPECT_TRUE(end.digit >= 1 && end.digit <= 9 && end.unit >= 0 && end.unit < 27); break;
                case Kind::none_fits:
                    EXPECT_EQ(puzzle[end.cells[0]], 0);
                    EXPECT_NE(end.candidates, 0);
                    break;
            }
        }
    }
    EXPECT_GT(seen, 20);
}

}  // namespace
