// Drawing the play screen into the console model: the box-drawn grid with
// givens, entries, pencil marks, conflicts, wrong, hinted and filtered
// cells and the cursor, the side panel (the cursor cell's digit or pencil
// marks, the mode, time, hints and checks, the filter), the message rows,
// the help line, and over it all the list of keys when it shows. The whole screen is drawn for every key; the host
// sends only the cells that changed.
#pragma once

#include <cstdint>

#include "play_layout.h"
#include "play_session.h"

namespace play {

// The attributes of the screen's parts (background * 16 + foreground).
struct Styles {
    std::uint8_t frame, text, title, help;
    std::uint8_t given, entry;
    std::uint8_t conflict;   // the foreground of a conflicting digit
    std::uint8_t wrong;      // background * 16 of a wrong cell after a check
    std::uint8_t hinted;     // background * 16 of a cell the hint shows
    std::uint8_t cursor;     // background * 16 of the cursor cell
    std::uint8_t filtered;   // background * 16 of a cell the digit filter shows
    std::uint8_t mark;       // the foreground of a pencil mark in a cell
    std::uint8_t uses;       // the foreground of a candidate a hint reasons with
    std::uint8_t removes;    // the whole attribute of a candidate a hint removes
    std::uint8_t message, question;
};

// In colour; and without (NO_COLOR set and not empty): bold and reverse
// video only, which the host makes of bright foregrounds and of coloured
// backgrounds. There a candidate the hint removes stands out of the hint's
// reverse video, and in the large layout a "-" before it strikes it out.
extern const Styles colour_styles;
extern const Styles plain_styles;
const Styles& styles_for(const char* no_color);

struct ScreenOptions {
    const Styles* styles = &colour_styles;
    bool conflicts = true;  // SUDOKU_CONFLICTS=off: not shown
};

// Draws the whole screen for session into the model (its size as it is).
void draw_screen(const Session& session, const ScreenOptions& options);

}  // namespace play
