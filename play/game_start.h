// What a game starts from: the puzzle with its only solution, and how a new
// puzzle is made when this one is solved. The programs' command line
// (app/play_start.h) makes it, by the puzzle search or from a file.
#pragma once

#include <functional>
#include <optional>

#include "solver/solver.h"

struct PlayStart {
    solver::Grid puzzle{};    // 0 for a free field
    solver::Grid solution{};  // its only solution
    bool letters = false;     // shown in the letters A to I
    // A saved unfinished game may be resumed in its place.
    bool offer_resume = false;
    // A new puzzle after this one is solved (for a file's puzzle, a medium
    // one); nothing when the search gave up.
    std::function<std::optional<PlayStart>()> next_puzzle;
};
