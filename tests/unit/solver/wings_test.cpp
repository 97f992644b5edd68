// The XY-wing, the XYZ-wing and the W-wing: their steps on grids where they
// are the next step, a W-wing whose strong link does not reach its second
// cell, and a grid where none applies.
#include <gtest/gtest.h>

#include "finder_case.h"
#include "finder_grids.h"

using namespace solver::logic;
using finder_case::Case;
using finder_step::step_of;
using finder_case::cell;

TEST(Wings, FindTheirStepOnTheirGrid) {
    const Case cases[] = {
        {"XY-wing", find_xy_wing, Technique::xy_wing, finder_grids::kXyWing, "r7c6 r7c3 r9c4", "157", "", "",
         "r9c3<>5"},
        {"XYZ-wing", find_xyz_wing, Technique::xyz_wing, finder_grids::kXyzWing, "r4c9 r4c7 r7c9", "147", "", "",
         "r6c9<>4"},
        {"W-wing", find_w_wing, Technique::w_wing, finder_grids::kWWing, "r2c3 r4c3 r4c1 r8c1", "28", "row 4",
         "r2c3:8 r2c3:2 r4c3:2 r4c1:2 r8c1:2 r8c1:8", "r7c3<>8"},
    };
    for (const Case& c : cases) finder_case::expect_step(c);
}

TEST(Wings, WWingNeedsALinkFromOneCellToTheOther) {
    // r1c1 and r5c5 hold {12}; in row 3 the digit 1 is only in r3c2 (which
    // sees r1c1) and r3c5 (which sees r5c5): one of the two cells is 2.
    auto grid = [](int second_place) {
        Candidates g = finder_case::open_grid_with(1, {{2, {cell(3, 2), second_place}}});
        for (int c : {cell(1, 1), cell(5, 5)})
            for (int d = 3; d <= 9; ++d) g.eliminate(c, d);
        return g;
    };
    std::optional<Step> step = step_of(find_w_wing, grid(cell(3, 5)));
    ASSERT_TRUE(step);
    EXPECT_EQ(finder_case::cells_text(*step), "r1c1 r3c2 r3c5 r5c5");
    EXPECT_EQ(finder_case::candidates_text(step->eliminations, "<>"), "r1c5<>2 r5c1<>2");
    // r3c6 does not see r5c5.
    EXPECT_FALSE(step_of(find_w_wing, grid(cell(3, 6))));
}

TEST(Wings, FindNothingWhereNoneApplies) {
    // The colour wrap's grid: simple colouring is its next step, so no wing is.
    Candidates grid = Candidates::from_marks(finder_grids::kColourWrap);
    EXPECT_FALSE(step_of(find_xy_wing, grid));
    EXPECT_FALSE(step_of(find_xyz_wing, grid));
    EXPECT_FALSE(step_of(find_w_wing, grid));
}
