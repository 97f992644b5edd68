// The field editor: its key table, the error sequence on an empty field, the
// cells beside the field after long messages, and the attribute it leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gridwright/console/field_editor.h"
#include "gridwright/console/terminal.h"
#include "entry_test_support.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/test_host.h"

using platform::screen;
using platform::TestHost;
namespace scan = platform::scan;
using entry_test::attrs;
using entry_test::same;
using entry_test::WatchingHost;

namespace {

constexpr int kX = 10;
constexpr int kY = 5;
constexpr std::uint8_t kInput = 0x4F;  // white on red
constexpr std::uint8_t kError = 0xF4;  // red on white
constexpr std::uint8_t kCaller = 0x1E;

// Edits a five-cell field at (kX, kY) white on red, errors red on white.
std::string edit5(const char* msg1 = "EMPTY", const char* msg2 = "Esc") {
    char out[6];
    std::memset(out, '#', sizeof out);
    ZwEditStr(out, 5, kX, kY, 4, 15, 15, 4, msg1, msg2);
    EXPECT_EQ(out[5], '\0');
    return std::string(out, 5);
}

struct KeyCase {
    const char* name;
    void (*keys)(TestHost&);
    const char* text;  // the result, five cells
    int index;         // final cursor index
};

const KeyCase kKeyCases[] = {
    {"digits", [](TestHost& h) { h.type("123\r"); }, "123  ", 3},
    {"sixth character ignored", [](TestHost& h) { h.type("abcdef\r"); }, "abcde", 5},
    {"right stops on the last cell",
     [](TestHost& h) {
         for (int i = 0; i < 5; ++i) h.extended(scan::right);
         h.type("9\r");
     },
     "    9", 5},
    {"end on a fresh field", [](TestHost& h) { h.extended(scan::end).type("7\r"); }, "    7", 5},
    {"backspace", [](TestHost& h) { h.type("123\b\r"); }, "12   ", 2},
    {"backspace, home, del", [](TestHost& h) { h.type("123\b").extended(scan::home).extended(scan::del).type("\r"); },
     "2    ", 0},
    {"backspace and left at index 0", [](TestHost& h) { h.type("\b").extended(scan::left).type("x\r"); }, "x    ", 1},
    {"backspace inside pulls the rest left",
     [](TestHost& h) { h.type("abcd").extended(scan::left).extended(scan::left).type("\b\r"); }, "acd  ", 1},
    {"del inside", [](TestHost& h) { h.type("abcd").extended(scan::home).extended(scan::right).extended(scan::del).type("\r"); },
     "acd  ", 1},
    {"esc throws the text away", [](TestHost& h) { h.type("abc\x1bz\r"); }, "z    ", 1},
    {"overwrite, never insert", [](TestHost& h) { h.type("abc").extended(scan::left).extended(scan::left).type("X\r"); },
     "aXc  ", 2},
    {"keys that change nothing",
     [](TestHost& h) {
         h.type("a\t");
         for (int s : {scan::up, scan::down, scan::page_up, scan::page_down, scan::insert, scan::f1, scan::f12,
                       scan::shift_tab})
             h.extended(s);
         h.type("b\r");
     },
     "ab   ", 2},
    {"behind the field: right, end and typing ignored",
     [](TestHost& h) { h.type("abcde").extended(scan::right).extended(scan::end).type("f\r"); }, "abcde", 5},
    {"behind the field: left returns to the last cell",
     [](TestHost& h) { h.type("abcde").extended(scan::left).type("X\r"); }, "abcdX", 5},
    {"behind the field: backspace removes the last character", [](TestHost& h) { h.type("abcde\b\r"); }, "abcd ", 4},
    {"behind the field: del changes nothing", [](TestHost& h) { h.type("abcde").extended(scan::del).type("\r"); },
     "abcde", 5},
    {"end on the last cell stays", [](TestHost& h) { h.extended(scan::end).extended(scan::end).type("x\r"); }, "    x", 5},
    {"home then end", [](TestHost& h) { h.type("ab").extended(scan::home).extended(scan::end).type("c\r"); }, "ab  c", 5},
    {"blanks are kept, leading and inner", [](TestHost& h) { h.type(" a b\r"); }, " a b ", 4},
    {"any code is text: Ctrl+C and code page 437", [](TestHost& h) { h.key(3).key(0x84).key(0xE1).type("\r"); },
     "\x03\x84\xE1  ", 3},
    {"a typed line feed is a glyph in its cell", [](TestHost& h) { h.type("a").key(10).type("b\r"); }, "a\nb  ", 3},
};

TEST(FieldEditor, KeyTable) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        TestHost host;
        v_gotoxy(0, kY);
        v_puts(std::string(30, '-').c_str());  // shows any write outside the field
        v_attrib(kCaller);
        c.keys(host);

