// The line editors: the key table (the same for all three), the cursor while
// editing, the bar and its colours, the closing display of each editor, the
// masked display of the hidden editor, and fields that do not fit their row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridwright/console/line_editor.h"
#include "gridwright/console/terminal.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/test_host.h"
#include "key_script.h"

using platform::Cell;
using platform::Position;
using platform::screen;
namespace scan = platform::scan;
using namespace key_script;

namespace {

using Editor = void (*)(char*, unsigned char, unsigned char, unsigned char, unsigned char, unsigned char);

struct NamedEditor {
    const char* name;
    Editor edit;
};

const NamedEditor kEditors[] = {{"EditStr", EditStr}, {"EdkurzStr", EdkurzStr}, {"EditPwd", EditPwd}};

constexpr int kX = 10, kY = 3;
constexpr std::uint8_t kEditing = 0x1E;  // v_attr(1, 14)
constexpr std::uint8_t kClosing = 0x4F;  // v_attr(4, 15)
constexpr std::uint8_t kCallerAttr = 0x25;

// Runs an editor at (x, y) with the test colours; the caller's attribute is
// kCallerAttr. Throws KeysExhausted if the script ends before an accepted Enter.
void run(Editor edit, char* out, int len, int x = kX, int y = kY) {
    v_attrib(kCallerAttr);
    v_gotoxy(x, y);
    edit(out, static_cast<unsigned char>(len), 1, 14, 4, 15);
}

}  // namespace

TEST(LineEditor, KeyTable) {
    struct Case {
        const char* name;
        int len;
        std::vector<int> keys;
        std::string result;
        int refusals;
    } cases[] = {
        {"three letters in ten", 10, {'a', 'b', 'c', kEnter}, "abc       ", 0},
        {"typing past the last cell is ignored", 3, {'a', 'b', 'c', 'd', 'e', kEnter}, "abc", 0},
        {"Backspace on the margin cell", 3, {'a', 'b', 'c', kBackspace, 'x', kEnter}, "abx", 0},
        {"Backspace twice from the margin cell", 3, {'a', 'b', 'c', kBackspace, kBackspace, 'x', kEnter}, "ax ", 0},
        {"Left from the margin cell", 3, {'a', 'b', 'c', kExt, scan::left, 'x', kEnter}, "abx", 0},
        {"End from the margin cell does nothing", 3, {'a', 'b', 'c', kExt, scan::end, 'x', kEnter}, "abc", 0},
        {"Right stops on the last cell", 3,
         {kExt, scan::right, kExt, scan::right, kExt, scan::right, kExt, scan::right, 'x', kEnter}, "  x", 0},
        {"End goes to the last cell", 4, {kExt, scan::end, 'x', kEnter}, "   x", 0},
        {"Home", 4, {'a', 'b', kExt, scan::home, 'x', kEnter}, "xb  ", 0},
        {"Left at the start does nothing", 3, {kExt, scan::left, 'x', kEnter}, "x  ", 0},
        {"Del closes the gap", 4, {'a', 'b', 'c', kExt, scan::home, kExt, scan::del, kEnter}, "bc  ", 0},
        {"Del on the last cell", 3, {'a', 'b', 'c', kExt, scan::left, kExt, scan::del, kEnter}, "ab ", 0},
        {"Del on the margin cell changes nothing", 3, {'a', 'b', 'c', kExt, scan::del, kEnter}, "abc", 0},
        {"Backspace at the start does nothing", 3, {kBackspace, 'a', kEnter}, "a  ", 0},
        {"Backspace inside", 5,
         {'a', 'b', 'c', 'd', kExt, scan::left, kExt, scan::left, kBackspace, 'x', kEnter}, "axd  ", 0},
        {"Esc drops the text", 4, {'a', 'b', 'c', kEsc, 'd', kEnter}, "d   ", 0},
        {"keys that do nothing", 4,
         {'a', kTab, kExt, scan::up, kExt, scan::down, kExt, scan::insert, kExt, scan::f1, kExt, scan::page_up,
          kExt, scan::shift_tab, 'b', kEnter},
         "ab  ", 0},
        {"scan code 13 is not Enter", 3, {'a', kExt, 13, 'b', kEnter}, "ab ", 0},
        {"code page 437 letters", 4, {132, 148, 129, 225, kEnter}, "\x84\x94\x81\xE1", 0},
        {"control codes are characters", 3, {3, 10, 1, kEnter}, "\x03\n\x01", 0},
        {"one-cell field", 1, {kExt, scan::right, kExt, scan::end, 'q', 'r', kEnter}, "q", 0},
        {"blanks stay where they were typed", 5, {' ', 'a', ' ', 'b', kEnter}, " a b ", 0},
        {"empty entries are refused", 3, {kEnter, ' ', ' ', kEnter, 'z', kEnter}, "z  ", 2},
        {"text deleted to blanks is refused", 2, {'a', kBackspace, kEnter, 'k', kEnter}, "k ", 1},
        {"refusal starts an empty field", 3, {' ', 'a', kExt, scan::home, kExt, scan::del, kExt, scan::del, kEnter,
                                             'y', kEnter}, "y  ", 1},
    };
    for (const NamedEditor& e : kEditors) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << e.name << ": " << c.name);
            platform::TestHost host;
            queue(host, c.keys);
            char out[300];
            run(e.edit, out, c.len);
            EXPECT_EQ(std::string(out), c.result);
            EXPECT_EQ(host.keys_left(), 0u);
            std::vector<platform::Tone> tones;
            for (int i = 0; i < c.refusals; ++i) {
                tones.push_back({442, 200});
                tones.push_back({625, 300});
            }
            EXPECT_EQ(host.tones, tones);
            EXPECT_EQ(screen().lib_attr(), kCallerAttr);
        }
    }
}

