// The printout of the puzzle on the printer device, line by line in the
// order of the screen drawing; to the spooler a page drawn instead.
#include "printout.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "grid_lines.h"
#include "puzzle/main_field.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/printer.h"
#include "printout_pdf.h"

namespace {

// Every printed line stands behind 9 blanks: the frame on column 9.
constexpr int indent = 9;

void line(platform::PrinterStream* p, const char* text) {
    platform::fprintf(p, "%*s%s\n", indent, "", text);
}

void cell_line(platform::PrinterStream* p, const unsigned char row[9]) {
    using grid_lines::piece_after;
    platform::fprintf(p, "%*s%s%c%s%c%s%c%s%c%s%c%s%c%s%c%s%c%s%c%s\n", indent, "",
                      grid_lines::cell_start, row[0], piece_after(1), row[1], piece_after(2), row[2],
                      piece_after(3), row[3], piece_after(4), row[4], piece_after(5), row[5],
                      piece_after(6), row[6], piece_after(7), row[7], piece_after(8), row[8],
                      piece_after(9));
}

}  // namespace

bool print_puzzle(unsigned n, const char* trailer_first, const char* trailer_last) {
    platform::PrinterStream* p = platform::fopen("LPT1", "w+");
    v_clear();
    if (!p) return false;

    line(p, grid_lines::top);
    for (int r = 1; r <= 9; ++r) {
        line(p, grid_lines::spacer);
        cell_line(p, g[r - 1]);
        line(p, grid_lines::spacer);
        line(p, grid_lines::separator_after(r));
    }
    platform::fprintf(p, "%s%u%s\n", trailer_first, n, trailer_last);
    // The spooler gets the page drawn, unless the text is asked for or the
    // page cannot be drawn.
    if (platform::goes_to_spooler(p) && printout_drawn())
        if (std::optional<std::string> pdf = printout_pdf(n, trailer_first, trailer_last))
            platform::set_spooler_document(p, std::move(*pdf), "application/pdf");
    return platform::fclose(p) != EOF;
}
