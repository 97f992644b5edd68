// Text between the program and the locale: bytes from outside escaped so
// that every byte shows (in UTF-8, ISO-8859-1 and C), the program's own
// texts in the locale's encoding, and code page 437 with a stand-in.
#include <gtest/gtest.h>

#include <string>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/locale_text.h"
#include "message_test_support.h"

using platform::escaped;
using platform::in_locale_encoding;
using platform::TextEncoding;

namespace {

struct Case {
    const char* text;
    const char* shown;  // UTF-8
};

void expect_shown(const Case* begin, const Case* end, TextEncoding encoding = TextEncoding::locale) {
    for (const Case* c = begin; c != end; ++c) EXPECT_EQ(escaped(c->text, encoding), c->shown) << c->text;
}

TEST(Escaped, ControlsStrayBytesAndBackslashesInAUtf8Locale) {
    message_test::CtypeSetting utf8("C.UTF-8");
    ASSERT_TRUE(utf8.ok());
    const Case cases[] = {
        {"plain ASCII ./out-1.txt", "plain ASCII ./out-1.txt"},
        {"Rätsel für Größe", "Rätsel für Größe"},
        {"two\nlines", "two\\nlines"},
        {"tab\there", "tab\\there"},
        {"cr\r", "cr\\r"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x85 \xc2\x9b", "c1 \\xc2\\x85 \\xc2\\x9b"},  // NEL and CSI as characters
        {"R\xe4tsel", "R\\xe4tsel"},                            // not UTF-8
        {"cut \xc3", "cut \\xc3"},
        {"\xe2\x82", "\\xe2\\x82"},
        {"back\\slash \\x41", "back\\\\slash \\\\x41"},         // an escape's look-alike stays apart
    };
    expect_shown(std::begin(cases), std::end(cases));
}

TEST(Escaped, ALatin1LetterIsALetterInAnIso88591Locale) {
    message_test::Latin1Ctype latin1;
    ASSERT_TRUE(latin1.ok());
    const Case cases[] = {
        {"R\xe4tsel \xdf", "Rätsel ß"},
        {"\x85 \x9b", "\\x85 \\x9b"},  // C1 controls there too
        {"a\nb\x1b", "a\\nb\\x1b"},
    };
    expect_shown(std::begin(cases), std::end(cases));
    // Written in the locale's encoding, the letter is the byte it was.
    EXPECT_EQ(in_locale_encoding(escaped("/tmp/R\xe4tsel")), "/tmp/R\xe4tsel");
}

TEST(Escaped, EveryByteAboveAsciiIsEscapedInTheCLocale) {
    message_test::CtypeSetting c("C");
    ASSERT_TRUE(c.ok());
    const Case cases[] = {{"R\xe4tsel", "R\\xe4tsel"}, {"R\xc3\xa4tsel", "R\\xc3\\xa4tsel"}, {"a b", "a b"}};
    expect_shown(std::begin(cases), std::end(cases));
}

TEST(Escaped, AReasonIsUtf8WhenItIsValidUtf8AndElseInTheLocalesEncoding) {
    message_test::Latin1Ctype latin1;
    ASSERT_TRUE(latin1.ok());
    const Case cases[] = {
        {"Auf dem Gerät", "Auf dem Gerät"},        // the program's own words
        {"lp: Ger\xe4t belegt", "lp: Gerät belegt"},  // lp's, in the locale's encoding
        {"lp: a\x1b[1m", "lp: a\\x1b[1m"},
    };
    expect_shown(std::begin(cases), std::end(cases), TextEncoding::utf8_else_locale);
    EXPECT_EQ(escaped("Ger\xc3\xa4t\n", TextEncoding::utf8), "Gerät\\n");
}

TEST(InLocaleEncoding, TheProgramsTextsInEachLocale) {
    const std::string text = "„Rätsel“ größer";
    {
        message_test::CtypeSetting utf8("C.UTF-8");
        EXPECT_EQ(in_locale_encoding(text), text);
    }
    {
        message_test::Latin1Ctype latin1;
        ASSERT_TRUE(latin1.ok());
        EXPECT_EQ(in_locale_encoding(text), "\"R\xe4tsel\" gr\xf6\xdf" "er");
    }
    {
        message_test::CtypeSetting c("C");
        EXPECT_EQ(in_locale_encoding(text), "\"Raetsel\" groesser");
    }
}

TEST(Cp437Text, AStandInTakesThePlaceOfWhatHasNoForm) {
    EXPECT_EQ(cp437::from_utf8("a€b😀ä", '?'), "a?b?\x84");
    EXPECT_EQ(cp437::from_utf8("a€b"), "ab");
}

}  // namespace
