// The row-clipped drawing, the error tones, the error sequence and the
// remainder test of the entry fields.
#include "entry_check.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "gridwright/console/terminal.h"
#include "gridwright/platform/platform.h"

namespace gridwright::detail {

int cells_on_row(int x, int y, int count) {
    int size[2];
    _scrsize(size);
    // A start off the screen yields 0, so write_cells draws no glyph there and callers need no
    // bounds test of their own.
    if (x < 0 || y < 0 || x >= size[0] || y >= size[1]) return 0;
    // With 80 columns, x = 75 and count = 10 give 5; a negative count gives 0.
    return std::max(0, std::min(count, size[0] - x));
}

void write_cells(int x, int y, const char* text, int count) {
    int n = cells_on_row(x, y, count);
    for (int k = 0; k < n; ++k) {
        v_gotoxy(x + k, y);
        v_putn(text[k], 1);
    }
    v_gotoxy(x, y);
}

void blank_cells(int x, int y, int count) {
    v_gotoxy(x, y);
    v_putn(' ', cells_on_row(x, y, count));
}

void entry_error_tones() {
    DosBeep(442, 200);
    DosBeep(625, 300);
}

void entry_error_sequence(const EntryField& field, const char* message, const char* cont) {
    const int message_len = static_cast<int>(std::strlen(message));
    const int cont_len = static_cast<int>(std::strlen(cont));

    v_attr(field.err_bg, field.err_fg);
    blank_cells(field.x, field.y, field.width);

    write_cells(field.x, field.y, message, message_len);
    entry_error_tones();
    _sleep(1);

    // The field is not blanked again here, so a cont shorter than message leaves the tail of
    // message showing.
    write_cells(field.x, field.y, cont, cont_len);
    entry_error_tones();

    for (;;) {
        int key = _read_kbd(0, 1, 0);
        if (key == 27) break;
        // Without this second read, a scan code of 27 would pass for Esc and end the wait.
        if (key == 0) _read_kbd(0, 1, 0);  // an extended key: drop its scan code too
    }

    // Cells beside the field that the messages covered.
    int beside = cells_on_row(field.x, field.y, std::max(message_len, cont_len)) - field.width;
    // For width 5 and a longest message of 8 with room on the row, 3 cells are cleared; zero or
    // less means nothing spilled over.
    if (beside > 0) {
        v_attrib(field.outside_attr);
        blank_cells(field.x + field.width, field.y, beside);
        v_attr(field.err_bg, field.err_fg);
        v_gotoxy(field.x, field.y);
    }
}

bool remainder_reads_same_backwards(const char* rest) {
    const char* end = rest + std::strlen(rest);
    // Blank filling after a number passes: "12  " leaves "  ", while "12x " leaves "x " and is
    // refused.
    return std::equal(rest, end, std::reverse_iterator<const char*>(end));
}

}  // namespace gridwright::detail
