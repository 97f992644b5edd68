// Simple colouring: a colour wrap (two cells of one colour in a column: that
// colour goes), a colour trap (a cell that sees both colours), and a grid
// where it does not apply.
#include <gtest/gtest.h>

#include "finder_case.h"
#include "finder_grids.h"

using namespace solver::logic;
using finder_case::Case;
using finder_step::step_of;

TEST(SimpleColouring, FindsItsStepOnItsGrids) {
    const Case cases[] = {
        {"colour wrap", find_simple_colouring, Technique::simple_colouring, finder_grids::kColourWrap, "r4c5 r9c5", "1",
         "column 5", "r4c5:1 r4c3:1 r5c3:1 r5c7:1 r7c7:1 r9c9:1 r9c5:1",
         "r2c9<>1 r4c5<>1 r5c3<>1 r6c8<>1 r7c7<>1 r8c1<>1 r8c4<>1 r9c5<>1"},
        {"colour trap", find_simple_colouring, Technique::simple_colouring, finder_grids::kColourTrap, "r5c4 r3c1", "7",
         "", "r5c4:7 r2c4:7 r1c6:7 r1c9:7 r3c9:7 r3c1:7", "r5c1<>7"},
    };
    for (const Case& c : cases) finder_case::expect_step(c);
}

TEST(SimpleColouring, FindsNothingWhereItDoesNotApply) {
    // The unique rectangle's grid: the rectangle is its next step.
    EXPECT_FALSE(step_of(find_simple_colouring, Candidates::from_marks(finder_grids::kUniqueRectangle)));
}
