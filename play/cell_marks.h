// What an empty cell shows of its candidates: its pencil marks, or at the
// hint's second press the candidates the hint reasons with and those it
// removes there. The small layout has three columns a cell, room for three.
#pragma once

#include <vector>

#include "game.h"
#include "hint.h"

namespace play {

struct ShownDigit {
    enum class Kind { mark, uses, removes };
    int digit = 0;
    Kind kind = Kind::mark;
    bool operator==(const ShownDigit&) const = default;
};

// The cell's pencil marks, in digit order.
std::vector<ShownDigit> marks_shown(Mask marks);
// The hint's candidates in cell, in digit order.
std::vector<ShownDigit> hint_shown(const Hint& hint, int cell);

// What the small layout's three columns show of them, in digit order:
// marks only up to three (more: none, the side panel has them); of a
// hint's candidates three at most, the removed ones first.
std::vector<ShownDigit> small_cell(const std::vector<ShownDigit>& shown);

}  // namespace play
