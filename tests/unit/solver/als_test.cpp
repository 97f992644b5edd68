// The almost locked sets: ALS-XZ with one restricted common and with two,
// and the ALS-XY-wing, each on a grid where it is the next step, with its
// sets as the step records them; a wing whose pivot set loses a candidate;
// and a grid where none applies.
#include <gtest/gtest.h>

#include "expert_grids.h"
#include "finder_case.h"
#include "solver/logic/explanation.h"

using namespace solver::logic;
using finder_case::Case;
using finder_case::cell;
using finder_step::step_of;

namespace {

std::string parts_text(const Step& step) {
    std::string out;
    for (const Part& p : step.parts) {
        Step digits;
        digits.digits = p.digits;
        out = finder_case::join(out, std::to_string(p.size) + ":" + finder_case::digits_text(digits));
    }
    return out;
}

}  // namespace

TEST(AlmostLockedSets, FindTheirStepOnTheirGrid) {
    const struct {
        Case c;
        const char* parts;
    } cases[] = {
        {{"ALS-XZ", find_als_xz, Technique::als_xz, expert_grids::kAlsXz, "r7c5 r4c2 r7c2 r8c2", "8",
          "row 7, column 2", "", "r7c3<>5"},
         "1:58 3:2458"},
        // Each set lacks one of the two commons, so holds its other digits:
        // the second set's 5 and 6 lie in it, and the cells that see all
        // their places in it lose them; the commons go from the cells that
        // see all their places in both sets.
        {{"ALS-XZ, doubly linked", find_als_xz, Technique::als_xz, expert_grids::kAlsXzDoubly,
          "r4c7 r5c4 r5c8 r5c9", "14", "row 4, row 5", "",
          "r6c8<>1 r4c9<>4 r6c9<>4 r5c5<>5 r5c5<>6 r5c6<>6"},
         "1:14 3:1456"},
        {{"ALS-XY-wing", find_als_xy_wing, Technique::als_xy_wing, expert_grids::kAlsXyWing,
          "r1c4 r2c4 r2c6 r2c2 r3c4 r7c4", "78", "box 2, row 2, column 4", "", "r7c2<>6"},
         "3:3478 1:68 2:567"},
    };
    for (const auto& k : cases) {
        finder_case::expect_step(k.c);
        std::optional<Step> step = step_of(k.c.find, Candidates::from_marks(k.c.marks));
        ASSERT_TRUE(step);
        EXPECT_EQ(parts_text(*step), k.parts) << k.c.name;
    }
}

// Pivot r1c1 {12}; pincer sets r5c1, r5c2 {235} (linked to it by 2 in
// column 1) and r1c5, r2c5 {134} (by 1 in row 1): 3 is in one of them, at
// r5c2 or r2c5, and the cells that see both lose it. No cell of two
// candidates but the pivot: no XY-wing.
TEST(AlmostLockedSets, AWingOfSetsOfTwoCells) {
    Candidates grid{solver::Grid{}};
    auto keep = [&](int c, Mask digits) {
        for (int d = 1; d <= 9; ++d)
            if (!(digits & bit(d))) grid.eliminate(c, d);
    };
    keep(cell(1, 1), bit(1) | bit(2));
    keep(cell(1, 5), bit(1) | bit(4));
    keep(cell(2, 5), bit(3) | bit(4));  // with r1c5: {134} in box 2
    keep(cell(5, 1), bit(2) | bit(5));
    keep(cell(5, 2), bit(3) | bit(5));  // with r5c1: {235} in row 5
    std::optional<Step> step = step_of(find_als_xy_wing, grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(finder_case::cells_text(*step), "r1c1 r5c1 r5c2 r1c5 r2c5");
    EXPECT_EQ(finder_case::digits_text(*step), "12");
    EXPECT_EQ(parts_text(*step), "1:12 2:235 2:134");
    EXPECT_EQ(finder_case::candidates_text(step->eliminations, "<>"), "r2c2<>3 r5c5<>3");
    EXPECT_EQ(explain(*step, Language::english),
              "ALS-XY-wing: almost locked sets r1c1 (1/2), r5c1, r5c2 (2/3/5) and r1c5, r2c5 (1/3/4); the first "
              "shares 1/2 with the others, each in at most one of the two, so r2c2 <> 3, r5c5 <> 3");
}

TEST(AlmostLockedSets, FindNothingWhereNoneApplies) {
    // Arto Inkala's puzzle of 2012 with only its givens' peers cleared.
    solver::Grid puzzle{};
    const char* givens = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";
    for (int i = 0; i < 81; ++i) puzzle[i] = givens[i] == '.' ? 0 : static_cast<std::uint8_t>(givens[i] - '0');
    Candidates grid(puzzle);
    EXPECT_FALSE(step_of(find_als_xz, grid));
    EXPECT_FALSE(step_of(find_als_xy_wing, grid));
    // An open grid: every set of n cells of a unit holds all nine digits.
    EXPECT_FALSE(step_of(find_als_xz, Candidates{solver::Grid{}}));
}
