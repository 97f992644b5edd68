// The chains: an X-chain, an XY-chain and alternating inference chains
// (ends of one digit; of two digits in cells that see each other; of two
// digits in one cell) on grids where they are the next step; the bound on
// a chain's length; and a grid where no chain applies.
#include <gtest/gtest.h>

#include <vector>

#include "finder_case.h"
#include "finder_grids.h"
#include "solver/logic/chain_search.h"

using namespace solver::logic;
using finder_case::Case;
using finder_step::step_of;
using finder_case::cell;

TEST(Chains, FindTheirStepOnTheirGrid) {
    const Case cases[] = {
        {"X-chain", find_x_chain, Technique::x_chain, finder_grids::kXChain, "r3c5 r1c4 r9c4 r9c8 r4c8 r4c5", "5", "",
         "r3c5:5 r1c4:5 r9c4:5 r9c8:5 r4c8:5 r4c5:5", "r5c5<>5"},
        {"XY-chain", find_xy_chain, Technique::xy_chain, finder_grids::kXyChain, "r4c3 r4c5 r5c5 r5c8", "1789", "",
         "r4c3:8 r4c3:7 r4c5:7 r4c5:9 r5c5:9 r5c5:1 r5c8:1 r5c8:8", "r5c3<>8"},
        {"AIC, ends of one digit", find_alternating_chain, Technique::alternating_chain, finder_grids::kChainOneDigit,
         "r2c1 r2c8 r4c8 r4c7", "69", "", "r2c1:6 r2c8:6 r2c8:9 r4c8:9 r4c7:9 r4c7:6", "r4c1<>6"},
        {"AIC, two digits in cells that see each other", find_alternating_chain, Technique::alternating_chain,
         finder_grids::kChainTwoDigitsInTwoCells, "r8c1 r9c2 r9c8 r8c8", "257", "",
         "r8c1:7 r9c2:7 r9c2:2 r9c8:2 r8c8:2 r8c8:5", "r8c1<>5"},
        {"AIC, two digits in one cell", find_alternating_chain, Technique::alternating_chain,
         finder_grids::kChainTwoDigitsInOneCell, "r9c1 r9c8 r7c7 r7c2", "59", "",
         "r9c1:5 r9c8:5 r7c7:5 r7c7:9 r7c2:9 r9c1:9", "r9c1<>3"},
    };
    for (const Case& c : cases) finder_case::expect_step(c);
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
