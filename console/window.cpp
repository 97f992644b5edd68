// Framed windows: the argument check, the refusal, and the rows of a frame
// composed from one set of pieces and written through standard output, each
// at a cursor placed by the screen library.
#include "gridwright/console/window.h"

#include "gridwright/console/terminal.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/message_language.h"
#include "gridwright/platform/platform.h"

namespace gridwright {

namespace {

struct FramePieces {
    char top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

constexpr FramePieces kSingle = {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
constexpr FramePieces kDouble = {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};

// The sums of the rule (left + 4 <= cols and so on) are tested as differences
// from the screen size, so that no argument, however large, can overflow.
bool measures_fit(int left, int top, int right, int bottom, int cols, int rows) {
    return left >= 0 && left <= cols - 4 && right >= 3 && right <= cols - 1 && top >= 0 &&
           top <= rows - 4 && bottom >= 3 && bottom <= rows - 1 && right - left >= 3 &&
           bottom - top >= 3;
}

[[noreturn]] void refuse() {
    platform::printf("\n\n%s%s", f12,
                     platform::in_message_language("     Unsinnige Maße für das anzuzeigende Fenster!"_cp437,
                                                   "     Nonsensical measures for the window to show!"));
    DosBeep(886, 1000);
    platform::printf("%s", f07);
    platform::abort();
}

// Writes one row of the frame at (left, y): the colour string, then the
// opening piece, width - 2 fill pieces and the closing piece as one text.
// A row longer than the buffer (wider consoles than "mode" makes) goes out
// in several texts.
void write_row(int left, int y, int width, const char* colour, char open, char fill, char close) {
    constexpr int kChunk = 1024;
    char text[kChunk + 1];
    v_gotoxy(left, y);
    const char* lead = colour;
    int n = 0;
    for (int i = 0; i < width; ++i) {
        text[n++] = i == 0 ? open : i == width - 1 ? close : fill;
        if (n == kChunk || i == width - 1) {
            text[n] = '\0';
            platform::printf("%s%s", lead, text);
            lead = "";
            n = 0;
        }
    }
}

void draw_window(int left, int top, int right, int bottom, const char* colour, const FramePieces& p) {
    clrscr();
    int* size = OS2winSZ();
    const int cols = size[0];
    const int rows = size[1];
    delete[] size;
    if (!measures_fit(left, top, right, bottom, cols, rows)) refuse();

    const int width = right - left;
    write_row(left, top, width, colour, p.top_left, p.horizontal, p.top_right);
    for (int y = top + 1; y < bottom; ++y) write_row(left, y, width, colour, p.vertical, ' ', p.vertical);
    write_row(left, bottom, width, colour, p.bottom_left, p.horizontal, p.bottom_right);
    platform::printf("%s", f07);
}

}  // namespace

void Fenster1(int left, int top, int right, int bottom, const char* colour) {
    draw_window(left, top, right, bottom, colour, kSingle);
}

void Fenster2(int left, int top, int right, int bottom, const char* colour) {
    draw_window(left, top, right, bottom, colour, kDouble);
}

}  // namespace gridwright
