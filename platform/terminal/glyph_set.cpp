// The glyph choice per locale (see glyph_set.h).
#include "glyph_set.h"

#include <langinfo.h>

#include <climits>
#include <cstring>
#include <cwchar>
#include <utility>

#include "cp437_stand_ins.h"
#include "gridwright/platform/cp437.h"
#include "platform/locale_encoding.h"

namespace gridwright::platform {

namespace {

// True when the LC_CTYPE locale encodes c, and as one cell.
bool locale_encodes(char32_t c) {
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    auto wc = static_cast<wchar_t>(c);
    // wcwidth turns away double-width characters (2) and unprintable ones (-1), which would upset
    // the one-cell-per-byte layout.
    return std::wcrtomb(bytes, wc, &state) != static_cast<std::size_t>(-1) && ::wcwidth(wc) == 1;
}

}  // namespace

// Reads the locale in force at the call, so setlocale has to come first. The table is fixed here,
// while text() asks the locale again on each call in a non-UTF-8 set; a later locale change would
// make the two disagree.
GlyphSet GlyphSet::for_current_locale() {
    return GlyphSet(std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0, locale_encodes);
}

// With utf8 true, encodable is never called, here or in text().
GlyphSet::GlyphSet(bool utf8, Encodable encodable) : utf8_(utf8), encodable_(std::move(encodable)) {
    for (std::size_t b = 0; b < table_.size(); ++b) {
        char32_t u = b == 0 ? U' ' : cp437::to_unicode(static_cast<std::uint8_t>(b));
        const cp437::StandIn& s = cp437::kStandIns[b];
        if (utf8_ || encodable_(u))
            table_[b] = {static_cast<wchar_t>(u), false};
        else if (s.line)
            table_[b] = {static_cast<wchar_t>(s.line), true};
        else
            table_[b] = {static_cast<wchar_t>(s.ascii), false};
    }
}

std::string GlyphSet::text(std::string_view bytes) const {
    if (utf8_) return cp437::to_utf8(bytes);
    std::string out;
    for (char ch : bytes) {
        auto b = static_cast<std::uint8_t>(ch);
        char32_t u = b == 0 ? U' ' : cp437::to_unicode(b);
        char encoded[MB_LEN_MAX];
        std::mbstate_t state{};
        // A refusal by encodable_ is given wcrtomb's own error value, so both failures take the
        // same fallback below. wcrtomb is still checked because encodable_ comes from the caller
        // and may accept what the locale cannot encode.
        std::size_t n = encodable_(u) ? std::wcrtomb(encoded, static_cast<wchar_t>(u), &state)
                                      : static_cast<std::size_t>(-1);
        if (n != static_cast<std::size_t>(-1))
            out.append(encoded, n);
        else if (const char* spelled = ascii_spelling(u))
            out += spelled;  // off the screen a letter may take two cells: ö as "oe"
        else
            out += cp437::kStandIns[b].ascii;
    }
    return out;
}

}  // namespace gridwright::platform
