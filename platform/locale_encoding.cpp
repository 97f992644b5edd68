// The program's own texts in the characters the locale has (see
// locale_encoding.h).
#include "locale_encoding.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <iterator>

#include "gridwright/platform/cp437.h"

namespace gridwright::platform {

namespace {

struct Spelling {
    char32_t ch;
    const char* ascii;
};
constexpr Spelling kSpellings[] = {
    {U'ä', "ae"}, {U'ö', "oe"}, {U'ü', "ue"}, {U'Ä', "Ae"}, {U'Ö', "Oe"}, {U'Ü', "Ue"}, {U'ß', "ss"},
    {U'„', "\""}, {U'“', "\""},
};

}  // namespace

// Each call starts from the initial shift state, so the answer depends on c and the current
// LC_CTYPE locale, not on earlier calls. The bytes in buf are dropped; only wcrtomb's error return
// counts.
bool encodable(char32_t c) {
    char buf[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(buf, static_cast<wchar_t>(c), &state) != static_cast<std::size_t>(-1);
}

const char* ascii_spelling(char32_t c) {
    const Spelling* s =
        std::find_if(std::begin(kSpellings), std::end(kSpellings), [c](const Spelling& k) { return k.ch == c; });
    return s != std::end(kSpellings) ? s->ascii : nullptr;
}

// The result is still UTF-8, merely limited to what the locale can encode. decode_utf8 moves i on
// itself, so the loop has no step of its own. In an ASCII locale "schön" becomes "schoen".
std::string in_locale(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        long c = cp437::decode_utf8(text, i);
        if (c < 0) {
            out += '?';
        } else if (c < 0x80 || encodable(static_cast<char32_t>(c))) {
            cp437::append_utf8(out, static_cast<char32_t>(c));
        } else {
            const char* spelled = ascii_spelling(static_cast<char32_t>(c));
            out += spelled ? spelled : "?";
        }
    }
    return out;
}

}  // namespace gridwright::platform
