// The finders of the logical solver, one table of fixtures per family: in
// each fixture the technique is the next step (nothing cheaper applies),
// and its placements, eliminations and the units and cells it names are
// listed.
#include <gtest/gtest.h>

#include "logic_test_support.h"
#include "solver/logic/finders.h"

using namespace logic_test;

namespace {

// Joins nine row strings into one grid text in reading order, top row first. The place of a
// character alone decides its cell, so each string needs exactly nine characters: one too few
// would shift every later row one cell to the left.
std::string rows(std::initializer_list<const char*> nine) {
    std::string s;
    for (const char* r : nine) s += r;
    return s;
}

}  // namespace

// Each fixture also pins which single goes first. In the second, r1c8 has only 9 left, but 8 then
// fits row 1 only at r1c9, a hidden single, so the naked single must be found before it. In the
// third, r1c1 is also the only place of 1 in row 1 and in column 1, and the step is still expected
// to name box 1.
TEST(LogicFinders, Singles) {
    // The fields run: description, technique, candidates, placements, eliminations, then the
    // units, cells and digits the step names. Trailing fields can be left out, as the naked single
    // does with its units.
    const FinderCase cases[] = {
        {"the last free cell of row 1", Technique::full_house,
         Candidates(grid_of(rows({"12345678.", ".........", ".........", ".........", ".........", ".........",
                                  ".........", ".........", "........."}))),
         {at(1, 9, 9)}, {}, {row(1)}},
        {"r1c8 sees 1 to 7 in its row and 8 in its column", Technique::naked_single,
         Candidates(grid_of(rows({"1234567..", ".........", ".........", ".........", ".......8.", ".........",
                                  ".........", ".........", "........."}))),
         {at(1, 8, 9)}, {}},
        {"the 1s of rows 2, 3 and columns 2, 3 leave r1c1 in box 1", Technique::hidden_single,
         Candidates(grid_of(rows({".........", "....1....", ".......1.", ".1.......", ".........", ".........",
                                  "..1......", ".........", "........."}))),
         {at(1, 1, 1)}, {}, {box(1)}},
    };
    for (const FinderCase& c : cases) expect_next_step(c);
}

// Calls the finder directly, since the cells without candidates make these grids contradictory.
// Within the loops row and at are zero-based numbers that hide the helpers of the same names, so
// cells are written 9 * row + at: r5c6 is 9 * 4 + 5 = 41.
TEST(LogicFinders, NakedSingleAtEveryPlaceOfARow) {
    // The row's cells are looked at four at a time: a cell of one candidate
    // at each place of a row, the cells before it without candidates or
    // with two, every other cell of the grid with three or more.
    for (int row : {0, 4, 8})
        for (int at = 0; at < 9; ++at)
            for (bool empty_before : {true, false}) {
                Candidates grid(solver::Grid{});
                // Starting at 1 removes all nine digits; starting at 3 leaves 1 and 2. Neither
                // kind of cell may be taken for a single or stop the search before it reaches the
                // cell at this place.
                for (int k = 0; k < at; ++k)
                    for (int d = empty_before ? 1 : 3; d <= 9; ++d) grid.eliminate(9 * row + k, d);
                for (int d = 1; d <= 9; ++d)
                    if (d != 5) grid.eliminate(9 * row + at, d);
                Step step;
                ASSERT_TRUE(find_naked_single(grid, step)) << "r" << row + 1 << "c" << at + 1;
                // Asserted rather than expected, because the next lines index the first placement.
                ASSERT_EQ(step.placements.size(), 1u);
                EXPECT_EQ(step.placements[0].cell, 9 * row + at);
                EXPECT_EQ(step.placements[0].digit, 5);
                // Without it the row has none.
                grid.eliminate(9 * row + at, 5);
                // The cell now has no candidate at all, which must not count as one. Only the
                // return value is checked here, as step has already been used by the first call.
                EXPECT_FALSE(find_naked_single(grid, step)) << "r" << row + 1 << "c" << at + 1;
            }
}

