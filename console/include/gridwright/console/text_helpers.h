// Two small text helpers of the console toolkit; both work in place on a
// zero-terminated text.
#pragma once

// Removes the blanks (0x20) at both ends; inner blanks and tabs stay.
void strip(char* s);
// Moves the trailing blanks to the front: the text stands right-aligned in
// its own width. An empty text or one of blanks only is left unchanged.
void schieb(char* s);
