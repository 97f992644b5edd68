// --solve and --rate: the puzzles of a file or of standard input read
// (puzzle_input.h), each rated by the logical solver, and written in the
// run's format where --output says.
#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/command_line_texts.h"
#include "sheet/puzzle_input.h"
#include "dialog/language.h"

// Reads, rates and writes the puzzles of solve.input; of output its letters,
// format, output, append, per_page and paper count. Each problem of the
// input, each puzzle without exactly one solution and each failure gets a
// line on stderr. With problems the puzzles read are still written. Returns
// 2 when the input could not be read, held no puzzle or a problem, or the
// destination cannot take the format (write_out); else 1 when a puzzle has
// no solution or several, or the document could not be drawn or delivered;
// else 0.
int run_solve(const SolveOptions& solve, const BatchOptions& output, const Language& language,
              const CommandLineTexts& texts);

// The line on stderr for a puzzle without a solution: where it stands
// (the input's name, its line) and why, the digits in letters when letters.
std::string no_solution_message(const std::string& name, const InputPuzzle& puzzle, bool letters,
                                const CommandLineTexts& texts);

// How messages name the input at path: standard input for "-".
std::string input_name(const std::string& path, const CommandLineTexts& texts);
// The puzzles of path ("-" standard input), each problem of the input said
// on stderr; nothing when it could not be read or held no puzzle (said too).
std::optional<PuzzleInput> read_puzzle_file(const std::string& path, const CommandLineTexts& texts);
