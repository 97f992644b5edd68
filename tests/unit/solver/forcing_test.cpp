// The forcing chains and nets: a cell's every candidate, and a digit's every
// place in a unit, leading to one conclusion, and for the nets a candidate
// leading to a contradiction, on grids where they are the next step, with
// the branches the step records; a conclusion that is a placement; and
// grids where none applies.
#include <gtest/gtest.h>

#include "expert_grids.h"
#include "finder_case.h"
#include "solver/logic/explanation.h"

using namespace solver::logic;
using finder_case::Case;
using finder_case::cell;
using finder_step::step_of;

namespace {

std::string branch_sizes(const Step& step) {
    std::string out;
    for (const Part& p : step.parts) out = finder_case::join(out, std::to_string(p.size));
    return out;
}

}  // namespace

TEST(ForcingChains, FindTheirStepOnTheirGrid) {
    const struct {
        Case c;
        const char* sizes;
        const char* line;
    } cases[] = {
        {{"cell forcing chain", find_cell_forcing_chain, Technique::cell_forcing_chain,
          expert_grids::kCellForcingChain, "r6c8", "168", "",
          "r6c8:1 r7c8:1 r7c8:8 r8c8:8 r6c8:6 r6c4:6 r7c4:6 r7c4:5 r8c5:5 r8c5:7 r8c8:7 r8c8:8 r6c8:8 r8c8:8",
          "r8c8<>8"},
         "4 8 2",
         "cell forcing chain: each digit of r6c8 leads to r8c8 <> 8: r6c8=1 -> r7c8<>1 -> r7c8=8 -> r8c8<>8; "
         "r6c8=6 -> r6c4<>6 -> r7c4=6 -> r7c4<>5 -> r8c5=5 -> r8c5<>7 -> r8c8=7 -> r8c8<>8; r6c8=8 -> r8c8<>8"},
        {{"unit forcing chain", find_unit_forcing_chain, Technique::unit_forcing_chain,
          expert_grids::kUnitForcingChain, "r2c2 r2c7 r2c9", "1", "row 2",
          "r2c2:1 r2c2:3 r5c2:3 r5c2:7 r5c7:7 r5c7:4 r2c7:1 r4c7:1 r4c7:4 r5c7:4 r2c9:1 r2c9:9 r2c4:9 r1c4:9 "
          "r1c4:8 r1c2:8 r1c2:7 r5c2:7 r5c7:7 r5c7:4",
          "r5c7<>4"},
         "6 4 10",
         "unit forcing chain: each place of 1 in row 2 leads to r5c7 <> 4: r2c2=1 -> r2c2<>3 -> r5c2=3 -> "
         "r5c2<>7 -> r5c7=7 -> r5c7<>4; r2c7=1 -> r4c7<>1 -> r4c7=4 -> r5c7<>4; r2c9=1 -> r2c9<>9 -> r2c4=9 -> "
         "r1c4<>9 -> r1c4=8 -> r1c2<>8 -> r1c2=7 -> r5c2<>7 -> r5c7=7 -> r5c7<>4"},
    };
    for (const auto& k : cases) {
        finder_case::expect_step(k.c);
        std::optional<Step> step = step_of(k.c.find, Candidates::from_marks(k.c.marks));
        ASSERT_TRUE(step);
        EXPECT_EQ(branch_sizes(*step), k.sizes) << k.c.name;
        EXPECT_EQ(explain(*step, Language::english), k.line);
    }
}

namespace {

// 4 has two places in row 5 (r5c5, r5c9) and in column 5 (r5c5, r9c5). 1
// in r1c1 {12} makes r1c9 {14} 4 and so r5c9 not; 2 there makes r9c1 {24}
// 4 and so r9c5 not: either way r5c5 is 4. (Removing 4 from r5c9 or r9c5
// takes chains as long, the placement comes first.)
Candidates placement_grid() {
    Candidates grid{solver::Grid{}};
    auto keep = [&](int c, Mask digits) {
        for (int d = 1; d <= 9; ++d)
            if (!(digits & bit(d))) grid.eliminate(c, d);
    };
    keep(cell(1, 1), bit(1) | bit(2));
    keep(cell(1, 9), bit(1) | bit(4));
    keep(cell(9, 1), bit(2) | bit(4));
    for (int c = 1; c <= 9; ++c)
        if (c != 5 && c != 9) grid.eliminate(cell(5, c), 4);
    for (int r = 1; r <= 9; ++r)
        if (r != 5 && r != 9) grid.eliminate(cell(r, 5), 4);
    grid.eliminate(cell(9, 9), 4);  // else it sees both 4s and goes first
    return grid;
}

}  // namespace

