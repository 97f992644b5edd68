// Free-field distributions on a fake clock: exactly N different free cells,
// the kept cells those of the main field, the main field untouched.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "puzzle/free_fields.h"
#include "puzzle/main_field.h"
#include "gridwright/platform/test_host.h"
#include "gridwright/random/random.h"

namespace {

int spaces_in_g() {
    int n = 0;
    for (auto& row : g)
        for (unsigned char cell : row) n += cell == ' ';
    return n;
}

// The character a kept cell of g must show for the main field's value v.
unsigned char character_of(unsigned char v, bool letters) {
    return letters ? v : static_cast<unsigned char>('0' + v);
}

std::string free_cells() {
    std::string s;
    for (auto& row : g)
        for (unsigned char cell : row) s += cell == ' ' ? '.' : '#';
    return s;
}

}  // namespace

// The fake clock moves 7 ms per reading. On a clock that moves only with the
// readings, clock and generator form a closed loop that can repeat before
// every cell was drawn; with steps of 7 ms every starting position of the
// generator reaches 79 different cells, so these runs end whatever ran before.
constexpr int clock_step = 7;

TEST(Distribution, ExactlyNFreeFieldsAndTheMainFieldsSymbolsElsewhere) {
    for (bool letters : {false, true}) {
        for (unsigned n : {1u, 2u, 30u, 60u, 79u}) {
            SCOPED_TRACE((letters ? "letters, N = " : "digits, N = ") + std::to_string(n));
            platform::TestHost host;
            host.clock_step = clock_step;
            make_main_field(letters);
            unsigned char main_field[9][9];
            std::memcpy(main_field, f, sizeof main_field);

            distribute_free_fields(n, letters);

            EXPECT_EQ(spaces_in_g(), static_cast<int>(n));
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c) {
                    if (g[r][c] == ' ') continue;
                    EXPECT_EQ(g[r][c], character_of(f[r][c], letters)) << "cell (" << r + 1 << ", " << c + 1 << ")";
                }
            EXPECT_EQ(std::memcmp(main_field, f, sizeof f), 0) << "the main field changed";
        }
    }
}

TEST(Distribution, ARedistributionStartsAgainFromTheMainField) {
    platform::TestHost host;
    host.clock_step = clock_step;
    make_main_field(false);
    distribute_free_fields(79, false);
    ASSERT_EQ(spaces_in_g(), 79);
    distribute_free_fields(1, false);
    EXPECT_EQ(spaces_in_g(), 1);

    std::set<std::string> layouts;
    for (int k = 0; k < 5; ++k) {
        distribute_free_fields(30, false);
        EXPECT_EQ(spaces_in_g(), 30);
        layouts.insert(free_cells());
    }
    EXPECT_GT(layouts.size(), 1u) << "five distributions in a row put the free fields in the same cells";
}

// Each draw reads the clock afresh: the draws come in pairs, row then
// column, each seeded from its own reading.
TEST(Distribution, EveryDrawReadsTheClockAfresh) {
    platform::TestHost host;
    host.clock_step = clock_step;
    make_main_field(true);
    std::int64_t before = host.clock_ms;
    distribute_free_fields(79, true);
    std::int64_t readings = (host.clock_ms - before) / clock_step;
    EXPECT_EQ(readings % 2, 0);
    EXPECT_GE(readings, 2 * 79);
}

// With one free field the free cell is the first pair drawn: the row from
// zuf of one clock reading, the column from zuf of the next, two readings in
// all. Checked from several positions of the generator.
TEST(Distribution, RowAndColumnComeFromTwoSuccessiveClockReadings) {
    for (std::uint32_t start : {0u, 1u, 17u, 31u, 54u}) {
        SCOPED_TRACE("generator position " + std::to_string(start));
        platform::TestHost host;
        host.clock_step = clock_step;
        make_main_field(true);

        j = start;
        int row = zuf(clock_step);
        int column = zuf(2 * clock_step);

        j = start;
        host.clock_ms = 0;
        distribute_free_fields(1, true);
        ASSERT_EQ(spaces_in_g(), 1);
        EXPECT_EQ(g[row - 1][column - 1], ' ') << "free cell expected at (" << row << ", " << column << ")";
        EXPECT_EQ(host.clock_ms, 2 * clock_step) << "clock readings";
    }
}
