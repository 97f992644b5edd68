// The game --play starts: the puzzle the command line chose (made by the
// batch mode's search or read from a file) with its only solution. The
// programs' mains hand the play mode's entry (play/) to run_program.
#pragma once

#include <optional>

#include "command_line.h"
#include "command_line_texts.h"
#include "play/game_start.h"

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