TEST(LineEditor, CursorWhileEditing) {
    struct Case {
        const char* name;
        int len;
        std::vector<int> keys;
        int column;  // relative to the first text cell
    } cases[] = {
        {"start", 5, {}, 0},
        {"after typing", 5, {'a', 'b'}, 2},
        {"typed into the last cell: on the margin cell", 3, {'a', 'b', 'c'}, 3},
        {"ignored character on the margin cell", 3, {'a', 'b', 'c', 'd'}, 3},
        {"Left from the margin cell", 3, {'a', 'b', 'c', kExt, scan::left}, 2},
        {"End from the margin cell", 3, {'a', 'b', 'c', kExt, scan::end}, 3},
        {"Right from the margin cell", 3, {'a', 'b', 'c', kExt, scan::right}, 3},
        {"Right stops on the last cell", 3, {kExt, scan::right, kExt, scan::right, kExt, scan::right}, 2},
        {"End", 4, {kExt, scan::end}, 3},
        {"one-cell field: Right and End stay", 1, {kExt, scan::right, kExt, scan::end}, 0},
        {"one-cell field: typed", 1, {'q'}, 1},
        {"Home", 5, {'a', 'b', kExt, scan::home}, 0},
        {"Del stays", 5, {'a', 'b', 'c', kExt, scan::left, kExt, scan::left, kExt, scan::del}, 1},
        {"Del on the margin cell stays", 3, {'a', 'b', 'c', kExt, scan::del}, 3},
        {"Backspace from the margin cell", 3, {'a', 'b', 'c', kBackspace}, 2},
        {"Esc", 5, {'a', 'b', kEsc}, 0},
        {"refused empty entry", 5, {' ', ' ', kEnter}, 0},
    };
    for (const NamedEditor& e : kEditors) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << e.name << ": " << c.name);
            platform::TestHost host;
            queue(host, c.keys);
            char out[300];
            EXPECT_THROW(run(e.edit, out, c.len), platform::KeysExhausted);
            EXPECT_EQ(screen().lib_cursor(), (Position{kX + c.column, kY}));
            EXPECT_EQ(screen().console_cursor(), (Position{kX + c.column, kY}));
        }
    }
}

