// The state of one game of the play mode: the puzzle, its solution, the
// player's entries and pencil marks, the undo and redo history, the time
// played and the hints and checks used. Every change is one step that undo
// takes back whole. No screen, no files: the play screen and the save file
// build on this.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/logic/candidates.h"
#include "solver/logic/step.h"
#include "solver/solver.h"

namespace play {

using solver::Grid;
using solver::logic::CellDigit;
using solver::logic::Mask;

// One cell as the player sees it: a digit (given or entered; 0 none) and
// pencil marks (bit d - 1 for digit d; kept while a digit is entered).
struct CellState {
    std::uint8_t digit = 0;
    Mask marks = 0;
    bool operator==(const CellState&) const = default;
};

// One undoable change: the cells it touched, each before and after, and
// for a hint carried out the eliminations it proved (facts: true of the
// solution whatever the player's marks show; the hints reason from them,
// so that a step is not offered again). Undo takes both back.
struct Change {
    struct Cell {
        std::uint8_t cell = 0;
        CellState before, after;
        bool operator==(const Cell&) const = default;
    };
    std::vector<Cell> cells;
    std::vector<CellDigit> facts;
    bool operator==(const Change&) const = default;
};

class Game {
public:
    // puzzle: 0 for a free field; solution: its only solution.
    Game(const Grid& puzzle, const Grid& solution, bool letters);

    const Grid& puzzle() const { return puzzle_; }
    const Grid& solution() const { return solution_; }
    bool letters() const { return letters_; }
    bool given(int cell) const { return puzzle_[cell] != 0; }
    const CellState& cell(int cell) const { return cells_[cell]; }
    // The digits on the board now: givens and entries.
    Grid board() const;
    // The eliminations the hints carried out so far in cell (as a mask).
    Mask facts(int cell) const { return facts_[cell]; }

    // The changes; each returns false and changes nothing when it would not
    // change anything (a given cell, the same digit again). Placing a digit
    // also takes it out of the pencil marks of the cell's 20 peers, in the
    // same undo step, as solving programs do.
    bool place(int cell, int digit);
    bool clear(int cell);                 // the digit, or without one the marks
    bool toggle_mark(int cell, int digit);  // not in a cell with a digit
    bool fill_marks();                    // every empty free cell: the digits its peers allow
    // A prepared change (a hint carried out, a step of a saved history):
    // false when a cell is a given or does not stand as its before says,
    // or when it changes nothing.
    bool apply(const Change& change);
    // The change that places digit in cell (with the peers' marks), as
    // place() would make it; empty when place() would refuse.
    Change placing(int cell, int digit) const;

    bool undo();
    bool redo();
    const std::vector<Change>& history() const { return history_; }  // done changes, oldest first
    // Changes undone and not yet redone; the next one to redo last.
    const std::vector<Change>& redo_list() const { return redo_; }
    std::size_t redo_depth() const { return redo_.size(); }

    // Cells whose digit another cell of a row, column or box also has,
    // givens too; in reading order.
    std::vector<int> conflicts() const;
    // Entered digits that differ from the solution; counts a check.
    std::vector<int> check();
    bool solved() const { return board() == solution_; }
    // Gives up: every free cell shows the solution (no marks), counted as a
    // hint; the game is then over, solved() but revealed().
    void reveal();
    bool revealed() const { return revealed_; }

    std::uint64_t played_ms() const { return played_ms_; }
    void add_time(std::uint64_t ms) { played_ms_ += ms; }
    unsigned hints() const { return hints_; }
    void count_hint() { ++hints_; }
    unsigned checks() const { return checks_; }
    // The counts of a saved game.
    void restore_counts(std::uint64_t played_ms, unsigned hints, unsigned checks);

private:
    // Carries out a change forwards or backwards, without the history.
    void set(const Change& change, bool forwards);
    // Makes change from the cells' new states, records it and carries it
    // out; false when it changes nothing.
    bool commit(Change change);

    Grid puzzle_, solution_;
    bool letters_;
    std::array<CellState, 81> cells_{};
    std::array<Mask, 81> facts_{};
    std::vector<Change> history_, redo_;
    std::uint64_t played_ms_ = 0;
    unsigned hints_ = 0, checks_ = 0;
    bool revealed_ = false;
};

}  // namespace play
