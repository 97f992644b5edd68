// The programs' entry behind main: the command line read, then the dialog,
// the help, the version, a refusal, or a batch sheet made and delivered.
#pragma once

#include "command_line.h"
#include "command_line_texts.h"
#include "dialog/language.h"
#include "play_start.h"

// Runs the program for its arguments: without any, dialog() exactly as it
// is (its printouts titled for the spooler in the language, a drawn one
// naming the program and its version as its creator); otherwise what
// the command line asks for. Returns the exit status: 0 done, 1 the batch
// mode stopped at its time limit or could not draw or deliver, or the help
// could not be written, 2 a wrong command line or a destination that cannot
// take the format (a drawing to a terminal, several files to standard
// output).
int run_program(int argc, const char* const* argv, const Language& language, const CommandLineTexts& texts,
                int (*dialog)(), PlayEntry play);

// The batch mode: makes the sheet in memory, then delivers it whole, so a
// run that fails prints nothing. Drawn pages for standard output on a
// terminal are refused before any puzzle is made. At the time limit the
// puzzles made by then are delivered, with one line on stderr (none made:
// nothing is). Progress goes to stderr while stderr is a terminal.
int run_batch(const BatchOptions& options, const Language& language, const CommandLineTexts& texts);

// The line on stderr when the search found no puzzle in time, after tries.
void say_gave_up(const BatchOptions& options, const CommandLineTexts& texts, std::uint64_t tries);
