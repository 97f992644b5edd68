// The console model and the platform services on it: the screen library's
// two-cursor rules, wrap and scroll, the ANSI interpreter on the colour
// strings and on sequences it does not know, the "mode" command, the clock,
// pauses and the string reversal.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "gridwright/console/terminal.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/test_host.h"

using platform::Position;
using platform::screen;

// The run of five starts at the library cursor, yet both cursors stay at (3, 4). Six cells are
// read, so the blank at the end shows that no sixth 'x' was written.
TEST(ConsoleModel, PutnMovesNoCursor) {
    platform::TestHost host;
    v_gotoxy(3, 4);
    v_putn('x', 5);
    EXPECT_EQ(screen().lib_cursor(), (Position{3, 4}));
    EXPECT_EQ(screen().console_cursor(), (Position{3, 4}));
    EXPECT_EQ(screen().text(3, 4, 6), "xxxxx ");
}

// A library write carries the console cursor along, so "cd" lands at columns 12 and 13. Standard
// output then moves the console cursor alone: it ends at 14 while the library's stays at 12.
TEST(ConsoleModel, StandardOutputGoesOnWhereTheLibraryPlacedTheCursor) {
    platform::TestHost host;
    v_gotoxy(10, 2);
    v_puts("ab");
    platform::printf("cd");
    EXPECT_EQ(screen().text(10, 2, 4), "abcd");
    EXPECT_EQ(screen().lib_cursor(), (Position{12, 2}));
    EXPECT_EQ(screen().console_cursor(), (Position{14, 2}));
}

TEST(ConsoleModel, AnsiMovesAreNotSeenByTheLibrary) {
    platform::TestHost host;
    v_gotoxy(5, 5);
    gotoxy(20, 10);
    csr_down(2);
    // Starting from -1, the check below also fails if v_getxy writes nothing.
    int x = -1, y = -1;
    v_getxy(&x, &y);
    EXPECT_EQ((Position{x, y}), (Position{5, 5}));
    EXPECT_EQ(screen().console_cursor(), (Position{20, 12}));
    // The next library write starts from the library's own cursor (5, 5), not from (20, 12) where
    // the sequences left the console's.
    v_puts("z");
    EXPECT_EQ(screen().cell(5, 5).ch, 'z');
}

TEST(ConsoleModel, WritingPastTheLastColumnWrapsAndTheLastRowScrolls) {
    platform::TestHost host;
    v_attr(1, 14);
    v_gotoxy(78, 0);
    v_puts("abc");
    EXPECT_EQ(screen().text(78, 0), "ab");
    EXPECT_EQ(screen().text(0, 1, 1), "c");
    EXPECT_EQ(screen().lib_cursor(), (Position{1, 1}));

    // This goes on with the screen from above, where row 1 holds "c". The newline in the last row
    // moves everything up by one, and the row that opens at the bottom is blanked in the current
    // attribute: background 1 in the high half, 14 in the low, so 0x1E.
    v_gotoxy(0, 0);
    v_puts("top");
    v_gotoxy(0, 24);
    v_puts("last\n");
    EXPECT_EQ(screen().text(0, 23, 4), "last");
    EXPECT_EQ(screen().text(0, 0, 3), "c  ");  // row 1 moved up, "top" scrolled away
    EXPECT_EQ(screen().cell(0, 24), (platform::Cell{' ', 0x1E}));
    EXPECT_EQ(screen().lib_cursor(), (Position{0, 24}));
}

// Each call has one coordinate outside columns 0 to 79 or rows 0 to 24. The whole call is dropped,
// not clamped: (80, 3) does not even change the row.
TEST(ConsoleModel, GotoxyOffTheScreenIsIgnored) {
    platform::TestHost host;
    v_gotoxy(7, 7);
    v_gotoxy(80, 3);
    v_gotoxy(3, 25);
    v_gotoxy(-1, 0);
    EXPECT_EQ(screen().lib_cursor(), (Position{7, 7}));
}

