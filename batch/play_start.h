// What the play mode starts from: the puzzle the command line chose (made by
// the batch mode's search or read from a file) with its only solution. The
// play mode itself (play/) builds on batch/; the programs' mains hand its
// entry to run_program.
#pragma once

#include <optional>

#include "command_line.h"
#include "command_line_texts.h"
#include "solver/solver.h"

struct PlayStart {
    solver::Grid puzzle{};    // 0 for a free field
    solver::Grid solution{};  // its only solution
    bool letters = false;     // shown in the letters A to I
    // A saved unfinished game may be resumed in its place.
    bool offer_resume = false;
    // How a new puzzle is made when this one is solved: the same options
    // without the seed (after a file, a medium puzzle).
    BatchOptions next;
};

// The play mode's entry: runs the game on the terminal, returns the status.
using PlayEntry = int (*)(const PlayStart&);

// The puzzle --play asks for: made as the batch mode makes one (within the
// time limit), or the pick'th of the file, which must have exactly one
// solution. Nothing after a line on stderr, with the status in *status (2
// for a puzzle of the file without exactly one solution or one that is not
// there, 1 when the search gave up).
std::optional<PlayStart> play_start(const CommandLine& line, const CommandLineTexts& texts, int* status);
// A new puzzle made by the batch mode's search for options (its seed, or
// one from the real time); nothing when the search gave up (search.tries
// then says how often it tried).
std::optional<PlayStart> new_play_puzzle(const BatchOptions& options, std::uint64_t* tries = nullptr);
