// The hints of the play mode. A hint first names a wrong entry, then a cell
// whose pencil marks lack its solution digit (a wrong elimination), and
// otherwise the next step of the logical solver, found from the true
// candidates of the digits on the board and the eliminations earlier hints
// carried out (the game's facts), never from the player's marks. The screen
// shows hint_where() at the first press (and counts the hint then, with
// Game::count_hint()), hint_step() with the cells highlighted at the second,
// and applies the change at the third.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game.h"
#include "solver/logic/explanation.h"
#include "solver/logic/step.h"

namespace play {

struct Hint {
    enum class Kind { wrong_entry, wrong_elimination, step };
    Kind kind = Kind::step;
    std::vector<int> cells;    // the cells to highlight: the wrong cell, or the step's pattern
    std::vector<int> targets;  // Kind::step: the cells the step places in or eliminates from
    solver::logic::Step step;  // Kind::step only
    // The candidates the second press shows in the highlighted cells, from
    // the true candidates whatever the player marked: those the step
    // reasons with (the pattern's digits in its cells, a chain's links, a
    // placement; for lost marks the digits put back), and those it removes
    // (the step's eliminations).
    std::vector<CellDigit> uses;
    std::vector<CellDigit> removes;
    // What carrying it out does, as one undo step: a wrong digit cleared;
    // the true candidates put back into the marks; the step's placements as
    // digits (out of the peers' marks, as place() does), its eliminations
    // out of the marks where the player has marks and into the facts.
    // Made for the game as it stood: after any other change Game::apply()
    // refuses it, and the hint is to be found again.
    Change change;
};

// Nothing when the board is solved.
std::optional<Hint> next_hint(const Game& game);

// First press: which technique applies where ("there is a hidden single in
// box 6"), or which cell is wrong.
std::string hint_where(const Hint& hint, solver::logic::Language language);
// Second press: the step itself, as the explanation writes it, its digits
// as the board shows them (A to I for a game in letters).
std::string hint_step(const Hint& hint, solver::logic::Language language,
                      solver::logic::Symbols symbols = solver::logic::Symbols::digits);

}  // namespace play