TEST(ConsoleModel, ColourStringsReadBackInPcColours) {
    platform::TestHost host;
    struct Case {
        const char* colour;
        std::uint8_t attr;
    } cases[] = {
        {f100, 0x40},  // black on red
        {f00, 0x08},   // dark grey on black, as f08
        {f08, 0x08},
        {f07, 0x07},
        {f12, 0x0C},   // bright red on black
        {f401, 0x11},  // blue on blue
        {f715, 0x7F},
    };
    for (const Case& c : cases) {
        // The output colour carries over from one case to the next, so each string must replace
        // all of the attribute: f07 after f08 has to drop the bright bit, f00 after f100 the red
        // background.
        v_gotoxy(0, 0);
        platform::printf("%sX", c.colour);
        EXPECT_EQ(screen().cell(0, 0).attr, c.attr) << "expected attribute " << int(c.attr);
    }
}

TEST(ConsoleModel, ClearScreenSequenceBlanksInTheOutputColour) {
    platform::TestHost host;
    v_puts("something");
    platform::printf("%s", f100);
    clrscr();
    EXPECT_EQ(screen().text(0, 0, 9), "         ");
    // A cell nothing was written to shows that the clear paints the whole screen in the colour set
    // by the printed sequence.
    EXPECT_EQ(screen().cell(40, 20).attr, 0x40);
    EXPECT_EQ(screen().console_cursor(), (Position{0, 0}));
}

// Starting at (1, 1) leaves every direction at least one step to go. A count cut to 32 bits would
// show: 4294967297 would become 1 and stop at row 2 instead of 24.
TEST(ConsoleModel, HugeCountsInSequencesStopAtTheScreensEdge) {
    struct Case {
        const char* sequence;
        Position expected;  // from (1, 1) on the 80 x 25 screen
    } cases[] = {
        {"\x1b[2147483647B", {1, 24}},
        {"\x1b[2147483647C", {79, 1}},
        {"\x1b[2147483647A", {1, 0}},
        {"\x1b[2147483647D", {0, 1}},
        {"\x1b[4294967297B", {1, 24}},  // past 32 bits: still far, not 1
        {"\x1b[99999999999999999999;99999999999999999999H", {79, 24}},
        {"\x1b[4294967298;4294967299H", {79, 24}},
    };
    for (const Case& c : cases) {
        platform::TestHost host;
        v_gotoxy(1, 1);
        platform::printf("%s", c.sequence);
        // The + 1 skips the escape byte, so a failure message does not send the sequence to the
        // terminal.
        EXPECT_EQ(screen().console_cursor(), c.expected) << c.sequence + 1;
    }
}

TEST(ConsoleModel, SequencesOutsideTheInterpretersSetLeaveNoGlyphs) {
    platform::TestHost host;
    v_gotoxy(0, 3);
    // Private modes and intermediate bytes: read to their final byte and ignored.
    platform::printf("a\x1b[?25lb\x1b[>1;2cc\x1b[1 qd\x1b[5Xe");
    // The letters must stand side by side: a leaked byte or a moved cursor would break up "abcde".
    EXPECT_EQ(screen().text(0, 3, 6), "abcde ");
    EXPECT_EQ(screen().out_attr(), 0x07);
    // The sequences the interpreter knows still work after them.
    platform::printf("\x1b[1;31;44mf");
    // Bright red is 4 + 8 = 12 in PC order and blue is 1, which gives 0x1C.
    EXPECT_EQ(screen().cell(5, 3), (platform::Cell{'f', 0x1C}));
}

TEST(ConsoleModel, ModeCommandTakesOnlyPlainSizes) {
    struct Case {
        const char* line;
        int result, cols, rows;
    } cases[] = {
        {"mode 82,44", 0, 82, 44},
        {"mode 80,25", 0, 80, 25},
        {"mode 82, 44", 0, 82, 44},
        {"mode 4294967378,44", -1, 80, 25},  // 82 after a 32-bit wrap: refused
        {"mode 82,4294967340", -1, 80, 25},
        {"mode 0,25", -1, 80, 25},
        {"mode -82,44", -1, 80, 25},
        {"mode 82,44x", -1, 80, 25},
        {"mode 82", -1, 80, 25},
        {"dir", -1, 80, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new host brings the screen back to 80 x 25; without it a refused line after "mode
        // 82,44" would still read 82 x 44.
        platform::TestHost host;
        EXPECT_EQ(platform::system(c.line), c.result);
        EXPECT_EQ(screen().cols(), c.cols);
        EXPECT_EQ(screen().rows(), c.rows);
        // A refused line must not reach the host either.
        EXPECT_EQ(host.modes.size(), c.result == 0 ? 1u : 0u);
    }
}

TEST(ConsoleModel, ClearKeepsTheLibraryCursorAndBringsTheConsoleCursorToIt) {
    platform::TestHost host;
    v_puts("something");
    v_attr(1, 14);
    v_gotoxy(6, 7);
    gotoxy(30, 20);
    v_clear();
    // ASSERT stops at the first wrong cell, where EXPECT could report up to 2000.
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 80; ++x) ASSERT_EQ(screen().cell(x, y), (platform::Cell{' ', 0x1E})) << x << "," << y;
    EXPECT_EQ(screen().lib_cursor(), (Position{6, 7}));
    EXPECT_EQ(screen().console_cursor(), (Position{6, 7}));
}

