// The single-key answer: its key table, the colours of its cell, the cursor
// and the attribute it leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridwright/console/single_key.h"
#include "gridwright/console/terminal.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/test_host.h"
#include "key_script.h"

using platform::Cell;
using platform::Position;
using platform::screen;
namespace scan = platform::scan;

using namespace key_script;

// Feeds scripted keys to mCUsChar and reads the returned code, the cell, the cursors and the
// attribute back from the screen model. v_gotoxy comes first in each run, because the answer's
// cell is where the library's cursor stands. A script ending in Enter gives a finished answer; one
// without it runs dry, and the exception leaves the screen as it was while the answer was still
// open.
TEST(SingleKey, KeyTable) {
    // kExt makes the next value a scan code, so the two count as one key: after kExt, 45 is Alt+X
    // and not the character '-'. A result of 0 means that nothing was typed or that the last
    // letter was cleared.
    struct Case {
        const char* name;
        std::vector<int> keys;
        unsigned char result;
    } cases[] = {
        {"Enter at once", {kEnter}, 0},
        {"last letter counts", {'a', 'b', kEnter}, 'b'},
        {"Backspace clears", {'a', kBackspace, kEnter}, 0},
        {"Esc clears", {'a', kEsc, kEnter}, 0},
        {"Del clears", {'a', kExt, scan::del, kEnter}, 0},
        {"Shift+Tab clears", {'a', kExt, scan::shift_tab, kEnter}, 0},
        {"Alt+X clears", {'a', kExt, 45, kEnter}, 0},
        {"shifted F1 clears", {'a', kExt, 84, kEnter}, 0},
        {"ignored keys", {'a', kExt, scan::left, kExt, scan::f1, kExt, scan::home, kTab, kEnter}, 'a'},
        {"every ignored scan code",
         {'q', kExt, 59, kExt, 60, kExt, 61, kExt, 62, kExt, 63, kExt, 64, kExt, 65, kExt, 66, kExt, 67,
          kExt, 68, kExt, 71, kExt, 72, kExt, 73, kExt, 75, kExt, 77, kExt, 79, kExt, 80, kExt, 81,
          kExt, 82, kExt, 133, kExt, 134, kEnter},
         'q'},
        {"case is kept", {'C', kEnter}, 'C'},
        {"code page 437 letter", {132, kEnter}, 132},
        {"code 255", {255, kEnter}, 255},
        {"Ctrl+C is a character", {3, kEnter}, 3},
        {"typing after a clear", {'a', kEsc, 'z', kEnter}, 'z'},
        {"scan code 13 is not Enter", {'a', kExt, 13, 'x', kEnter}, 'x'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TestHost host;
        queue(host, c.keys);
        v_gotoxy(20, 5);
        EXPECT_EQ(mCUsChar(4, 15, 15, 4), c.result);
        // An empty queue shows that both halves of each kExt pair were taken.
        EXPECT_EQ(host.keys_left(), 0u);
        // The last two arguments colour the finished cell: background 15 and foreground 4 make 15
        // * 16 + 4 = 0xF4. A cleared answer leaves character 0 here, not a blank.
        EXPECT_EQ(screen().cell(20, 5), (Cell{c.result, 0xF4}));
        EXPECT_EQ(screen().lib_cursor(), (Position{21, 5}));
        EXPECT_EQ(screen().lib_attr(), 0x07);
        EXPECT_TRUE(host.tones.empty());
    }
}

TEST(SingleKey, OpenAnswerShowsInTheTypingColoursWithTheCursorOnTheCell) {
    // Backspace and Del leave character 0 in the open cell, Esc a blank, so the table keeps the
    // two apart.
    struct Case {
        const char* name;
        std::vector<int> keys;
        Cell cell;
    } cases[] = {
        {"nothing typed", {}, {' ', 0x1E}},
        {"a letter", {'k'}, {'k', 0x1E}},
        {"cleared by Backspace", {'k', kBackspace}, {0, 0x1E}},
        {"cleared by Del", {'k', kExt, scan::del}, {0, 0x1E}},
        {"ignored key keeps it", {'k', kExt, scan::up}, {'k', 0x1E}},
        {"Esc paints a blank", {'k', kEsc}, {' ', 0x1E}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TestHost host;
        queue(host, c.keys);
        v_gotoxy(7, 9);
        // With no Enter in the script, mCUsChar asks for one key too many and throws. The first
        // two arguments colour the open cell: 1 * 16 + 14 = 0x1E.
        EXPECT_THROW(mCUsChar(1, 14, 7, 0), platform::KeysExhausted);
        EXPECT_EQ(screen().cell(7, 9), c.cell);
        EXPECT_EQ(screen().cell(8, 9), (Cell{' ', 0x07})) << "nothing beside the cell";
        EXPECT_EQ(screen().lib_cursor(), (Position{7, 9}));
        EXPECT_EQ(screen().console_cursor(), (Position{7, 9}));
    }
}

TEST(SingleKey, LeavesLightGreyOnBlackAndTheCursorShapeAlone) {
    platform::TestHost host;
    // Sets 0x2E beforehand, so the 0x07 read later must come from mCUsChar itself.
    v_attr(2, 14);
    v_ctype(0, 14);
    host.type("x\r");
    v_gotoxy(0, 0);
    EXPECT_EQ(mCUsChar(4, 15, 15, 4), 'x');
    EXPECT_EQ(screen().lib_attr(), 0x07);
    EXPECT_TRUE(screen().cursor_visible());
    EXPECT_EQ(screen().cursor_start(), 0);
    EXPECT_EQ(screen().cursor_end(), 14);
    // Text written afterwards without a colour of its own is light grey on black.
    v_puts("ok");
    // Column 1, because the answer in column 0 moved the library's cursor one on.
    EXPECT_EQ(screen().cell(1, 0), (Cell{'o', 0x07}));
}

TEST(SingleKey, AnswerInTheLastColumnWrapsTheCursorToTheNextRow) {
    platform::TestHost host;
    host.type("y\r");
    v_gotoxy(79, 3);
    EXPECT_EQ(mCUsChar(4, 15, 15, 4), 'y');
    EXPECT_EQ(screen().cell(79, 3), (Cell{'y', 0xF4}));
    // Column 79 is the last of 80, so the step to the right ends in column 0 of row 4.
    EXPECT_EQ(screen().lib_cursor(), (Position{0, 4}));
}