TEST(ForcingChains, AConclusionTrueInEveryBranchIsPlaced) {
    Candidates grid = placement_grid();
    std::optional<Step> step = step_of(find_cell_forcing_chain, grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::cell_forcing_chain);
    EXPECT_EQ(finder_case::candidates_text(step->placements, "="), "r5c5=4");
    EXPECT_TRUE(step->eliminations.empty());
    EXPECT_EQ(explain(*step, Language::german),
              "Feld-Erzwingungskette: jede Ziffer von r1c1 führt zu r5c5 = 4: r1c1=1 -> r1c9<>1 -> r1c9=4 -> "
              "r5c9<>4 -> r5c5=4; r1c1=2 -> r9c1<>2 -> r9c1=4 -> r9c5<>4 -> r5c5=4");
}

TEST(ForcingChains, FindNothingWhereNoneApplies) {
    // An open grid: no strong link anywhere.
    EXPECT_FALSE(step_of(find_cell_forcing_chain, Candidates{solver::Grid{}}));
    EXPECT_FALSE(step_of(find_unit_forcing_chain, Candidates{solver::Grid{}}));
    // Arto Inkala's puzzle of 2012 with only its givens' peers cleared.
    solver::Grid puzzle{};
    const char* givens = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";
    for (int i = 0; i < 81; ++i) puzzle[i] = givens[i] == '.' ? 0 : static_cast<std::uint8_t>(givens[i] - '0');
    Candidates grid(puzzle);
    EXPECT_FALSE(step_of(find_cell_forcing_chain, grid));
    EXPECT_FALSE(step_of(find_unit_forcing_chain, grid));
}

// The forcing nets on grids where each is the next step: the branches, in
// the order their consequences were drawn, with the singles and locked
// candidates between (r8c2<>8 leaves 8 in column 2 only in box 1, so
// r1c3<>8), and in both languages.
TEST(ForcingNets, FindTheirStepOnTheirGrid) {
    const struct {
        Case c;
        const char* sizes;
        const char* english;
        const char* german;
    } cases[] = {
        {{"cell forcing net", find_cell_forcing_net, Technique::cell_forcing_net, expert_grids::kCellForcingNet,
          "r6c3", "68", "", "r6c3:6 r2c3:6 r8c3:6 r2c8:6 r8c8:6 r8c2:6 r8c2:8 r1c3:8 r6c3:8 r1c3:8", "r1c3<>8"},
         "8 2",
         "cell forcing net: each digit of r6c3 leads to r1c3 <> 8: r6c3=6 -> r2c3<>6 -> r8c3<>6 -> r2c8=6 -> "
         "r8c8<>6 -> r8c2=6 -> r8c2<>8 -> r1c3<>8; r6c3=8 -> r1c3<>8",
         "Feld-Erzwingungsnetz: jede Ziffer von r6c3 führt zu r1c3 <> 8: r6c3=6 -> r2c3<>6 -> r8c3<>6 -> r2c8=6 -> "
         "r8c8<>6 -> r8c2=6 -> r8c2<>8 -> r1c3<>8; r6c3=8 -> r1c3<>8"},
        {{"unit forcing net", find_unit_forcing_net, Technique::unit_forcing_net, expert_grids::kUnitForcingNet,
          "r2c1 r5c1 r6c1", "2", "column 1",
          "r2c1:2 r1c3:2 r1c7:2 r5c7:2 r5c1:2 r5c7:2 r6c1:2 r6c1:4 r1c2:4 r2c2:4 r1c2:6 r2c2:6 r3c1:6 r2c2:7 "
          "r2c5:7 r2c6:7 r3c5:7 r3c5:6 r3c9:6 r9c9:6 r9c9:1 r4c9:1 r4c9:2 r5c7:2",
          "r5c7<>2"},
         "4 2 18",
         "unit forcing net: each place of 2 in column 1 leads to r5c7 <> 2: r2c1=2 -> r1c3<>2 -> r1c7=2 -> r5c7<>2; "
         "r5c1=2 -> r5c7<>2; r6c1=2 -> r6c1<>4 -> r1c2<>4 -> r2c2<>4 -> r1c2=6 -> r2c2<>6 -> r3c1<>6 -> r2c2=7 -> "
         "r2c5<>7 -> r2c6<>7 -> r3c5=7 -> r3c5<>6 -> r3c9=6 -> r9c9<>6 -> r9c9=1 -> r4c9<>1 -> r4c9=2 -> r5c7<>2",
         "Einheiten-Erzwingungsnetz: jeder Platz der 2 in Spalte 1 führt zu r5c7 <> 2: r2c1=2 -> r1c3<>2 -> r1c7=2 "
         "-> r5c7<>2; r5c1=2 -> r5c7<>2; r6c1=2 -> r6c1<>4 -> r1c2<>4 -> r2c2<>4 -> r1c2=6 -> r2c2<>6 -> r3c1<>6 -> "
         "r2c2=7 -> r2c5<>7 -> r2c6<>7 -> r3c5=7 -> r3c5<>6 -> r3c9=6 -> r9c9<>6 -> r9c9=1 -> r4c9<>1 -> r4c9=2 -> "
         "r5c7<>2"},
        // 8 in r1c9 takes it from r1c6, so column 6 has it only in box 5,
        // and row 5 then only in r5c3, and so box 7 none but r9c3, which
        // row 5's 8 has taken.
        {{"digit forcing net", find_digit_forcing_net, Technique::digit_forcing_net, expert_grids::kDigitForcingNet,
          "r1c9", "8", "", "r1c9:8 r1c6:8 r5c9:8 r9c9:8 r5c4:8 r5c3:8 r9c8:8 r9c3:8 r9c3:8", "r1c9<>8"},
         "9",
         "digit forcing net: r1c9 = 8 leads to a contradiction: r1c9=8 -> r1c6<>8 -> r5c9<>8 -> r9c9<>8 -> "
         "r5c4<>8 -> r5c3=8 -> r9c8<>8 -> r9c3=8 -> r9c3<>8, so r1c9 <> 8",
         "Ziffern-Erzwingungsnetz: r1c9 = 8 führt zu einem Widerspruch: r1c9=8 -> r1c6<>8 -> r5c9<>8 -> r9c9<>8 -> "
         "r5c4<>8 -> r5c3=8 -> r9c8<>8 -> r9c3=8 -> r9c3<>8, also r1c9 <> 8"},
    };
    for (const auto& k : cases) {
        finder_case::expect_step(k.c);
        std::optional<Step> step = step_of(k.c.find, Candidates::from_marks(k.c.marks));
        ASSERT_TRUE(step);
        EXPECT_EQ(branch_sizes(*step), k.sizes) << k.c.name;
        EXPECT_EQ(explain(*step, Language::english), k.english);
        EXPECT_EQ(explain(*step, Language::german), k.german);
    }
}

