// The printout drawn as a page for the CUPS spooler: the puzzle of g as the
// batch mode draws a page of one puzzle (render/), with the printout's line
// of free fields below the grid, as a one-page PDF on the system's paper.
#pragma once

#include <optional>
#include <string>

#include "render/libraries.h"

// The creator named in the printout's PDF, e.g. "gridwright 2.0.0"; the
// program sets it once. Its title is the printout's (platform::printout_title).
void set_printout_creator(std::string creator);

// Whether the spooler gets the printout drawn: unless SUDOKU_PRINT_FORMAT
// says "text" (in any case), which keeps the text job for printers that
// want text.
bool printout_drawn();

// The PDF of the puzzle in g with n free fields; none when cairo or the
// font cannot be loaded from libraries.
std::optional<std::string> printout_pdf(unsigned n, const char* trailer_first, const char* trailer_last,
                                        const render::Libraries& libraries = {});
