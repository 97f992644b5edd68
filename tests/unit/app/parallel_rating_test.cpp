// Rating on several threads: every puzzle gets the rating that rating it
// alone gives, in its place, whatever the number of threads.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/parallel_rating.h"

namespace {

using solver::logic::Rating;

// Puzzles of a pattern solution with 30 to 64 cells freed, chosen by a
// small random generator: unique ones of every level and some with several
// solutions, more than a few batches of them.
std::vector<InputPuzzle> puzzles(int n) {
    solver::Grid solution{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) solution[9 * r + c] = static_cast<std::uint8_t>((3 * r + r / 3 + c) % 9 + 1);
    std::vector<InputPuzzle> out;
    std::uint32_t state = 12345;
    auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 16; };
    for (int k = 0; k < n; ++k) {
        InputPuzzle p;
        p.cells = solution;
        for (int freed = 0, goal = 30 + k % 35; freed < goal;) {
            std::uint32_t cell = next() % 81;
            if (p.cells[cell] != 0) {
                p.cells[cell] = 0;
                ++freed;
            }
        }
        p.line = static_cast<unsigned>(k + 1);
        out.push_back(p);
    }
    return out;
}

void expect_same(const Rating& got, const Rating& alone, std::size_t k) {
    EXPECT_EQ(got.outcome, alone.outcome) << "puzzle " << k;
    EXPECT_EQ(got.level, alone.level) << "puzzle " << k;
    EXPECT_EQ(got.score, alone.score) << "puzzle " << k;
    EXPECT_EQ(got.solution, alone.solution) << "puzzle " << k;
    EXPECT_EQ(got.steps.size(), alone.steps.size()) << "puzzle " << k;
}

}  // namespace

TEST(ParallelRating, EveryPuzzleRatedInItsPlaceOnAnyNumberOfThreads) {
    const std::vector<InputPuzzle> input = puzzles(300);
    std::vector<Rating> alone;
    for (const InputPuzzle& p : input) alone.push_back(solver::logic::rate(p.cells, true));
    bool several = false;
    for (const Rating& r : alone) several = several || r.outcome == Rating::Outcome::several_solutions;
    ASSERT_TRUE(several);  // the fixture has puzzles without a rating too
    for (unsigned threads : {1u, 3u, 8u, 100u}) {
        SCOPED_TRACE(threads);
        std::vector<Rating> got = rate_puzzles(input, true, threads);
        ASSERT_EQ(got.size(), input.size());
        for (std::size_t k = 0; k < input.size(); ++k) expect_same(got[k], alone[k], k);
    }
}

TEST(ParallelRating, NoPuzzlesNoRatings) { EXPECT_TRUE(rate_puzzles({}, false, 4).empty()); }
