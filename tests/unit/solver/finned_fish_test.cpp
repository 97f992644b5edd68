// Finned and sashimi fish: their steps on grids where they are the next
// step, the shapes that are not theirs (fins in two boxes, fins whose box no
// cover line crosses, a finned fish against a sashimi one), a grid where
// none applies, and what the search keeps from one call to the next.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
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

// The search for the finned fish keeps the first sashimi fish it meets for
// the search after it: on the same grid that one finds what it finds alone.
// Digit 1 in row 1 only in r1c1, r1c8 and in row 2 in r2c1, r2c9 (a sashimi
// X-wing, met first), in row 5 in r5c2, r5c5 and in row 6 in r6c2, r6c5,
// r6c6 (a finned X-wing, found after it).
TEST(FinnedFish, TheSashimiSearchAfterTheFinnedOneFindsWhatItFindsAlone) {
    const Candidates both = ones_only_at({{0, {cell(1, 1), cell(1, 8)}},
                                          {1, {cell(2, 1), cell(2, 9)}},
                                          {4, {cell(5, 2), cell(5, 5)}},
                                          {5, {cell(6, 2), cell(6, 5), cell(6, 6)}}});
    ASSERT_TRUE(step_of(find_finned_x_wing, both));
    const Candidates grids[] = {both,
                                Candidates::from_marks(finder_grids::kFinnedXWing),
                                Candidates::from_marks(finder_grids::kSashimiXWing),
                                Candidates::from_marks(finder_grids::kFinnedSwordfish),
                                Candidates::from_marks(finder_grids::kSashimiSwordfish),
                                Candidates::from_marks(finder_grids::kFinnedJellyfish),
                                Candidates::from_marks(finder_grids::kSashimiJellyfish)};
    const Candidates other = Candidates::from_marks(finder_grids::kXyWing);
    const std::pair<Finder, Finder> sizes[] = {{find_finned_x_wing, find_sashimi_x_wing},
                                               {find_finned_swordfish, find_sashimi_swordfish},
                                               {find_finned_jellyfish, find_sashimi_jellyfish}};
    auto text = [](const std::optional<Step>& s) {
        return s ? finder_case::cells_text(*s) + " | " + finder_case::units_text(*s) + " | " +
                       finder_case::candidates_text(s->eliminations, "<>")
                 : std::string("none");
    };
    int kept = 0;
    for (const Candidates& grid : grids)
        for (auto [finned, sashimi] : sizes) {
            step_of(finned, other);  // what was kept is of another grid
            std::string alone = text(step_of(sashimi, grid));
            step_of(finned, grid);
            std::string after = text(step_of(sashimi, grid));
            EXPECT_EQ(after, alone);
            kept += alone != "none";
        }
    EXPECT_GE(kept, 4);
    EXPECT_EQ(text(step_of(find_sashimi_x_wing, both)),
              "r1c1 r1c8 r2c1 r2c9 | row 1, row 2, column 1, column 9 | r3c9<>1");
}

namespace {

// Every finned and sashimi fish of n base lines on digit 1 by trying every
// set of base lines with every set of cover lines among their places: each
// base line holds the digit in a cover line, the places outside the cover
// lines (at least one) lie in one box, and a cell of that box in a cover
// line outside the base lines holds the digit. Bit 0 of the answer: a
// finned fish on rows, bit 1 on columns; bits 2 and 3 the same for sashimi.
int exhaustive_fish(const Candidates& grid, int n) {
    auto places = [&](int kind, int line) {
        int out = 0;
        for (int at = 0; at < 9; ++at)
            if (grid.has(kind == 0 ? 9 * line + at : 9 * at + line, 1)) out |= 1 << at;
        return out;
    };
    int kinds = 0;
    for (int kind = 0; kind < 2; ++kind)
        for (int base = 0; base < 512; ++base) {
            if (std::popcount(static_cast<unsigned>(base)) != n) continue;
            int all = 0;
            for (int line = 0; line < 9; ++line)
                if (base & 1 << line) all |= places(kind, line);
            for (int cover = all; cover != 0; cover = (cover - 1) & all) {
                if (std::popcount(static_cast<unsigned>(cover)) != n) continue;
                bool fits = true, one_in_cover = false;
                int fin_band = -1, fin_third = -1;
                for (int line = 0; line < 9 && fits; ++line) {
                    if (!(base & 1 << line)) continue;
                    int body = places(kind, line) & cover, fins = places(kind, line) & ~cover;
                    fits = body != 0;
                    one_in_cover = one_in_cover || std::popcount(static_cast<unsigned>(body)) == 1;
                    for (int at = 0; at < 9 && fits; ++at) {
                        if (!(fins & 1 << at)) continue;
                        fits = (fin_band < 0 || fin_band == line / 3) && (fin_third < 0 || fin_third == at / 3);
                        fin_band = line / 3;
                        fin_third = at / 3;
                    }
                }
                if (!fits || fin_band < 0) continue;
                bool target = false;
                for (int line = 3 * fin_band; line < 3 * fin_band + 3; ++line)
                    if (!(base & 1 << line))
                        target = target || (places(kind, line) & cover & 7 << 3 * fin_third) != 0;
                if (target) kinds |= 1 << (2 * one_in_cover + kind);
            }
        }
    return kinds;
}

}  // namespace

// On many patterns of one digit's places, drawn at random (the other digits
// everywhere, so only that digit makes fish), each search finds a fish when
// the exhaustive search finds one of its kind, on rows when there is one on
// rows, and never otherwise.
TEST(FinnedFish, FindOneWheneverTheExhaustiveSearchDoes) {
    const std::pair<Finder, Finder> sizes[] = {{find_finned_x_wing, find_sashimi_x_wing},
                                               {find_finned_swordfish, find_sashimi_swordfish},
                                               {find_finned_jellyfish, find_sashimi_jellyfish}};
    std::uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    int found[2] = {0, 0};
    for (int k = 0; k < 600; ++k) {
        Candidates grid{solver::Grid{}};
        const std::uint32_t keep = 20 + k % 4 * 8;  // of 100: sparse to dense places
        for (int c = 0; c < 81; ++c)
            if ((next() >> 16) % 100 >= keep) grid.eliminate(c, 1);
        for (int n = 2; n <= 4; ++n) {
            SCOPED_TRACE("pattern " + std::to_string(k) + ", size " + std::to_string(n));
            const int kinds = exhaustive_fish(grid, n);
            for (int sashimi = 0; sashimi < 2; ++sashimi) {
                Finder find = sashimi ? sizes[n - 2].second : sizes[n - 2].first;
                std::optional<Step> step = step_of(find, grid);
                const int mine = kinds >> 2 * sashimi & 3;
                ASSERT_EQ(step.has_value(), mine != 0);
                if (!step) continue;
                ++found[sashimi];
                // Rows (units 0 to 8) first when the digit has a fish on rows.
                EXPECT_EQ(step->units[0] < 9, (mine & 1) != 0);
            }
        }
    }
    // The patterns hold fish of both kinds.
    EXPECT_GT(found[0], 50);
    EXPECT_GT(found[1], 50);
}
