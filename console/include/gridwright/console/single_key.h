// The single-key answer: a one-cell field at the screen library's cursor that
// takes one character, confirmed with Enter.
#pragma once

namespace gridwright {

// Takes one answer in the cell under the cursor: typing colours bg/fg while
// the answer is open, the confirmed answer in colours bg2/fg2. Returns the
// code of the last character typed before Enter, or 0 for no answer. Leaves
// the cursor one cell right of the answer cell and the attribute 0x07.
unsigned char mCUsChar(unsigned char bg, unsigned char fg, unsigned char bg2, unsigned char fg2);

}  // namespace gridwright

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
using gridwright::mCUsChar;
#endif
