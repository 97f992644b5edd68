// The grid on the screen, cell by cell, and the count line.
#include <gtest/gtest.h>

#include <string>

#include "gridwright/console/terminal.h"
#include "dialog/grid.h"
#include "puzzle/main_field.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/test_host.h"

using platform::screen;

namespace {

// Reads a stretch of one screen row as UTF-8, so that it can be compared with the literals here.
// The default of 75 cells is the 8 blanks of the margin, the 64 columns of the frame (9 * 7 + 1)
// and the three blanks that follow the frame in a drawn row.
std::string row_text(int y, int x = 0, int count = 75) { return cp437::to_utf8(screen().text(x, y, count)); }

// The host is a member, so it exists before the constructor body sets the screen size, and it
// lives until the test ends.
struct GridScreen : ::testing::Test {
    platform::TestHost host;
    GridScreen() { screen().resize(82, 44); }
};

// The rows of a drawing of the base pattern in digits.
const char* const golden[] = {
    /*  2 */ "        ╔══════╦══════╦══════╦══════╦══════╦══════╦══════╦══════╦══════╗   ",
    /*  3 */ "        ║      │      │      ║      │      │      ║      │      │      ║   ",
    /*  4 */ "        ║   8  │   7  │   5  ║   1  │   9  │   6  ║   3  │   4  │   2  ║   ",
    /*  5 */ "        ║      │      │      ║      │      │      ║      │      │      ║   ",
    /*  6 */ "        ╠──────┼──────┼──────╬──────┼──────┼──────╬──────┼──────┼──────╣   ",
    /*  7 */ "        ║      │      │      ║      │      │      ║      │      │      ║   ",
    /*  8 */ "        ║   2  │   3  │   1  ║   7  │   8  │   4  ║   5  │   9  │   6  ║   ",
    /*  9 */ "        ║      │      │      ║      │      │      ║      │      │      ║   ",
    /* 10 */ "        ╠──────┼──────┼──────╬──────┼──────┼──────╬──────┼──────┼──────╣   ",
    /* 11 */ "        ║      │      │      ║      │      │      ║      │      │      ║   ",
    /* 12 */ "        ║   9  │   4  │   6  ║   2  │   3  │   5  ║   1  │   8  │   7  ║   ",
    /* 13 */ "        ║      │      │      ║      │      │      ║      │      │      ║   ",
    /* 14 */ "        ╠══════╬══════╬══════╬══════╬══════╬══════╬══════╬══════╬══════╣   ",
};

}  // namespace

TEST_F(GridScreen, TopRowsOfTheBasePatternMatchTheGolden) {
    draw_grid(base_pattern, "%d");
    // golden starts at screen row 2, hence the offset: k = 12 is row 14, the first thick line.
    for (int k = 0; k < 13; ++k) EXPECT_EQ(row_text(2 + k), golden[k]) << "row " << 2 + k;
}

TEST_F(GridScreen, FramePiecesStandOnTheirRowsAndColumns) {
    draw_grid(base_pattern, "%d");
    const std::string spacer = "        ║      │      │      ║      │      │      ║      │      │      ║";
    const std::string thin = "        ╠──────┼──────┼──────╬──────┼──────┼──────╬──────┼──────┼──────╣";
    const std::string thick = "        ╠══════╬══════╬══════╬══════╬══════╬══════╬══════╬══════╬══════╣";
    const std::string bottom = "        ╚══════╩══════╩══════╩══════╩══════╩══════╩══════╩══════╩══════╝";
    // With r counted from 1, the symbols of grid row r stand on screen row 4r, blank rows on 4r -
    // 1 and 4r + 1, and the line below on 4r + 2. For r = 3 that is 12, then 11 and 13, then 14.
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(row_text(4 * r - 1, 0, 72), spacer) << "row " << 4 * r - 1;
        EXPECT_EQ(row_text(4 * r + 1, 0, 72), spacer) << "row " << 4 * r + 1;
        // The last row is asked for first, because 9 is a multiple of 3 too and would otherwise
        // get the thick line instead of the bottom edge.
        const std::string& below = r == 9 ? bottom : r % 3 == 0 ? thick : thin;
        EXPECT_EQ(row_text(4 * r + 2, 0, 72), below) << "row " << 4 * r + 2;
    }
    // The right edge is nine cells of seven columns from the left one: 8 + 9 * 7 = 71.
    EXPECT_EQ(row_text(2, 8, 1), "╔");
    EXPECT_EQ(row_text(2, 71, 1), "╗");
    EXPECT_EQ(row_text(38, 8, 1), "╚");
    EXPECT_EQ(row_text(38, 71, 1), "╝");
}

TEST_F(GridScreen, SymbolsStandAtColumnFivePlusSevenCOfRowFourR) {
    struct Case {
        const char* format;
        bool letters;
    };
    for (Case k : {Case{"%d", false}, Case{"%c", true}}) {
        SCOPED_TRACE(k.format);
        // The format decides what the grid must hold: numbers 1 to 9 for "%d", character codes for
        // "%c". A pattern value of 8 stays 8 in the first case and becomes 'H' in the second.
        unsigned char grid[9][9];
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                grid[r][c] = static_cast<unsigned char>(base_pattern[r][c] + (k.letters ? 'A' - 1 : 0));
        draw_grid(grid, k.format);
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c) {
                char want = static_cast<char>((k.letters ? 'A' - 1 : '0') + base_pattern[r - 1][c - 1]);
                EXPECT_EQ(screen().cell(5 + 7 * c, 4 * r).ch, want) << "cell (" << r << ", " << c << ")";
                // The neighbours must be blank, so a symbol that is one column off or printed
                // wider than one character fails here.
                EXPECT_EQ(screen().cell(4 + 7 * c, 4 * r).ch, ' ');
                EXPECT_EQ(screen().cell(6 + 7 * c, 4 * r).ch, ' ');
            }
    }
}