        EXPECT_EQ(edit5(), c.text);
        EXPECT_EQ(host.keys_left(), 0u);
        EXPECT_EQ(screen().text(kX, kY, 5), c.text);
        EXPECT_EQ(attrs(kX, kY, 5), same(kInput, 5));
        EXPECT_EQ(screen().text(0, kY, kX), std::string(kX, '-'));
        EXPECT_EQ(screen().text(kX + 5, kY, 15), std::string(15, '-'));
        EXPECT_EQ(screen().lib_cursor(), (platform::Position{kX + c.index, kY}));
        EXPECT_EQ(v_getattr(), kCaller);
        EXPECT_TRUE(host.tones.empty());
    }
}

TEST(FieldEditor, EveryKeyRedrawsTheFieldAtOnce) {
    WatchingHost host(kX, kY, 5);
    // Each edit shows before Enter: read while the editor waits for a key.
    host.type("12").extended(scan::home).extended(scan::del);
    EXPECT_THROW(edit5(), platform::KeysExhausted);
    EXPECT_EQ(screen().text(kX, kY, 5), "2    ");
    EXPECT_EQ(screen().lib_cursor(), (platform::Position{kX, kY}));
    EXPECT_EQ(screen().console_cursor(), (platform::Position{kX, kY}));
}

TEST(FieldEditor, EmptyFieldRunsTheErrorSequenceUntilEsc) {
    WatchingHost host(kX, kY, 5);
    v_attrib(kCaller);
    host.type("  \r");                                   // blanks only count as empty
    host.type("a").extended(scan::f1).extended(27).key(13);  // discarded, Alt+] (scan 27) included
    EXPECT_THROW(edit5("EMPTY", "Esc"), platform::KeysExhausted);

    EXPECT_EQ(host.waits(), entry_test::kErrorSequenceWaits);
    ASSERT_EQ(host.snapshots.size(), 5u);
    // First message in the error colours during the first tones and the wait.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(host.snapshots[i].text, "EMPTY") << i;
        EXPECT_EQ(host.snapshots[i].attrs, same(kError, 5)) << i;
    }
    // The second message over the first; the rest of the first stays.
    EXPECT_EQ(host.snapshots[3].text, "EscTY");
    EXPECT_EQ(host.snapshots[3].attrs, same(kError, 5));
    EXPECT_EQ(host.clock_ms, 2000);  // 2 x (200 + 300) ms of tones and the second
    EXPECT_EQ(screen().text(kX, kY, 5), "EscTY");
    EXPECT_EQ(screen().lib_cursor(), (platform::Position{kX, kY}));
}

TEST(FieldEditor, EscAfterTheErrorSequenceOpensAnEmptyField) {
    WatchingHost host(kX, kY, 5);
    v_attrib(kCaller);
    host.type("a\b\r");  // everything deleted: empty
    host.type("x\x1b");
    host.type("42\r");
    EXPECT_EQ(edit5(), "42   ");
    EXPECT_EQ(host.tones.size(), 4u);
    EXPECT_EQ(attrs(kX, kY, 5), same(kInput, 5));
    EXPECT_EQ(v_getattr(), kCaller);
}

TEST(FieldEditor, ShortFirstMessageShowsOnAFieldBlankedInTheErrorColours) {
    WatchingHost host(kX, kY, 5);
    host.type("\r");
    EXPECT_THROW(edit5("?", "Esc"), platform::KeysExhausted);
    ASSERT_EQ(host.snapshots.size(), 5u);
    EXPECT_EQ(host.snapshots[0].text, "?    ");
    EXPECT_EQ(host.snapshots[0].attrs, same(kError, 5));
    EXPECT_EQ(host.snapshots[3].text, "Esc  ");
    EXPECT_EQ(host.snapshots[3].attrs, same(kError, 5));
}

