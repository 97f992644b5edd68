// Helpers of the play mode's tests: a well-known puzzle with its solution
// as a game, and cells named by row and column.
#pragma once

#include "logic_test_support.h"
#include "play/game.h"

namespace play_test {

using logic_test::grid_of;

inline const char* const kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline const char* const kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

inline play::Game new_game(bool letters = false) { return play::Game(grid_of(kPuzzle), grid_of(kSolution), letters); }

// Row and column from 1.
inline int at(int r, int c) { return logic_test::cell(r, c); }

}  // namespace play_test