// In the patterns an x is a cell where the digit may still stand. Each keeps at least one x
// outside the three cells for the step to remove: for the first claiming case row 1 has 5 only in
// c1 to c3, so r2c1, the other 5 of box 1, goes. The units are listed with the one that confines
// the digit first and the one that is cleared second, so box then line for pointing and line then
// box for claiming.
TEST(LogicFinders, LockedCandidates) {
    const FinderCase cases[] = {
        {"pointing: the 5s of box 1 lie in row 1", Technique::pointing,
         places_of(5, {"xxx....xx", "...xxxxxx", "...xxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
                       "xxxxxxxxx", "xxxxxxxxx"}),
         {}, {at(1, 8, 5), at(1, 9, 5)}, {box(1), row(1)}, {cell(1, 1), cell(1, 2), cell(1, 3)}, bit(5)},
        {"pointing: the 3s of box 5 lie in column 5", Technique::pointing,
         places_of(3, {"xxxx.xxxx", "xxxx.xxxx", "xxxx.xxxx", "xxx.x.xxx", "xxx.x.xxx", "xxx.x.xxx", "xxxx.xxxx",
                       "xxxxxxxxx", "xxxx.xxxx"}),
         {}, {at(8, 5, 3)}, {box(5), column(5)}, {cell(4, 5), cell(5, 5), cell(6, 5)}, bit(3)},
        {"claiming: the 5s of row 1 lie in box 1", Technique::claiming,
         places_of(5, {"xxx......", "x..xxxxxx", "...xxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
                       "xxxxxxxxx", "xxxxxxxxx"}),
         {}, {at(2, 1, 5)}, {row(1), box(1)}, {cell(1, 1), cell(1, 2), cell(1, 3)}, bit(5)},
        {"claiming: the 7s of column 9 lie in box 9", Technique::claiming,
         places_of(7, {"xxxxxxxx.", "xxxxxxxx.", "xxxxxxxx.", "xxxxxxxx.", "xxxxxxxx.", "xxxxxxxx.", "xxxxxx..x",
                       "xxxxxxx.x", "xxxxxx..x"}),
         {}, {at(8, 7, 7)}, {column(9), box(9)}, {cell(7, 9), cell(8, 9), cell(9, 9)}, bit(7)},
    };
    for (const FinderCase& c : cases) expect_next_step(c);
}

TEST(LogicFinders, Subsets) {
    // These strings are the candidates a filler cell keeps. For a naked subset they limit what is
    // left to remove: only r1c8 and r1c9 still hold 1 and 2 beside the pair. For a hidden subset
    // they shut its digits out of the unit's other cells.
    const char* const no12 = "3456789";
    const char* const no123 = "456789";
    const char* const no1234 = "56789";
    const char* const no67 = "1234589";
    const char* const no123b = "456789";
    const char* const no6789 = "12345";
    // The larger subsets contain no smaller one. The triple's cells 12, 23 and 13 hold three
    // digits between any two of them, and any three of the quad's 12, 23, 34 and 14 hold all four.
    // The hidden ones mirror this: in box 9 the digits 1, 2 and 3 each have two places, but no two
    // of them share the same two.
    const FinderCase cases[] = {
        {"naked pair 1/2 in r1c1 and r1c5", Technique::naked_pair,
         marked({{cell(1, 1), "12"}, {cell(1, 5), "12"}, {cell(1, 2), no12}, {cell(1, 3), no12}, {cell(1, 4), no12},
                 {cell(1, 6), no12}, {cell(1, 7), no12}}),
         {}, {at(1, 8, 1), at(1, 8, 2), at(1, 9, 1), at(1, 9, 2)}, {row(1)}, {cell(1, 1), cell(1, 5)}, bit(1) | bit(2)},
        {"hidden pair 6/7 in r2c1 and r8c1", Technique::hidden_pair,
         marked({{cell(2, 1), "1678"}, {cell(8, 1), "2467"}, {cell(1, 1), no67}, {cell(3, 1), no67}, {cell(4, 1), no67},
                 {cell(5, 1), no67}, {cell(6, 1), no67}, {cell(7, 1), no67}, {cell(9, 1), no67}}),
         {}, {at(2, 1, 1), at(2, 1, 8), at(8, 1, 2), at(8, 1, 4)}, {column(1)}, {cell(2, 1), cell(8, 1)}, bit(6) | bit(7)},
        {"naked triple 1/2/3 in r5c1, r5c2 and r5c9", Technique::naked_triple,
         marked({{cell(5, 1), "12"}, {cell(5, 2), "23"}, {cell(5, 9), "13"}, {cell(5, 3), no123}, {cell(5, 5), no123},
                 {cell(5, 6), no123}, {cell(5, 7), no123}, {cell(5, 8), no123}}),
         {}, {at(5, 4, 1), at(5, 4, 2), at(5, 4, 3)}, {row(5)}, {cell(5, 1), cell(5, 2), cell(5, 9)},
         bit(1) | bit(2) | bit(3)},
        {"hidden triple 1/2/3 in r7c7, r8c8 and r9c9", Technique::hidden_triple,
         marked({{cell(7, 7), "124"}, {cell(8, 8), "235"}, {cell(9, 9), "136"}, {cell(7, 8), no123b}, {cell(7, 9), no123b},
                 {cell(8, 7), no123b}, {cell(8, 9), no123b}, {cell(9, 7), no123b}, {cell(9, 8), no123b}}),
         {}, {at(7, 7, 4), at(8, 8, 5), at(9, 9, 6)}, {box(9)}, {cell(7, 7), cell(8, 8), cell(9, 9)},
         bit(1) | bit(2) | bit(3)},
        {"naked quad 1/2/3/4 in r9c1 to r9c4", Technique::naked_quad,
         marked({{cell(9, 1), "12"}, {cell(9, 2), "23"}, {cell(9, 3), "34"}, {cell(9, 4), "14"}, {cell(9, 6), no1234},
                 {cell(9, 7), no1234}, {cell(9, 8), no1234}, {cell(9, 9), no1234}}),
         {}, {at(9, 5, 1), at(9, 5, 2), at(9, 5, 3), at(9, 5, 4)}, {row(9)},
         {cell(9, 1), cell(9, 2), cell(9, 3), cell(9, 4)}, bit(1) | bit(2) | bit(3) | bit(4)},
        {"hidden quad 6/7/8/9 in r1c5, r3c5, r6c5 and r9c5", Technique::hidden_quad,
         marked({{cell(1, 5), "167"}, {cell(3, 5), "289"}, {cell(6, 5), "368"}, {cell(9, 5), "479"}, {cell(2, 5), no6789},
                 {cell(4, 5), no6789}, {cell(5, 5), no6789}, {cell(7, 5), no6789}, {cell(8, 5), no6789}}),
         {}, {at(1, 5, 1), at(3, 5, 2), at(6, 5, 3), at(9, 5, 4)}, {column(5)},
         {cell(1, 5), cell(3, 5), cell(6, 5), cell(9, 5)}, bit(6) | bit(7) | bit(8) | bit(9)},
    };
    for (const FinderCase& c : cases) expect_next_step(c);
}

