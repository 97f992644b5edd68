// The command line of both programs: no arguments run the dialog; --help
// (-h) and --version print and end; --free N (or --difficulty LEVEL) and
// their companions make a sheet of puzzles in the batch mode; --solve and
// --rate read puzzles and solve or rate them. Anything else is refused with
// one line.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "command_line_texts.h"
#include "puzzle/symmetry.h"
#include "sheet/sheet_options.h"
#include "solver/logic/step.h"

// The limits of the batch mode's values.
namespace batch_limits {
inline constexpr unsigned fewest_free = 1;
inline constexpr unsigned most_free = 79;
// A puzzle with exactly one solution needs at least 17 givens, and the
// search finds none with fewer than 19 in reasonable time (63 free fields:
// none of 20 seeds within 60 s; bench/batch_bench.cpp).
inline constexpr unsigned fewest_unique_givens = 19;
inline constexpr unsigned most_unique_free = 81 - fewest_unique_givens;
inline constexpr unsigned most_puzzles = 1000;
inline constexpr unsigned longest_time_limit_s = 86400;
}  // namespace batch_limits

// --play: a puzzle to solve on the terminal, made as the batch mode makes
// one (of BatchOptions free, unique, difficulty, symmetry, letters, seed and
// time_limit count) or read from a file.
struct PlayOptions {
    std::string file;          // empty: a new puzzle; "-" standard input
    unsigned pick = 1;         // the puzzle of the file, from 1
    // No file, --difficulty, --free or --seed: a saved unfinished game may
    // be resumed instead.
    bool offer_resume = false;
};

struct CommandLine {
    enum class Action { dialog, help, version, batch, solve, play, refuse };
    Action action = Action::dialog;
    BatchOptions batch;
    SolveOptions solve;
    PlayOptions play;
    std::string error;  // refuse: the line for stderr, without its line end
};

// Reads the arguments after the program's name, left to right: --help, -h or
// --version ends the reading where it stands, the first wrong argument
// refuses the line. Options with a value take it as "--opt=value" or as the
// next argument; --solve and --rate take the next argument as their file
// unless it begins with "--". Puzzles have exactly one solution unless
// --allow-several lets several through (--unique, the default, changes
// nothing; --difficulty always makes unique ones); a --symmetry
// that N free fields cannot form is refused, naming the nearest N that fits.
// --append needs a file or device for --output. --solve and --rate go
// without the options that make puzzles.
// The format: --format when given; else the extension of the --output file
// (.pdf, .svg, .png, .csv, in any case); else pdf for lp and lp:QUEUE; else
// lines for --rate and pages for the rest. --per-page and --paper go with
// drawn pages only; these are written whole (no --append), SVG and PNG to
// files only (not lp), to standard output only when a sheet is one page.
// Whether standard output is a terminal is the run's to check.
// --play [FILE] takes the options that make one puzzle, or with a file none
// of them but --pick K; without --free or --difficulty it makes a medium
// puzzle, always with one solution. The options of sheets and of solving
// (--count, --solutions, --output, --append, --format, --per-page, --paper,
// --solve, --rate, --explain) do not go with it.
CommandLine parse_command_line(std::span<const std::string_view> args, const CommandLineTexts& texts);
