// The terminal host's locale: LC_CTYPE only, from LC_ALL, LC_CTYPE or LANG,
// and where the locale asked for is not installed, C.UTF-8 or C.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/terminal/terminal_locale.h"

namespace {

// Sets the locale variables for one test and puts them and the locale back after it.
class LocaleEnvironment : public testing::Test {
protected:
    // These are cleared before each test, so the locale of the machine that runs the tests cannot
    // decide a result.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_CTYPE", "LANG", "LC_NUMERIC", "LC_MESSAGES"};

    void SetUp() override {
        for (const char* v : kVariables) {
            const char* value = std::getenv(v);
            // The optional keeps an unset variable apart from an empty one, so that TearDown
            // restores each as it was. The value is copied because the unsetenv below may
            // invalidate the pointer from getenv.
            saved_[v] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(v);
        }
        // With nullptr setlocale only reports the locale. Its string is copied because a later
        // setlocale call may overwrite it.
        old_locale_ = std::setlocale(LC_ALL, nullptr);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        // The locale belongs to the whole process, so a test that left it changed would affect the
        // tests run after it.
        std::setlocale(LC_ALL, old_locale_.c_str());
    }
    void set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    std::map<std::string, std::optional<std::string>> saved_;
    std::string old_locale_;
};

// The character set in the name decides: UTF-8 in either spelling, or no set named, gives C.UTF-8,
// and another set gives C. A modifier such as @euro makes no difference.
TEST(CtypeFallback, MissingUtf8LocalesGoToCUtf8OthersToC) {
    struct Case {
        const char* asked;
        const char* fallback;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "C.UTF-8"},
        {"de_DE.utf8", "C.UTF-8"},
        {"sr_RS.UTF-8@latin", "C.UTF-8"},
        {"xx_YY", "C.UTF-8"},  // no character set named: as terminals are today
        {"de_DE.ISO-8859-1", "C"},
        {"de_DE.iso885915@euro", "C"},
        {"ru_RU.KOI8-R", "C"},
    };
    for (const Case& c : cases) EXPECT_STREQ(platform::ctype_fallback(c.asked), c.fallback) << c.asked;
}

// The variables pile up from step to step, each new one ranking above those already set:
// LC_CTYPE=C wins although LANG still holds de_DE.UTF-8.
TEST_F(LocaleEnvironment, AskedLocaleIsLcAllThenLcCtypeThenLang) {
    EXPECT_EQ(platform::asked_ctype_locale(), "");
    set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(platform::asked_ctype_locale(), "de_DE.UTF-8");
    set("LC_CTYPE", "C");
    EXPECT_EQ(platform::asked_ctype_locale(), "C");
    set("LC_ALL", "");
    EXPECT_EQ(platform::asked_ctype_locale(), "C");  // empty counts as unset
    set("LC_ALL", "POSIX");
    EXPECT_EQ(platform::asked_ctype_locale(), "POSIX");
}

TEST_F(LocaleEnvironment, LocaleSetFromTheEnvironmentWithItsFallback) {
    struct Case {
        const char* variable;
        const char* value;
        const char* set;
    };
    const Case cases[] = {
        {nullptr, nullptr, "C"},                       // no locale variables at all
        {"LC_ALL", "C", "C"},
        {"LANG", "POSIX", "C"},
        {"LANG", "C.UTF-8", "C.UTF-8"},
        {"LANG", "xx_YY.UTF-8", "C.UTF-8"},            // not installed
        {"LC_ALL", "de_DE.UTF-8", "C.UTF-8"},
        {"LC_CTYPE", "xx_YY.ISO-8859-1", "C"},         // not installed, not UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(none)");
        // SetUp runs once for the whole test, so the variable left by the previous row has to go
        // here.
        for (const char* v : kVariables) unsetenv(v);
        if (c.variable) set(c.variable, c.value);
        EXPECT_EQ(platform::set_ctype_locale(), c.set);
        // The name returned is compared with the locale really in force, so the two cannot drift
        // apart.
        EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), c.set);
    }
}

TEST_F(LocaleEnvironment, OnlyTheCharacterTypeCategoryFollowsTheUser) {
    // A known start for the categories that must not move.
    std::setlocale(LC_ALL, "C");
    set("LC_ALL", "C.UTF-8");
    platform::set_ctype_locale();
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C");
    EXPECT_STREQ(std::setlocale(LC_COLLATE, nullptr), "C");
    EXPECT_STREQ(std::setlocale(LC_TIME, nullptr), "C");
}

}  // namespace
