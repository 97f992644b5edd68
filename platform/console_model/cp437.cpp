// Code page 437 to UTF-8 for the terminal and the spooled printout, and
// UTF-8 (system messages, paths) to code page 437 for the screen.
#include "gridwright/platform/cp437.h"

namespace gridwright::cp437 {

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string to_utf8(std::string_view bytes, bool keep_controls) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        // A run of bytes that stand for themselves (printable ASCII, and
        // the controls when kept) goes over at once.
        std::size_t run = i;
        auto as_is = [keep_controls](std::uint8_t b) { return (b >= 0x20 && b < 0x7F) || (keep_controls && b < 0x20); };
        while (run < bytes.size() && as_is(static_cast<std::uint8_t>(bytes[run]))) ++run;
        out.append(bytes.substr(i, run - i));
        if (run == bytes.size()) break;
        append_utf8(out, to_unicode(static_cast<std::uint8_t>(bytes[run])));
        i = run + 1;
    }
    return out;
}

std::string from_utf8(std::string_view text, char stand_in) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        long c = decode_utf8(text, i);
        if (c < 0x20) continue;  // malformed, or a control character
        int b = from_unicode(static_cast<char32_t>(c));
        if (b >= 0)
            out += static_cast<char>(b);
        else if (stand_in != '\0')
            out += stand_in;
    }
    return out;
}

}  // namespace gridwright::cp437
