// The glyph choice per locale: UTF-8, an ASCII-only character set (the C
// locale) and a Latin-1 one, with the character sets given as predicates.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "gridwright/platform/cp437.h"
#include "platform/terminal/cp437_stand_ins.h"
#include "platform/terminal/glyph_set.h"

namespace platform = gridwright::platform;

namespace {

using platform::Glyph;
using platform::GlyphSet;

bool ascii_only(char32_t c) { return c >= 0x20 && c < 0x7F; }
bool latin1(char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

Glyph itself(char32_t c) { return {static_cast<wchar_t>(c), false}; }
Glyph line(char letter) { return {static_cast<wchar_t>(letter), true}; }

TEST(GlyphSet, EachLocaleShowsWhatItCanAndStandsInForTheRest) {
    const GlyphSet utf8(true, ascii_only);  // a UTF-8 locale needs no predicate
    const GlyphSet c(false, ascii_only);
    const GlyphSet l1(false, latin1);
    struct Case {
        int byte;
        Glyph utf8, c, latin1;
    };
    const Case cases[] = {
        {0x00, itself(U' '), itself(U' '), itself(U' ')},
        {'A', itself(U'A'), itself(U'A'), itself(U'A')},
        {0x84, itself(U'ä'), itself(U'a'), itself(U'ä')},
        {0x81, itself(U'ü'), itself(U'u'), itself(U'ü')},
        {0x94, itself(U'ö'), itself(U'o'), itself(U'ö')},
        {0xE1, itself(U'ß'), itself(U's'), itself(U'ß')},
        {0xC9, itself(U'╔'), line('l'), line('l')},  // double lines become single
        {0xCD, itself(U'═'), line('q'), line('q')},
        {0xBA, itself(U'║'), line('x'), line('x')},
        {0xCE, itself(U'╬'), line('n'), line('n')},
        {0xB3, itself(U'│'), line('x'), line('x')},
        {0xD9, itself(U'┘'), line('j'), line('j')},
        {0xB1, itself(U'▒'), line('a'), line('a')},
        {0xDB, itself(U'█'), line('0'), line('0')},
        {0xDF, itself(U'▀'), itself(U'#'), itself(U'#')},
        {0xF8, itself(U'°'), itself(U'o'), itself(U'°')},
        {0x15, itself(U'§'), itself(U'S'), itself(U'§')},
        {0x01, itself(U'☺'), itself(U'o'), itself(U'o')},
        {0x1A, itself(U'→'), itself(U'>'), itself(U'>')},
        {0xE3, itself(U'π'), itself(U'p'), itself(U'p')},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << k.byte);
        auto b = static_cast<std::uint8_t>(k.byte);
        EXPECT_EQ(utf8.of(b), k.utf8);
        EXPECT_EQ(c.of(b), k.c);
        EXPECT_EQ(l1.of(b), k.latin1);
    }
}

TEST(GlyphSet, NoGlyphBecomesBlankOrLeavesTheCharacterSet) {
    const GlyphSet c(false, ascii_only);
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        Glyph g = c.of(static_cast<std::uint8_t>(b));
        bool blank_glyph = b == 0x00 || b == 0x20 || b == 0xFF;
        EXPECT_EQ(g.ch == L' ', blank_glyph);
        EXPECT_TRUE(g.ch >= 0x20 && g.ch < 0x7F);
        EXPECT_EQ(g.line_drawing, cp437::kStandIns[static_cast<std::size_t>(b)].line != 0);
        // Every glyph with a line-drawing letter has its ASCII form as well.
        EXPECT_NE(cp437::kStandIns[static_cast<std::size_t>(b)].ascii, '\0');
    }
}

// Off the screen a German letter the locale lacks is spelled out, on it
// each keeps its one-cell stand-in; other letters keep theirs everywhere.
TEST(GlyphSet, TextForStandardErrorSpellsOutGermanLetters) {
    const GlyphSet c(false, ascii_only);
    const std::string letters = "\x8E\x99\x9A \x84\x94\x81\xE1 \x82\xA4";  // ÄÖÜ äöüß éñ
    EXPECT_EQ(c.text(letters), "AeOeUe aeoeuess en");
    EXPECT_EQ(c.of(0x94), itself(U'o'));
    EXPECT_EQ(c.of(0x8E), itself(U'A'));
}

// The real locales: C encodes ASCII only, C.UTF-8 everything.
TEST(GlyphSet, ReadsTheLocaleInForce) {
    std::string old = std::setlocale(LC_CTYPE, nullptr);
    // Text for standard error: no line-drawing set there, its ASCII instead;
    // encoded while the locale it was made for is in force.
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C"));
    GlyphSet c = GlyphSet::for_current_locale();
    std::string c_text = c.text("\xC9\xCD R\x84tsel\x01");
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
    GlyphSet utf8 = GlyphSet::for_current_locale();
    std::string utf8_text = utf8.text("\xC9\xCD R\x84tsel\x01");
    std::setlocale(LC_CTYPE, old.c_str());
    EXPECT_FALSE(c.utf8());
    EXPECT_EQ(c.of(0x84), itself(U'a'));
    EXPECT_EQ(c.of(0xC9), line('l'));
    EXPECT_TRUE(utf8.utf8());
    EXPECT_EQ(utf8.of(0xC9), itself(U'╔'));
    EXPECT_EQ(c_text, "+= Raetselo");
    EXPECT_EQ(utf8_text, "╔═ Rätsel☺");
}

}  // namespace
