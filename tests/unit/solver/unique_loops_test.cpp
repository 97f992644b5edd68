// Unique loops of types 1 to 4: their steps on grids where they are the
// next step, and the shapes that are no deadly pattern (a cell whose row,
// column or box holds no other cell of the loop, a loop of four cells).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "finder_case.h"
#include "finder_grids.h"

using namespace solver::logic;
using finder_case::Case;
using finder_case::cell;
using finder_step::step_of;

namespace {

// A grid where the listed cells hold only the digits given and no other
// cell holds 1 or 2: the loops of the pair 1/2 are those of the listed cells.
Candidates pair_cells(std::initializer_list<std::pair<int, const char*>> marks) {
    Candidates grid{solver::Grid{}};
    for (int c = 0; c < 81; ++c) {
        const char* digits = "3456789";
        for (auto [listed, given] : marks)
            if (listed == c) digits = given;
        for (int d = 1; d <= 9; ++d)
            if (std::string(digits).find(static_cast<char>('0' + d)) == std::string::npos) grid.eliminate(c, d);
    }
    return grid;
}

}  // namespace

TEST(UniqueLoops, FindTheirStepOnTheirGrid) {
    const Case cases[] = {
        {"type 1", find_unique_loop_1, Technique::unique_loop_1, finder_grids::kUniqueLoop1,
         "r1c8 r1c9 r4c9 r4c7 r8c7 r8c8", "28", "", "r1c9:7", "r1c9<>2 r1c9<>8"},
        {"type 2", find_unique_loop_2, Technique::unique_loop_2, finder_grids::kUniqueLoop2,
         "r3c4 r3c5 r7c5 r7c6 r4c6 r4c4", "27", "", "r3c5:3 r4c6:3", "r3c6<>3 r6c5<>3"},
        {"type 4", find_unique_loop_4, Technique::unique_loop_4, finder_grids::kUniqueLoop4,
         "r3c1 r3c3 r6c3 r6c2 r7c2 r7c1", "57", "row 6", "r6c3:5 r6c2:5", "r6c3<>7 r6c2<>7"},
        {"type 3", find_unique_loop_3, Technique::unique_loop_3, finder_grids::kUniqueLoop3,
         "r1c3 r1c5 r3c5 r3c8 r2c8 r2c3 r3c3", "27", "column 3", "r1c3:9 r2c3:1 r2c3:9",
         "r4c3<>9 r5c3<>9 r8c3<>1 r9c3<>1"},
    };
    for (const Case& c : cases) finder_case::expect_step(c);
}

// Rows 1, 4, 7 and columns 1 to 3: r1c1-r1c2 (row 1, box 1), r1c2-r4c2,
// r4c2-r4c3 (row 4, box 4), r4c3-r7c3, r7c3-r7c1 (row 7, box 7), r7c1-r1c1.
TEST(UniqueLoops, TheShapesOfTheTypes) {
    auto loop = [](const char* r1c1, const char* r4c2, const char* r4c3) {
        return pair_cells({{cell(1, 1), r1c1}, {cell(1, 2), "12"}, {cell(4, 2), r4c2}, {cell(4, 3), r4c3},
                           {cell(7, 3), "12"}, {cell(7, 1), "12"}});
    };
    std::optional<Step> one = step_of(find_unique_loop_1, loop("123", "12", "12"));
    ASSERT_TRUE(one);
    EXPECT_EQ(finder_case::cells_text(*one), "r1c1 r1c2 r4c2 r4c3 r7c3 r7c1");
    EXPECT_EQ(finder_case::candidates_text(one->eliminations, "<>"), "r1c1<>1 r1c1<>2");
    // Two cells with more in one unit: type 1 finds nothing, type 4 needs a
    // digit of the pair only in them in row 4 (here every cell of the row
    // but the loop's lacks 1 and 2).
    Candidates two = loop("12", "123", "124");
    EXPECT_FALSE(step_of(find_unique_loop_1, two));
    std::optional<Step> four = step_of(find_unique_loop_4, two);
    ASSERT_TRUE(four);
    EXPECT_EQ(finder_case::units_text(*four), "row 4");
    EXPECT_EQ(finder_case::candidates_text(four->eliminations, "<>"), "r4c2<>2 r4c3<>2");
    // Both with 3 more: type 2, every cell seeing both loses 3.
    std::optional<Step> same = step_of(find_unique_loop_2, loop("12", "123", "123"));
    ASSERT_TRUE(same);
    EXPECT_EQ(finder_case::candidates_text(same->chain, ":"), "r4c2:3 r4c3:3");
    EXPECT_EQ(same->eliminations.size(), 13u);  // the rest of row 4 (7) and of box 4 (6)
    // 3 and 4 more, and r4c7 {34}: a naked pair with the two in row 4.
    Candidates three = loop("12", "123", "124");
    three.eliminate(cell(4, 7), 5);
    for (int d = 6; d <= 9; ++d) three.eliminate(cell(4, 7), d);
    std::optional<Step> subset = step_of(find_unique_loop_3, three);
    ASSERT_TRUE(subset);
    EXPECT_EQ(finder_case::cells_text(*subset), "r1c1 r1c2 r4c2 r4c3 r7c3 r7c1 r4c7");
    EXPECT_EQ(finder_case::candidates_text(subset->eliminations, "<>"),
              "r4c1<>3 r4c1<>4 r4c4<>3 r4c4<>4 r4c5<>3 r4c5<>4 r4c6<>3 r4c6<>4 r4c8<>3 r4c8<>4 r4c9<>3 r4c9<>4");
}

TEST(UniqueLoops, NeedADeadlyPattern) {
    const Finder finders[] = {find_unique_loop_1, find_unique_loop_2, find_unique_loop_3, find_unique_loop_4};
    // Six cells in six boxes, each box holding one: swapping 1 and 2 would
    // break the boxes.
    Candidates boxes = pair_cells({{cell(1, 1), "123"}, {cell(1, 4), "12"}, {cell(4, 4), "12"}, {cell(4, 7), "12"},
                                   {cell(7, 7), "12"}, {cell(7, 1), "12"}});
    // Four cells: a rectangle, not a loop.
    Candidates four = pair_cells({{cell(1, 1), "123"}, {cell(1, 2), "12"}, {cell(4, 1), "12"}, {cell(4, 2), "12"}});
    // The loop of the test above with r5c3 for r4c3: r4c2 and r5c3 share
    // box 4 only, and row 4 and row 5 would hold one cell of the loop each.
    Candidates box_only = pair_cells({{cell(1, 1), "123"}, {cell(1, 2), "12"}, {cell(4, 2), "12"}, {cell(5, 3), "12"},
                                      {cell(7, 3), "12"}, {cell(7, 1), "12"}});
    for (const Candidates* grid : {&boxes, &four, &box_only})
        for (Finder find : finders) EXPECT_FALSE(step_of(find, *grid));
    for (Finder find : finders) {
        EXPECT_FALSE(step_of(find, Candidates::from_marks(finder_grids::kUniqueRectangle)));
        EXPECT_FALSE(step_of(find, Candidates::from_marks(finder_grids::kBugPlus1)));
    }
}
