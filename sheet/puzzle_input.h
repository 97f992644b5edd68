// Reading the puzzles of a text (UTF-8), as people keep and paste them and
// as this program writes them:
// - one puzzle on a line: the line's first field (up to a blank, tab, comma
//   or semicolon) of 81 cells, digits 1 to 9 or letters A to I, "." or "0"
//   for a free field; the rest of the line is not read;
// - CSV with a header line that names a "puzzle" column: that column;
// - a grid of 9 rows. A row drawn with bars ("|", "│", "║") that has nine
//   spaces between ten bars holds a cell in each, blank when free (this
//   program's pages); in any other row the bars only part the boxes, blanks
//   are ignored and ".", "0", "_" or "*" mark a free cell. Rules (lines of
//   "-", "=", "+" and box-drawing characters) and blank lines may stand
//   between the rows. Of a drawn grid, bar lines between two rules without
//   a cell in any of them are one row of free fields (between this
//   program's rules stand a spacer, the row and another spacer).
// Lines without cells are passed over: borders, spacers, blank lines, form
// feeds, headings, the count line, the line that makes the sheet again. An
// answer page, from its heading ("Solution of puzzle k of K", "Lösung von
// Rätsel k von K") to the end of its grid, is passed over too.
//
// A line that begins like a puzzle or a grid row (with a bar, or with three
// cells or more, a digit or a free mark among them, or nine letters) but
// does not make one is a problem with its line number; so is a grid that
// ends before its ninth row, and a puzzle with both digits and letters. The
// puzzles around it are read all the same.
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
        csv_column,     // no field in the header's puzzle column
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
