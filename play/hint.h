// The hints of the play mode. A hint first names a wrong entry, then a
// solution digit missing from a cell's pencil marks (a wrong elimination),
// and otherwise the next step of the logical solver, found from the true
// candidates of the digits on the board, never from the player's marks.
// Pressed again it shows the step with its cells; a third time it is
// carried out.
#pragma once

#include <string>
#include <vector>

#include "game.h"
#include "solver/logic/explanation.h"
#include "solver/logic/step.h"

namespace play {

struct Hint {
    enum class Kind { wrong_entry, wrong_elimination, step };
    Kind kind = Kind::step;
    std::vector<int> cells;           // the cells to highlight
    solver::logic::Step step;         // Kind::step only
    Change change;                    // what carrying it out does to the game
};

Hint next_hint(const Game& game);

// First press: which technique applies where ("there is a hidden single in
// box 6"), or which cell is wrong.
std::string hint_where(const Hint& hint, solver::logic::Language language);
// Second press: the step itself, as the explanation writes it.
std::string hint_step(const Hint& hint, solver::logic::Language language);

}  // namespace play
