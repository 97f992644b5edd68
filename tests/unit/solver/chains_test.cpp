// The chains: an X-chain, an XY-chain and alternating inference chains
// (ends of one digit; of two digits in cells that see each other; loops)
// on grids where they are the next step; the bound on a chain's length;
// and a grid where no chain applies.
#include <gtest/gtest.h>

#include <vector>

#include "finder_case.h"
#include "finder_grids.h"
#include "solver/logic/chain_search.h"
#include "solver/logic/explanation.h"

using namespace solver::logic;
using finder_case::Case;
using finder_step::step_of;
using finder_case::cell;

TEST(Chains, FindTheirStepOnTheirGrid) {
    const Case cases[] = {
        // (5)r3c5=r1c4-r9c4=r9c8-r4c8=r4c5-r3c5 closes into a loop: besides
        // r5c5, which sees both ends, column 8 loses 5 outside the loop.
        {"X-chain, a loop", find_x_chain, Technique::x_chain, finder_grids::kXChain, "r3c5 r1c4 r9c4 r9c8 r4c8 r4c5",
         "5", "", "r3c5:5 r1c4:5 r9c4:5 r9c8:5 r4c8:5 r4c5:5 r3c5:5", "r5c5<>5 r6c8<>5"},
        // Of the chains, the one that rules out the most: five cells, two
        // candidates, against a shorter one with one.
        {"XY-chain", find_xy_chain, Technique::xy_chain, finder_grids::kXyChain, "r2c2 r2c4 r2c8 r7c8 r7c3", "3679", "",
         "r2c2:3 r2c2:6 r2c4:6 r2c4:9 r2c8:9 r2c8:7 r7c8:7 r7c8:9 r7c3:9 r7c3:3", "r2c3<>3 r9c2<>3"},
        {"AIC, ends of one digit", find_alternating_chain, Technique::alternating_chain, finder_grids::kChainOneDigit,
         "r2c1 r2c8 r4c8 r4c7 r6c7 r6c3", "69", "",
         "r2c1:6 r2c8:6 r2c8:9 r4c8:9 r4c7:9 r4c7:6 r6c7:6 r6c3:6", "r3c3<>6 r4c1<>6 r5c1<>6"},
        // (7)r1c5=r3c5-r3c3=(5)r3c3-r1c1=r1c9: 7 in r1c5 or 5 in r1c9, so
        // r1c9 is not 7.
        {"AIC, two digits in cells that see each other", find_alternating_chain, Technique::alternating_chain,
         finder_grids::kChainTwoDigitsInTwoCells, "r1c5 r3c5 r3c3 r1c1 r1c9", "57", "",
         "r1c5:7 r3c5:7 r3c3:7 r3c3:5 r1c1:5 r1c9:5", "r1c9<>7"},
        // Ends of two digits in one cell always close a loop (the cell's two
        // candidates are a weak link): (1)r5c2=r9c2-r9c9=(8)r9c9-r8c9=(2)r8c9
        // -r5c9=(2)r5c2-(1)r5c2. Every weak link rules out: r5c2's other
        // candidates, 1 in row 9, 8 in column 9 and box 9.
        {"AIC, a loop", find_alternating_chain, Technique::alternating_chain, finder_grids::kChainTwoDigitsInOneCell,
         "r5c2 r9c2 r9c9 r8c9 r5c9", "128", "",
         "r5c2:1 r9c2:1 r9c9:1 r9c9:8 r8c9:8 r8c9:2 r5c9:2 r5c2:2 r5c2:1",
         "r5c2<>7 r5c2<>8 r5c2<>9 r9c3<>1 r3c9<>8 r8c7<>8 r8c8<>8 r9c8<>8"},
        // (7)r2c4=r9c4-r9c3=r12c3-r3c12=r3c7: column 3 holds 7 in r1c3,
        // r2c3 and r9c3, row 3 in r3c1, r3c2 and r3c7.
        {"grouped X-chain", find_grouped_x_chain, Technique::grouped_x_chain, finder_grids::kGroupedXChain,
         "r2c4 r9c4 r9c3 r1c3 r2c3 r3c1 r3c2 r3c7", "7", "",
         "r2c4:7 r9c4:7 r9c3:7 r1c3:7 r2c3:7 r3c1:7 r3c2:7 r3c7:7", "r2c7<>7"},
        // (4)r9c4=(5)r9c4-r9c7=r8c7-(4)r8c7=r8c23: the end of the group
        // r8c2, r8c3 rules out 4 where it sees both of them and r9c4.
        {"grouped AIC", find_grouped_alternating_chain, Technique::grouped_alternating_chain,
         finder_grids::kGroupedChain, "r9c4 r9c7 r8c7 r8c2 r8c3", "45", "",
         "r9c4:4 r9c4:5 r9c7:5 r8c7:5 r8c7:4 r8c2:4 r8c3:4", "r9c2<>4 r9c3<>4"},
    };
    for (const Case& c : cases) finder_case::expect_step(c);
}

