// The console model: the screen library's two-cursor rules, wrap and scroll,
// and the ANSI interpreter on the colour strings.
#include <gtest/gtest.h>

#include "console/terminal.h"
#include "platform/platform.h"
#include "platform/test_host.h"

using platform::Position;
using platform::screen;

// Pins down how the screen model keeps two cursors: the library's, which v_puts writes at, and the
// console's, where standard output goes on. v_gotoxy places both, but ANSI moves and printed text
// change only the console's, so the next v_puts goes back to the library's place. Further tests
// cover wrapping, scrolling, positions off the screen and the turning of colour sequences into
// attribute bytes.
TEST(ConsoleModel, PutnMovesNoCursor) {
    platform::TestHost host;
    v_gotoxy(3, 4);
    v_putn('x', 5);
    EXPECT_EQ(screen().lib_cursor(), (Position{3, 4}));
    EXPECT_EQ(screen().console_cursor(), (Position{3, 4}));
    // Six cells are read so that the blank at the end proves exactly five were written.
    EXPECT_EQ(screen().text(3, 4, 6), "xxxxx ");
}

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
    // -1 is no screen position, so a value that v_getxy failed to set would show.
    int x = -1, y = -1;
    v_getxy(&x, &y);
    EXPECT_EQ((Position{x, y}), (Position{5, 5}));
    EXPECT_EQ(screen().console_cursor(), (Position{20, 12}));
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

    v_gotoxy(0, 0);
    v_puts("top");
    v_gotoxy(0, 24);
    // The newline on row 24, the last of 25, scrolls everything up one row. The new bottom row
    // takes the attribute from v_attr: 1 * 16 + 14 = 0x1E.
    v_puts("last\n");
    EXPECT_EQ(screen().text(0, 23, 4), "last");
    EXPECT_EQ(screen().text(0, 0, 3), "c  ");  // row 1 moved up, "top" scrolled away
    EXPECT_EQ(screen().cell(0, 24), (platform::Cell{' ', 0x1E}));
    EXPECT_EQ(screen().lib_cursor(), (Position{0, 24}));
}

TEST(ConsoleModel, GotoxyOffTheScreenIsIgnored) {
    platform::TestHost host;
    v_gotoxy(7, 7);
    // Each of these calls lies one step outside the 80 x 25 screen and is dropped whole, not
    // clamped to the edge.
    v_gotoxy(80, 3);
    v_gotoxy(3, 25);
    v_gotoxy(-1, 0);
    EXPECT_EQ(screen().lib_cursor(), (Position{7, 7}));
}

TEST(ConsoleModel, ColourStringsReadBackInPcColours) {
    platform::TestHost host;
    struct Case {
        const char* colour;
        // ANSI and the PC number colours differently: red is 1 in ANSI but 4 here, blue 4 but 1.
        // So f12, sent as 1;31;40, becomes 4 plus 8 for bold, 0x0C.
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
    // Nothing was written at this cell, so its 0x40 shows that the clear colours the whole screen.
    EXPECT_EQ(screen().cell(40, 20).attr, 0x40);
    EXPECT_EQ(screen().console_cursor(), (Position{0, 0}));
}
