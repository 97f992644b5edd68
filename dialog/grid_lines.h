// The line texts of the box-drawn grid, shared by the screen drawing and the
// printout; each is drawn behind an indent that its user adds.
#pragma once

#include "gridwright/platform/cp437.h"

namespace grid_lines {

inline const char* const top = "╔══════╦══════╦══════╦══════╦══════╦══════╦══════╦══════╦══════╗"_cp437;
inline const char* const spacer = "║      │      │      ║      │      │      ║      │      │      ║"_cp437;
inline const char* const thin = "╠──────┼──────┼──────╬──────┼──────┼──────╬──────┼──────┼──────╣"_cp437;
inline const char* const thick = "╠══════╬══════╬══════╬══════╬══════╬══════╬══════╬══════╬══════╣"_cp437;
inline const char* const bottom = "╚══════╩══════╩══════╩══════╩══════╩══════╩══════╩══════╩══════╝"_cp437;

// A cell line: the start (behind the indent), then each cell followed by its piece.
inline const char* const cell_start = "║   "_cp437;
inline const char* const thin_piece = "  │   "_cp437;
inline const char* const thick_piece = "  ║   "_cp437;

// The line below the spacer under cell row r (1 to 9).
inline const char* separator_after(int r) {
    if (r == 9) return bottom;
    return r % 3 == 0 ? thick : thin;
}

// The piece behind the cell of column c (1 to 9).
inline const char* piece_after(int c) { return c % 3 == 0 ? thick_piece : thin_piece; }

}  // namespace grid_lines
