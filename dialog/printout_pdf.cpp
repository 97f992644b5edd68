// The printout's page: g read into the renderer's cells (digits or letters),
// one puzzle on the page without a heading or a footer, and the document
// information of the printout.
#include "printout_pdf.h"

#include <strings.h>

#include <cstdlib>
#include <utility>

#include "free_fields_line.h"
#include "gridwright/platform/printer.h"
#include "puzzle/main_field.h"
#include "render/paper.h"
#include "render/render.h"

namespace {

// Stays empty until set_printout_creator runs; printout_pdf copies it into each sheet, so the
// setter has to run before the first page is drawn.
std::string creator_name;

}  // namespace

void set_printout_creator(std::string creator) { creator_name = std::move(creator); }

bool printout_drawn() {
    const char* format = std::getenv("SUDOKU_PRINT_FORMAT");
    // The null test comes first because strcasecmp must not be given a null pointer.
    return !format || strcasecmp(format, "text") != 0;
}

std::optional<std::string> printout_pdf(unsigned n, const char* trailer_first, const char* trailer_last,
                                        const render::Libraries& libraries) {
    render::SheetPuzzle puzzle;
    bool letters = false;
    for (int k = 0; k < 81; ++k) {
        // k runs row by row: k = 40 reads g[4][4], the centre.
        unsigned char c = g[k / 9][k % 9];
        // A byte outside both ranges, such as the space of a free field, leaves its cell at the
        // default.
        if (c >= '1' && c <= '9') puzzle.cells[k] = static_cast<std::uint8_t>(c - '0');
        if (c >= 'A' && c <= 'I') {
            // 'C' becomes 3, the same value as '3'; a single letter switches the whole sheet to
            // letters.
            puzzle.cells[k] = static_cast<std::uint8_t>(c - 'A' + 1);
            letters = true;
        }
    }
    puzzle.count_line = free_fields_line(n, trailer_first, trailer_last);

    render::Sheet sheet;
    sheet.puzzles.push_back(std::move(puzzle));
    sheet.letters = letters;
    sheet.paper = render::system_paper();
    sheet.title = platform::printout_title();
    sheet.creator = creator_name;
    sheet.created = render::source_date_epoch();
    render::Rendering drawn = render::render_sheet(sheet, render::Surface::pdf, libraries);
    // front() is reached only after a successful rendering.
    if (!drawn.ok()) return std::nullopt;
    return std::move(drawn.files.front().bytes);
}
