// strip and schieb on tables of texts.
#include <gtest/gtest.h>

#include <string>

#include "gridwright/console/text_helpers.h"

TEST(TextHelpers, Strip) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"  ab  ", "ab"},
        {"ab", "ab"},
        {"   ", ""},
        {"", ""},
        {" a b  c ", "a b  c"},
        {"\tab\t", "\tab\t"},   // tabs are not blanks
        {" \t x \t ", "\t x \t"},
        {"x    ", "x"},
        {"    x", "x"},
    };
    for (const Case& c : cases) {
        std::string buf = c.in + '\0' + "tail";  // bytes past the terminator stay put
        strip(buf.data());
        EXPECT_STREQ(buf.c_str(), c.out.c_str()) << '"' << c.in << '"';
        EXPECT_EQ(buf.substr(c.in.size() + 1), "tail");
    }
}

TEST(TextHelpers, Schieb) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"ab  ", "  ab"},
        {"ab", "ab"},
        {" a b ", "  a b"},
        {"a b", "a b"},       // last character not a blank: unchanged
        {"  ab", "  ab"},
        {"x\t ", " x\t"},
        {"", ""},             // nothing to align: returned unchanged
        {"    ", "    "},
        {"1234567      ", "      1234567"},
    };
    for (const Case& c : cases) {
        std::string buf = c.in + '\0' + "tail";
        schieb(buf.data());
        EXPECT_EQ(buf.substr(0, c.in.size()), c.out) << '"' << c.in << '"';
        EXPECT_EQ(buf[c.in.size()], '\0');
        EXPECT_EQ(buf.substr(c.in.size() + 1), "tail");
    }
}
