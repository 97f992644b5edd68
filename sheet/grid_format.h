// The compact grid, for a terminal: each puzzle a heading line and 13 grid
// lines (the box lines and the nine rows, no lines between the cells), as
// many side by side as the width holds, the answers after the puzzles in
// the same way (a solved puzzle's beside it), and a batch sheet's remake
// command at the end. A code page
// 437 document like the others; the box lines are the play screen's double
// lines, which the delivery turns into the locale's best form.
//
//   Puzzle 1 of 2 · hard       Puzzle 2 of 2 · hard
//   ╔═══════╦═══════╦═══════╗  ╔═══════╦═══════╦═══════╗
//   ║ 5 3 . ║ . 7 . ║ . . . ║  ║ . . . ║ 2 . 9 ║ . 1 . ║
//   ...
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "puzzle/batch_puzzle.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_texts.h"

// The grid's width in columns.
inline constexpr std::size_t kGridWidth = 25;

// The puzzles (and with form.solutions their shown solutions) in blocks as
// wide as the widest heading or the grid, two blanks apart, as many to a
// row of blocks as width columns hold (one at least). A block's heading is
// the text page's; with form.results a puzzle without exactly one solution
// says what it lacks there instead of a level.
std::string grid_document(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const SheetTexts& texts,
                          std::size_t width);