TEST_F(GridScreen, TheWholeDrawingIsBrightWhiteOnBlack) {
    // Sets a different attribute first, so the test passes only if draw_grid chooses its own.
    v_attr(1, 14);
    draw_grid(base_pattern, "%d");
    for (int y = 2; y <= 38; ++y) {
        // The area checked is not a rectangle: row 2 starts at column 1, and the symbol rows (4,
        // 8, ... 36) run on to column 74, past the frame's edge at 71. The test that draws over
        // old contents fills the same area.
        int from = y == 2 ? 1 : 0;
        int to = y % 4 == 0 ? 74 : 71;
        for (int x = from; x <= to; ++x) ASSERT_EQ(screen().cell(x, y).attr, 0x0F) << "(" << x << ", " << y << ")";
    }
    EXPECT_EQ(screen().lib_attr(), 0x0F);
}

TEST_F(GridScreen, PuzzleCellsWithSpacesShowAsEmptyCellsInTheIntactFrame) {
    unsigned char puzzle[9][9];
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) puzzle[r][c] = static_cast<unsigned char>('0' + base_pattern[r][c]);
    // A free field is the space character, which needs the "%c" format; "%d" would print its code,
    // 32.
    puzzle[0][0] = ' ';
    puzzle[4][4] = ' ';
    puzzle[8][8] = ' ';
    draw_grid(puzzle, "%c");
    EXPECT_EQ(row_text(4), "        ║      │   7  │   5  ║   1  │   9  │   6  ║   3  │   4  │   2  ║   ");
    EXPECT_EQ(row_text(20), "        ║   5  │   6  │   3  ║   4  │      │   7  ║   9  │   1  │   8  ║   ");
    EXPECT_EQ(row_text(36), "        ║   7  │   9  │   8  ║   6  │   5  │   2  ║   4  │   3  │      ║   ");
}

// Whatever stood in the drawing's area before (an older grid, the opening
// screen's text), a drawing leaves the same screen as on a blank one.
TEST_F(GridScreen, ADrawingCoversEverythingOfTheOneBefore) {
    unsigned char letters[9][9];
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) letters[r][c] = static_cast<unsigned char>('A' - 1 + base_pattern[8 - r][c]);

    // The reference is the same drawing on a screen with nothing drawn on it yet.
    draw_grid(letters, "%c");
    std::vector<std::string> fresh;
    for (int y = 0; y < 44; ++y) fresh.push_back(screen().text(0, y));

    screen().resize(82, 44);
    // Fills just the cells a drawing covers: 71 from column 1 on row 2, 75 on the symbol rows, 72
    // on the others. An X outside that area would survive the drawing and fail the comparison
    // below.
    for (int y = 2; y <= 38; ++y) {
        v_gotoxy(y == 2 ? 1 : 0, y);
        v_puts(std::string(y == 2 ? 71 : (y % 4 == 0 ? 75 : 72), 'X').c_str());
    }
    draw_grid(base_pattern, "%d");
    draw_grid(letters, "%c");
    // Compares all 44 rows, so stray output above or below the grid shows as well. Both sides come
    // from the screen, so no conversion to UTF-8 is needed.
    for (int y = 0; y < 44; ++y) EXPECT_EQ(screen().text(0, y), fresh[y]) << "row " << y;
}

TEST_F(GridScreen, CountLineNumberIsLightCyanAndMovesTheRestForTwoDigits) {
    struct Case {
        unsigned n;
        const char* text;
    };
    for (Case k : {Case{5, "Do you enjoy the 5 empty fields"}, Case{50, "Do you enjoy the 50 empty fields"}}) {
        SCOPED_TRACE(k.n);
        screen().resize(82, 44);
        // Starts from an attribute that is neither of the two expected ones.
        v_attr(0, 7);
        write_count_line(3, 40, "Do you enjoy the ", k.n, " empty fields");
        std::string want = k.text;
        // Reads one cell more than the text, which must be blank.
        EXPECT_EQ(screen().text(3, 40, static_cast<int>(want.size()) + 1), want + " ");
        int digits = k.n < 10 ? 1 : 2;
        for (int x = 3; x < 3 + static_cast<int>(want.size()); ++x) {
            // The words before the number take 17 cells from column 3, so it starts at column 20;
            // 50 takes columns 20 and 21.
            bool number = x >= 20 && x < 20 + digits;
            EXPECT_EQ(screen().cell(x, 40).attr, number ? 0x0B : 0x0F) << "column " << x;
        }
        // The cursor is left just behind the text, at column 34 for 5 and 35 for 50.
        EXPECT_EQ(screen().lib_cursor(), (platform::Position{3 + static_cast<int>(want.size()), 40}));
        EXPECT_EQ(screen().lib_attr(), 0x0F);
    }
}
