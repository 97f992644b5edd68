// The whole dialog of the generator, shared by both builds: start-up, the
// opening screen, main fields, the puzzle dialog and the end sequence.
#pragma once

#include "language.h"

// Runs the program in the given language; returns the exit status, 0.
int sudoku_main(const Language& language);
