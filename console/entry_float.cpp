// The floating entry fields. All three follow one plan; a table per member
// gives its width, bounds (exclusive), display format and messages (German
// and English, as the message language chooses). Zero is accepted by a rule
// of its own: a text with a 0 or a point and none of the digits 1 to 9 is
// positive zero, whatever the conversion made of it.
#include "gridwright/console/entry_float.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "entry_check.h"
#include "gridwright/console/field_editor.h"
#include "number_conversion.h"
#include "gridwright/console/terminal.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/message_language.h"
#include "gridwright/platform/platform.h"

namespace gridwright {

using namespace detail;

namespace {

// A member's messages in one language, each exactly as wide as the field.
struct FloatMessages {
    const char* empty;
    const char* cont;
    const char* wrong_characters;
    const char* too_small;
    const char* too_large;
};

struct FloatMember {
    unsigned char width;
    long double lower;  // magnitudes at or below are too small
    long double upper;  // magnitudes at or above are too large
    const char* format; // takes the member's value (float widened to double)
    FloatMessages german;
    FloatMessages english;

    const FloatMessages& messages() const {
        return platform::message_language() == platform::MessageLanguage::german ? german : english;
    }
};

// The bounds of mCFloat and mCDouble are double constants, held exactly.
const FloatMember kFloat{
    16, 3.5E-37, 1E+37, "%+16.7E",
    {"Keine Eingabe ! ", " Weiter mit Esc ", "falsche Zeichen ", "Betrag zu klein ", " Betrag zu groß "_cp437},
    {"Nothing entered!", " Go on with Esc ", "wrong characters", "value too small ", "value too large "}};
const FloatMember kDouble{
    25, 3.5E-306, 1E+306, "%+23.14E",
    {"   Nichts eingegeben !   ", "Weiter mit der Esc.-Taste", "   Unzulässige Zeichen   "_cp437,
     "   Zahlenwert zu klein   ", "   Zahlenwert zu groß    "_cp437},
    {"    Nothing entered !    ", "  Go on with the Esc key ", "   Invalid characters    ",
     "     Value too small     ", "     Value too large     "}};
const FloatMember kLongDouble{
    29, 3.5E-4932L, 1E+4932L, "%+27.17LE",
    {"Sie haben nichts eingegeben !", " Weiter mit der Escape-Taste ", "Eingabe unzulässiger Zeichen "_cp437,
     "     Zahlenwert zu klein     ", "     Zahlenwert zu groß      "_cp437},
    {" You have entered nothing !  ", "  Go on with the Escape key  ", "Input with invalid characters",
     "       Value too small       ", "       Value too large       "}};

bool zero_by_rule(const char* text) {
    bool zero_or_point = std::strpbrk(text, "0.") != nullptr;
    bool other_digit = std::strpbrk(text, "123456789") != nullptr;
    return zero_or_point && !other_digit;
}

// Edits until the text passes; convert reads the text, round gives the value
// in the member's own precision (used for the display and returned).
template <typename Convert, typename Round>
auto read_floating(const FloatMember& m, unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg,
                   Convert convert, Round round) {
    const int kept_attr = v_getattr();
    int x = 0;
    int y = 0;
    v_getxy(&x, &y);
    const EntryField field{x, y, m.width, ebg, efg, kept_attr};
    char text[32] = {};

    const FloatMessages& say = m.messages();

    for (;;) {
        ZwEditStr(text, m.width, x, y, bg, fg, ebg, efg, say.empty, say.cont);
        char* rest = nullptr;
        auto value = convert(text, &rest);
        if (!remainder_reads_same_backwards(rest)) {
            entry_error_sequence(field, say.wrong_characters, say.cont);
            continue;
        }
        if (zero_by_rule(text)) {
            value = 0;
        } else {
            long double magnitude = std::fabs(static_cast<long double>(value));
            if (magnitude <= m.lower) {
                entry_error_sequence(field, say.too_small, say.cont);
                continue;
            }
            if (magnitude >= m.upper) {
                entry_error_sequence(field, say.too_large, say.cont);
                continue;
            }
        }
        auto result = round(value);
        v_attr(ebg, efg);
        blank_cells(x, y, m.width);
        {
            ClassicNumbers point;
            if constexpr (std::is_same_v<decltype(result), long double>)
                v_printf(m.format, result);
            else
                v_printf(m.format, static_cast<double>(result));
        }
        v_attrib(kept_attr);
        return result;
    }
}

}  // namespace

float mCFloat(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg) {
    return read_floating(kFloat, bg, fg, ebg, efg, decimal_strtod, [](double v) { return static_cast<float>(v); });
}

double mCDouble(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg) {
    return read_floating(kDouble, bg, fg, ebg, efg, decimal_strtod, [](double v) { return v; });
}

long double mCLongDouble(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg) {
    return read_floating(kLongDouble, bg, fg, ebg, efg, decimal_strtold, [](long double v) { return v; });
}

}  // namespace gridwright
