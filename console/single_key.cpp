// The single-key answer: key loop on one cell of the screen library.
#include "gridwright/console/single_key.h"

#include <algorithm>
#include <array>

#include "gridwright/console/terminal.h"
#include "gridwright/platform/platform.h"

namespace gridwright {

namespace {

constexpr unsigned char kEnter = 13, kEsc = 27, kTab = 9, kBackspace = 8;

// Extended keys that leave the answer alone: F1..F10, the cursor and page
// keys, Insert, F11 and F12. Every other extended key clears the answer.
constexpr std::array<int, 21> kIgnoredScans = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 71,
                                               72, 73, 75, 77, 79, 80, 81, 82, 133, 134};

bool ignored_scan(int scan) {
    return std::find(kIgnoredScans.begin(), kIgnoredScans.end(), scan) != kIgnoredScans.end();
}

// Shows c in the answer cell in the current attribute; the cursor stays on
// the cell.
void put_in_cell(int x, int y, char c) {
    v_gotoxy(x, y);
    v_putn(c, 1);
}

}  // namespace

unsigned char mCUsChar(unsigned char bg, unsigned char fg, unsigned char bg2, unsigned char fg2) {
    int x = 0;
    int y = 0;
    v_getxy(&x, &y);
    unsigned char answer = 0;

    // Opens the cell: blank in the typing colours, the cursor on it.
    auto open_cell = [&] {
        v_attr(bg, fg);
        put_in_cell(x, y, ' ');
    };
    open_cell();
    // Clears the answer: code 0 shows as an empty cell.
    auto clear_answer = [&] {
        answer = 0;
        put_in_cell(x, y, '\0');
    };
    for (int key = _read_kbd(0, 1, 0); key != kEnter; key = _read_kbd(0, 1, 0)) {
        if (key == kEsc) {
            answer = 0;
            open_cell();
        } else if (key == kTab) {
            // nothing happens
        } else if (key == kBackspace) {
            clear_answer();
        } else if (key == 0) {
            if (!ignored_scan(_read_kbd(0, 1, 0))) clear_answer();
        } else {
            answer = static_cast<unsigned char>(key);
            put_in_cell(x, y, static_cast<char>(answer));
        }
    }

    // Confirm: the answer in the result colours, the cursor moved past it.
    v_gotoxy(x, y);
    v_attr(bg2, fg2);
    v_putn(' ', 1);
    v_putc(static_cast<char>(answer));
    v_attr(0, 7);
    return answer;
}

}  // namespace gridwright
