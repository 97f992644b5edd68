// The game's state and its changes: every change is made as a list of cells
// before and after, recorded, and carried out; undo and redo carry the
// recorded changes back and forth.
#include "game.h"

#include <utility>

#include "solver/logic/units.h"

namespace play {

using solver::logic::bit;
using solver::logic::kAllDigits;
using solver::logic::kPeers;

// Holds the board and moves it from state to state through Change records. The editing methods
// build a Change with each cell's old and new state and hand it to commit(), which applies it with
// set() and puts it on history_. undo() and redo() replay the same records and pass them between
// the two stacks, so a record's before must match the board when it is made. reveal() and the
// counters work outside the history.
Game::Game(const Grid& puzzle, const Grid& solution, bool letters)
    : puzzle_(puzzle), solution_(solution), letters_(letters) {
    for (int cell = 0; cell < 81; ++cell) cells_[cell].digit = puzzle[cell];
}

Grid Game::board() const {
    Grid g{};
    for (int cell = 0; cell < 81; ++cell) g[cell] = cells_[cell].digit;
    return g;
}

void Game::set(const Change& change, bool forwards) {
    for (const Change::Cell& c : change.cells) cells_[c.cell] = forwards ? c.after : c.before;
    for (const CellDigit& f : change.facts) {
        if (forwards)
            facts_[f.cell] |= bit(f.digit);
        else
            facts_[f.cell] &= static_cast<Mask>(~bit(f.digit));
    }
}

bool Game::commit(Change change) {
    // Unchanged cells are dropped, so filling marks that are already right leaves no empty undo
    // step.
    std::erase_if(change.cells, [](const Change::Cell& c) { return c.before == c.after; });
    // Facts alone are enough for a step: a hint may prove something the player's marks already
    // show.
    if (change.cells.empty() && change.facts.empty()) return false;
    set(change, true);
    history_.push_back(std::move(change));
    // The undone changes started from a board that this change has just replaced.
    redo_.clear();
    return true;
}

Change Game::placing(int cell, int digit) const {
    Change change;
    if (cell < 0 || cell >= 81 || given(cell) || digit < 1 || digit > 9 || cells_[cell].digit == digit) return change;
    CellState after = cells_[cell];
    after.digit = static_cast<std::uint8_t>(digit);
    change.cells.push_back({static_cast<std::uint8_t>(cell), cells_[cell], after});
    for (std::uint8_t peer : kPeers[cell]) {
        const CellState& now = cells_[peer];
        // Peers with an entry lose the mark too, since marks stay stored under a digit. Placing 5
        // clears bit 4, so marks 2 and 5 become 2.
        if (given(peer) || (now.marks & bit(digit)) == 0) continue;
        CellState without = now;
        without.marks &= static_cast<Mask>(~bit(digit));
        change.cells.push_back({peer, now, without});
    }
    return change;
}

bool Game::place(int cell, int digit) { return commit(placing(cell, digit)); }

bool Game::clear(int cell) {
    if (cell < 0 || cell >= 81 || given(cell)) return false;
    CellState after = cells_[cell];
    // Clearing an entry brings the marks beneath it back into view; a second call removes those.
    // With neither present, commit() sees no difference and returns false.
    if (after.digit != 0)
        after.digit = 0;
    else
        after.marks = 0;
    return commit({{{static_cast<std::uint8_t>(cell), cells_[cell], after}}, {}});
}

bool Game::toggle_mark(int cell, int digit) {
    if (cell < 0 || cell >= 81 || given(cell) || cells_[cell].digit != 0 || digit < 1 || digit > 9) return false;
    CellState after = cells_[cell];
    after.marks ^= bit(digit);
    return commit({{{static_cast<std::uint8_t>(cell), cells_[cell], after}}, {}});
}

bool Game::fill_marks() {
    Change change;
    for (int cell = 0; cell < 81; ++cell) {
        if (cells_[cell].digit != 0) continue;
        Mask allowed = kAllDigits;
        for (std::uint8_t peer : kPeers[cell])
            if (cells_[peer].digit != 0) allowed &= static_cast<Mask>(~bit(cells_[peer].digit));
        CellState after = cells_[cell];
        // Replaces the player's own marks, including any they had taken out by hand.
        after.marks = allowed;
        change.cells.push_back({static_cast<std::uint8_t>(cell), cells_[cell], after});
    }
    return commit(std::move(change));
}

bool Game::apply(const Change& change) {
    std::array<bool, 81> seen{};
    for (const Change::Cell& c : change.cells) {
        // set() writes before and after without looking, so they are checked here. A cell listed
        // twice is refused because set() walks the list in the same order both ways, and undoing
        // would end on the second entry's before.
        if (c.cell >= 81 || seen[c.cell] || given(c.cell) || cells_[c.cell] != c.before) return false;
        if (c.after.digit > 9 || (c.after.marks & ~kAllDigits) != 0) return false;
        seen[c.cell] = true;
    }
    Change checked = change;
    // A fact known already stays with the change that brought it, so that
    // undoing this one keeps it.
    checked.facts.clear();
    // facts_ does not change until commit(), so this catches a fact listed twice within the same
    // change.
    std::array<Mask, 81> added{};
    for (const CellDigit& f : change.facts) {
        // A fact never takes out the solution's digit.
        if (f.cell >= 81 || f.digit < 1 || f.digit > 9 || f.digit == solution_[f.cell]) return false;
        if (((facts_[f.cell] | added[f.cell]) & bit(f.digit)) != 0) continue;
        added[f.cell] |= bit(f.digit);
        checked.facts.push_back(f);
    }
    return commit(std::move(checked));
}

bool Game::undo() {
    if (history_.empty()) return false;
    set(history_.back(), false);
    redo_.push_back(std::move(history_.back()));
    history_.pop_back();
    return true;
}

bool Game::redo() {
    if (redo_.empty()) return false;
    set(redo_.back(), true);
    history_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return true;
}

std::vector<int> Game::conflicts() const {
    std::vector<int> out;
    for (int cell = 0; cell < 81; ++cell) {
        int d = cells_[cell].digit;
        if (d == 0) continue;
        for (std::uint8_t peer : kPeers[cell])
            if (cells_[peer].digit == d) {
                out.push_back(cell);
                // One clash is enough to list the cell; the other cell of the pair is listed on
                // its own turn.
                break;
            }
    }
    return out;
}

// The check counts even when nothing is wrong, and undo does not take it back.
std::vector<int> Game::check() {
    ++checks_;
    std::vector<int> wrong;
    for (int cell = 0; cell < 81; ++cell)
        if (!given(cell) && cells_[cell].digit != 0 && cells_[cell].digit != solution_[cell]) wrong.push_back(cell);
    return wrong;
}

// Writes the cells directly, with no Change recorded for it, and empties redo_ because its changes
// no longer fit the board.
void Game::reveal() {
    for (int cell = 0; cell < 81; ++cell)
        if (!given(cell)) cells_[cell] = {solution_[cell], 0};
    redo_.clear();
    ++hints_;
    revealed_ = true;
}

void Game::restore_counts(std::uint64_t played_ms, unsigned hints, unsigned checks) {
    played_ms_ = played_ms;
    hints_ = hints;
    checks_ = checks;
}

}  // namespace play
