// The integer entry fields: accepted entries and their display cell by cell,
// refused entries (tones only in the short members, the error sequence with
// its message in the long members), the empty-field messages, and the
// attribute each call leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gridwright/console/entry_int.h"
#include "gridwright/console/terminal.h"
#include "entry_test_support.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/message_language.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/test_host.h"
#include "message_test_support.h"

using platform::screen;
using entry_test::attrs;
using entry_test::same;
using entry_test::WatchingHost;

namespace {

constexpr int kX = 40;
constexpr int kY = 19;
constexpr std::uint8_t kInput = 0x4F;   // white on red while editing
constexpr std::uint8_t kResult = 0xF4;  // red on white: value and messages
constexpr std::uint8_t kCaller = 0x1E;

using Member = long long (*)();

struct MemberInfo {
    const char* name;
    Member call;
    int width;
    const char* empty;  // first message on an empty field
    const char* cont;   // second message
};

const MemberInfo kU2Int{"mCU2Int", [] { return static_cast<long long>(mCU2Int(4, 15, 15, 4)); }, 2, "?????", " Esc "};
const MemberInfo kUInt{"mCUInt", [] { return static_cast<long long>(mCUInt(4, 15, 15, 4)); }, 5, "?????", " Esc "};
const MemberInfo kInt{"mCInt", [] { return static_cast<long long>(mCInt(4, 15, 15, 4)); }, 6, "??????", " Esc  "};
const MemberInfo kULong{"mCULong", [] { return static_cast<long long>(mCULong(4, 15, 15, 4)); }, 10, "Eingabe ? ",
                        "Weiter Esc"};
const MemberInfo kLong{"mCLong", [] { return static_cast<long long>(mCLong(4, 15, 15, 4)); }, 11, " Eingabe ? ",
                       " Weiter Esc"};

// Runs member with the cursor on the field's first cell and kCaller set.
long long run(const MemberInfo& m) {
    v_gotoxy(kX, kY);
    v_attrib(kCaller);
    return m.call();
}

// An entry the member accepts, and how it shows it.
struct Accepted {
    const MemberInfo* member;
    const char* keys;
    long long value;
    const char* display;  // the field's cells after the call
    int printed;          // cells the value's format wrote
};

const Accepted kAccepted[] = {
    {&kU2Int, "5\r", 5, " 5", 2},
    {&kU2Int, " 7\r", 7, " 7", 2},
    {&kU2Int, "07\r", 7, " 7", 2},
    {&kU2Int, "+7\r", 7, " 7", 2},
    {&kU2Int, "1.\r", 1, " 1", 2},
    {&kU2Int, "99\r", 99, "99", 2},
    {&kU2Int, "-0\r", 0, " 0", 2},
    {&kU2Int, "5x\r", 5, " 5", 2},   // one-character remainder reads the same backwards
    {&kU2Int, "xx\r", 0, " 0", 2},   // no digit: the whole text is the remainder
    {&kUInt, "65535\r", 65535, "65535", 5},
    {&kUInt, "0\r", 0, "    0", 5},
    {&kUInt, " 12  \r", 12, "   12", 5},
    {&kInt, "-32768\r", -32768, "-32768", 6},
    {&kInt, "32767\r", 32767, " 32767", 6},
    {&kInt, "-5\r", -5, "    -5", 6},
    {&kULong, "4294967294\r", 4294967294LL, "4294967294", 10},
    {&kULong, "5\r", 5, "         5", 10},
    {&kULong, "+0\r", 0, "         0", 10},
    {&kLong, "2147483645\r", 2147483645LL, "+2147483645", 11},
    {&kLong, "-2147483645\r", -2147483645LL, "-2147483645", 11},
    {&kLong, "5\r", 5, "        +5 ", 10},
    {&kLong, "-0\r", 0, "        +0 ", 10},
};

TEST(IntegerEntry, AcceptedEntriesAndTheirDisplay) {
    for (const Accepted& c : kAccepted) {
        SCOPED_TRACE(std::string(c.member->name) + " " + c.keys);
        platform::TestHost host;
        v_gotoxy(0, kY);
        v_puts(std::string(60, '-').c_str());
        host.type(c.keys);

        EXPECT_EQ(run(*c.member), c.value);
        int w = c.member->width;
        EXPECT_EQ(screen().text(kX, kY, w), c.display);
        EXPECT_EQ(attrs(kX, kY, w), same(kResult, w));
        EXPECT_EQ(screen().text(kX + w, kY, 5), "-----");
        EXPECT_EQ(screen().lib_cursor(), (platform::Position{kX + c.printed, kY}));
        EXPECT_EQ(v_getattr(), kCaller);
        EXPECT_TRUE(host.tones.empty());
        EXPECT_EQ(host.keys_left(), 0u);
    }
}

// Entries the short members refuse with the error tones alone, then the
// entry that ends the call.
struct ShortRefusal {
    const MemberInfo* member;
    const char* refused;
    const char* then;
    long long value;
};

const ShortRefusal kShortRefusals[] = {
    {&kU2Int, "-1\r", "9\r", 9},
    {&kU2Int, "x5\r", "3\r", 3},
    {&kU2Int, "- \r", "3\r", 3},
    {&kU2Int, "-.\r", "3\r", 3},      // no digit, remainder "-." differs from ".-"
    {&kUInt, "65536\r", "1\r", 1},
    {&kUInt, "-1\r", "1\r", 1},
    {&kUInt, "1e3\r", "1\r", 1},      // the integer conversion stops at e
    {&kUInt, "1 1\r", "1\r", 1},
    {&kUInt, "inf\r", "1\r", 1},
    {&kUInt, "nan\r", "1\r", 1},
    {&kUInt, "12a\r", "1\r", 1},
    {&kInt, "-32769\r", "1\r", 1},
    {&kInt, "32768\r", "1\r", 1},
    {&kInt, "1,5\r", "1\r", 1},
    {&kInt, "0x10\r", "1\r", 1},
};

TEST(IntegerEntry, ShortMembersRefuseWithTonesOnly) {
    for (const ShortRefusal& c : kShortRefusals) {
        SCOPED_TRACE(std::string(c.member->name) + " " + c.refused);
        WatchingHost host(kX, kY, c.member->width);
        host.type(c.refused).type(c.then);

        EXPECT_EQ(run(*c.member), c.value);
        EXPECT_EQ(host.waits(), (std::vector<std::string>{"tone 442 200", "tone 625 300"}));
        // No message: the field shows the refused text in the input colours.
        ASSERT_EQ(host.snapshots.size(), 2u);
        std::string typed(c.refused, std::strlen(c.refused) - 1);
        typed.resize(static_cast<std::size_t>(c.member->width), ' ');
        EXPECT_EQ(host.snapshots[0].text, typed);
        EXPECT_EQ(host.snapshots[0].attrs, same(kInput, c.member->width));
        EXPECT_EQ(v_getattr(), kCaller);
    }
}

// Entries the long members refuse with the error sequence and a message.
struct LongRefusal {
    const MemberInfo* member;
    const char* refused;
    const char* message;
};

const LongRefusal kLongRefusals[] = {
    {&kULong, "4294967295\r", " zu groß  "_cp437},
    {&kULong, "4294967296\r", " zu groß  "_cp437},  // beyond 32 bits the conversion gives 4294967295
    {&kULong, "9999999999\r", " zu groß  "_cp437},
    {&kULong, "-5\r", "   < 0    "},
    {&kULong, "-0\r", "   < 0    "},
    {&kULong, "12a\r", "  Fehler  "},
    {&kULong, "5-\r", "  Fehler  "},  // the remainder test comes before the minus sign
    {&kULong, "1e3\r", "  Fehler  "},
    {&kLong, "2147483646\r", "  zu groß  "_cp437},
    {&kLong, "2147483647\r", "  zu groß  "_cp437},
    {&kLong, "99999999999\r", "  zu groß  "_cp437},
    {&kLong, "-2147483646\r", "  zu klein "},
    {&kLong, "-2147483648\r", "  zu klein "},
    {&kLong, "-9999999999\r", "  zu klein "},
    {&kLong, "1x\r", "  Fehler   "},
    {&kLong, "- 5\r", "  Fehler   "},
};

TEST(IntegerEntry, LongMembersRefuseWithTheirMessage) {
    for (const LongRefusal& c : kLongRefusals) {
        SCOPED_TRACE(std::string(c.member->name) + " " + c.refused);
        int w = c.member->width;
        WatchingHost host(kX, kY, w);
        host.type(c.refused).type("x").extended(platform::scan::f1).type("\x1b").type("7\r");

        EXPECT_EQ(run(*c.member), 7);
        EXPECT_EQ(host.waits(), entry_test::kErrorSequenceWaits);
        ASSERT_EQ(host.snapshots.size(), 5u);
        EXPECT_EQ(host.snapshots[0].text, c.message);
        EXPECT_EQ(host.snapshots[0].attrs, same(kResult, w));
        EXPECT_EQ(host.snapshots[4].text, c.member->cont);
        EXPECT_EQ(v_getattr(), kCaller);
        EXPECT_EQ(host.keys_left(), 0u);
    }
}

TEST(IntegerEntry, EmptyFieldShowsTheMembersMessagesAndWaitsForEsc) {
    for (const MemberInfo* m : {&kU2Int, &kUInt, &kInt, &kULong, &kLong}) {
        SCOPED_TRACE(m->name);
        int cells = static_cast<int>(std::strlen(m->empty));
        WatchingHost host(kX, kY, cells);
        host.type("\r").type("7\r");  // Enter and a key that is not Esc: still waiting
        EXPECT_THROW(run(*m), platform::KeysExhausted);

        EXPECT_EQ(host.waits(), entry_test::kErrorSequenceWaits);
        ASSERT_EQ(host.snapshots.size(), 5u);
        EXPECT_EQ(host.snapshots[0].text, m->empty);
        EXPECT_EQ(host.snapshots[0].attrs, same(kResult, cells));
        EXPECT_EQ(host.snapshots[4].text, m->cont);
    }
}

// The messages in English: each in exactly the cells of the German one, the
// field's width (the short members' own, wider texts are the same in both).
TEST(IntegerEntry, EnglishMessagesKeepTheGermanWidths) {
    message_test::MessageLanguageSetting english(platform::MessageLanguage::english);
    struct Case {
        const MemberInfo* member;
        const char* keys;
        const char* message;
        const char* cont;
        int width;  // the German message's
    };
    const Case cases[] = {
        {&kULong, "\r", "  Input ? ", "Go on: Esc", 10},
        {&kULong, "12a\r", "  Error   ", "Go on: Esc", 10},
        {&kULong, "-5\r", "   < 0    ", "Go on: Esc", 10},
        {&kULong, "4294967295\r", " too big  ", "Go on: Esc", 10},
        {&kLong, "\r", "  Input ?  ", " Go on: Esc", 11},
        {&kLong, "1x\r", "   Error   ", " Go on: Esc", 11},
        {&kLong, "-2147483646\r", " too small ", " Go on: Esc", 11},
        {&kLong, "2147483646\r", "  too big  ", " Go on: Esc", 11},
        {&kU2Int, "\r", "?????", " Esc ", 5},  // the dialog's field: as in German
        {&kInt, "\r", "??????", " Esc  ", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member->name) + " " + c.keys);
        entry_test::Shown shown =
            entry_test::messages_shown(kX, kY, c.width, c.keys, "7\r", [&] { EXPECT_EQ(run(*c.member), 7); });
        EXPECT_EQ(shown.message, std::string(c.message) + "---");
        EXPECT_EQ(shown.cont, std::string(c.cont) + "---");
    }
}

TEST(IntegerEntry, TwoDigitFieldLeavesNothingOfItsMessagesBesideIt) {
    platform::TestHost host;
    v_gotoxy(0, kY);
    v_attrib(0x07);
    host.type("\r\x1b").type("30\r");
    v_gotoxy(kX, kY);
    EXPECT_EQ(mCU2Int(4, 15, 15, 4), 30u);
    EXPECT_EQ(screen().text(kX, kY, 5), "30   ");
    EXPECT_EQ(attrs(kX, kY, 5), (std::vector<std::uint8_t>{kResult, kResult, 0x07, 0x07, 0x07}));
    EXPECT_EQ(v_getattr(), 0x07);
}

}  // namespace
