// 32-bit integer conversions and decimal floating conversions in the C locale.
#include "number_conversion.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::uint64_t kULongMax32 = 4294967295u;

bool is_c_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The parts of a decimal integer: sign and magnitude (saturated just above
// 2^32, enough for every decision below), and where the digits end.
struct Integer {
    bool negative = false;
    std::uint64_t magnitude = 0;
    const char* end = nullptr;  // nullptr: no digit
};

Integer scan_integer(const char* s) {
    Integer n;
    const char* p = s;
    while (is_c_space(*p)) ++p;
    if (*p == '+' || *p == '-') n.negative = *p++ == '-';
    const char* digits = p;
    for (; *p >= '0' && *p <= '9'; ++p) {
        n.magnitude = n.magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
        if (n.magnitude > kULongMax32 + 1) n.magnitude = kULongMax32 + 2;
    }
    if (p != digits) n.end = p;
    return n;
}

void set_end(char** end, const char* s, const Integer& n) {
    if (end) *end = const_cast<char*>(n.end ? n.end : s);
}

locale_t c_locale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Where a hexadecimal number begins (after blanks and sign, "0x"), the end of
// its leading 0; otherwise nullptr.
const char* hex_zero_end(const char* s) {
    const char* p = s;
    while (is_c_space(*p)) ++p;
    if (*p == '+' || *p == '-') ++p;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return p + 1;
    return nullptr;
}

bool negative_sign(const char* s) {
    while (is_c_space(*s)) ++s;
    return *s == '-';
}

}  // namespace

unsigned long strtoul32(const char* s, char** end) {
    Integer n = scan_integer(s);
    set_end(end, s, n);
    if (!n.end) return 0;
    if (n.magnitude > kULongMax32) return kULongMax32;
    std::uint64_t v = n.negative ? (kULongMax32 + 1 - n.magnitude) & kULongMax32 : n.magnitude;
    return static_cast<unsigned long>(v);
}

long strtol32(const char* s, char** end) {
    Integer n = scan_integer(s);
    set_end(end, s, n);
    if (!n.end) return 0;
    if (n.negative) return n.magnitude > 2147483648u ? -2147483647L - 1 : -static_cast<long>(n.magnitude);
    return n.magnitude > 2147483647u ? 2147483647L : static_cast<long>(n.magnitude);
}

double decimal_strtod(const char* s, char** end) {
    if (const char* zero = hex_zero_end(s)) {
        if (end) *end = const_cast<char*>(zero);
        return negative_sign(s) ? -0.0 : 0.0;
    }
    locale_t c = c_locale();
    return c ? strtod_l(s, end, c) : std::strtod(s, end);
}

long double decimal_strtold(const char* s, char** end) {
    if (const char* zero = hex_zero_end(s)) {
        if (end) *end = const_cast<char*>(zero);
        return negative_sign(s) ? -0.0L : 0.0L;
    }
    locale_t c = c_locale();
    return c ? strtold_l(s, end, c) : std::strtold(s, end);
}

// Without a C locale object (out of memory) the thread's locale stays as it is.
ClassicNumbers::ClassicNumbers() : previous_(c_locale() ? uselocale(c_locale()) : nullptr) {}
ClassicNumbers::~ClassicNumbers() {
    if (previous_) uselocale(previous_);
}
