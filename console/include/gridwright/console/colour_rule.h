// The rule that makes the colour strings (see colour_strings.h).
#pragma once

namespace gridwright::detail {

struct ColourStringTable {
    char text[8][16][12];
};

// ANSI colour digit of the PC colours 0..7.
inline constexpr char kAnsiDigit[8] = {'0', '4', '2', '6', '1', '5', '3', '7'};

constexpr ColourStringTable make_colour_strings() {
    ColourStringTable t{};
    for (int b = 0; b < 8; ++b) {
        for (int f = 0; f < 16; ++f) {
            char* s = t.text[b][f];
            bool bright = f >= 8 || (b == 0 && f == 0);  // f00 is the one exception
            const char seq[] = {'\x1b', '[', bright ? '1' : '0', ';', '3', kAnsiDigit[f % 8],
                                ';', '4', static_cast<char>('0' + b), 'm'};
            for (int i = 0; i < 10; ++i) s[i] = seq[i];
        }
    }
    return t;
}

}  // namespace gridwright::detail
