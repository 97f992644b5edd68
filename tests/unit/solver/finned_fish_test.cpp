// Finned and sashimi fish: their steps on grids where they are the next
// step, the shapes that are not theirs (fins in two boxes, fins whose box no
// cover line crosses, a finned fish against a sashimi one), a grid where
// none applies, and what the search keeps from one call to the next.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <thread>
#include <utility>

#include "finder_case.h"
#include "finder_grids.h"

using namespace solver::logic;
using finder_case::Case;
using finder_case::cell;
using finder_step::step_of;

namespace {

// An open grid where the digit 1 is left in the listed rows only in the cells given.
Candidates ones_only_at(std::initializer_list<std::pair<int, std::initializer_list<int>>> rows_and_cells) {
    return finder_case::open_grid_with(1, rows_and_cells);
}

// A finder's answer on a grid as text: nothing, or the step in full.
std::string answer(Finder find, const Candidates& grid) {
    std::optional<Step> step = step_of(find, grid);
    if (!step) return "none";
    return std::to_string(static_cast<int>(step->technique)) + ": " + finder_case::cells_text(*step) + " / " +
           finder_case::digits_text(*step) + " / " + finder_case::units_text(*step) + " / " +
           finder_case::candidates_text(step->eliminations, "<>");
}

// The same on a thread of its own, where nothing was searched before.
std::string fresh_answer(Finder find, const Candidates& grid) {
    std::string out;
    std::thread([&] { out = answer(find, grid); }).join();
    return out;
}

}  // namespace

TEST(FinnedFish, FindTheirStepOnTheirGrid) {
    const Case cases[] = {
        {"finned X-wing", find_finned_x_wing, Technique::finned_x_wing, finder_grids::kFinnedXWing,
         "r3c2 r3c8 r3c9 r4c2 r4c8", "6", "row 3, row 4, column 2, column 8", "", "r1c8<>6"},
        {"sashimi X-wing", find_sashimi_x_wing, Technique::sashimi_x_wing, finder_grids::kSashimiXWing,
         "r4c5 r5c1 r6c5 r9c1 r9c5", "1", "column 1, column 5, row 5, row 9", "", "r5c4<>1 r5c6<>1"},
        {"finned swordfish", find_finned_swordfish, Technique::finned_swordfish, finder_grids::kFinnedSwordfish,
         "r3c1 r3c2 r5c1 r5c6 r8c1 r8c2 r8c3 r8c6", "1", "row 3, row 5, row 8, column 1, column 2, column 6", "",
         "r9c2<>1"},
        {"sashimi swordfish", find_sashimi_swordfish, Technique::sashimi_swordfish, finder_grids::kSashimiSwordfish,
         "r3c7 r3c8 r4c2 r4c7 r7c7 r7c8 r8c2 r9c2", "7",
         "column 2, column 7, column 8, row 3, row 4, row 7", "", "r7c3<>7"},
        {"finned jellyfish", find_finned_jellyfish, Technique::finned_jellyfish, finder_grids::kFinnedJellyfish,
         "r2c4 r2c8 r2c9 r4c2 r4c4 r4c7 r4c8 r7c2 r7c4 r9c8 r9c9", "2", "row 2, row 4, row 7, row 9, column 2, column 4, column 8, column 9", "", "r5c8<>2"},
        {"sashimi jellyfish", find_sashimi_jellyfish, Technique::sashimi_jellyfish, finder_grids::kSashimiJellyfish,
         "r2c3 r2c6 r2c8 r3c3 r3c5 r5c1 r5c6 r5c8 r6c1 r6c6 r6c8", "1", "row 2, row 3, row 5, row 6, column 1, column 3, column 6, column 8", "", "r1c6<>1"},
    };
    for (const Case& c : cases) finder_case::expect_step(c);
}

