// PC attributes to terminal colours, by the terminal's colour depth.
#include "colour_map.h"

namespace gridwright::platform {

TermStyle style_for(std::uint8_t attr, ColourDepth depth) {
    int fg = attr & 0x0F;
    int bg = attr >> 4;
    TermStyle s;
    switch (depth) {
    case ColourDepth::sixteen:
        s.fg = pc_to_terminal_colour(fg);
        s.bg = pc_to_terminal_colour(bg);
        break;
    // Attribute 0x1E is foreground 14 on background 1: here it gives colour 3 in bold on colour 4,
    // while sixteen colours give 11 on 4 without bold.
    case ColourDepth::eight:
        s.fg = pc_to_terminal_colour(fg & 7);
        s.bg = pc_to_terminal_colour(bg & 7);
        s.bold = (fg & 8) != 0;
        break;
    case ColourDepth::none:
        s.bold = (fg & 8) != 0;
        s.reverse = bg != 0;
        break;
    }
    return s;
}

ColourDepth choose_depth(bool has_colours, int colours, const char* no_color) {
    // A negative count, terminfo's answer for a missing capability, also ends in none; 8 to 15
    // colours count as eight.
    if ((no_color && *no_color) || !has_colours || colours < 8) return ColourDepth::none;
    return colours >= 16 ? ColourDepth::sixteen : ColourDepth::eight;
}

}  // namespace gridwright::platform