// A fish needs no base line to hold the digit in every cover line. The swordfish rows have columns
// 2 and 5, 5 and 8, and 2 and 8, so any two rows already span three columns and no X-wing comes
// first. The jellyfish rows likewise hold two places each, and any three of them span all four
// columns.
TEST(LogicFinders, Fish) {
    // Base lines are listed before cover lines, and the cells are the digit's places in the base
    // lines only. The eliminations lie in the cover lines outside the base: with columns 2 and 6
    // as base, rows 4 and 8 lose their 9 at c9.
    const FinderCase cases[] = {
        {"X-wing: the 4s of rows 2 and 7 lie in columns 3 and 8", Technique::x_wing,
         places_of(4, {"xx.xxxx.x", "..x....x.", "xx.xxxx.x", "xx.xxxx.x", "xxxxxxxxx", "xx.xxxx.x", "..x....x.",
                       "xx.xxxx.x", "xx.xxxx.x"}),
         {}, {at(5, 3, 4), at(5, 8, 4)}, {row(2), row(7), column(3), column(8)},
         {cell(2, 3), cell(2, 8), cell(7, 3), cell(7, 8)}, bit(4)},
        {"X-wing with columns as base: the 9s of columns 2 and 6 lie in rows 4 and 8", Technique::x_wing,
         places_of(9, {"x.xxx.xxx", "x.xxx.xxx", "x.xxx.xxx", ".x...x..x", "x.xxx.xxx", "x.xxx.xxx", "x.xxx.xxx",
                       ".x...x..x", "x.xxx.xxx"}),
         {}, {at(4, 9, 9), at(8, 9, 9)}, {column(2), column(6), row(4), row(8)},
         {cell(4, 2), cell(4, 6), cell(8, 2), cell(8, 6)}, bit(9)},
        {"swordfish: the 7s of rows 1, 5 and 9 lie in columns 2, 5 and 8", Technique::swordfish,
         places_of(7, {".x..x....", "x.xx.xx.x", "x.xxxxx.x", "x.xx.xx.x", "....x..x.", "x.xx.xx.x", "x.xx.xxxx",
                       "x.xx.xx.x", ".x.....x."}),
         {}, {at(3, 5, 7), at(7, 8, 7)}, {row(1), row(5), row(9), column(2), column(5), column(8)},
         {cell(1, 2), cell(1, 5), cell(5, 5), cell(5, 8), cell(9, 2), cell(9, 8)}, bit(7)},
        {"jellyfish: the 3s of rows 1, 4, 5 and 7 lie in columns 1, 4, 6 and 9", Technique::jellyfish,
         places_of(3, {"x....x...", ".xx.x.xx.", ".xx.x.xx.", "x..x.....", ".....x..x", ".xx.x.xx.", "...x....x",
                       ".xx.x.xx.", ".xx.xxxx."}),
         {}, {at(9, 6, 3)}, {row(1), row(4), row(5), row(7), column(1), column(4), column(6), column(9)},
         {cell(1, 1), cell(1, 6), cell(4, 1), cell(4, 4), cell(5, 6), cell(5, 9), cell(7, 4), cell(7, 9)}, bit(3)},
    };
    for (const FinderCase& c : cases) expect_next_step(c);
}
