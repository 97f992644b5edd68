// UTF-8 decoding into code page 437, dropping what has no form there.
#include "utf8_text.h"

#include <cstdint>

#include "platform/cp437.h"

namespace {

// Decodes the sequence at text[i]; advances i past it. Returns -1 for a
// malformed sequence (i then moves past its first byte only).
long decode(std::string_view text, std::size_t& i) {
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

}  // namespace

std::string utf8_to_cp437(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        long c = decode(text, i);
        if (c < 0x20) continue;  // malformed, or a control character
        int b = cp437::from_unicode(static_cast<char32_t>(c));
        if (b >= 0) out += static_cast<char>(b);
    }
    return out;
}
