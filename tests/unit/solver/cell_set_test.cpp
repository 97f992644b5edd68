// The set of cells: both words and the cells on either side of their border,
// the lowest cell, the k-th, and the whole grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "solver/cell_set.h"

using solver::CellSet;

// The list is ascending because nth(k) and first() are both compared with cells[k]. It holds both
// ends of the grid, 0 and 80, and the neighbours 63 and 64.
TEST(CellSet, HoldsEveryCellOnBothSidesOfTheWordBorder) {
    const std::vector<int> cells = {0, 1, 62, 63, 64, 65, 80};
    CellSet s;
    for (int cell : cells) s.add(cell);
    EXPECT_EQ(s.size(), 7);
    for (int cell = 0; cell < 81; ++cell)
        EXPECT_EQ(s.has(cell), std::find(cells.begin(), cells.end(), cell) != cells.end()) << "cell " << cell;
    for (std::size_t k = 0; k < cells.size(); ++k) EXPECT_EQ(s.nth(static_cast<int>(k)), cells[k]);

    // Peeling off the lowest cell works on a copy, so s still has its seven cells for the removals
    // below.
    CellSet rest = s;
    for (int cell : cells) {
        ASSERT_FALSE(rest.empty());
        EXPECT_EQ(rest.first(), cell);
        rest = rest.without_first();
    }
    EXPECT_TRUE(rest.empty());

    s.remove(63);
    s.remove(64);
    s.remove(7);  // not in the set
    // 0, 1, 62, 65 and 80 remain: removing the absent 7 changed nothing, and nth steps from 62
    // straight to 65.
    EXPECT_EQ(s.size(), 5);
    EXPECT_FALSE(s.has(63));
    EXPECT_FALSE(s.has(64));
    EXPECT_EQ(s.nth(2), 62);
    EXPECT_EQ(s.nth(3), 65);
}

TEST(CellSet, TheWholeGridAndTheOperations) {
    CellSet all = CellSet::all();
    EXPECT_EQ(all.size(), 81);
    EXPECT_EQ(all.nth(80), 80);

    CellSet some;
    for (int cell : {3, 63, 64, 79}) some.add(cell);
    CellSet others;
    for (int cell : {3, 64, 80}) others.add(cell);
    CellSet both;
    for (int cell : {3, 64}) both.add(cell);
    EXPECT_EQ(some & others, both);
    CellSet only_some;
    for (int cell : {63, 79}) only_some.add(cell);
    EXPECT_EQ(some - others, only_some);
    // 81 cells less 3, 63, 64 and 79 leave 77.
    EXPECT_EQ((all - some).size(), 77);
    some &= others;
    EXPECT_EQ(some, both);
}
