// The main field and the puzzle: two 9 x 9 grids of bytes, row after row,
// cell (r, c) at [r-1][c-1].
//
// f holds the main field: the numbers 1 to 9, or the letter codes 'A' to 'I'
// when letters are chosen. g holds the puzzle: the symbol's character for a
// kept cell, a space for a free field. Both live for the whole run.
#pragma once

extern unsigned char f[9][9];
extern unsigned char g[9][9];

// The format the main field's cells are drawn with: "%c" for letters, "%d"
// for digits; set by make_main_field.
extern const char* cell_format;

// The fixed valid grid every main field is a relabelling of.
extern const unsigned char base_pattern[9][9];

// Makes a new main field in f from the base pattern: nine exchanges of two
// different symbols drawn at random, then the letters A to I for 1 to 9 when
// letters are chosen. Sets cell_format.
void make_main_field(bool letters);
