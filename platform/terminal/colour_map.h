// PC attributes to what a terminal can show.
//
// A PC attribute is background * 16 + foreground, colours in PC order
// (1 blue, 4 red, 8..15 bright). Terminal colours are in ANSI order (1 red,
// 4 blue): bits 0 and 2 swap. Three kinds of terminal:
//   - sixteen colours: both colours as they are, bright backgrounds too,
//   - eight colours: bold for a bright foreground, background & 7,
//   - no colour (NO_COLOR set, or none available): bold for a bright
//     foreground, reverse video where the background is not black, so that
//     fields in a coloured background stay visible.
#pragma once

#include <cstdint>

#include "gridwright/platform/console_model.h"

namespace gridwright::platform {

enum class ColourDepth { none, eight, sixteen };

struct TermStyle {
    // Small: the terminal host keeps two screens of cells with a style each.
    std::int8_t fg = -1;  // ANSI colour number, -1 for no colour
    std::int8_t bg = -1;
    bool bold : 1 = false;
    bool reverse : 1 = false;
    bool operator==(const TermStyle&) const = default;
};

// PC colour number 0..15 to the terminal's colour number.
constexpr int pc_to_terminal_colour(int c) {
    return (c & 8) | pc_to_ansi(c & 7);
}

TermStyle style_for(std::uint8_t attr, ColourDepth depth);

// The depth to use: none when no_color is set (NO_COLOR present and not
// empty) or the terminal has no colours; sixteen with at least 16 colours.
ColourDepth choose_depth(bool has_colours, int colours, const char* no_color);

}  // namespace gridwright::platform
