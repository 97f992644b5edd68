// The entry fields' number conversions: 32-bit strtoul and strtol results
// on a platform whose long is 64 bits, decimal-only floating conversion,
// and the point as decimal separator under any locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include "console/number_conversion.h"
#include "entry_test_support.h"

using namespace gridwright::detail;

namespace {

// Runs tables of texts through strtoul32, strtol32, decimal_strtod and decimal_strtold and checks
// both results of a conversion: the value and, through the end pointer, how many characters it
// used. A used count of 0 stands for no conversion, where the end pointer equals the text. The
// floating rows go through expect_decimal, which holds the two floating functions to the same
// answer. NaN has a loop of its own, and the last test repeats a few conversions while a comma
// locale is in effect.
struct IntCase {
    const char* text;
    long long value;
    int used;  // characters the conversion used
};

TEST(NumberConversion, UnsignedLongOf32Bits) {
    // A minus sign negates modulo 2^32: -5 gives 4294967296 - 5 = 4294967291. The range check
    // comes before the sign, so -4294967296 gives 4294967295 and not 0. An overflowing text is
    // still used up to its last digit.
    const IntCase cases[] = {
        {"4294967294", 4294967294LL, 10}, {"4294967295", 4294967295LL, 10}, {"4294967296", 4294967295LL, 10},
        {"99999999999999999999999", 4294967295LL, 23},
        {"-1", 4294967295LL, 2}, {"-5", 4294967291LL, 2}, {"-4294967295", 1, 11}, {"-4294967296", 4294967295LL, 11},
        {"-0", 0, 2}, {"  +12x", 12, 5}, {"\t\v7 ", 7, 3}, {"007", 7, 3},
        {"", 0, 0}, {"  ", 0, 0}, {"+", 0, 0}, {" -", 0, 0}, {"x1", 0, 0}, {"+ 1", 0, 0},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        char* end = nullptr;
        EXPECT_EQ(static_cast<long long>(strtoul32(c.text, &end)), c.value);
        // Without a digit the end goes back to the very start, over blanks and sign too: " -"
        // counts 0, not 2.
        EXPECT_EQ(end - c.text, c.used);
    }
}

TEST(NumberConversion, LongOf32Bits) {
    // Out of range gives the nearer 32-bit bound, although a 64-bit long could hold these values:
    // -2147483649 gives -2147483648.
    const IntCase cases[] = {
        {"2147483647", 2147483647LL, 10}, {"2147483648", 2147483647LL, 10}, {"99999999999", 2147483647LL, 11},
        {"-2147483648", -2147483648LL, 11}, {"-2147483649", -2147483648LL, 11}, {"-99999999999999999999", -2147483648LL, 21},
        {"+5 ", 5, 2}, {"-0", 0, 2}, {"  -12a", -12, 5}, {"", 0, 0}, {"-", 0, 0}, {"a", 0, 0},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        char* end = nullptr;
        EXPECT_EQ(static_cast<long long>(strtol32(c.text, &end)), c.value);
        EXPECT_EQ(end - c.text, c.used);
    }
}

struct FloatCase {
    const char* text;
    double value;
    int used;  // characters the conversion used
};

// Both floating conversions read c.text alike: the value (compared as a
// double, the precision of the table), its sign and the characters used.
void expect_decimal(const FloatCase& c) {
    SCOPED_TRACE(c.text);
    char* end = nullptr;
    double d = decimal_strtod(c.text, &end);
    EXPECT_EQ(d, c.value);
    // -0.0 == 0.0 holds, so the value check alone would miss a lost minus sign.
    EXPECT_EQ(std::signbit(d), std::signbit(c.value));
    EXPECT_EQ(end - c.text, c.used);
    char* lend = nullptr;
    // Narrowed before comparing: 0.05 has no exact binary form, so the unrounded long double could
    // differ from the table's double.
    EXPECT_EQ(static_cast<double>(decimal_strtold(c.text, &lend)), c.value);
    EXPECT_EQ(lend, end);
}

TEST(NumberConversion, FloatingIsDecimalOnly) {
    // A hexadecimal prefix yields just the zero before the x, so 0x10 uses 1 character.
    const FloatCase cases[] = {
        {" 1.5e3 ", 1500.0, 6}, {"-.5", -0.5, 3}, {"1,5", 1.0, 1}, {"1e", 1.0, 1}, {".", 0.0, 0},
        {"0x10", 0.0, 1}, {"-0X1p3", -0.0, 2}, {" +0x", 0.0, 3}, {"INF", INFINITY, 3}, {"-Infinity", -INFINITY, 9},
    };
    for (const FloatCase& c : cases) expect_decimal(c);
    // Where long double is wider than double, a detour through double would give infinity here.
    EXPECT_EQ(decimal_strtold("1e4000", nullptr), 1e4000L);
}

// Only the word nan is read, never C99's nan(chars): the parenthesis and
// what follows are left for the remainder test.
TEST(NumberConversion, NanIsTheWordAlone) {
    struct Case {
        const char* text;
        int used;
        bool negative;
    } cases[] = {
        {"nan", 3, false},    {"NaN", 3, false},     {" -nan", 5, true},   {"+NAN", 4, false},
        {"nan(1)", 3, false}, {"nan()", 3, false},   {"NAN(x)", 3, false}, {"nan(0)", 3, false},
        {"-nan(0)", 4, true}, {"nan(", 3, false},    {"nanx", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char* end = nullptr;
        double d = decimal_strtod(c.text, &end);
        // A NaN is unequal even to itself, so expect_decimal cannot serve here.
        EXPECT_TRUE(std::isnan(d)) << d;
        EXPECT_EQ(std::signbit(d), c.negative);
        EXPECT_EQ(end - c.text, c.used);
        char* lend = nullptr;
        long double ld = decimal_strtold(c.text, &lend);
        EXPECT_TRUE(std::isnan(ld));
        EXPECT_EQ(std::signbit(ld), c.negative);
        EXPECT_EQ(lend, end);
    }
}

// The decimal form's edges: what is read and what is left.
TEST(NumberConversion, FloatingReadsOnlyTheDecimalForm) {
    // The point needs a digit on at least one side: "1.e5" and ".5e-1" are read, ".e5" is not. An
    // exponent without digits is left over, so "1e+" uses 1 character.
    const FloatCase cases[] = {
        {"1.e5", 1e5, 4},       {".5e-1x", 0.05, 5},  {"1e+", 1.0, 1},       {"1e-x", 1.0, 1},
        {"1E+2", 100.0, 4},     {"-0", -0.0, 2},      {"+.0", 0.0, 3},       {" \t12", 12.0, 4},
        {"infinit", INFINITY, 3}, {"+inFinity", INFINITY, 9}, {"-inf(1)", -INFINITY, 4},
        {"in", 0.0, 0},         {"na", 0.0, 0},       {"+", 0.0, 0},         {"- 1", 0.0, 0},
        {".e5", 0.0, 0},        {"e5", 0.0, 0},       {"", 0.0, 0},          {"1e5000", INFINITY, 6},
        {"0.000000000000000000000000000000000000000000000001", 1e-48, 50},
    };
    for (const FloatCase& c : cases) expect_decimal(c);
}

TEST(NumberConversion, PointIsTheSeparatorUnderACommaLocale) {
    entry_test::CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "localedef cannot build a test locale here";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    // Stops the test if the comma is not in effect, since the checks below would then prove
    // nothing.
    ASSERT_STREQ(buf, "1,5") << "the test locale is not in effect";

    char* end = nullptr;
    EXPECT_EQ(decimal_strtod("1,5", &end), 1.0);
    EXPECT_EQ(decimal_strtold("2.5", nullptr), 2.5L);
    {
        // Works by scope: the point holds inside this block, and the comma is back once the object
        // is destroyed.
        ClassicNumbers point;
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        EXPECT_STREQ(buf, "1.5");
    }
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    EXPECT_STREQ(buf, "1,5") << "the locale is given back";
}

}  // namespace
