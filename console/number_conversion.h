// The number conversions of the entry fields, as they behave on a console
// platform whose long is 32 bits wide, and always with the point as the
// decimal separator, whatever locale the program runs in.
#pragma once

#include <locale.h>

namespace gridwright::detail {

// strtoul(s, end, 10) with a 32-bit unsigned long: blanks skipped, an
// optional sign, decimal digits; a negative number wraps modulo 2^32, and a
// magnitude beyond 4294967295 gives 4294967295. Without a digit nothing is
// used: *end is s and the value 0.
unsigned long strtoul32(const char* s, char** end);

// strtol(s, end, 10) with a 32-bit long: beyond the range the value is
// 2147483647 or -2147483648.
long strtol32(const char* s, char** end);

// strtod and strtold in decimal form only: leading blanks, an optional sign,
// then digits with an optional point and exponent, or inf, infinity or nan in
// any case. Nothing else is read: a hexadecimal number reads as its leading
// 0 (the conversion stops at the x), and "nan(1)" as nan, stopping at the
// parenthesis. Without a number nothing is used: *end is s and the value 0.
double decimal_strtod(const char* s, char** end);
long double decimal_strtold(const char* s, char** end);

// While it lives, the thread's numbers are read and written in the C locale
// (the point as decimal separator), also after setlocale(LC_ALL, "").
class ClassicNumbers {
public:
    ClassicNumbers();
    ~ClassicNumbers();
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    locale_t previous_;
};

}  // namespace gridwright::detail
