// The enlarge notice's text: its lines at a terminal's width and its
// characters in the locale's character set.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "message_test_support.h"
#include "platform/locale_encoding.h"
#include "platform/terminal/enlarge_notice.h"

namespace {

// Checks the text that asks for a larger terminal: its wording in the message language, its lines
// at a given width, and its characters in the locale or as wide ones. The German wording is
// expected without any setting, so it rests on the default language. The class here changes the
// locale of the whole process for one scope and then puts the old one back.
class Locale {
public:
    explicit Locale(const char* name) : old_(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, name); }
    ~Locale() { std::setlocale(LC_ALL, old_.c_str()); }

private:
    std::string old_;
};

TEST(EnlargeNotice, LinesBreakAtNewLinesAndBlanks) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // At width 9, "one two" takes 7 columns and " three" would make it 13, so the blank before it
    // becomes the break. Runs of blanks and empty lines give no empty entries, and width 0 still
    // yields a character.
    const Case cases[] = {
        {"one two\nthree", 80, {"one two", "three"}},
        {"one two three", 9, {"one two", "three"}},
        {"abcdefghij kl", 4, {"abcd", "efgh", "ij", "kl"}},  // no blank to break at
        // Columns, not bytes: ö and ß take one column each.
        {"vergrößern jetzt", 10, {"vergrößern", "jetzt"}},
        {"a  b\n\nc", 1, {"a", "b", "c"}},
        {"x", 0, {"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::notice_lines(c.text, c.width), c.lines);
    }
}

TEST(EnlargeNotice, SaysTheSizesAndHowToLeaveInTheMessageLanguage) {
    EXPECT_EQ(platform::enlarge_notice(82, 44, 80, 24),
              "Bitte das Terminal auf 82 x 44 vergrößern (jetzt 80 x 24).\nBeenden mit q, Esc oder Strg+C.");
    message_test::MessageLanguageSetting english(platform::MessageLanguage::english);
    EXPECT_EQ(platform::enlarge_notice(82, 44, 80, 24),
              "Please enlarge the terminal to 82 x 44 (now 80 x 24).\nPress q, Esc or Ctrl+C to quit.");
    EXPECT_EQ(platform::enlarge_notice(82, 44, 80, 24, "%d %d %d %d"), "82 44 80 24");
}

TEST(EnlargeNotice, CharactersTheLocaleLacksGetStandIns) {
    const std::string german = "Bitte vergrößern: Ä Ö Ü ä ü – Strg+C";
    {
        Locale utf8("C.UTF-8");
        EXPECT_EQ(platform::in_locale(german), german);
    }
    {
        Locale ascii("C");
        EXPECT_EQ(platform::in_locale(german), "Bitte vergroessern: Ae Oe Ue ae ue ? Strg+C");
    }
}

TEST(EnlargeNotice, WideIsTheTextDecoded) {
    // The literal is split because a hex escape takes every hex digit that follows: \x9f with an e
    // behind it would be read as one number.
    EXPECT_EQ(platform::wide("gr\xc3\xb6\xc3\x9f" "e"), L"größe");
    EXPECT_EQ(platform::wide("a\xff" "b"), L"a?b");
}

}  // namespace
