// The digit filter of the play screen: for one digit, the cells that hold
// it (givens and entries) and the empty cells where it can still stand: in
// a cell with pencil marks where it is marked, in a cell without marks
// where no peer holds it. The screen highlights them.
#pragma once

#include <array>

#include "game.h"

namespace play {

// For digit 1 to 9: per cell, whether the filter shows it.
std::array<bool, 81> filtered_cells(const Game& game, int digit);

}  // namespace play
