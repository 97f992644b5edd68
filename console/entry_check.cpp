// The error tones, the error sequence and the remainder test of the entry fields.
#include "entry_check.h"

#include <algorithm>
#include <cstring>

#include "console/terminal.h"
#include "platform/platform.h"

void entry_error_tones() {
    DosBeep(442, 200);
    DosBeep(625, 300);
}

void entry_error_sequence(const EntryField& field, const char* message, const char* cont) {
    v_gotoxy(field.x, field.y);
    v_attr(field.err_bg, field.err_fg);
    v_putn(' ', field.width);
    v_gotoxy(field.x, field.y);

    v_puts(message);
    v_gotoxy(field.x, field.y);
    entry_error_tones();
    _sleep(1);

    v_puts(cont);
    v_gotoxy(field.x, field.y);
    entry_error_tones();

    for (;;) {
        int key = _read_kbd(0, 1, 0);
        if (key == 27) break;
        if (key == 0) _read_kbd(0, 1, 0);  // an extended key: drop its scan code too
    }

    // Cells beside the field that the messages covered, up to the row's end.
    int size[2];
    _scrsize(size);
    int covered = static_cast<int>(std::max(std::strlen(message), std::strlen(cont)));
    int beside = std::min(covered, size[0] - field.x) - field.width;
    if (beside > 0) {
        v_gotoxy(field.x + field.width, field.y);
        v_attrib(field.outside_attr);
        v_putn(' ', beside);
        v_attr(field.err_bg, field.err_fg);
        v_gotoxy(field.x, field.y);
    }
}

bool remainder_reads_same_backwards(const char* rest) {
    const char* end = rest + std::strlen(rest);
    return std::equal(rest, end, std::reverse_iterator<const char*>(end));
}
