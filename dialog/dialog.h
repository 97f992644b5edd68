// The whole dialog, shared by both builds: start-up, the opening screen,
// main fields, the puzzle dialog and the end sequence. The main field it
// shows and the free-field draw live in puzzle/ (main_field.h,
// free_fields.h), shared with the other modes.
#pragma once

#include "language.h"

// Runs the program in the given language; returns the exit status, 0.
int sudoku_main(const Language& language);