// The nodes of a grouped chain are its parts: each candidate, or each
// group's cells.
TEST(Chains, GroupedChainsNameTheirNodes) {
    std::optional<Step> x = step_of(find_grouped_x_chain, Candidates::from_marks(finder_grids::kGroupedXChain));
    ASSERT_TRUE(x);
    std::vector<int> sizes;
    for (const Part& p : x->parts) sizes.push_back(p.size);
    EXPECT_EQ(sizes, (std::vector<int>{1, 1, 1, 2, 2, 1}));
    EXPECT_EQ(explain(*x, Language::english), "grouped X-chain: (7)r2c4=r9c4-r9c3=r12c3-r3c12=r3c7, so r2c7 <> 7");
    // A plain chain has no parts.
    std::optional<Step> plain = step_of(find_x_chain, Candidates::from_marks(finder_grids::kXChain));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->parts.empty());
}

// An open grid where 1 lies in row 1 only in r1c1, r1c2 (box 1) and r1c7,
// in column 7 only in r1c7 and r4c7, in row 4 only in r4c1 and r4c7: two
// conjugate pairs, no X-chain. The group r1c12 and r1c7 are a strong link
// of row 1: (1)r4c1=r4c7-r1c7=r1c12, and r2c1, r3c1 see both ends' cells.
TEST(Chains, AGroupLinksAsOneNode) {
    Candidates grid = finder_case::open_grid_with(
        1, {{0, {cell(1, 1), cell(1, 2), cell(1, 7)}}, {9 + 6, {cell(1, 7), cell(4, 7)}},
            {3, {cell(4, 1), cell(4, 7)}}});
    EXPECT_FALSE(step_of(find_x_chain, grid));
    std::optional<Step> grouped = step_of(find_grouped_x_chain, grid);
    ASSERT_TRUE(grouped);
    EXPECT_EQ(explain(*grouped, Language::english),
              "grouped X-chain: (1)r4c1=r4c7-r1c7=r1c12, so r2c1 <> 1, r3c1 <> 1");
    // With r1c3 holding 1 too, the group is r1c123.
    grid = finder_case::open_grid_with(1, {{0, {cell(1, 1), cell(1, 2), cell(1, 3), cell(1, 7)}},
                                           {9 + 6, {cell(1, 7), cell(4, 7)}}, {3, {cell(4, 1), cell(4, 7)}}});
    grouped = step_of(find_grouped_x_chain, grid);
    ASSERT_TRUE(grouped);
    EXPECT_EQ(explain(*grouped, Language::german),
              "gruppierte X-Kette: (1)r4c1=r4c7-r1c7=r1c123, also r2c1 <> 1, r3c1 <> 1");
}

TEST(Chains, GroupedChainsFindNothingWhereNoneApplies) {
    solver::Grid puzzle{};
    const char* givens = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";
    for (int i = 0; i < 81; ++i) puzzle[i] = givens[i] == '.' ? 0 : static_cast<std::uint8_t>(givens[i] - '0');
    Candidates grid(puzzle);
    EXPECT_FALSE(step_of(find_grouped_x_chain, grid));
    EXPECT_FALSE(step_of(find_grouped_alternating_chain, grid));
}

TEST(Chains, AreAtMostEightStrongLinksLong) {
    ASSERT_EQ(kMostStrongLinks, 8) << "the grids below are made for that bound";
    // Cells {12} {23} ... {81} (or up to {89} {91}), each seeing the next,
    // in an open grid: the only XY-chain runs through all of them, from 1 to 1.
    const std::vector<int> snake = {cell(1, 1), cell(1, 4), cell(4, 4), cell(4, 7), cell(7, 7),
                                    cell(7, 2), cell(9, 2), cell(9, 5), cell(2, 5)};
    auto grid = [&](int cells) {
        Candidates g{solver::Grid{}};
        for (int k = 0; k < cells; ++k) {
            Mask pair = static_cast<Mask>(bit(k + 1) | bit(k + 1 == cells ? 1 : k + 2));
            for (int d = 1; d <= 9; ++d)
                if (!(pair & bit(d))) g.eliminate(snake[k], d);
        }
        return g;
    };
    std::optional<Step> eight = step_of(find_xy_chain, grid(8));
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->chain.size(), 16u);
    EXPECT_EQ(finder_case::candidates_text(eight->eliminations, "<>"), "r1c5<>1 r9c1<>1");
    EXPECT_FALSE(step_of(find_xy_chain, grid(9)));
}

TEST(Chains, FindNothingWhereNoneApplies) {
    // Arto Inkala's puzzle of 2012 with only its givens' peers cleared.
    solver::Grid puzzle{};
    const char* givens = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";
    for (int i = 0; i < 81; ++i) puzzle[i] = givens[i] == '.' ? 0 : static_cast<std::uint8_t>(givens[i] - '0');
    Candidates grid(puzzle);
    EXPECT_FALSE(step_of(find_x_chain, grid));
    EXPECT_FALSE(step_of(find_xy_chain, grid));
    EXPECT_FALSE(step_of(find_alternating_chain, grid));
}
