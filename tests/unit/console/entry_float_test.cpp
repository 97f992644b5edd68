// The floating entry fields: accepted values and their display cell by cell,
// the zero rule, the bounds, inf and nan, refused entries with their German
// messages, the empty field, and the attribute each call leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "gridwright/console/entry_float.h"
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

constexpr int kX = 10;
constexpr int kY = 12;
constexpr std::uint8_t kResult = 0xF4;  // red on white: value and messages
// Differs from kResult, so a call that left its own colours behind would be noticed when
// v_getattr() is compared with this.
constexpr std::uint8_t kCaller = 0x1E;

// What the tests need to know of one entry function, so the same checks can run over the float,
// double and long double fields. The five texts are the German messages, each padded to exactly
// width cells so that it covers the whole field.
struct MemberInfo {
    const char* name;
    // Each function is called through long double, which holds any float or double exactly.
    // Expected values must therefore be rounded first: 0.1 typed into the float field equals 0.1f,
    // not 0.1L.
    long double (*call)();
    int width;
    // Can be less than width: a double such as +4.00000000000000E-306 takes 22 cells after one
    // leading blank, 23 in all, and the last two of the 25 cells stay blank. The cursor is
    // expected after the printed cells, not at the field's end.
    int printed;  // cells the display format fills
    const char* empty;
    const char* cont;
    const char* wrong;
    const char* small;
    const char* large;
};

const MemberInfo kFloat{"mCFloat", [] { return static_cast<long double>(mCFloat(4, 15, 15, 4)); }, 16, 16,
                        "Keine Eingabe ! ", " Weiter mit Esc ", "falsche Zeichen ", "Betrag zu klein ",
                        " Betrag zu groß "_cp437};
const MemberInfo kDouble{"mCDouble", [] { return static_cast<long double>(mCDouble(4, 15, 15, 4)); }, 25, 23,
                         "   Nichts eingegeben !   ", "Weiter mit der Esc.-Taste", "   Unzulässige Zeichen   "_cp437,
                         "   Zahlenwert zu klein   ", "   Zahlenwert zu groß    "_cp437};
const MemberInfo kLongDouble{"mCLongDouble", [] { return mCLongDouble(4, 15, 15, 4); }, 29, 27,
                             "Sie haben nichts eingegeben !", " Weiter mit der Escape-Taste ",
                             "Eingabe unzulässiger Zeichen "_cp437, "     Zahlenwert zu klein     ",
                             "     Zahlenwert zu groß      "_cp437};

// Sets the place and the caller's attribute before each call, since the field starts at the
// current cursor. Keys must be queued on a host before this is called, because the call reads them
// until an entry is accepted.
long double run(const MemberInfo& m) {
    v_gotoxy(kX, kY);
    v_attrib(kCaller);
    return m.call();
}

struct Accepted {
    const MemberInfo* member;
    const char* keys;
    long double value;
    const char* display;  // the field's cells after the call
};

// Several rows sit just inside the bounds that kRefused tests from outside: 9.99e36 passes where
// 1e37 is too large, and 4e-306 passes where 3.5e-306 is too small. Blanks around a number are
// accepted, but not within one, as the refused "2 3" shows.
const Accepted kAccepted[] = {
    {&kFloat, "0\r", 0.0L, "  +0.0000000E+00"},
    {&kFloat, "0.0\r", 0.0L, "  +0.0000000E+00"},
    {&kFloat, "-0\r", 0.0L, "  +0.0000000E+00"},  // the zero rule gives positive zero
    {&kFloat, ".0\r", 0.0L, "  +0.0000000E+00"},
    {&kFloat, "-0.0e0\r", 0.0L, "  +0.0000000E+00"},
    {&kFloat, "0.1\r", 0.1f, "  +1.0000000E-01"},  // rounded to float
    {&kFloat, "-2.5\r", -2.5L, "  -2.5000000E+00"},
    {&kFloat, "9.99e36\r", 9.99e36f, "  +9.9900001E+36"},  // the float, widened again
    {&kFloat, "3.6e-37\r", 3.6e-37f, "  +3.6000001E-37"},
    {&kFloat, "  1.5   \r", 1.5L, "  +1.5000000E+00"},
    {&kDouble, "4e-306\r", 4e-306, " +4.00000000000000E-306  "},
    {&kDouble, "0.1\r", 0.1, "  +1.00000000000000E-01  "},
    {&kDouble, "-9.99e305\r", -9.99e305, " -9.99000000000000E+305  "},
    {&kDouble, "000\r", 0.0L, "  +0.00000000000000E+00  "},
    {&kLongDouble, "1e4000\r", 1e4000L, " +1.00000000000000000E+4000  "},
    {&kLongDouble, "0.1\r", 0.1L, "   +1.00000000000000000E-01  "},
    {&kLongDouble, "-1e-4900\r", -1e-4900L, " -1.00000000000000000E-4900  "},
};

