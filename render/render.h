// The renderer's entry: a sheet drawn whole in memory as a PDF document (all
// pages in one), or as SVG or PNG files (one page each). PNG at 300 dpi.
#pragma once

#include <string>
#include <vector>

#include "libraries.h"
#include "sheet.h"

namespace render {

enum class Surface { pdf, svg, png };

inline constexpr double png_dpi = 300;

// One file of a rendering. suffix goes between the file's name and its
// extension: empty for a PDF and for a sheet of one page; otherwise "-k"
// for the k-th puzzle page and "-k-solution" for the k-th answer page.
struct RenderedFile {
    std::string suffix;
    std::string bytes;
};

struct Rendering {
    std::vector<RenderedFile> files;  // empty on a failure
    std::string failure;              // why nothing was drawn, in the message language
    bool ok() const { return failure.empty(); }
};

// Draws the sheet (at least one puzzle, per_page one of per_page_choices).
// Loads cairo and checks the font first (libraries): when either fails,
// the rendering fails with the reason.
Rendering render_sheet(const Sheet& sheet, Surface surface, const Libraries& libraries = {});

}  // namespace render
