// The grid shuffle: every move keeps a grid valid, each kind of move is
// taken, and the rows and columns move as whole lines.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "puzzle/grid_shuffle.h"
#include "puzzle/main_field.h"
#include "solver/solver.h"

namespace {

solver::Grid base() {
    solver::Grid g;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) g[9 * r + c] = base_pattern[r][c];
    return g;
}

// Digits from a script, then 1 for ever (1 picks the first choice).
struct Script {
    std::deque<int> digits;
    int operator()() {
        if (digits.empty()) return 1;
        int d = digits.front();
        digits.pop_front();
        return d;
    }
};

solver::Grid shuffled(std::deque<int> digits) {
    solver::Grid g = base();
    Script script{std::move(digits)};
    shuffle_grid(g, std::ref(script));
    return g;
}

int at(const solver::Grid& g, int r, int c) { return g[9 * (r - 1) + c - 1]; }

}  // namespace

// With the digit 1 for every choice each group of three is reordered to
// {1, 2, 0}: the Fisher-Yates steps swap order[2] with order[0], then
// order[1] with order[0].
TEST(GridShuffle, ScriptedChoicesMoveWholeRowsColumnsBandsAndStacks) {
    solver::Grid g = shuffled({});
    // New row 1 is row 3 * 1 + 1 + 1 = 5 of the base pattern, and so on;
    // columns the same; no transposition.
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            auto from = [](int i) {
                const int order[3] = {1, 2, 0};
                return 3 * order[(i - 1) / 3] + order[(i - 1) % 3] + 1;
            };
            ASSERT_EQ(at(g, r, c), base_pattern[from(r) - 1][from(c) - 1]) << "cell (" << r << ", " << c << ")";
        }
}

TEST(GridShuffle, TheLastChoiceTransposes) {
    // 16 choices pick the identity (digit 3 keeps order[2], digit 2 keeps
    // order[1]); the 17th is the transposition: 2 transposes, 1 does not.
    std::deque<int> identity;
    for (int k = 0; k < 8; ++k) identity.insert(identity.end(), {3, 2});
    std::deque<int> transposing = identity;
    transposing.push_back(2);
    identity.push_back(1);
    EXPECT_EQ(shuffled(identity), base());
    solver::Grid t = shuffled(transposing);
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) EXPECT_EQ(at(t, r, c), base_pattern[c - 1][r - 1]);
}

TEST(GridShuffle, DigitsThatWouldFavourAChoiceAreDrawnAgain) {
    // A 9 cannot choose between two: it is drawn again, so the script
    // 9, 9, 1 for the transposition gives 1, no transposition.
    std::deque<int> identity;
    for (int k = 0; k < 8; ++k) identity.insert(identity.end(), {3, 2});
    std::deque<int> with_nines = identity;
    with_nines.insert(with_nines.end(), {9, 9, 2});
    solver::Grid t = shuffled(with_nines);
    EXPECT_EQ(at(t, 1, 2), base_pattern[1][0]) << "the 2 after the nines transposes";
}

TEST(GridShuffle, EveryShuffleIsAValidGridAndManyDiffer) {
    std::uint32_t state = 99;
    auto digit = [&] {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % 9) + 1;
    };
    std::set<solver::Grid> seen;
    for (int k = 0; k < 500; ++k) {
        solver::Grid g = base();
        shuffle_grid(g, digit);
        ASSERT_TRUE(solver::is_solved_grid(g));
        seen.insert(g);
    }
    EXPECT_GT(seen.size(), 450u);
}