TEST(FloatingEntry, AcceptedValuesAndTheirDisplay) {
    for (const Accepted& c : kAccepted) {
        SCOPED_TRACE(std::string(c.member->name) + " " + c.keys);
        platform::TestHost host;
        // Fills columns 0 to 59 of the row with dashes, so that a write past the field's right
        // edge shows. The widest field ends at column 38, and the five cells checked after it
        // still lie within the dashes.
        v_gotoxy(0, kY);
        v_puts(std::string(60, '-').c_str());
        host.type(c.keys);

        long double v = run(*c.member);
        EXPECT_EQ(v, c.value);
        // Negative zero compares equal to zero, so only the sign bit shows whether "-0" really
        // came back as positive zero.
        EXPECT_FALSE(std::signbit(v) != std::signbit(c.value));
        int w = c.member->width;
        EXPECT_EQ(screen().text(kX, kY, w), c.display);
        EXPECT_EQ(attrs(kX, kY, w), same(kResult, w));
        EXPECT_EQ(screen().text(kX + w, kY, 5), "-----");
        EXPECT_EQ(screen().lib_cursor(), (platform::Position{kX + c.member->printed, kY}));
        EXPECT_EQ(v_getattr(), kCaller);
        EXPECT_TRUE(host.tones.empty());
    }
}

// A NaN is unequal even to itself, so the result is tested with isnan and not against an expected
// value. The display must hold NAN in capitals however the word was typed.
TEST(FloatingEntry, NanIsAcceptedAsNotANumber) {
    for (const MemberInfo* m : {&kFloat, &kDouble, &kLongDouble}) {
        for (const char* keys : {"nan\r", "NaN\r"}) {
            SCOPED_TRACE(std::string(m->name) + " " + keys);
            platform::TestHost host;
            host.type(keys);
            EXPECT_TRUE(std::isnan(run(*m)));
            EXPECT_TRUE(host.tones.empty());
            EXPECT_NE(screen().text(kX, kY, m->width).find("NAN"), std::string::npos);
            EXPECT_EQ(v_getattr(), kCaller);
        }
    }
}

// Chooses which of the member's three messages a refused entry must show; the empty field has its
// own test.
enum class Fault { wrong, small, large };

struct Refused {
    const MemberInfo* member;
    const char* keys;
    Fault fault;
};

// The order of the checks decides the message. Text left over after the number comes first, so
// "0,0" is wrong although its start converts to zero. The bounds follow, and they apply to the
// magnitude: -Infinity is too large, not too small. "0e5" has the value zero, but its digit 5
// keeps it from the zero rule, so it counts as too small.
const Refused kRefused[] = {
    {&kFloat, "1,5\r", Fault::wrong},  // the comma ends the number
    {&kFloat, ".\r", Fault::wrong},    // nothing converted: the whole text remains
    {&kFloat, "0,0\r", Fault::wrong},  // the remainder test comes before the zero rule
    {&kFloat, "12a\r", Fault::wrong},
    {&kFloat, "1e\r", Fault::wrong},
    {&kFloat, "0x10\r", Fault::wrong},  // decimal numbers only
    {&kFloat, "nan(1)\r", Fault::wrong},  // the word nan alone: "(1)" remains
    {&kDouble, "nan()\r", Fault::wrong},
    {&kLongDouble, "NAN(x)\r", Fault::wrong},
    {&kFloat, "nan(0)\r", Fault::wrong},  // not taken for a zero either
    {&kFloat, "0e5\r", Fault::small},   // a digit 5: no zero rule
    {&kFloat, ".0e-5\r", Fault::small},
    {&kFloat, "1e-40\r", Fault::small},
    {&kFloat, "3.5e-37\r", Fault::small},  // the bound itself
    {&kFloat, "1e37\r", Fault::large},
    {&kFloat, "1e39\r", Fault::large},
    {&kFloat, "inf\r", Fault::large},
    {&kFloat, "-Infinity\r", Fault::large},
    {&kDouble, "1e306\r", Fault::large},
    {&kDouble, "1e400\r", Fault::large},  // overflows to infinity
    {&kDouble, "1e-306\r", Fault::small},
    {&kDouble, "1e-400\r", Fault::small},  // underflows
    {&kDouble, "3.5e-306\r", Fault::small},
    {&kDouble, "1.5.\r", Fault::wrong},
    {&kDouble, "INF\r", Fault::large},
    {&kLongDouble, "1e-4940\r", Fault::small},
    {&kLongDouble, "1e-5000\r", Fault::small},
    {&kLongDouble, "1e4932\r", Fault::large},
    {&kLongDouble, "1e5000\r", Fault::large},
    {&kLongDouble, "-inf\r", Fault::large},
    {&kLongDouble, "2 3\r", Fault::wrong},
};

