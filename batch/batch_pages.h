// The pages of a batch sheet as one code page 437 document: "\n" line ends
// and "\f" between pages.
//
// A puzzle page is its heading ("Puzzle k of K") on column 9 and an empty
// line, then the printout's page: the 37 grid lines with the frame on column
// 9 and the trailer with the number of free fields (the puzzle's own: with
// --difficulty alone they differ). The first puzzle page ends, after an
// empty line, with the command that makes the whole sheet again. An answer page is its heading ("Solution of puzzle k of K") centred
// over the frame, then the grid of the main field. K is the number of
// puzzles on the sheet.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "batch_puzzle.h"
#include "command_line.h"
#include "command_line_texts.h"
#include "generator/language.h"

// The sheet: every puzzle's page in order, then, with solutions, every
// answer page in the same order. options as the command line gave them,
// seed the one the puzzles were drawn from.
std::string sheet(std::span<const BatchPuzzle> puzzles, const BatchOptions& options, std::uint64_t seed,
                  const Language& language, const CommandLineTexts& texts);

// The command that makes the same sheet again: "PROGRAM [--free N]
// [--difficulty LEVEL] [--symmetry S] [--letters] [--unique] --count K
// [--solutions] --seed S" (--unique only without a level, which implies it).
std::string remake_command(const BatchOptions& options, std::uint64_t seed, const CommandLineTexts& texts);
