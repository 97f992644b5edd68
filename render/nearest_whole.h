// Rounding to the nearest whole number, halves away from zero (the rule of
// std::lround), in plain arithmetic: the programs then need no libm, which
// the dialog would map for nothing.
#pragma once

namespace render {

// x rounded to the nearest whole number, halves away from zero; exact for
// |x| below 2^52, where x minus its whole part is computed without error.
constexpr long nearest_whole(double x) {
    if (x < 0) return -nearest_whole(-x);
    const long whole = static_cast<long>(x);  // towards zero
    return x - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

}  // namespace render
