// Sue de Coq: its step on a grid where it is the next step, with its three
// sets as the step records them; the pattern on an open grid, what it
// removes from the line, the box and the crossing's other cell; and the
// sets that are no Sue de Coq (a digit in both, a digit too many).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "finder_case.h"
#include "finder_grids.h"
#include "solver/logic/explanation.h"

using namespace solver::logic;
using finder_case::cell;
using finder_case::with_marks;
using finder_step::step_of;

TEST(SueDeCoq, FindsItsStepOnItsGrid) {
    // r7c5, r7c6 hold 3/4/7/9; r7c1 {79} in row 7 and r8c4 {34} in box 8
    // take them up: 7 and 9 stay in row 7's cells of the pattern, 3 and 4
    // in box 8's.
    finder_case::expect_step({"Sue de Coq", find_sue_de_coq, Technique::sue_de_coq, finder_grids::kSueDeCoq,
                              "r7c5 r7c6 r7c1 r8c4", "3479", "row 7, box 8", "", "r8c6<>4"});
    std::optional<Step> step = step_of(find_sue_de_coq, Candidates::from_marks(finder_grids::kSueDeCoq));
    ASSERT_TRUE(step);
    ASSERT_EQ(step->parts.size(), 3u);
    EXPECT_EQ(step->parts[0], (Part{2, static_cast<Mask>(bit(3) | bit(4) | bit(7) | bit(9))}));
    EXPECT_EQ(step->parts[1], (Part{1, static_cast<Mask>(bit(7) | bit(9))}));
    EXPECT_EQ(step->parts[2], (Part{1, static_cast<Mask>(bit(3) | bit(4))}));
    EXPECT_EQ(explain(*step, Language::english),
              "Sue de Coq: r7c5, r7c6 (3/4/7/9), r7c1 (7/9) and r8c4 (3/4) in row 7 and box 8 hold as many digits as "
              "cells, each digit once, so r8c6 <> 4");
}

// r1c1, r1c2 {1234} where box 1 and row 1 cross; r1c5 {12} in the row and
// r2c3 {34} in the box: four cells, four digits. The row loses 1 and 2, the
// box 3 and 4, r1c3 (in both) all four.
TEST(SueDeCoq, TheRowTheBoxAndTheCrossingsOtherCellLoseTheirDigits) {
    std::optional<Step> step = step_of(find_sue_de_coq, with_marks({{cell(1, 1), "1234"}, {cell(1, 2), "1234"},
                                                                    {cell(1, 5), "12"}, {cell(2, 3), "34"}}));
    ASSERT_TRUE(step);
    EXPECT_EQ(finder_case::cells_text(*step), "r1c1 r1c2 r1c5 r2c3");
    EXPECT_EQ(finder_case::units_text(*step), "row 1, box 1");
    EXPECT_EQ(finder_case::candidates_text(step->eliminations, "<>"),
              "r1c3<>1 r1c3<>2 r1c3<>3 r1c3<>4 r1c4<>1 r1c4<>2 r1c6<>1 r1c6<>2 r1c7<>1 r1c7<>2 r1c8<>1 r1c8<>2 "
              "r1c9<>1 r1c9<>2 r2c1<>3 r2c1<>4 r2c2<>3 r2c2<>4 r3c1<>3 r3c1<>4 r3c2<>3 r3c2<>4 r3c3<>3 r3c3<>4");
}

TEST(SueDeCoq, NeedsSetsOfNoCommonDigitAndAsManyDigitsAsCells) {
    const struct {
        const char* name;
        const char* in_line;
        const char* in_box;
    } cases[] = {
        {"1 in both sets", "12", "13"},
        {"one digit outside the crossing's", "125", "34"},
        {"the box's set takes no digit of the crossing", "12", "56"},
    };
    for (const auto& c : cases) {
        Candidates grid = with_marks({{cell(1, 1), "1234"}, {cell(1, 2), "1234"}, {cell(1, 5), c.in_line},
                                      {cell(2, 3), c.in_box}});
        EXPECT_FALSE(step_of(find_sue_de_coq, grid)) << c.name;
    }
    EXPECT_FALSE(step_of(find_sue_de_coq, Candidates::from_marks(finder_grids::kUniqueRectangle)));
    EXPECT_FALSE(step_of(find_sue_de_coq, Candidates::from_marks(finder_grids::kXChain)));
}
