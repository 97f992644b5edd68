// The skyscraper, the two-string kite and the empty rectangle: their steps
// on grids where they are the next step, the shapes that are not theirs
// (the two rows' pairs in the same columns are an X-wing; a row's and a
// column's pairs without ends in a common box are no kite; a box whose
// places lie in one row, or a pair whose far end is in the box's band, make
// no empty rectangle), and a grid where none applies.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "finder_case.h"
#include "finder_grids.h"

using namespace solver::logic;
using finder_case::Case;
using finder_step::step_of;

using finder_case::cell;

namespace {

// An open grid where the digit 1 is left in the listed units only in the cells given.
const auto ones_only_at = [](std::initializer_list<std::pair<int, std::initializer_list<int>>> units_and_cells) {
    return finder_case::open_grid_with(1, units_and_cells);
};

}  // namespace

TEST(SingleDigitPatterns, FindTheirStepOnTheirGrid) {
    const Case cases[] = {
        {"skyscraper", find_skyscraper, Technique::skyscraper, finder_grids::kSkyscraper, "r2c5 r2c3 r6c3 r6c6", "5",
         "row 2, row 6, column 3", "r2c5:5 r2c3:5 r6c3:5 r6c6:5", "r3c6<>5 r5c5<>5"},
        {"two-string kite", find_two_string_kite, Technique::two_string_kite, finder_grids::kTwoStringKite,
         "r1c4 r1c1 r2c2 r4c2", "4", "row 1, column 2, box 1", "r1c4:4 r1c1:4 r2c2:4 r4c2:4", "r4c4<>4"},
        {"empty rectangle", find_empty_rectangle, Technique::empty_rectangle, finder_grids::kEmptyRectangle,
         "r6c5 r1c5", "4", "box 4, row 6, column 3, column 5", "", "r1c3<>4"},
    };
    for (const Case& c : cases) finder_case::expect_step(c);
}

TEST(SingleDigitPatterns, TellTheirShapesFromOthers) {
    // Rows 1 and 5 hold 1 only in columns 1 and 5: an X-wing, no skyscraper.
    EXPECT_FALSE(step_of(find_skyscraper, ones_only_at({{0, {cell(1, 1), cell(1, 5)}}, {4, {cell(5, 1), cell(5, 5)}}})));
    // With row 5's second place in column 6 it is one: r1c5 or r5c6 holds 1.
    std::optional<Step> sky =
        step_of(find_skyscraper, ones_only_at({{0, {cell(1, 1), cell(1, 5)}}, {4, {cell(5, 1), cell(5, 6)}}}));
    ASSERT_TRUE(sky);
    EXPECT_EQ(finder_case::cells_text(*sky), "r1c5 r1c1 r5c1 r5c6");
    EXPECT_EQ(finder_case::candidates_text(sky->eliminations, "<>"), "r2c6<>1 r3c6<>1 r4c5<>1 r6c5<>1");

    // Row 1's pair r1c1 r1c5 and column 2's pair r2c2 r7c2 meet in box 1.
    std::optional<Step> kite =
        step_of(find_two_string_kite, ones_only_at({{0, {cell(1, 1), cell(1, 5)}}, {10, {cell(2, 2), cell(7, 2)}}}));
    ASSERT_TRUE(kite);
    EXPECT_EQ(finder_case::cells_text(*kite), "r1c5 r1c1 r2c2 r7c2");
    EXPECT_EQ(finder_case::candidates_text(kite->eliminations, "<>"), "r7c5<>1");
    // Column 7's pair r2c7 r7c7 meets row 1's in no box.
    EXPECT_FALSE(step_of(find_two_string_kite, ones_only_at({{0, {cell(1, 1), cell(1, 5)}}, {15, {cell(2, 7), cell(7, 7)}}})));

    // Box 5 holds 1 only in row 5 and column 5 (r5c4, r5c5, r6c5); column 8
    // only in r5c8 and r8c8: r8c5 would leave box 5 its row, r5c8 none.
    std::optional<Step> er = step_of(find_empty_rectangle, ones_only_at({{22, {cell(5, 4), cell(5, 5), cell(6, 5)}},
                                                                          {16, {cell(5, 8), cell(8, 8)}}}));
    ASSERT_TRUE(er);
    EXPECT_EQ(finder_case::cells_text(*er), "r5c8 r8c8");
    EXPECT_EQ(finder_case::units_text(*er), "box 5, row 5, column 5, column 8");
    EXPECT_EQ(finder_case::candidates_text(er->eliminations, "<>"), "r8c5<>1");
    // With box 5's places in row 5 alone it is locked candidates, not an
    // empty rectangle; with column 8's pair ending in r6c8, in the box's band, no cell
    // sees the box's column there outside the box.
    EXPECT_FALSE(step_of(find_empty_rectangle,
                         ones_only_at({{22, {cell(5, 4), cell(5, 5)}}, {16, {cell(5, 8), cell(8, 8)}}})));
    EXPECT_FALSE(step_of(find_empty_rectangle, ones_only_at({{22, {cell(5, 4), cell(5, 5), cell(6, 5)}},
                                                              {16, {cell(5, 8), cell(6, 8)}}})));
}

TEST(SingleDigitPatterns, FindNothingWhereNoneApplies) {
    // The XY-wing's grid: the wing is its next step, so neither of these is.
    Candidates grid = Candidates::from_marks(finder_grids::kXyWing);
    EXPECT_FALSE(step_of(find_skyscraper, grid));
    EXPECT_FALSE(step_of(find_two_string_kite, grid));
    EXPECT_FALSE(step_of(find_empty_rectangle, grid));
}
