// The field editor: a fixed-width, overwrite-only text field on one screen
// row that hands back its text when Enter is pressed on a field holding
// anything but blanks. The common front end of the numeric entry fields.
#pragma once

namespace gridwright {

// Edits a field of width cells whose first cell is at column x, row y, in
// the input colours bg/fg. out receives every cell of the text (blanks
// included) and a terminating zero: it must hold width + 1 bytes. Enter on a
// field of blanks shows msg1, a second later msg2, in the error colours
// ebg/efg with tones, waits for Esc and opens the field again, empty.
// Everything is drawn on row y only, up to the row's end. On return the
// attribute current at the call is set again and the cursor stands at x plus
// the final cursor index (on the row's last column if that lies beyond it).
void ZwEditStr(char* out, unsigned char width, int x, int y, unsigned char bg, unsigned char fg,
               unsigned char ebg, unsigned char efg, const char* msg1, const char* msg2);

}  // namespace gridwright

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
using gridwright::ZwEditStr;
#endif
