// ANSI primitives, colour strings, the attribute setter, tones and the
// screen-size query, read back from the model and the test host.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "gridwright/console/terminal.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/test_host.h"

using platform::screen;


// Checks the terminal functions from two sides: what the screen model holds afterwards, and which
// bytes, tones and pauses the test host recorded. The ANSI functions such as gotoxy and csr_up
// write escape sequences and move the console's cursor, while the library keeps a cursor of its
// own, so the tests read the two apart. The table rows hold lambdas without captures, which
// convert to plain function pointers and let one row make several calls.
TEST(Terminal, CursorPrimitivesMoveTheConsoleCursorOnly) {
    platform::TestHost host;
    screen().resize(82, 44);
    // No row expects (1, 1), so a primitive that moved the library's cursor along would show.
    v_gotoxy(1, 1);
    struct Case {
        void (*move)();
        platform::Position expected;
    } cases[] = {
        {[] { gotoxy(0, 0); }, {0, 0}},
        {[] { gotoxy(81, 43); }, {81, 43}},
        {[] { gotoxy(255, 255); }, {81, 43}},  // beyond the console: clamped by it
        {[] { gotoxy(10, 10); csr_up(3); }, {10, 7}},
        {[] { gotoxy(10, 10); csr_down(3); }, {10, 13}},
        {[] { gotoxy(10, 10); csr_right(12); }, {22, 10}},
        {[] { gotoxy(10, 10); csr_left(12); }, {0, 10}},
        {[] { gotoxy(10, 10); csr_up(0); }, {10, 9}},  // a count of 0 moves as 1
        {[] { gotoxy(4, 5); saveXY(); gotoxy(30, 30); restoreXY(); }, {4, 5}},
    };
    for (const Case& c : cases) {
        // The rows share one host, but each begins with its own gotoxy and so does not depend on
        // the row before.
        c.move();
        EXPECT_EQ(screen().console_cursor(), c.expected) << c.expected.x << "," << c.expected.y;
        EXPECT_EQ(screen().lib_cursor(), (platform::Position{1, 1}));
    }
}

TEST(Terminal, PrimitivesWriteOneSequenceEach) {
    // Positions go out counted from 1 and row first: gotoxy(81, 43) sends 44;82. Nothing is
    // clamped on the way out, and 255 must become 256 without wrapping to 0 in eight bits.
    struct Case {
        void (*write)();
        const char* bytes;
    } cases[] = {
        {[] { clrscr(); }, "\x1b[2J"},
        {[] { gotoxy(0, 0); }, "\x1b[1;1H"},
        {[] { gotoxy(81, 43); }, "\x1b[44;82H"},
        {[] { gotoxy(255, 255); }, "\x1b[256;256H"},
        {[] { csr_up(0); }, "\x1b[0A"},
        {[] { csr_down(7); }, "\x1b[7B"},
        {[] { csr_right(255); }, "\x1b[255C"},
        {[] { csr_left(12); }, "\x1b[12D"},
        {[] { saveXY(); }, "\x1b[s"},
        {[] { restoreXY(); }, "\x1b[u"},
    };
    for (const Case& c : cases) {
        platform::TestHost host;
        c.write();
        EXPECT_EQ(host.output, c.bytes);
    }
}

TEST(Terminal, ColourStringsFollowTheirRule) {
    EXPECT_STREQ(f00, "\x1b[1;30;40m");
    EXPECT_STREQ(f07, "\x1b[0;37;40m");
    EXPECT_STREQ(f12, "\x1b[1;31;40m");
    EXPECT_STREQ(f15, "\x1b[1;37;40m");
    EXPECT_STREQ(f100, "\x1b[0;30;41m");
    EXPECT_STREQ(f401, "\x1b[0;34;44m");
    EXPECT_STREQ(f715, "\x1b[1;37;47m");
    std::set<std::string> seen;
    for (const auto& row : gridwright::detail::kColourStrings.text)
        for (const auto& s : row) {
            EXPECT_EQ(std::strlen(s), 10u);
            EXPECT_EQ(s[10], '\0');
            // Index 11 is read too, so each string needs at least 12 bytes: ten characters and two
            // zeros.
            EXPECT_EQ(s[11], '\0');
            seen.insert(s);
        }
    // 8 backgrounds by 16 foregrounds make 128 strings, and the one shared pair leaves 127.
    EXPECT_EQ(seen.size(), 127u) << "only f00 and f08 may hold the same sequence";
    EXPECT_STREQ(f00, f08);
    // Compares addresses, not text: f715 must name the table's own storage, not a copy.
    EXPECT_EQ(static_cast<const void*>(&f715[0]), static_cast<const void*>(&gridwright::detail::kColourStrings.text[7][15][0]));
}

TEST(Terminal, VAttrFormsTheAttributeUnmasked) {
    platform::TestHost host;
    struct Case {
        unsigned char bg, fg;
        // The attribute is bg * 16 + fg. A foreground of 16 spills into the background half and
        // gives 0x10.
        int attr;
    } cases[] = {{0, 15, 0x0F}, {4, 15, 0x4F}, {15, 4, 0xF4}, {0, 11, 0x0B}, {0, 16, 0x10}};
    for (const Case& c : cases) {
        v_attr(c.bg, c.fg);
        EXPECT_EQ(v_getattr(), c.attr);
    }
}

TEST(Terminal, TonesSoundInOrderWithTheShortPause) {
    platform::TestHost host;
    ton();
    ton1(1200, 500);
    ton2(440, 100, 880, 100);
    // The pause stands only between the two tones of ton2, not between separate calls.
    const std::vector<std::string> expected = {"tone 443 200", "tone 1200 500", "tone 440 100", "pause 2", "tone 880 100"};
    EXPECT_EQ(host.events, expected);
}

TEST(Terminal, ScreenSizeQueryClearsAndReportsTheSize) {
    platform::TestHost host;
    platform::system("mode 82,44");
    v_puts("text");
    int* size = OS2winSZ();
    EXPECT_EQ(size[0], 82);
    EXPECT_EQ(size[1], 44);
    EXPECT_EQ(screen().text(0, 0, 4), "    ");
    // Asked for while the first block is still held, so that the same address cannot be handed out
    // again.
    int* second = OS2winSZ();
    EXPECT_NE(size, second) << "every call hands out a block of its own";
    // The caller owns each block and must release it as an array.
    delete[] size;
    delete[] second;
}

TEST(Terminal, TimeZoneSetting) { EXPECT_STREQ(tzstr, "TZ=PST8PDT"); }
