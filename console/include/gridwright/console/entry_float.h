// The floating entry fields: each reads one floating-point number in a
// fixed-width field at the screen library's cursor, edits with ZwEditStr,
// converts and checks the text, explains every refusal in German in the
// field, and edits again until it passes; the accepted value is shown in
// scientific notation in the result colours and returned.
//
// Arguments as for the integer fields: background and foreground while
// editing, then background and foreground of the messages and of the value.
// On return the cursor stands behind the value and the attribute current at
// the call is set again.
#pragma once

namespace gridwright {

float mCFloat(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg);              // 16 cells
double mCDouble(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg);            // 25 cells
long double mCLongDouble(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg);   // 29 cells

}  // namespace gridwright

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
using gridwright::mCFloat;
using gridwright::mCDouble;
using gridwright::mCLongDouble;
#endif
