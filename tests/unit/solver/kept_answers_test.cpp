// The finders that keep what they found from one call to the next (per
// digit, or a list per grid): asked on grids one after another, among them grids
// that differ from the one before in one candidate of the step's digit or
// of another digit, each answers as a fresh search on a thread of its own.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "finder_case.h"
#include "logic_test_support.h"
#include "solver/logic/chain_search.h"
#include "solver/logic/logical_solver.h"
#include "finder_grids.h"

using namespace solver::logic;
using finder_step::step_of;

namespace {

std::string answer(Finder find, const Candidates& grid) {
    std::optional<Step> step = step_of(find, grid);
    if (!step) return "none";
    return std::to_string(static_cast<int>(step->technique)) + ": " + finder_case::cells_text(*step) + " / " +
           finder_case::digits_text(*step) + " / " + finder_case::units_text(*step) + " / " +
           finder_case::candidates_text(step->chain, "=") + " / " +
           finder_case::candidates_text(step->eliminations, "<>");
}

std::string fresh_answer(Finder find, const Candidates& grid) {
    std::string out;
    std::thread([&] { out = answer(find, grid); }).join();
    return out;
}

const Finder kKept[] = {find_x_wing,
                        find_swordfish,
                        find_jellyfish,
                        find_skyscraper,
                        find_two_string_kite,
                        find_empty_rectangle,
                        find_simple_colouring,
                        find_x_chain,
                        find_unique_rectangle_2,
                        find_unique_rectangle_4,
                        find_unique_rectangle_3,
                        find_unique_rectangle_5,
                        find_unique_rectangle_6,
                        find_hidden_rectangle,
                        find_unique_loop_1,
                        find_unique_loop_4,
                        find_unique_loop_3,
                        find_cell_forcing_chain,
                        find_unit_forcing_chain};

// Each finder's grid, and beside every grid where a kept finder finds a
// step that grid without its first elimination (the step's digit changes)
// and without a candidate of another digit (the step's digit stays).
std::vector<Candidates> grids() {
    std::vector<Candidates> out;
    for (const char* marks :
         {finder_grids::kXChain, finder_grids::kChainOneDigit, finder_grids::kSkyscraper, finder_grids::kTwoStringKite, finder_grids::kEmptyRectangle,
          finder_grids::kColourWrap, finder_grids::kColourTrap, finder_grids::kFinnedXWing,
          finder_grids::kFinnedSwordfish, finder_grids::kFinnedJellyfish, finder_grids::kUniqueRectangle2,
          finder_grids::kUniqueRectangle4, finder_grids::kUniqueRectangle3, finder_grids::kUniqueRectangle5,
          finder_grids::kUniqueRectangle6, finder_grids::kHiddenRectangle, finder_grids::kUniqueLoop1,
          finder_grids::kUniqueLoop3, finder_grids::kUniqueLoop4, finder_grids::kXyWing}) {
        const Candidates grid = Candidates::from_marks(marks);
        out.push_back(grid);
        for (Finder find : kKept) {
            std::optional<Step> step = step_of(find, grid);
            if (!step || step->eliminations.empty()) continue;
            const CellDigit gone = step->eliminations[0];
            Candidates same_digit = grid;
            same_digit.eliminate(gone.cell, gone.digit);
            out.push_back(same_digit);
            for (int cell = 0; cell < 81; ++cell) {
                Mask other = grid.candidates(cell) & static_cast<Mask>(~bit(gone.digit));
                if (count(grid.candidates(cell)) < 3 || other == 0) continue;
                Candidates other_digit = grid;
                other_digit.eliminate(cell, first_digit(other));
                out.push_back(other_digit);
                break;
            }
            out.push_back(grid);
        }
    }
    return out;
}

}  // namespace

TEST(KeptAnswers, AreThoseOfFreshSearches) {
    const std::vector<Candidates> all = grids();
    ASSERT_GT(all.size(), 30u);
    int found = 0;
    for (std::size_t g = 0; g < all.size(); ++g) {
        SCOPED_TRACE("grid " + std::to_string(g));
        // In the table's order, then backwards, each asked twice.
        for (Finder find : kKept) {
            std::string fresh = fresh_answer(find, all[g]);
            found += fresh != "none";
            EXPECT_EQ(answer(find, all[g]), fresh);
        }
        for (int k = static_cast<int>(std::size(kKept)) - 1; k >= 0; --k)
            for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(answer(kKept[k], all[g]), fresh_answer(kKept[k], all[g]));
    }
    // The grids give every finder something to keep.
    EXPECT_GT(found, 40);
}

TEST(KeptAnswers, XChainsByDigitAreTheSearchOverEveryDigit) {
    // The X-chain finder searches each digit alone and takes the chain that
    // rules out the most, of those the shortest, then the first by its
    // start: the chain of one search over all digits.
    const Finder over_every_digit = [](const Candidates& grid, Step& step) {
        return find_chain(grid, {.technique = Technique::x_chain, .strong_in_units = true}, step);
    };
    std::vector<Candidates> states = grids();
    // Every state along the rating of an expert puzzle, one of whose grids
    // has a chain of 3 on one digit and one of the same length on a higher
    // digit that rules out more: the one that rules out more is taken.
    const Rating rating =
        rate(logic_test::grid_of(".1..64.35.4...2......5......9...5...8.1.2..9.6.......7....3..749.......6.2.7.8.5."), true);
    ASSERT_EQ(rating.outcome, Rating::Outcome::solved);
    Candidates along(logic_test::grid_of(".1..64.35.4...2......5......9...5...8.1.2..9.6.......7....3..749.......6.2.7.8.5."));
    for (const Step& s : rating.steps) {
        states.push_back(along);
        apply(s, along);
    }
    int found = 0;
    for (const Candidates& grid : states) {
        std::string all = fresh_answer(over_every_digit, grid);
        found += all != "none";
        EXPECT_EQ(answer(find_x_chain, grid), all);
    }
    EXPECT_GT(found, 5);
}
