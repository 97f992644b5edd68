// The integer entry fields. The short members (mCU2Int, mCUInt, mCInt) answer
// a refused number with the error tones only; the long members (mCULong,
// mCLong) with the error sequence and a message naming the fault, in the
// message language. Values and limits are those of 32-bit int and long.
#include "gridwright/console/entry_int.h"

#include <cstring>
#include <limits>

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

// One call's field: where it is, its colours and the attribute to give back.
struct IntField {
    int x = 0;
    int y = 0;
    unsigned char width;
    unsigned char bg, fg, ebg, efg;
    int kept_attr = 0;
    char text[16] = {};

    IntField(unsigned char w, unsigned char b, unsigned char f, unsigned char eb, unsigned char ef)
        : width(w), bg(b), fg(f), ebg(eb), efg(ef), kept_attr(v_getattr()) {
        v_getxy(&x, &y);
    }

    void edit(const char* empty, const char* cont) {
        ZwEditStr(text, width, x, y, bg, fg, ebg, efg, empty, cont);
    }
    void refuse(const char* message, const char* cont) const {
        entry_error_sequence(EntryField{x, y, width, ebg, efg, kept_attr}, message, cont);
    }
    // The result colours from the first cell on; blank_first clears the field.
    void begin_accept(bool blank_first) const {
        v_attr(ebg, efg);
        if (blank_first)
            blank_cells(x, y, width);
        else
            v_gotoxy(x, y);
    }
    void end_accept() const { v_attrib(kept_attr); }
};

// The short members: the floating value of the text must lie in [low, high]
// and the remainder of convert must read the same backwards; refusals sound
// the error tones and the field is edited afresh.
template <typename Value, typename Convert>
Value short_member(IntField& field, double low, double high, const char* empty, const char* cont,
                   const char* format, Convert convert) {
    for (;;) {
        field.edit(empty, cont);
        double d = decimal_strtod(field.text, nullptr);
        if (d > high || d < low) {
            entry_error_tones();
            continue;
        }
        char* rest = nullptr;
        Value value = static_cast<Value>(convert(field.text, &rest));
        if (!remainder_reads_same_backwards(rest)) {
            entry_error_tones();
            continue;
        }
        field.begin_accept(false);
        v_printf(format, value);
        field.end_accept();
        return value;
    }
}

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

}  // namespace

unsigned int mCU2Int(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg) {
    IntField field(2, bg, fg, ebg, efg);
    return short_member<unsigned int>(field, 0.0, kNoLimit, "?????", " Esc ", "%2u", strtoul32);
}

unsigned int mCUInt(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg) {
    IntField field(5, bg, fg, ebg, efg);
    return short_member<unsigned int>(field, 0.0, 65535.0, "?????", " Esc ", "%5u", strtoul32);
}

int mCInt(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg) {
    IntField field(6, bg, fg, ebg, efg);
    return short_member<int>(field, -32768.0, 32767.0, "??????", " Esc  ", "%6d", strtol32);
}

unsigned long mCULong(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg) {
    using platform::in_message_language;
    const char* cont = in_message_language("Weiter Esc", "Go on: Esc");
    IntField field(10, bg, fg, ebg, efg);
    for (;;) {
        field.edit(in_message_language("Eingabe ? ", "  Input ? "), cont);
        char* rest = nullptr;
        unsigned long value = strtoul32(field.text, &rest);
        if (!remainder_reads_same_backwards(rest)) {
            field.refuse(in_message_language("  Fehler  ", "  Error   "), cont);
            continue;
        }
        if (std::strchr(field.text, '-')) {
            field.refuse("   < 0    ", cont);
            continue;
        }
        if (value == 4294967295u) {
            field.refuse(in_message_language(" zu groß  "_cp437, " too big  "), cont);
            continue;
        }
        field.begin_accept(true);
        v_printf("%10lu", value);
        field.end_accept();
        return value;
    }
}

long mCLong(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg) {
    using platform::in_message_language;
    const char* cont = in_message_language(" Weiter Esc", " Go on: Esc");
    IntField field(11, bg, fg, ebg, efg);
    for (;;) {
        field.edit(in_message_language(" Eingabe ? ", "  Input ?  "), cont);
        char* rest = nullptr;
        long value = strtol32(field.text, &rest);
        if (!remainder_reads_same_backwards(rest)) {
            field.refuse(in_message_language("  Fehler   ", "   Error   "), cont);
            continue;
        }
        if (value < -2147483645L) {
            field.refuse(in_message_language("  zu klein ", " too small "), cont);
            continue;
        }
        if (value > 2147483645L) {
            field.refuse(in_message_language("  zu groß  "_cp437, "  too big  "), cont);
            continue;
        }
        field.begin_accept(true);
        v_printf("%+10ld", value);
        field.end_accept();
        return value;
    }
}

}  // namespace gridwright
