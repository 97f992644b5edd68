// The one-line text editors: a field of fixed length at the screen library's
// cursor, edited by overwriting, accepted with Enter once it holds something
// other than blanks.
//
// Arguments: the result buffer (at least length + 1 bytes, written only when
// the entry is accepted: exactly length characters, blank-filled), the field
// length, background and foreground while editing, background and foreground
// of the closing display. The caller places the cursor on the first text cell;
// the bar takes one margin cell on each side. The attribute current at the
// call is set again when it returns. A length of 0 reads no key and writes
// the empty text.
#pragma once

namespace gridwright {

// Plain text; on accepting, the whole bar and the text take the closing colours.
void EditStr(char* out, unsigned char len, unsigned char bg, unsigned char fg, unsigned char bg2,
             unsigned char fg2);
// As EditStr, but the right margin cell keeps the editing colours.
void EdkurzStr(char* out, unsigned char len, unsigned char bg, unsigned char fg, unsigned char bg2,
               unsigned char fg2);
// Hidden text, shown as zeigen shows it (a star for every character but a
// blank); the accepted entry stays masked in the editing colours and the
// cursor returns to the first text cell.
void EditPwd(char* out, unsigned char len, unsigned char bg, unsigned char fg, unsigned char bg2,
             unsigned char fg2);

// Writes s at the cursor in the current attribute with every character but a
// blank shown as '*'.
void zeigen(const char* s);

}  // namespace gridwright

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
using gridwright::EditStr;
using gridwright::EdkurzStr;
using gridwright::EditPwd;
using gridwright::zeigen;
#endif
