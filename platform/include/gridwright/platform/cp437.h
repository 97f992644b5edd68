// Code page 437 conversions: byte to Unicode glyph, Unicode to byte, and the
// compile-time literal "..."_cp437 that turns readable UTF-8 source text into
// code page 437 bytes (a character with no code page 437 form fails to compile).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gridwright/platform/cp437_table.h"

namespace gridwright::cp437 {

// The glyph a terminal shows for byte b.
constexpr char32_t to_unicode(std::uint8_t b) { return kUnicode[b]; }

// The byte for a Unicode character, or -1 when code page 437 has none.
// A space maps to 0x20 (not to 0x00, which also shows blank).
constexpr int from_unicode(char32_t c) {
    if (c == U' ') return 0x20;
    for (int b = 1; b < 256; ++b)
        if (kUnicode[static_cast<std::size_t>(b)] == c) return b;
    return -1;
}

// Decodes the UTF-8 sequence at text[i] and advances i past it; -1 for a
// malformed sequence (i then moves past its first byte only).
constexpr long decode_utf8(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    std::uint8_t b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return -1;
    }
    long c = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        std::uint8_t b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

// Appends c to out as UTF-8.
void append_utf8(std::string& out, char32_t c);

// The bytes as the UTF-8 text of their glyphs; with keep_controls, bytes
// below 0x20 are copied as they are (LF and CR stay line ends).
std::string to_utf8(std::string_view bytes, bool keep_controls = false);

// The code page 437 bytes of UTF-8 text, at run time. Characters without a
// code page 437 form become stand_in (dropped when it is '\0');
// control characters and malformed sequences are dropped.
std::string from_utf8(std::string_view text, char stand_in = '\0');

namespace detail {

template <std::size_t N>
struct Utf8Literal {
    char text[N]{};
    constexpr Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

template <std::size_t N>
constexpr std::string_view view(const Utf8Literal<N>& s) { return {s.text, N - 1}; }

template <std::size_t N>
constexpr std::size_t encoded_length(const Utf8Literal<N>& s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < N - 1;) {
        decode_utf8(view(s), i);
        ++n;
    }
    return n;
}

template <Utf8Literal S>
constexpr auto encode() {
    std::array<char, encoded_length(S) + 1> out{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < sizeof(S.text) - 1;) {
        long c = decode_utf8(view(S), i);
        int b = c < 0 ? -1 : c < 0x80 ? static_cast<int>(c) : from_unicode(static_cast<char32_t>(c));
        if (b < 0) throw "character without a code page 437 form";
        out[n++] = static_cast<char>(b);
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kEncoded = encode<S>();

}  // namespace detail

}  // namespace gridwright::cp437

namespace gridwright {

// "Rätsel"_cp437 is the zero-terminated code page 437 text "R\x84tsel".
template <cp437::detail::Utf8Literal S>
constexpr const char* operator""_cp437() {
    return cp437::detail::kEncoded<S>.data();
}

}  // namespace gridwright

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
namespace cp437 = gridwright::cp437;
using gridwright::operator""_cp437;
#endif
