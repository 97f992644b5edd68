// The programs' entry behind main: the command line read, then the dialog,
// the help, the version, a refusal, or a batch sheet made and delivered.
#pragma once

#include "command_line.h"
#include "command_line_texts.h"
#include "language.h"

// Runs the program for its arguments: without any, dialog() exactly as it
// is; otherwise what the command line asks for. Returns the exit status:
// 0 done, 1 the batch mode gave up or could not deliver, 2 a wrong command line.
int run_program(int argc, const char* const* argv, const Language& language, const CommandLineTexts& texts,
                int (*dialog)());

// The batch mode: makes the whole sheet in memory, then delivers it, so a
// run that gives up or fails prints nothing. Progress goes to stderr while
// stderr is a terminal.
int run_batch(const BatchOptions& options, const Language& language, const CommandLineTexts& texts);
