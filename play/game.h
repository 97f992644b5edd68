// The state of one game of the play mode: the puzzle, its solution, the
// player's entries and pencil marks, the undo and redo history, the time
// played and the hints and checks used. Every change is one step that undo
// takes back whole. No screen, no files: the play screen and the save file
// build on this.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/logic/candidates.h"
#include "solver/solver.h"

namespace play {

using solver::Grid;
using solver::logic::Mask;

// One cell as the player sees it: a digit (given or entered; 0 none) and
// pencil marks (bit d - 1 for digit d; kept while a digit is entered).
struct CellState {
    std::uint8_t digit = 0;
    Mask marks = 0;
    bool operator==(const CellState&) const = default;
};

// One undoable change: the cells it touched, each before and after.
struct Change {
    struct Cell {
        std::uint8_t cell;
        CellState before, after;
    };
    std::vector<Cell> cells;
};

class Game {
public:
    // puzzle: 0 for a free field; solution: its only solution.
    Game(const Grid& puzzle, const Grid& solution, bool letters);

    const Grid& puzzle() const;
    const Grid& solution() const;
    bool letters() const;
    bool given(int cell) const;
    const CellState& cell(int cell) const;
    // The digits on the board now: givens and entries.
    Grid board() const;

    // The changes; each returns false and changes nothing when it would not
    // change anything (a given cell, the same digit again).
    bool place(int cell, int digit);
    bool clear(int cell);                 // the digit, or without one the marks
    bool toggle_mark(int cell, int digit);
    bool fill_marks();                    // every empty free cell: the digits its peers allow
    bool apply(const Change& change);     // a prepared change (a hint carried out)

    bool undo();
    bool redo();
    const std::vector<Change>& history() const;  // done changes, oldest first
    std::size_t redo_depth() const;              // changes undone and not yet redone

    // Cells whose digit another cell of a row, column or box also has.
    std::vector<int> conflicts() const;
    // Entered digits that differ from the solution; counts a check.
    std::vector<int> check();
    bool solved() const;

    std::uint64_t played_ms() const;
    void add_time(std::uint64_t ms);
    unsigned hints() const;
    void count_hint();
    unsigned checks() const;
};

}  // namespace play
