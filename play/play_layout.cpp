// The play screen's layout for a view's size.
#include "play_layout.h"

#include <algorithm>

namespace play {

using gridwright::platform::Position;

Position model_size(Position view) {
    if (view.x < screen_cols || view.y < screen_rows) return {screen_cols, screen_rows};
    return view;
}

Layout layout_in(Position model) {
    Layout l;
    l.large = model.x >= large_cols && model.y >= large_rows;
    l.x = std::max(0, (model.x - l.cols()) / 2);
    l.y = std::max(0, (model.y - l.rows()) / 2);
    return l;
}

}  // namespace play