TEST(LineEditor, BarAndTextWhileEditing) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        std::string plain, masked;  // the five text cells
    } cases[] = {
        {"empty bar", {}, "     ", "     "},
        {"typed text with blanks", {'a', 'b', ' ', 'c'}, "ab c ", "** * "},
        {"deleted text", {'a', 'b', 'c', kExt, scan::home, kExt, scan::del}, "bc   ", "**   "},
        {"Esc repaints the bar", {'a', 'b', 'c', kEsc}, "     ", "     "},
        {"line feed shows as its glyph", {'a', 10, 'b'}, "a\nb  ", "***  "},
    };
    for (const NamedEditor& e : kEditors) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << e.name << ": " << c.name);
            platform::TestHost host;
            v_gotoxy(kX - 2, kY);
            v_puts("L.......R");  // the bar covers the dots
            queue(host, c.keys);
            char out[16] = "untouched";
            EXPECT_THROW(run(e.edit, out, 5), platform::KeysExhausted);
            const std::string& shown = e.edit == EditPwd ? c.masked : c.plain;
            EXPECT_EQ(screen().text(kX - 1, kY, 7), " " + shown + " ");
            for (int x = kX - 1; x <= kX + 5; ++x) EXPECT_EQ(screen().cell(x, kY).attr, kEditing) << x;
            EXPECT_EQ(screen().cell(kX - 2, kY), (Cell{'L', 0x07}));
            EXPECT_EQ(screen().cell(kX + 6, kY), (Cell{'R', 0x07}));
            EXPECT_EQ(screen().text(0, kY + 1), std::string(80, ' '));
            EXPECT_STREQ(out, "untouched");
        }
    }
}

TEST(LineEditor, ClosingDisplay) {
    struct Case {
        Editor edit;
        std::string text;          // the five text cells
        std::uint8_t left_margin, text_cells, right_margin;
        int cursor;                // relative to the first text cell
    } cases[] = {
        {EditStr, "ab c ", kClosing, kClosing, kClosing, 5},
        {EdkurzStr, "ab c ", kClosing, kClosing, kEditing, 5},
        {EditPwd, "** * ", kEditing, kEditing, kEditing, 0},
    };
    for (const Case& c : cases) {
        platform::TestHost host;
        v_gotoxy(kX - 2, kY);
        v_puts("L.......R");
        host.type("ab c");
        host.extended(scan::home);  // the cursor's place before Enter does not matter
        host.type("\r");
        char out[16];
        run(c.edit, out, 5);
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(out, "ab c ");
        EXPECT_EQ(screen().text(kX - 1, kY, 7), " " + c.text + " ");
        EXPECT_EQ(screen().cell(kX - 1, kY).attr, c.left_margin);
        for (int x = kX; x < kX + 5; ++x) EXPECT_EQ(screen().cell(x, kY).attr, c.text_cells) << x;
        EXPECT_EQ(screen().cell(kX + 5, kY).attr, c.right_margin);
        EXPECT_EQ(screen().cell(kX - 2, kY), (Cell{'L', 0x07}));
        EXPECT_EQ(screen().cell(kX + 6, kY), (Cell{'R', 0x07}));
        EXPECT_EQ(screen().lib_cursor(), (Position{kX + c.cursor, kY}));
        EXPECT_EQ(screen().lib_attr(), kCallerAttr);
    }
}

