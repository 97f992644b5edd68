// Main fields: valid grids, relabellings of the base pattern, made afresh
// each time, and the rule that a draw of two equal digits is no exchange.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <string>

#include "puzzle/main_field.h"
#include "gridwright/platform/test_host.h"
#include "gridwright/random/random.h"

namespace {

using Grid = std::array<std::array<unsigned char, 9>, 9>;

Grid copy_of(const unsigned char grid[9][9]) {
    Grid out;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) out[r][c] = grid[r][c];
    return out;
}

// Every row, column and box holds each of the nine symbols first..first+8 once.
void expect_valid(const Grid& grid, unsigned char first) {
    std::set<unsigned char> symbols;
    for (int k = 0; k < 9; ++k) symbols.insert(static_cast<unsigned char>(first + k));
    for (int i = 0; i < 9; ++i) {
        std::set<unsigned char> row, column, box;
        for (int k = 0; k < 9; ++k) {
            row.insert(grid[i][k]);
            column.insert(grid[k][i]);
            box.insert(grid[i / 3 * 3 + k / 3][i % 3 * 3 + k % 3]);
        }
        EXPECT_EQ(row, symbols) << "row " << i + 1;
        EXPECT_EQ(column, symbols) << "column " << i + 1;
        EXPECT_EQ(box, symbols) << "box " << i + 1;
    }
}

// Two cells hold the same symbol exactly when they hold the same digit in
// the base pattern: one symbol per base digit, all nine different.
void expect_relabelling_of_base(const Grid& grid) {
    std::array<int, 10> symbol_of{};  // base digit -> symbol, 0 while unseen
    std::set<int> used;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            int d = base_pattern[r][c];
            if (symbol_of[d] == 0) {
                symbol_of[d] = grid[r][c];
                used.insert(grid[r][c]);
            }
            EXPECT_EQ(grid[r][c], symbol_of[d]) << "cell (" << r + 1 << ", " << c + 1 << ")";
        }
    EXPECT_EQ(used.size(), 9u);
}

// A copy of grid with the symbols a and b exchanged throughout.
Grid exchanged(Grid grid, int a, int b) {
    for (auto& row : grid)
        for (auto& cell : row) cell = static_cast<unsigned char>(cell == a ? b : cell == b ? a : cell);
    return grid;
}

// A valid grid whose sets of equal cells differ from the base pattern's.
void fill_f_with_transposed_base() {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) f[r][c] = base_pattern[c][r];
}

}  // namespace

TEST(BasePattern, IsAValidGrid) { expect_valid(copy_of(base_pattern), 1); }

TEST(MainField, EveryMainFieldIsAValidRelabellingOfTheBasePattern) {
    struct Case {
        bool letters;
        unsigned char first;
        const char* format;
    };
    for (Case k : {Case{false, 1, "%d"}, Case{true, 'A', "%c"}}) {
        SCOPED_TRACE(k.letters ? "letters" : "digits");
        platform::TestHost host;
        host.clock_step = 10;
        for (int run = 0; run < 40; ++run) {
            fill_f_with_transposed_base();
            make_main_field(k.letters);
            Grid made = copy_of(f);
            expect_valid(made, k.first);
            expect_relabelling_of_base(made);
            EXPECT_STREQ(cell_format, k.format);
        }
    }
}

TEST(MainField, EachMainFieldStartsAgainFromTheBasePattern) {
    platform::TestHost host;
    host.clock_step = 10;
    make_main_field(true);  // leaves the letter codes 65..73 in f
    make_main_field(false);
    Grid second = copy_of(f);
    expect_valid(second, 1);
    expect_relabelling_of_base(second);
    make_main_field(false);
    expect_relabelling_of_base(copy_of(f));
}

TEST(MainField, MainFieldsDifferFromRunToRun) {
    platform::TestHost host;
    host.clock_step = 10;
    std::set<Grid> seen;
    for (int run = 0; run < 20; ++run) {
        make_main_field(false);
        seen.insert(copy_of(f));
    }
    EXPECT_GT(seen.size(), 10u);
}

// On a clock that stands still every draw is seeded with 0; from position 0
// the draws are 2 6, 5 1, 3 1, 6 6, ...: the fourth pair is equal and must
// not count as one of the nine exchanges.
TEST(MainField, ADrawOfEqualDigitsIsNoExchange) {
    platform::TestHost host;
    host.clock_ms = 5000;  // millisecond field 0 at every reading
    j = 0;
    std::array<int, 60> draws;
    for (int& d : draws) d = zuf(0);
    ASSERT_EQ(draws[6], 6);
    ASSERT_EQ(draws[7], 6);

    Grid expected = copy_of(base_pattern);
    Grid counting_equal_pairs = copy_of(base_pattern);
    int exchanges = 0;
    for (std::size_t k = 0; exchanges < 9; k += 2) {
        ASSERT_LT(k + 1, draws.size());
        int a = draws[k], b = draws[k + 1];
        if (k / 2 < 9) counting_equal_pairs = exchanged(counting_equal_pairs, a, b);
        if (a == b) continue;
        expected = exchanged(expected, a, b);
        ++exchanges;
    }
    ASSERT_NE(expected, counting_equal_pairs);

    j = 0;
    make_main_field(false);
    EXPECT_EQ(copy_of(f), expected);
}

// On a clock that moves 7 ms per reading: each exchange step reads the clock
// once and takes both of its draws from that one millisecond part, and a step
// whose draws are equal reads the clock again. From every position of the
// generator the main field is the one these rules give.
TEST(MainField, EachExchangeStepDrawsBothSymbolsFromOneClockReading) {
    constexpr int step = 7;
    int runs_with_equal_draws = 0;
    for (std::uint32_t start = 0; start < 55; ++start) {
        SCOPED_TRACE("generator position " + std::to_string(start));
        j = start;
        std::int64_t clock = 0;
        Grid expected = copy_of(base_pattern);
        bool equal_draws = false;
        for (int exchanges = 0; exchanges < 9;) {
            clock += step;
            int m = static_cast<int>(clock % 1000);
            int a = zuf(m), b = zuf(m);
            if (a == b) {
                equal_draws = true;
                continue;
            }
            expected = exchanged(expected, a, b);
            ++exchanges;
        }
        runs_with_equal_draws += equal_draws;

        platform::TestHost host;
        host.clock_step = step;
        j = start;
        make_main_field(false);
        EXPECT_EQ(copy_of(f), expected);
        EXPECT_EQ(host.clock_ms, clock) << "clock readings";
    }
    EXPECT_GT(runs_with_equal_draws, 0) << "no run met a step of two equal draws";
}

TEST(MainField, LettersReplaceTheDigitsOneToOne) {
    platform::TestHost host;
    host.clock_ms = 7000;
    j = 3;
    make_main_field(false);
    Grid digits = copy_of(f);
    j = 3;
    host.clock_ms = 7000;
    make_main_field(true);
    Grid letters = copy_of(f);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) EXPECT_EQ(letters[r][c], 'A' - 1 + digits[r][c]);
}