TEST(FieldEditor, MessagesPastTheRowsEndAreClippedAndNeverScroll) {
    // A two-cell field in the last two columns with five-cell messages, on a
    // middle row and on the last one.
    for (int y : {10, 24}) {
        SCOPED_TRACE(y);
        WatchingHost host(78, y, 2);
        v_gotoxy(0, 0);
        v_puts("top row");
        if (y + 1 < 25) {
            v_gotoxy(0, y + 1);
            v_puts("next row");
        }
        host.type("\r\x1b").type("7\r");
        char out[3];
        ZwEditStr(out, 2, 78, y, 4, 15, 15, 4, "?????", " Esc ");
        EXPECT_STREQ(out, "7 ");

        ASSERT_EQ(host.snapshots.size(), 5u);
        EXPECT_EQ(host.snapshots[0].text, "??");
        EXPECT_EQ(host.snapshots[4].text, " E");
        EXPECT_EQ(screen().text(0, 0, 7), "top row") << "nothing scrolled";
        EXPECT_EQ(screen().text(0, y - 1), std::string(80, ' '));
        EXPECT_EQ(screen().text(0, y), std::string(78, ' ') + "7 ");
        if (y + 1 < 25) {
            EXPECT_EQ(screen().text(0, y + 1, 8), "next row");
        }
        EXPECT_EQ(screen().lib_cursor(), (platform::Position{79, y}));
    }
}

TEST(FieldEditor, FieldOfTheWidestKindKeepsToItsRowAndReturnsEveryCell) {
    TestHost host;
    v_gotoxy(0, 4);
    v_puts(std::string(80, '-').c_str());
    host.type("\r\x1b");  // the error sequence on the wide field, then Esc
    host.type(std::string(300, 'a')).type("\r");
    std::vector<char> out(257, '#');
    ZwEditStr(out.data(), 255, 0, 3, 4, 15, 15, 4, "EMPTY", "Esc");
    EXPECT_EQ(std::string(out.data()), std::string(255, 'a'));
    EXPECT_EQ(out[256], '#') << "exactly width + 1 bytes written";
    EXPECT_EQ(screen().text(0, 3), std::string(80, 'a'));
    EXPECT_EQ(attrs(0, 3, 80), same(kInput, 80));
    EXPECT_EQ(screen().text(0, 4), std::string(80, '-')) << "the next row is not the field's";
    EXPECT_EQ(attrs(0, 4, 80), same(0x07, 80));
    EXPECT_EQ(screen().lib_cursor(), (platform::Position{79, 3}));
}

TEST(FieldEditor, CellsBesideTheFieldAreBlankedAfterLongerMessages) {
    // A two-cell field with five-cell messages; the cells beside it go back
    // to blanks in the attribute the caller had set.
    for (std::uint8_t caller : {std::uint8_t{0x07}, kCaller}) {
        SCOPED_TRACE(static_cast<int>(caller));
        WatchingHost host(40, 19, 5);
        v_attrib(caller);
        host.type("\r\x1b").type("7\r");
        char out[3];
        ZwEditStr(out, 2, 40, 19, 4, 15, 15, 4, "?????", " Esc ");
        EXPECT_STREQ(out, "7 ");

        ASSERT_EQ(host.snapshots.size(), 5u);
        EXPECT_EQ(host.snapshots[0].text, "?????");
        EXPECT_EQ(host.snapshots[4].text, " Esc ");
        EXPECT_EQ(host.snapshots[4].attrs, same(kError, 5));

        EXPECT_EQ(screen().text(40, 19, 5), "7    ");
        EXPECT_EQ(attrs(40, 19, 5), (std::vector<std::uint8_t>{kInput, kInput, caller, caller, caller}));
        EXPECT_EQ(screen().cell(45, 19), (platform::Cell{' ', 0x07}));
    }
}

}  // namespace
