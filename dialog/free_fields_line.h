// The printout's line of free fields as a page shows it, for the printout's
// own page and for the puzzles of a drawn sheet.
#pragma once

#include <string>

// trailer_first, n in decimal, trailer_last (code page 437) as UTF-8,
// without the blanks that place the line on the text page.
std::string free_fields_line(unsigned n, const char* trailer_first, const char* trailer_last);
