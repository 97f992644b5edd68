// Which character the terminal shows for each code page 437 byte, in the
// locale the program runs in.
//
// In a UTF-8 locale every byte is its Unicode glyph (0x00 blank). In any
// other locale a glyph the locale's character set encodes (one cell wide)
// is itself; otherwise a box or block glyph is a letter of the terminal's
// line-drawing set, and the rest an ASCII stand-in (cp437_stand_ins.h).
// So the terminal never gets a blank for a glyph, nor bytes of an encoding
// it was not told about.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace gridwright::platform {

struct Glyph {
    wchar_t ch = L' ';
    bool line_drawing = false;  // ch is a letter of the line-drawing set (ncurses A_ALTCHARSET)
    bool operator==(const Glyph&) const = default;
};

class GlyphSet {
public:
    // Whether the locale's character set holds c as one cell.
    using Encodable = std::function<bool(char32_t)>;

    // The glyphs of the LC_CTYPE locale now in force.
    static GlyphSet for_current_locale();

    GlyphSet(bool utf8, Encodable encodable);

    Glyph of(std::uint8_t byte) const { return table_[byte]; }
    // Code page 437 bytes as text in the locale's own encoding, for output
    // outside the screen (standard error): the glyphs the locale has, the
    // German letters it lacks spelled out ("oe" for ö, "ss" for ß), the
    // ASCII stand-ins for the rest (line-drawing letters included).
    std::string text(std::string_view bytes) const;
    bool utf8() const { return utf8_; }

private:
    bool utf8_;
    Encodable encodable_;
    std::array<Glyph, 256> table_{};
};

}  // namespace gridwright::platform
