// Bytes from outside shown with escapes, and the program's texts in the
// locale's encoding.
#include "gridwright/platform/locale_text.h"

#include <climits>
#include <cwchar>

#include "gridwright/platform/cp437.h"
#include "locale_encoding.h"

namespace gridwright::platform {

namespace {

// One character read from a text: its code (-1 where the bytes start no
// valid character) and how many bytes it took (at least one).
struct Read {
    long code;
    std::size_t length;
};

Read read_utf8(std::string_view text, std::size_t at) {
    std::size_t next = at;
    long code = cp437::decode_utf8(text, next);
    return {code, next - at};
}

// mbrtowc returns -1 for an invalid sequence and -2 for one cut off by the end of the text. Either
// way a single byte is reported as bad and the state starts anew, so reading resumes at the very
// next byte.
Read read_locale(std::string_view text, std::size_t at, std::mbstate_t& state) {
    wchar_t wc = 0;
    std::size_t n = std::mbrtowc(&wc, text.data() + at, text.size() - at, &state);
    if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) {
        state = std::mbstate_t{};
        return {-1, 1};
    }
    // NUL has to count as one byte, or the loop in escaped would never get past it.
    return {static_cast<long>(wc), n == 0 ? 1 : n};  // 0: the character NUL
}

bool valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (cp437::decode_utf8(text, i) < 0) return false;
    return true;
}

// The C1 range 0x80 to 0x9F counts too, since some terminals act on it.
bool is_control(long code) { return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F); }

void append_escape(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (byte) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
    }
}

}  // namespace

std::string escaped(std::string_view text, TextEncoding encoding) {
    // Decided once for the whole text: with utf8_else_locale one malformed sequence sends all of
    // it through the locale's decoder.
    const bool utf8 = encoding == TextEncoding::utf8 ||
                      (encoding == TextEncoding::utf8_else_locale && valid_utf8(text));
    std::string out;
    std::mbstate_t state{};
    for (std::size_t i = 0; i < text.size();) {
        Read r = utf8 ? read_utf8(text, i) : read_locale(text, i, state);
        std::string_view bytes = text.substr(i, r.length);
        i += r.length;
        // Doubled, so that a literal backslash cannot be taken for the start of an escape.
        // Controls are escaped by their source bytes: U+0085 in UTF-8 gives \xc2\x85.
        if (r.code == '\\')
            out += "\\\\";
        else if (r.code < 0 || is_control(r.code))
            for (char b : bytes) append_escape(out, static_cast<unsigned char>(b));
        else
            cp437::append_utf8(out, static_cast<char32_t>(r.code));
    }
    return out;
}

std::string in_locale_encoding(std::string_view utf8) {
    std::string kept = in_locale(std::string(utf8));  // only characters the locale has
    std::string out;
    // Kept across characters, because in a stateful encoding a character's bytes depend on the
    // shift state left by the ones before.
    std::mbstate_t state{};
    char buffer[MB_LEN_MAX];
    for (std::size_t i = 0; i < kept.size();) {
        long code = cp437::decode_utf8(kept, i);
        std::size_t n = std::wcrtomb(buffer, static_cast<wchar_t>(code), &state);
        if (n == static_cast<std::size_t>(-1)) {
            out += '?';
            // A failed conversion leaves the state unspecified, so the next character starts from
            // the initial one.
            state = std::mbstate_t{};
        } else {
            out.append(buffer, n);
        }
    }
    return out;
}

}  // namespace gridwright::platform
