// The logical solver's pencil-mark grid: made from givens, read from and
// written as marks, placements that clear the peers, contradictions.
#include <gtest/gtest.h>

#include <stdexcept>

#include "logic_test_support.h"
#include "solver/logic/candidates.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/units.h"

using namespace solver::logic;
using logic_test::grid_of;

namespace {

const char* const kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

}  // namespace

TEST(Candidates, GivensLeaveTheCandidatesTheirUnitsAllow) {
    Candidates c(grid_of(kPuzzle));
    EXPECT_EQ(c.value(0), 5);
    EXPECT_EQ(c.candidates(0), 0);
    // r1c3: row 5 3 7, column 8, box 5 3 6 9 8 leave 1 2 4.
    EXPECT_EQ(c.candidates(2), bit(1) | bit(2) | bit(4));
    EXPECT_EQ(c.open_cells(), 51);
    EXPECT_FALSE(c.contradiction());
    // In row 1 the digit 4 can go only where the row leaves it open.
    EXPECT_EQ(c.places(0, 4) & 0b11, 0) << "r1c1 and r1c2 are given";
}

TEST(Candidates, MarksReadBackAsWritten) {
    Candidates c(grid_of(kPuzzle));
    c.eliminate(2, 4);
    EXPECT_EQ(Candidates::from_marks(c.marks()), c);
    // A single candidate needs its braces; a lone digit is placed.
    std::string marks = c.marks();
    Candidates d = Candidates::from_marks(marks);
    EXPECT_EQ(d.candidates(2), bit(1) | bit(2));
    EXPECT_THROW(Candidates::from_marks("1 2 3"), std::invalid_argument);
    EXPECT_THROW(Candidates::from_marks(marks + " 5"), std::invalid_argument);
}

TEST(Candidates, PlacingClearsThePeersAndClashesAreContradictions) {
    Candidates c(solver::Grid{});
    c.place(40, 5);
    for (std::uint8_t peer : kPeers[40]) EXPECT_FALSE(c.has(peer, 5)) << cell_name(peer);
    EXPECT_TRUE(c.has(0, 5));
    EXPECT_EQ(cell_name(40), "r5c5");
    EXPECT_TRUE(c.eliminate(0, 5));
    EXPECT_FALSE(c.eliminate(0, 5));

    solver::Grid clash{};
    clash[0] = clash[1] = 7;
    EXPECT_TRUE(Candidates(clash).contradiction());
    Candidates empty_cell(solver::Grid{});
    for (int d = 1; d <= 9; ++d) empty_cell.eliminate(3, d);
    EXPECT_TRUE(empty_cell.contradiction());
}

// The counts of open cells per unit follow the givens, placements and
// marks; all_places agrees with places digit by digit, and places_of with
// all_places.
TEST(Candidates, OpenCellsPerUnitAndEveryDigitsPlaces) {
    Candidates c(grid_of(kPuzzle));
    EXPECT_EQ(c.open_in(0), 6) << "row 1: 5 3 . . 7 . . . .";
    EXPECT_EQ(c.open_in(9), 4) << "column 1: 5 6 . 8 4 7 . . .";
    EXPECT_EQ(c.open_in(18), 4) << "box 1: 5 3 . 6 . . . 9 8";
    c.place(2, 4);
    EXPECT_EQ(c.open_in(0), 5);
    EXPECT_EQ(c.open_in(11), 7) << "column 3: . . 8 . . . . . .";
    EXPECT_EQ(c.open_in(18), 3);
    EXPECT_EQ(c.open_cells(), 50);
    Candidates d = Candidates::from_marks(c.marks());
    for (int unit = 0; unit < 27; ++unit) {
        EXPECT_EQ(d.open_in(unit), c.open_in(unit)) << "unit " << unit;
        for (int digit = 1; digit <= 9; ++digit) EXPECT_EQ(c.all_places(unit)[digit - 1], c.places(unit, digit));
    }
    // The grid facts' places of every unit, made in one pass over the
    // cells, are those places too, on each grid asked about in turn, and
    // their digits' cells those of the candidates.
    Candidates e = c;  // one candidate fewer
    for (int cell = 0; cell < 81; ++cell)
        if (count(e.candidates(cell)) >= 2) {
            e.eliminate(cell, first_digit(e.candidates(cell)));
            break;
        }
    for (const Candidates* grid : {&c, &e, &d}) {
        const UnitPlaces& kept = places_of(*grid);
        for (int unit = 0; unit < 27; ++unit) EXPECT_EQ(kept[unit], grid->all_places(unit)) << "unit " << unit;
        // Each digit's cells, made from the rows' places (row 7 straddles
        // the set's two words).
        const DigitCells where = digit_cells(*grid);
        for (int digit = 1; digit <= 9; ++digit) EXPECT_EQ(facts_of(*grid).where[digit], where[digit]) << digit;
    }
    EXPECT_EQ(count(0x1FF), 9);
    EXPECT_EQ(count(bit(3) | bit(9)), 2);
}
