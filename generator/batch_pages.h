// The pages of a batch sheet as one code page 437 document: "\n" line ends
// and "\f" between pages.
//
// A puzzle page is the printout's: the 37 grid lines with the frame on
// column 9 and the trailer with the number of free fields. An answer page
// is its heading ("Solution of puzzle k") centred over the frame, then the
// grid of the main field.
#pragma once

#include <span>
#include <string>

#include "batch_puzzle.h"
#include "command_line_texts.h"
#include "language.h"

// The sheet: every puzzle's page in order, then, with solutions, every
// answer page in the same order.
std::string sheet(std::span<const BatchPuzzle> puzzles, unsigned n, bool letters, bool solutions,
                  const Language& language, const CommandLineTexts& texts);
