// The box-drawn 9 x 9 grid on the screen (rows 2 to 38, frame from column 8
// to 71) and the count line written under a puzzle.
#pragma once

// Draws grid in bright white on black; each cell is written with format
// ("%c" or "%d" of the cell's value). The screen is not cleared first: every
// line covers what stood in its columns.
void draw_grid(const unsigned char grid[9][9], const char* format);

// Writes first at (x, y) in bright white, n in decimal in light cyan, then
// second in bright white right behind it.
void write_count_line(int x, int y, const char* first, unsigned n, const char* second);
