// The almost locked sets: ALS-XZ with one restricted common and with two,
// the ALS-XY-wing and the death blossom, each on a grid where it is the
// next step, with its sets as the step records them; a wing whose pivot set
// loses a candidate; a blossom of three petals and what it needs; and a
// grid where none applies.
#include <gtest/gtest.h>

#include <cstring>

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
        // the first set's 6 and the second's 3 and 9 lie in them, and the
        // cells of their rows lose them; the commons go from the cells that
        // see all their places in both sets.
        {{"ALS-XZ, doubly linked", find_als_xz, Technique::als_xz, expert_grids::kAlsXzDoubly,
          "r1c2 r1c3 r1c5 r1c8 r8c1 r8c2 r8c5 r8c8", "25", "row 1, row 8", "",
          "r5c5<>2 r8c6<>3 r3c8<>5 r1c4<>6 r8c4<>9 r8c6<>9"},
         "4:24568 4:23589"},
        {{"ALS-XY-wing", find_als_xy_wing, Technique::als_xy_wing, expert_grids::kAlsXyWing,
          "r1c4 r2c4 r2c6 r2c2 r3c4 r7c4", "78", "box 2, row 2, column 4", "", "r7c2<>6"},
         "3:3478 1:68 2:567"},
        // Stem r7c9 {567}: 5 of the first petal in r1c9, 6 of the second in
        // r2c9, 7 of the third in r4c9, all in column 9; the petals' 8 in
        // r1c5, r1c8, r2c8 and r5c7, all seen by r1c7.
        {{"death blossom", find_death_blossom, Technique::death_blossom, expert_grids::kDeathBlossom,
          "r7c9 r1c5 r1c8 r1c9 r2c8 r2c9 r4c9 r5c7", "567", "row 1, row 2, box 6", "", "r1c7<>8"},
         "1:567 3:1589 2:268 2:178"},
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

// Stem r5c5 {123}; petals r1c5 {14} (its 1 in column 5), r5c1 {24} (its 2
// in row 5) and r2c2, r2c5 {345} (its 3 in r2c5, column 5). Whatever the
// stem holds, one petal is locked and holds 4: r1c1 sees r1c5, r5c1 and
// r2c2. Without a petal for 3 (r2c4 for r2c5), or with a petal lacking 4,
// no blossom.
TEST(AlmostLockedSets, ABlossomOfAStemOfThreeCandidates) {
    auto grid = [](int third, const char* r2c2) {
        Candidates g{solver::Grid{}};
        auto keep = [&](int c, const char* digits) {
            for (int d = 1; d <= 9; ++d)
                if (!std::strchr(digits, '0' + d)) g.eliminate(c, d);
        };
        keep(cell(5, 5), "123");
        keep(cell(1, 5), "14");
        keep(cell(5, 1), "24");
        keep(cell(2, 2), r2c2);
        keep(third, "35");
        return g;
    };
    std::optional<Step> step = step_of(find_death_blossom, grid(cell(2, 5), "45"));
    ASSERT_TRUE(step);
    EXPECT_EQ(finder_case::cells_text(*step), "r5c5 r1c5 r5c1 r2c2 r2c5");
    EXPECT_EQ(parts_text(*step), "1:123 1:14 1:24 2:345");
    EXPECT_EQ(finder_case::candidates_text(step->eliminations, "<>"), "r1c1<>4");
    EXPECT_EQ(explain(*step, Language::english),
              "death blossom: stem r5c5 and almost locked sets r1c5 (1/4), r5c1 (2/4) and r2c2, r2c5 (3/4/5), each "
              "with one digit of the stem only in cells that see it: one set is locked, and each holds 4, so "
              "r1c1 <> 4");
    EXPECT_FALSE(step_of(find_death_blossom, grid(cell(2, 4), "45")));
    EXPECT_FALSE(step_of(find_death_blossom, grid(cell(2, 5), "56")));
}

TEST(AlmostLockedSets, FindNothingWhereNoneApplies) {
    // Arto Inkala's puzzle of 2012 with only its givens' peers cleared.
    solver::Grid puzzle{};
    const char* givens = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";
    for (int i = 0; i < 81; ++i) puzzle[i] = givens[i] == '.' ? 0 : static_cast<std::uint8_t>(givens[i] - '0');
    Candidates grid(puzzle);
    EXPECT_FALSE(step_of(find_als_xz, grid));
    EXPECT_FALSE(step_of(find_als_xy_wing, grid));
    EXPECT_FALSE(step_of(find_death_blossom, grid));
    // An open grid: every set of n cells of a unit holds all nine digits.
    EXPECT_FALSE(step_of(find_als_xz, Candidates{solver::Grid{}}));
}
