// Where the play screen's parts stand: one layout of 80 x 24 cells, centred
// in a larger view. The grid (37 x 19) at the left, the side panel with the
// cursor cell's pencil marks at its right, two message rows and the help
// line at the bottom.
#pragma once

#include "gridwright/platform/console_model.h"

namespace play {

inline constexpr int screen_cols = 80;
inline constexpr int screen_rows = 24;

struct Layout {
    int x = 0, y = 0;  // the 80 x 24 area's top left corner
    int title_y() const { return y; }
    int grid_x() const { return x + 1; }
    int grid_y() const { return y + 1; }
    // The middle of cell 0 to 80 (its digit's place).
    int cell_x(int cell) const { return grid_x() + 2 + 4 * (cell % 9); }
    int cell_y(int cell) const { return grid_y() + 1 + 2 * (cell / 9); }
    int panel_x() const { return x + 42; }
    int panel_y() const { return y + 2; }
    int message_y() const { return y + 21; }  // and the row below it
    int help_y() const { return y + 23; }
};

// The model's size for a view: the view's own from 80 x 24 on; below that
// 80 x 24, so that the host's notice asks for that size.
gridwright::platform::Position model_size(gridwright::platform::Position view);
// The layout in a model of that size: centred.
Layout layout_in(gridwright::platform::Position model);

}  // namespace play
