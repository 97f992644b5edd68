// Unique rectangle type 1: its step on a grid where it is the next step, a
// rectangle of two boxes against one of four (no deadly pattern), and a grid
// where it does not apply.
#include <gtest/gtest.h>

#include <initializer_list>

#include "finder_case.h"
#include "finder_grids.h"

using namespace solver::logic;
using finder_case::Case;
using finder_step::step_of;
using finder_case::cell;

TEST(UniqueRectangle, FindsItsStepOnItsGrid) {
    finder_case::expect_step({"unique rectangle type 1", find_unique_rectangle_1, Technique::unique_rectangle_1,
                              finder_grids::kUniqueRectangle, "r4c1 r4c3 r7c1 r7c3", "68", "", "", "r4c3<>6 r4c3<>8"});
}

TEST(UniqueRectangle, NeedsTwoBoxes) {
    // Three corners {12} in an open grid; the fourth keeps every candidate.
    auto grid = [](std::initializer_list<int> pairs) {
        Candidates g{solver::Grid{}};
        for (int c : pairs)
            for (int d = 3; d <= 9; ++d) g.eliminate(c, d);
        return g;
    };
    std::optional<Step> step = step_of(find_unique_rectangle_1, grid({cell(1, 1), cell(1, 2), cell(5, 1)}));
    ASSERT_TRUE(step);
    EXPECT_EQ(finder_case::cells_text(*step), "r1c1 r1c2 r5c1 r5c2");
    EXPECT_EQ(finder_case::candidates_text(step->eliminations, "<>"), "r5c2<>1 r5c2<>2");
    // r1c1 r1c5 r5c1 r5c5 lie in four boxes: the digits cannot swap there.
    EXPECT_FALSE(step_of(find_unique_rectangle_1, grid({cell(1, 1), cell(1, 5), cell(5, 1)})));
}

TEST(UniqueRectangle, FindsNothingWhereItDoesNotApply) {
    // The X-chain's grid: the chain is its next step.
    EXPECT_FALSE(step_of(find_unique_rectangle_1, Candidates::from_marks(finder_grids::kXChain)));
}
