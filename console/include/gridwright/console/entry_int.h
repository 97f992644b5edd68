// The integer entry fields: each reads one whole number in a fixed-width
// field at the screen library's cursor, edits with ZwEditStr, converts and
// checks the text, and edits again until it passes; the accepted value is
// shown in the result colours and returned. There is no way to cancel.
//
// Arguments: background and foreground while editing, then background and
// foreground of the error messages and of the accepted value. On return the
// cursor stands behind the value and the attribute current at the call is
// set again.
#pragma once

namespace gridwright {

unsigned int mCU2Int(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg);  // 2 cells, 0..99
unsigned int mCUInt(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg);   // 5 cells, 0..65535
int mCInt(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg);             // 6 cells, -32768..32767
unsigned long mCULong(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg); // 10 cells, 0..4294967294
long mCLong(unsigned char bg, unsigned char fg, unsigned char ebg, unsigned char efg);           // 11 cells, -2147483645..2147483645

}  // namespace gridwright

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
using gridwright::mCU2Int;
using gridwright::mCUInt;
using gridwright::mCInt;
using gridwright::mCULong;
using gridwright::mCLong;
#endif
