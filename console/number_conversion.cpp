// 32-bit integer conversions and decimal floating conversions in the C locale.
#include "number_conversion.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace gridwright::detail {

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

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether p begins with word (lower case), in any case.
bool starts_with_word(const char* p, const char* word) {
    for (; *word; ++p, ++word)
        if (lower(*p) != *word) return false;
    return true;
}

// What a floating conversion reads: blanks, a sign, then decimal digits with
// an optional point and exponent, or one of the words inf, infinity, nan.
// Nothing else: no hexadecimal form, no "nan(chars)".
struct Floating {
    enum class Kind { none, number, infinity, nan };
    Kind kind = Kind::none;
    bool negative = false;
    const char* number = nullptr;  // the digits' start, for kind number
    const char* end = nullptr;     // behind what was read
};

Floating scan_floating(const char* s) {
    Floating f;
    const char* p = s;
    while (is_c_space(*p)) ++p;
    if (*p == '+' || *p == '-') f.negative = *p++ == '-';
    if (starts_with_word(p, "infinity")) return {Floating::Kind::infinity, f.negative, nullptr, p + 8};
    if (starts_with_word(p, "inf")) return {Floating::Kind::infinity, f.negative, nullptr, p + 3};
    if (starts_with_word(p, "nan")) return {Floating::Kind::nan, f.negative, nullptr, p + 3};
    const char* number = p;
    bool digits = false;
    for (; is_digit(*p); ++p) digits = true;
    if (*p == '.')
        for (++p; is_digit(*p); ++p) digits = true;
    if (!digits) return {};
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        if (is_digit(*q)) {
            while (is_digit(*q)) ++q;
            p = q;
        }
    }
    return {Floating::Kind::number, f.negative, number, p};
}

// The value of what scan_floating read, with convert (strtod_l or strtold_l)
// on a copy of the digits, so that the C library sees nothing beyond them.
template <typename Value, typename Convert>
Value floating_value(const char* s, char** end, Convert convert) {
    Floating f = scan_floating(s);
    if (end) *end = const_cast<char*>(f.kind == Floating::Kind::none ? s : f.end);
    Value sign = f.negative ? Value(-1) : Value(1);
    switch (f.kind) {
    case Floating::Kind::none:
        return Value(0);
    case Floating::Kind::infinity:
        return sign * std::numeric_limits<Value>::infinity();
    case Floating::Kind::nan:
        return std::copysign(std::numeric_limits<Value>::quiet_NaN(), sign);
    case Floating::Kind::number:
        break;
    }
    std::string digits(f.number, f.end);
    return sign * convert(digits.c_str());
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
    return floating_value<double>(s, end, [](const char* digits) {
        locale_t c = c_locale();
        return c ? strtod_l(digits, nullptr, c) : std::strtod(digits, nullptr);
    });
}

long double decimal_strtold(const char* s, char** end) {
    return floating_value<long double>(s, end, [](const char* digits) {
        locale_t c = c_locale();
        return c ? strtold_l(digits, nullptr, c) : std::strtold(digits, nullptr);
    });
}

// Without a C locale object (out of memory) the thread's locale stays as it is.
ClassicNumbers::ClassicNumbers() : previous_(c_locale() ? uselocale(c_locale()) : nullptr) {}
ClassicNumbers::~ClassicNumbers() {
    if (previous_) uselocale(previous_);
}

}  // namespace gridwright::detail
