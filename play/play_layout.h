// Where the play screen's parts stand. Two layouts: the small one of 80 x 24
// cells, a cell one row high with the cursor cell's pencil marks in the side
// panel; and from 110 x 42 on the large one, a cell 3 rows by 7 columns that
// shows its own pencil marks as 3 x 3 small digits, the side panel as in
// the small one. Either is centred in a larger view. The grid at the left,
// the side panel at its right, two message rows and the help line at the
// bottom.
#pragma once

#include "gridwright/platform/console_model.h"

namespace play {

inline constexpr int screen_cols = 80;
inline constexpr int screen_rows = 24;
inline constexpr int large_cols = 110;
inline constexpr int large_rows = 42;

struct Layout {
    int x = 0, y = 0;  // the area's top left corner
    bool large = false;
    int cols() const { return large ? large_cols : screen_cols; }
    int rows() const { return large ? large_rows : screen_rows; }
    // A cell's inside (between its lines) and the grid's.
    int cell_width() const { return large ? 7 : 3; }
    int cell_height() const { return large ? 3 : 1; }
    int grid_cols() const { return 9 * (cell_width() + 1) + 1; }
    int grid_rows() const { return 9 * (cell_height() + 1) + 1; }
    int title_y() const { return y; }
    int grid_x() const { return x + 1; }
    int grid_y() const { return y + 1; }
    // A cell's inside, its top left corner.
    int cell_left(int cell) const { return grid_x() + 1 + (cell_width() + 1) * (cell % 9); }
    int cell_top(int cell) const { return grid_y() + 1 + (cell_height() + 1) * (cell / 9); }
    // The middle of cell 0 to 80 (its digit's place).
    int cell_x(int cell) const { return cell_left(cell) + cell_width() / 2; }
    int cell_y(int cell) const { return cell_top(cell) + cell_height() / 2; }
    // Where the large layout shows digit d's pencil mark in a cell.
    int mark_x(int cell, int d) const { return cell_left(cell) + 1 + 2 * ((d - 1) % 3); }
    int mark_y(int cell, int d) const { return cell_top(cell) + (d - 1) / 3; }
    int panel_x() const { return grid_x() + grid_cols() + 4; }
    int panel_y() const { return y + 2; }
    int message_y() const { return y + rows() - 3; }  // and the row below it
    int help_y() const { return y + rows() - 1; }
};

// The model's size for a view: the view's own from 80 x 24 on; below that
// 80 x 24, so that the host's notice asks for that size.
gridwright::platform::Position model_size(gridwright::platform::Position view);
// The layout in a model of that size: the large one where it fits, centred.
Layout layout_in(gridwright::platform::Position model);

}  // namespace play