TEST(LineEditor, ZeroLengthFieldReadsNoKeyAndGivesTheEmptyText) {
    for (const NamedEditor& e : kEditors) {
        SCOPED_TRACE(e.name);
        platform::TestHost host;
        host.type("a\r");
        char out[16] = "untouched";
        run(e.edit, out, 0);
        EXPECT_STREQ(out, "");
        EXPECT_EQ(host.keys_left(), 2u);
        EXPECT_EQ(screen().text(0, kY), std::string(80, ' '));
        EXPECT_EQ(screen().cell(kX - 1, kY).attr, 0x07);
        EXPECT_EQ(screen().lib_attr(), kCallerAttr);
    }
}

TEST(LineEditor, FieldInColumnZeroKeepsToItsRow) {
    for (const NamedEditor& e : kEditors) {
        SCOPED_TRACE(e.name);
        platform::TestHost host;
        host.type("abc\r");
        char out[16];
        run(e.edit, out, 3, 0, kY);
        EXPECT_STREQ(out, "abc");
        // The left margin cell would lie off the screen: the bar starts in column 0.
        for (int x = 0; x <= 3; ++x) EXPECT_NE(screen().cell(x, kY).attr, 0x07) << x;
        EXPECT_EQ(screen().cell(4, kY), (Cell{' ', 0x07}));
        EXPECT_EQ(screen().cell(79, kY - 1), (Cell{' ', 0x07}));
    }
}

TEST(LineEditor, FieldPastTheRowsEndIsClippedAndNeverScrolls) {
    for (const NamedEditor& e : kEditors) {
        for (int y : {10, 24}) {  // a middle row and the last one
            SCOPED_TRACE(testing::Message() << e.name << " on row " << y);
            platform::TestHost host;
            v_gotoxy(0, 0);
            v_puts("top row");
            host.type("abcdefg");
            char out[16];
            EXPECT_THROW(run(e.edit, out, 6, 77, y), platform::KeysExhausted);
            const std::string shown = e.edit == EditPwd ? "***" : "abc";
            EXPECT_EQ(screen().text(76, y), " " + shown);
            EXPECT_EQ(screen().lib_cursor(), (Position{79, y})) << "the cursor stays on the row";
            EXPECT_EQ(screen().text(0, 0, 7), "top row") << "nothing scrolled";
            EXPECT_EQ(screen().text(0, y - 1), std::string(80, ' '));
            if (y + 1 < 25) {
                EXPECT_EQ(screen().cell(0, y + 1), (Cell{' ', 0x07})) << "nothing in the next row";
            }
            host.extended(scan::home).extended(scan::end);
            EXPECT_THROW(run(e.edit, out, 6, 77, y), platform::KeysExhausted);
            EXPECT_EQ(screen().lib_cursor(), (Position{79, y})) << "End beyond the row: its last column";

            // The entry is still the whole field.
            host.type("abcdef\r");
            run(e.edit, out, 6, 77, y);
            EXPECT_STREQ(out, "abcdef");
            EXPECT_EQ(screen().text(0, 0, 7), "top row");
            if (y + 1 < 25) {
                EXPECT_EQ(screen().text(0, y + 1), std::string(80, ' '));
            }
        }
    }
}

TEST(LineEditor, ZeigenMasksAtTheCursorInTheCurrentAttribute) {
    platform::TestHost host;
    v_attr(2, 15);
    v_gotoxy(5, 5);
    zeigen("a b  c\x84");
    EXPECT_EQ(screen().text(5, 5, 8), "* *  ** ");
    EXPECT_EQ(screen().cell(5, 5), (Cell{'*', 0x2F}));
    EXPECT_EQ(screen().cell(6, 5), (Cell{' ', 0x2F}));
    EXPECT_EQ(screen().lib_cursor(), (Position{12, 5}));

    // A text longer than one row goes on like any output of the library.
    const std::string long_text(300, 'x');
    v_gotoxy(0, 10);
    zeigen(long_text.c_str());
    EXPECT_EQ(screen().text(0, 13, 61), std::string(60, '*') + " ");
    EXPECT_EQ(screen().lib_cursor(), (Position{60, 13}));
}