TEST(ConsoleModel, InitTakesTheConsolesCursor) {
    platform::TestHost host;
    v_gotoxy(2, 2);
    gotoxy(40, 12);
    // Here the position passes from the console to the library, the opposite of v_clear, which
    // moves the console cursor to the library's.
    v_init();
    EXPECT_EQ(screen().lib_cursor(), (Position{40, 12}));
    v_putc('k');
    EXPECT_EQ(screen().cell(40, 12).ch, 'k');
    EXPECT_EQ(screen().lib_cursor(), (Position{41, 12}));
}

TEST(ConsoleModel, FormattedAndSingleCharacterWritesAdvanceLikePuts) {
    platform::TestHost host;
    v_attr(0, 15);
    v_gotoxy(75, 2);
    // "-12|ab|  7" has 10 characters. Five fit in columns 75 to 79 and the other five wrap to row
    // 3, which leaves the cursor at (5, 3).
    EXPECT_EQ(v_printf("%d|%s|%3u", -12, "ab", 7u), 10);
    EXPECT_EQ(screen().text(75, 2), "-12|a");
    // A length past the row's end stops there and does not run on into row 3.
    EXPECT_EQ(screen().text(75, 2, INT_MAX), "-12|a");
    EXPECT_EQ(screen().text(0, 3, 6), "b|  7 ");
    EXPECT_EQ(screen().lib_cursor(), (Position{5, 3}));
    v_printf("x\ny");
    EXPECT_EQ(screen().cell(5, 3).ch, 'x');
    EXPECT_EQ(screen().cell(0, 4), (platform::Cell{'y', 0x0F}));
    v_putc('\x01');  // a control code is a glyph
    EXPECT_EQ(screen().cell(1, 4), (platform::Cell{0x01, 0x0F}));
    EXPECT_EQ(screen().console_cursor(), (Position{2, 4}));
}

TEST(ConsoleModel, CursorShapeAndVisibility) {
    platform::TestHost host;
    v_hidecursor();
    EXPECT_FALSE(screen().cursor_visible());
    // Setting the shape also shows a hidden cursor again.
    v_ctype(0, 14);
    EXPECT_TRUE(screen().cursor_visible());
    EXPECT_EQ(screen().cursor_start(), 0);
    EXPECT_EQ(screen().cursor_end(), 14);
}

TEST(ConsoleModel, ClockPausesAndReversal) {
    platform::TestHost host;
    host.clock_ms = 1'700'000'123'456;
    timeb_ms t{};
    _ftime(&t);
    EXPECT_EQ(t.millitm, 456);
    EXPECT_EQ(t.time, 1'700'000'123);
    // _sleep counts in seconds and _sleep2 in milliseconds. The pauses move the fake clock by 2015
    // ms, so 456 becomes 2471, which reads as 471 in a later second.
    _sleep(2);
    _sleep2(15);
    EXPECT_EQ(host.events, (std::vector<std::string>{"pause 2000", "pause 15"}));
    _ftime(&t);
    EXPECT_EQ(t.millitm, 471);

    // The reversal works in place and returns its argument, so it needs a writable array, not a
    // string literal.
    char text[] = "abc d";
    EXPECT_EQ(_strrev(text), text);
    EXPECT_STREQ(text, "d cba");
    char empty[] = "";
    EXPECT_STREQ(_strrev(empty), "");
}
