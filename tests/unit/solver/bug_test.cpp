// BUG+1: its step on a grid where it is the next step, the grids that are
// not one (a second cell of three candidates; the grave itself, no cell of
// three), and grids where it does not apply.
#include <gtest/gtest.h>

#include <string>

#include "finder_case.h"
#include "finder_grids.h"

using namespace solver::logic;
using finder_case::Case;
using finder_case::cell;
using finder_step::step_of;

TEST(BugPlusOne, FindsItsStepOnItsGrid) {
    finder_case::expect_step({"BUG+1", find_bug_plus_1, Technique::bug_plus_1, finder_grids::kBugPlus1, "r8c7", "4",
                              "", "", "r8c7<>5 r8c7<>6"});
}

TEST(BugPlusOne, NeedsOneCellOfThreeAndTheDigitThriceInItsUnits) {
    const Candidates grid = Candidates::from_marks(finder_grids::kBugPlus1);
    // r1c1 {14} with a third candidate, 8: two cells of three.
    Candidates two = Candidates::from_marks(
        std::string(finder_grids::kBugPlus1).replace(0, 4, "{148}"));
    ASSERT_EQ(two.candidates(cell(1, 1)), bit(1) | bit(4) | bit(8));
    EXPECT_FALSE(step_of(find_bug_plus_1, two));
    // Without r8c7's 4, every cell but r8c7 {56} has two candidates and
    // every digit two places: the grave itself, no cell of three.
    Candidates grave = grid;
    grave.eliminate(cell(8, 7), 4);
    EXPECT_FALSE(step_of(find_bug_plus_1, grave));
}

TEST(BugPlusOne, FindsNothingWhereItDoesNotApply) {
    EXPECT_FALSE(step_of(find_bug_plus_1, Candidates::from_marks(finder_grids::kXChain)));
    EXPECT_FALSE(step_of(find_bug_plus_1, Candidates::from_marks(finder_grids::kUniqueRectangle)));
}
