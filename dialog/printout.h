// The printout: the puzzle g as 38 lines of code page 437 text on the
// printer device "LPT1", the grid one column right of the screen's, then a
// trailer line with the number of free fields; or, for the spooler, a page.
#pragma once

// Opens "LPT1", clears the screen, sends the grid of g and the trailer
// (trailer_first, n in decimal, trailer_last) and closes the device. When it
// goes to the CUPS spooler, the spooler gets the puzzle as a one-page PDF
// instead (printout_pdf.h), unless SUDOKU_PRINT_FORMAT is "text" or the page
// cannot be drawn.
// Returns false when the device could not be opened or the printout could
// not be delivered; platform::printer_failure() then says where and why.
bool print_puzzle(unsigned n, const char* trailer_first, const char* trailer_last);
