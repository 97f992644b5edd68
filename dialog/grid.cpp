// The grid on the screen: a 9 x 9 grid inside a box of double and single
// lines, drawn through the screen library from row 2 to row 38.
#include "grid.h"

#include "gridwright/console/terminal.h"
#include "grid_lines.h"
#include "gridwright/platform/platform.h"

namespace {

// The top border starts at column 1 behind 7 blanks; every later line starts
// at column 0 behind 8, so all frames stand on column 8.
constexpr int top_indent = 7;
constexpr int indent = 8;

void line(int spaces, const char* text) { v_printf("%*s%s\n", spaces, "", text); }

}  // namespace

void draw_grid(const unsigned char grid[9][9], const char* format) {
    v_attr(0, 15);
    v_gotoxy(1, 2);
    line(top_indent, grid_lines::top);
    for (int r = 1; r <= 9; ++r) {
        line(indent, grid_lines::spacer);
        v_printf("%*s%s", indent, "", grid_lines::cell_start);
        for (int c = 1; c <= 9; ++c) {
            v_printf(format, grid[r - 1][c - 1]);
            v_puts(grid_lines::piece_after(c));
        }
        v_puts("\n");
        line(indent, grid_lines::spacer);
        line(indent, grid_lines::separator_after(r));
    }
}

void write_count_line(int x, int y, const char* first, unsigned n, const char* second) {
    v_attr(0, 15);
    v_gotoxy(x, y);
    v_puts(first);
    v_attr(0, 11);
    v_printf("%u", n);
    v_attr(0, 15);
    v_puts(second);
}