TEST(FinnedFish, TellTheirShapesFromOthers) {
    // Rows 2 and 7: 1 in columns 3 and 8, row 7 also in r7c9 (box 9): column
    // 8's cells of box 9 outside the rows lose it.
    std::optional<Step> finned =
        step_of(find_finned_x_wing, ones_only_at({{1, {cell(2, 3), cell(2, 8)}}, {6, {cell(7, 3), cell(7, 8), cell(7, 9)}}}));
    ASSERT_TRUE(finned);
    EXPECT_EQ(finder_case::cells_text(*finned), "r2c3 r2c8 r7c3 r7c8 r7c9");
    EXPECT_EQ(finder_case::candidates_text(finned->eliminations, "<>"), "r8c8<>1 r9c8<>1");
    EXPECT_FALSE(step_of(find_sashimi_x_wing,
                         ones_only_at({{1, {cell(2, 3), cell(2, 8)}}, {6, {cell(7, 3), cell(7, 8), cell(7, 9)}}})));
    // Without r7c8 the fish is sashimi: row 7 holds 1 in one cover column.
    Candidates sashimi_grid =
        ones_only_at({{1, {cell(2, 3), cell(2, 8)}}, {6, {cell(7, 3), cell(7, 7), cell(7, 9)}}});
    EXPECT_FALSE(step_of(find_finned_x_wing, sashimi_grid));
    std::optional<Step> sashimi = step_of(find_sashimi_x_wing, sashimi_grid);
    ASSERT_TRUE(sashimi);
    EXPECT_EQ(finder_case::candidates_text(sashimi->eliminations, "<>"), "r8c8<>1 r9c8<>1");
    // Fins in boxes 7 and 9 (r7c1, r7c9): no box for the eliminations.
    EXPECT_FALSE(step_of(find_finned_x_wing, ones_only_at({{1, {cell(2, 3), cell(2, 8)}},
                                                           {6, {cell(7, 1), cell(7, 3), cell(7, 8), cell(7, 9)}}})));
    // A fin in r7c5 (box 8), which neither cover column crosses.
    EXPECT_FALSE(step_of(find_finned_x_wing,
                         ones_only_at({{1, {cell(2, 3), cell(2, 8)}}, {6, {cell(7, 3), cell(7, 5), cell(7, 8)}}})));
}

TEST(FinnedFish, FindNothingWhereNoneApplies) {
    // The XY-wing's grid: the wing is its next step, and no fish has fins there.
    Candidates grid = Candidates::from_marks(finder_grids::kXyWing);
    for (Finder find : {find_finned_x_wing, find_sashimi_x_wing, find_finned_swordfish, find_sashimi_swordfish,
                        find_finned_jellyfish, find_sashimi_jellyfish})
        EXPECT_FALSE(step_of(find, grid));
}

TEST(FinnedFish, KeptSearchesAnswerAsFreshOnes) {
    // Each digit's search finds both kinds at once and is kept until the
    // digit's candidates change. Digit 1 here has a finned X-wing on rows 2
    // and 7 and a sashimi one on rows 1 and 6 (fins r6c4 r6c6).
    const Candidates both = ones_only_at({{0, {cell(1, 2), cell(1, 5)}},
                                          {1, {cell(2, 3), cell(2, 8)}},
                                          {5, {cell(6, 2), cell(6, 4), cell(6, 6)}},
                                          {6, {cell(7, 3), cell(7, 8), cell(7, 9)}}});
    ASSERT_NE(fresh_answer(find_finned_x_wing, both), "none");
    ASSERT_NE(fresh_answer(find_sashimi_x_wing, both), "none");
    Candidates other_digit = both;  // digit 1 as it was
    other_digit.eliminate(cell(5, 5), 2);
    Candidates fewer_ones = both;  // the finned X-wing's fin gone
    fewer_ones.eliminate(cell(7, 9), 1);
    std::vector<Candidates> grids = {both, other_digit, fewer_ones, both, other_digit};
    for (const char* marks : {finder_grids::kFinnedXWing, finder_grids::kSashimiXWing, finder_grids::kFinnedSwordfish,
                              finder_grids::kSashimiSwordfish, finder_grids::kFinnedJellyfish,
                              finder_grids::kSashimiJellyfish})
        grids.push_back(Candidates::from_marks(marks));
    grids.push_back(both);
    const Finder finders[] = {find_finned_x_wing,     find_sashimi_x_wing,   find_finned_swordfish,
                              find_sashimi_swordfish, find_finned_jellyfish, find_sashimi_jellyfish};
    // Each grid in the table's order, then with the sashimi searches first
    // and each asked twice.
    for (std::size_t g = 0; g < grids.size(); ++g) {
        SCOPED_TRACE("grid " + std::to_string(g));
        for (Finder find : finders) EXPECT_EQ(answer(find, grids[g]), fresh_answer(find, grids[g]));
        for (int k : {1, 1, 0, 3, 3, 2, 5, 4, 5}) EXPECT_EQ(answer(finders[k], grids[g]), fresh_answer(finders[k], grids[g]));
    }
}
