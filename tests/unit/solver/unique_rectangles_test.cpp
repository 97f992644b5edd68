// Unique rectangles of types 2 to 6 and the hidden rectangle: their steps
// on grids where they are the next step, the shapes that tell type 2 from
// type 5 and a rectangle of four boxes (no deadly pattern), and a grid
// where none applies.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "finder_case.h"
#include "finder_grids.h"

using namespace solver::logic;
using finder_case::Case;
using finder_case::cell;
using finder_case::with_marks;
using finder_step::step_of;

TEST(UniqueRectangles, FindTheirStepOnTheirGrid) {
    const Case cases[] = {
        {"type 2", find_unique_rectangle_2, Technique::unique_rectangle_2, finder_grids::kUniqueRectangle2,
         "r5c1 r5c3 r7c1 r7c3", "58", "", "r5c1:4 r7c1:4", "r4c1<>4 r9c1<>4"},
        {"type 4", find_unique_rectangle_4, Technique::unique_rectangle_4, finder_grids::kUniqueRectangle4,
         "r1c2 r1c5 r3c2 r3c5", "23", "column 2", "r1c2:2 r3c2:2", "r1c2<>3 r3c2<>3"},
        {"type 3", find_unique_rectangle_3, Technique::unique_rectangle_3, finder_grids::kUniqueRectangle3,
         "r3c4 r3c5 r5c4 r5c5 r5c3 r5c6", "49", "row 5", "r5c4:1 r5c4:7 r5c5:1 r5c5:5 r5c5:7", "r5c1<>5"},
        {"type 5", find_unique_rectangle_5, Technique::unique_rectangle_5, finder_grids::kUniqueRectangle5,
         "r1c3 r1c5 r3c3 r3c5", "23", "", "r1c3:8 r3c3:8 r3c5:8", "r3c2<>8"},
        {"type 6", find_unique_rectangle_6, Technique::unique_rectangle_6, finder_grids::kUniqueRectangle6,
         "r4c4 r4c6 r7c4 r7c6", "47", "row 4, row 7", "", "r4c4<>7 r7c6<>7"},
        {"hidden rectangle", find_hidden_rectangle, Technique::hidden_rectangle, finder_grids::kHiddenRectangle,
         "r4c2 r4c8 r5c2 r5c8", "26", "row 4, column 8", "", "r4c8<>6"},
    };
    for (const Case& c : cases) finder_case::expect_step(c);
}

TEST(UniqueRectangles, TellTypeTwoFromTypeFiveAndNeedTwoBoxes) {
    // Rows 1 and 5, columns 1 and 2: r1c1, r1c2 {12}, r5c1, r5c2 {123}. One
    // of the two in row 5 holds 3: the rest of row 5 and of box 4 lose it.
    std::optional<Step> two = step_of(
        find_unique_rectangle_2,
        with_marks({{cell(1, 1), "12"}, {cell(1, 2), "12"}, {cell(5, 1), "123"}, {cell(5, 2), "123"}}));
    ASSERT_TRUE(two);
    EXPECT_EQ(finder_case::cells_text(*two), "r1c1 r1c2 r5c1 r5c2");
    EXPECT_EQ(finder_case::candidates_text(two->eliminations, "<>"),
              "r4c1<>3 r4c2<>3 r4c3<>3 r5c3<>3 r5c4<>3 r5c5<>3 r5c6<>3 r5c7<>3 r5c8<>3 r5c9<>3 r6c1<>3 r6c2<>3 "
              "r6c3<>3");
    // With the 3s in opposite corners (r1c1, r5c2) it is type 5: the cells
    // that see both see one by its column and the other by its box.
    Candidates opposite =
        with_marks({{cell(1, 1), "123"}, {cell(1, 2), "12"}, {cell(5, 1), "12"}, {cell(5, 2), "123"}});
    EXPECT_FALSE(step_of(find_unique_rectangle_2, opposite));
    std::optional<Step> five = step_of(find_unique_rectangle_5, opposite);
    ASSERT_TRUE(five);
    EXPECT_EQ(finder_case::candidates_text(five->eliminations, "<>"), "r2c2<>3 r3c2<>3 r4c1<>3 r6c1<>3");
    // Different digits more (3 and 4): neither type 2 nor type 5.
    EXPECT_FALSE(step_of(find_unique_rectangle_2, with_marks({{cell(1, 1), "12"}, {cell(1, 2), "12"},
                                                              {cell(5, 1), "123"}, {cell(5, 2), "124"}})));
    // r1c1, r1c5, r5c1, r5c5 lie in four boxes: the digits cannot swap there.
    EXPECT_FALSE(step_of(find_unique_rectangle_2, with_marks({{cell(1, 1), "12"}, {cell(1, 5), "12"},
                                                              {cell(5, 1), "123"}, {cell(5, 5), "123"}})));
}

TEST(UniqueRectangles, FindNothingWhereNoneApplies) {
    // The X-chain's grid: the chain is its next step.
    Candidates grid = Candidates::from_marks(finder_grids::kXChain);
    for (Finder find : {find_unique_rectangle_2, find_unique_rectangle_3, find_unique_rectangle_4,
                        find_unique_rectangle_5, find_unique_rectangle_6, find_hidden_rectangle})
        EXPECT_FALSE(step_of(find, grid));
}
