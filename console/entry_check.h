// What the field editor and the numeric entry fields share: drawing that
// keeps to the field's row, the error tones, the error sequence that shows a
// message in the field's own cells and waits for Esc, and the remainder test
// applied to what a number conversion left.
#pragma once

namespace gridwright::detail {

// A field on one screen row and the colours its errors are shown in.
struct EntryField {
    int x = 0;                   // column of the first cell
    int y = 0;                   // row
    unsigned char width = 0;     // cells
    unsigned char err_bg = 0;    // error colours
    unsigned char err_fg = 0;
    int outside_attr = 0x07;     // attribute of the screen beside the field
};

// The cells from column x on row y, at most count, that lie on the screen:
// a field keeps to its row and never reaches into the next one.
int cells_on_row(int x, int y, int count);

// Writes count bytes of text from (x, y) in the current attribute, each as
// its glyph in its own cell (a line feed too), up to the row's end. The
// cursor ends on (x, y).
void write_cells(int x, int y, const char* text, int count);

// Writes count blanks from (x, y) in the current attribute, up to the row's
// end. The cursor ends on (x, y).
void blank_cells(int x, int y, int count);

// The error tones of the editors and entry fields: 442 Hz for 200 ms, then
// 625 Hz for 300 ms.
void entry_error_tones();

// Blanks the field in the error colours, shows message with the tones, waits
// one second, shows cont over it with the tones again, then discards keys
// until Esc. A message longer than the field covers cells beside it, up to
// the row's end; once Esc has arrived those cells are blanked again in
// field.outside_attr, so nothing of the messages is left beside the field.
// The cursor ends on the first cell and the error colours stay set.
void entry_error_sequence(const EntryField& field, const char* message, const char* cont);

// True when rest reads the same backwards as forwards (empty, blanks only and
// single characters included).
bool remainder_reads_same_backwards(const char* rest);

}  // namespace gridwright::detail