TEST(FloatingEntry, RefusedEntriesShowTheirMessage) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(std::string(c.member->name) + " " + c.keys);
        const MemberInfo& m = *c.member;
        const char* message = c.fault == Fault::wrong ? m.wrong : c.fault == Fault::small ? m.small : m.large;
        WatchingHost host(kX, kY, m.width);
        // After the refusal, 5 and Delete must neither end the wait for Esc nor reach the new
        // entry: the result is 2, not 52. The "2" is typed in a call of its own because a hex
        // escape takes every hex digit after it, so "\x1b2" would be a single character.
        host.type(c.keys).type("5").extended(platform::scan::del).type("\x1b").type("2\r");

        long double v = run(m);
        EXPECT_EQ(v, 2.0L);
        EXPECT_EQ(host.waits(), entry_test::kErrorSequenceWaits);
        // Of the five snapshots, the first must show the reason for the refusal and the last the
        // request to go on with Esc.
        ASSERT_EQ(host.snapshots.size(), 5u);
        EXPECT_EQ(host.snapshots[0].text, message);
        EXPECT_EQ(host.snapshots[0].attrs, same(kResult, m.width));
        EXPECT_EQ(host.snapshots[4].text, m.cont);
        EXPECT_EQ(v_getattr(), kCaller);
        EXPECT_EQ(host.keys_left(), 0u);
    }
}

// No Esc is typed here, so neither "1", Enter nor F10 may release the field. The call never
// returns a value and ends with KeysExhausted once the queued keys run out.
TEST(FloatingEntry, EmptyFieldShowsTheMembersMessagesAndWaitsForEsc) {
    for (const MemberInfo* m : {&kFloat, &kDouble, &kLongDouble}) {
        SCOPED_TRACE(m->name);
        // The texts are in code page 437, one byte for each character, so strlen counts screen
        // cells even with umlauts.
        ASSERT_EQ(static_cast<int>(std::strlen(m->empty)), m->width);
        ASSERT_EQ(static_cast<int>(std::strlen(m->cont)), m->width);
        WatchingHost host(kX, kY, m->width);
        host.type("\r").type("1\r").extended(platform::scan::f10);
        EXPECT_THROW(run(*m), platform::KeysExhausted);

        EXPECT_EQ(host.waits(), entry_test::kErrorSequenceWaits);
        ASSERT_EQ(host.snapshots.size(), 5u);
        EXPECT_EQ(host.snapshots[0].text, m->empty);
        EXPECT_EQ(host.snapshots[0].attrs, same(kResult, m->width));
        EXPECT_EQ(host.snapshots[4].text, m->cont);
        // The whole error sequence takes two seconds on the host's clock; the wait for Esc adds
        // nothing to it.
        EXPECT_EQ(host.clock_ms, 2000);
    }
}

// The messages in English: each in exactly the field's cells, as the German.
TEST(FloatingEntry, EnglishMessagesKeepTheGermanWidths) {
    message_test::MessageLanguageSetting english(platform::MessageLanguage::english);
    struct English {
        const MemberInfo* member;
        const char* empty;
        const char* cont;
        const char* wrong;
        const char* small;
        const char* large;
    };
    // Only the call and the width are taken from MemberInfo, whose own texts are German.
    const English members[] = {
        {&kFloat, "Nothing entered!", " Go on with Esc ", "wrong characters", "value too small ", "value too large "},
        {&kDouble, "    Nothing entered !    ", "  Go on with the Esc key ", "   Invalid characters    ",
         "     Value too small     ", "     Value too large     "},
        {&kLongDouble, " You have entered nothing !  ", "  Go on with the Escape key  ",
         "Input with invalid characters", "       Value too small       ", "       Value too large       "},
    };
    for (const English& e : members) {
        const MemberInfo& m = *e.member;
        struct Case {
            const char* keys;
            const char* message;
        };
        // One set of keys serves all three fields: 1e-5000 lies below even the smallest long
        // double, and inf is beyond every upper bound.
        for (const Case& c : {Case{"\r", e.empty}, Case{"12a\r", e.wrong}, Case{"1e-5000\r", e.small},
                              Case{"inf\r", e.large}}) {
            SCOPED_TRACE(std::string(m.name) + " " + c.keys);
            entry_test::Shown shown =
                entry_test::messages_shown(kX, kY, m.width, c.keys, "2\r", [&] { EXPECT_EQ(run(m), 2.0L); });
            // The dashes stand for the three cells right of the field. A message one cell too long
            // would cover the first of them, and so fail here.
            EXPECT_EQ(shown.message, std::string(c.message) + "---");
            EXPECT_EQ(shown.cont, std::string(e.cont) + "---");
        }
    }
}

TEST(FloatingEntry, PointStaysTheSeparatorUnderACommaLocale) {
    entry_test::CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "localedef cannot build a test locale here";
    WatchingHost host(kX, kY, 16);
    host.type("1,5\r\x1b").type("1.5\r");
    // Both "1,5" and "1.5" would give 1.5 if the locale's comma were accepted, so the value alone
    // proves little. The first snapshot shows that the comma was refused before the second entry
    // was read.
    EXPECT_EQ(run(kFloat), 1.5L);
    ASSERT_FALSE(host.snapshots.empty());
    EXPECT_EQ(host.snapshots[0].text, "falsche Zeichen ");
    EXPECT_EQ(screen().text(kX, kY, 16), "  +1.5000000E+00");
}

}  // namespace
