// The renderer's entry: a sheet drawn as a PDF document (all pages in one),
// or as SVG or PNG files (one page each). PNG at 300 dpi. The bytes go to an
// output as cairo makes them, or all into memory.
#pragma once

#include <string>
#include <string_view>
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

// Where the files of a rendering go while it is drawn, one after the other:
// a PDF's bytes as each page is done, an SVG's as cairo writes them, a PNG
// whole (its resolution is set after cairo has written it).
class RenderOutput {
public:
    virtual ~RenderOutput() = default;
    // A file begins; suffix as in RenderedFile. false ends the drawing (the
    // file could not be opened).
    virtual bool begin(const std::string& suffix) = 0;
    // The next bytes of the file; false ends the drawing (a write failed).
    virtual bool write(std::string_view bytes) = 0;
    // The file is whole; false ends the drawing.
    virtual bool end() = 0;
};

// The number of files the sheet is drawn in on that surface.
std::size_t file_count(const Sheet& sheet, Surface surface);

// Draws the sheet to output; the failure, in the message language, or empty.
// When output refused bytes, the drawing ends there, failed.
std::string render_sheet_to(const Sheet& sheet, Surface surface, RenderOutput& output,
                            const Libraries& libraries = {});

// Draws the sheet (at least one puzzle, per_page one of per_page_choices).
// Loads cairo and checks the font first (libraries): when either fails,
// the rendering fails with the reason.
Rendering render_sheet(const Sheet& sheet, Surface surface, const Libraries& libraries = {});

}  // namespace render