// The same grid as for the static chain's placement: the nets find the
// placement too, each branch now a short net.
TEST(ForcingNets, AConclusionTrueInEveryBranchIsPlaced) {
    Candidates grid = placement_grid();
    std::optional<Step> step = step_of(find_cell_forcing_net, grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(finder_case::candidates_text(step->placements, "="), "r5c5=4");
    EXPECT_TRUE(step->eliminations.empty());
    EXPECT_EQ(explain(*step, Language::english),
              "cell forcing net: each digit of r1c1 leads to r5c5 = 4: r1c1=1 -> r1c9<>1 -> r1c9=4 -> r5c9<>4 -> "
              "r5c5=4; r1c1=2 -> r9c1<>2 -> r9c1=4 -> r9c5<>4 -> r5c5=4");
}

// Grids without a net; and a branch that runs into a contradiction is the
// digit forcing net's, never a branch of a cell or unit net.
TEST(ForcingNets, FindNothingWhereNoneApplies) {
    // An open grid: every assumption only clears its peers.
    for (Finder f : {find_cell_forcing_net, find_unit_forcing_net, find_digit_forcing_net})
        EXPECT_FALSE(step_of(f, Candidates{solver::Grid{}}));
    // A solved grid has nothing to assume.
    solver::Grid solved{};
    for (int i = 0; i < 81; ++i) solved[i] = static_cast<std::uint8_t>((i / 9 * 3 + i / 27 + i % 9) % 9 + 1);
    for (Finder f : {find_cell_forcing_net, find_unit_forcing_net, find_digit_forcing_net})
        EXPECT_FALSE(step_of(f, Candidates{solved}));
    // r1c2 has only 1 left, so 1 in r1c1 {12} (or in any other peer of
    // r1c2) empties it at once: the digit net removes the first of them,
    // r1c1's; the cell net of r1c1 takes nothing from its failing branch,
    // and no other cell's branches share a conclusion.
    Candidates grid{solver::Grid{}};
    for (int d = 3; d <= 9; ++d) grid.eliminate(cell(1, 1), d);
    for (int d = 2; d <= 9; ++d) grid.eliminate(cell(1, 2), d);
    EXPECT_FALSE(step_of(find_cell_forcing_net, grid));
    std::optional<Step> step = step_of(find_digit_forcing_net, grid);
    ASSERT_TRUE(step);
    EXPECT_EQ(finder_case::candidates_text(step->eliminations, "<>"), "r1c1<>1");
}
