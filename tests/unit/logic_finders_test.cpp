// The finders of the logical solver, one table of fixtures per family: in
// each fixture the technique is the next step (nothing cheaper applies),
// and its placements, eliminations and the units and cells it names are
// listed.
#include <gtest/gtest.h>

#include "logic_test_support.h"
#include "solver/logic/finders.h"

using namespace logic_test;

namespace {

// Joins the rows into the one string that grid_of() reads by position, so character 9 * (r - 1) +
// c - 1 is r‹r›c‹c›. The lengths are not checked: a row of eight characters moves every later cell
// one place forward, and grid_of() leaves the missing last cell free.
std::string rows(std::initializer_list<const char*> nine) {
    std::string s;
    for (const char* r : nine) s += r;
    return s;
}

}  // namespace

TEST(LogicFinders, Singles) {
    // The second grid shows why the order of techniques matters. r1c8 is left with 9 alone, and
    // r1c9 with 8 and 9, so 8 is also a hidden single of row 1 at r1c9. Two free cells in the row
    // keep the full house away. In the third grid the 1s at r2c5, r3c8, r4c2 and r7c3 strike every
    // cell of box 1 but r1c1.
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
    // An ASSERT that fails inside expect_next_step() leaves only that call, so the remaining
    // fixtures still run.
    for (const FinderCase& c : cases) expect_next_step(c);
}
