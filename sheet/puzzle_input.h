// Reading the puzzles of a text (UTF-8), as people keep and paste them and
// as this program writes them. A cell is a digit 1 to 9 or a letter A to I,
// a free field one of ". 0 - x X * _ ?":
// - one puzzle on a line: the line's first field (up to a blank, tab, comma
//   or semicolon) of 81 cells; the rest of the line is not read;
// - CSV: with a header line, the column headed puzzle, quizzes, grid,
//   sudoku or givens (in any case); without one, a row's first field of 81
//   cells;
// - a grid of 9 rows. A row of nine characters or fewer has a cell in each,
//   a blank a free field too, and free fields for the characters an editor
//   cut from its end; in such a grid a blank line between rows is a row of
//   free fields. A row drawn with bars ("|", "│", "║") that has nine spaces
//   between ten bars holds a cell in each, blank when free (this program's
//   pages); in any other row the bars only part the boxes and blanks part
//   the cells. Rules (lines of "-", "=", "+" and box-drawing characters;
//   a "-" among other cells is a free field) and blank lines may stand
//   between the rows; a line of nine dashes in a grid begun is a row of
//   free fields. Of a drawn grid, bar lines between two rules without a
//   cell in any of them are one row of free fields (between this program's
//   rules stand a spacer, the row and another spacer).
// Lines without cells are passed over: borders, spacers, blank lines, form
// feeds, headings, the count line, the line that makes the sheet again. An
// answer page, from its heading ("Solution of puzzle k of K", "Lösung von
// Rätsel k von K") to the end of its grid, is passed over too.
//
// A line that begins like a puzzle or a grid row (with a bar, or with three
// cells or more, a digit or a free mark among them, or nine letters) but
// does not make one is a problem with its line number; so is a grid that
// ends before its ninth row, and a puzzle with both digits and letters. A
// row of nine characters with blanks begins a grid only with three givens
// or more; alone, it is read as any other line. The puzzles around a
// problem are read all the same.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/solver.h"

struct InputPuzzle {
    solver::Grid cells{};  // 0 for a free field
    bool letters = false;  // its givens are letters
    unsigned line = 0;     // its line, or the line of its first row; from 1
};

struct InputProblem {
    enum class Kind {
        cells,          // count: the cells of a row or of a puzzle on one line
        grid_rows,      // count: the rows of a grid that ended early
        not_a_cell,     // text: the first character that is no cell
        mixed_symbols,  // digits and letters in one puzzle
        csv_column,     // text: the header of the puzzle column, whose field is missing or not 81 cells
    };
    Kind kind{};
    unsigned line = 0;  // from 1; a grid's first line
    unsigned count = 0;
    std::string text;   // UTF-8, as it stands in the input
};

struct PuzzleInput {
    std::vector<InputPuzzle> puzzles;
    std::vector<InputProblem> problems;
};

// The puzzles of text in order. Lines end with LF (a CR before it and form
// feeds anywhere are ignored); a byte-order mark at the start is ignored.
PuzzleInput read_puzzles(std::string_view text);
