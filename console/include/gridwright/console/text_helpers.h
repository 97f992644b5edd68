// Two small text helpers of the console toolkit; both work in place on a
// zero-terminated text.
#pragma once

namespace gridwright {

// Removes the blanks (0x20) at both ends; inner blanks and tabs stay.
void strip(char* s);
// Moves the trailing blanks to the front: the text stands right-aligned in
// its own width. An empty text or one of blanks only is left unchanged.
void schieb(char* s);

}  // namespace gridwright

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
using gridwright::strip;
using gridwright::schieb;
#endif
