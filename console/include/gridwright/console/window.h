// Framed windows: the whole screen cleared and one rectangular frame with a
// blank interior drawn through the console's standard output.
//
// Arguments: left column, top row, right bound (the right side stands in
// column right - 1), bottom row (the bottom side itself), and the colour
// string written in front of every row. A window whose measures do not fit
// the screen is refused with a red message and a long tone, and the program
// ends abnormally.
#pragma once

namespace gridwright {

void Fenster1(int left, int top, int right, int bottom, const char* colour);  // single lines
void Fenster2(int left, int top, int right, int bottom, const char* colour);  // double lines

}  // namespace gridwright

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
using gridwright::Fenster1;
using gridwright::Fenster2;
#endif
