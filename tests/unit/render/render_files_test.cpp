// SVG and PNG renderings: one file per page and their names, the SVG parsed
// (its page size, the grid's line rectangles where the plan puts them, one
// glyph per given in its cell), the PNG's size and resolution at 300 dpi as a
// PNG reader finds them; and the failures when cairo or the font is missing,
// in the message language.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "message_test_support.h"
#include "render/page_layout.h"
#include "render/render.h"
#include "render_test_support.h"

namespace {

using render::GridPlace;
using render::PagePlan;
using namespace render_test;

// Renders small sheets in memory and checks the resulting files against independent expectations.
// For SVG, the text is reduced to rectangles and glyph positions, which are then compared with the
// page plan computed from the same sheet; file k belongs to plan page k. A PNG is written to a
// temporary folder and taken apart by a python3 process, whose one-line report is compared as
// text. The failure cases pass altered library or font names and expect a reason and no files.
std::vector<std::string> suffixes(const render::Rendering& r) {
    std::vector<std::string> names;
    for (const render::RenderedFile& f : r.files) names.push_back(f.suffix);
    return names;
}

TEST(RenderFiles, OnePageOneFileNumberedWhenThereAreMore) {
    using Names = std::vector<std::string>;
    struct Case {
        unsigned count, per_page;
        bool answers;
        Names names;
    };
    // The suffix is empty only when the whole sheet is one page; one puzzle with its answer
    // already makes two files, so both are numbered. Answer pages count from 1 again: 10 puzzles
    // at 6 a page give 2 puzzle pages, and their 10 answers take 2 more.
    const Case cases[] = {
        {1, 1, false, {""}},
        {1, 1, true, {"-1", "-1-solution"}},
        {5, 2, true, {"-1", "-2", "-3", "-1-solution"}},
        {10, 6, true, {"-1", "-2", "-1-solution", "-2-solution"}},
    };
    for (const Case& c : cases) {
        render::Sheet sheet = sheet_of(c.count, c.per_page, c.answers);
        for (render::Surface surface : {render::Surface::svg, render::Surface::png}) {
            render::Rendering r = render::render_sheet(sheet, surface);
            ASSERT_TRUE(r.ok()) << r.failure;
            EXPECT_EQ(suffixes(r), c.names) << c.count << " puzzles, " << c.per_page << " per page";
        }
        // A PDF holds all its pages in one file, so its single suffix stays empty whatever the
        // counts.
        EXPECT_EQ(suffixes(render::render_sheet(sheet, render::Surface::pdf)), Names{""});
    }
}

// The numbers of an SVG path's "d", in order.
std::vector<double> numbers_of(const std::string& d) {
    // Command letters and spaces are skipped: "M 10.5 20 L 30 20" gives 10.5, 20, 30, 20, so x and
    // y alternate for absolute coordinates.
    std::vector<double> out;
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
    for (std::sregex_iterator m(d.begin(), d.end(), number), end; m != end; ++m) out.push_back(std::stod(m->str()));
    return out;
}

// The bounding box of a path's points, with x0 <= x1 and y0 <= y1; y grows downwards as in the
// SVG.
struct Rect {
    double x0, y0, x1, y1;
};

// A placed glyph: the id its use element refers to, such as "glyph0-3", and the origin it is
// placed at.
struct Glyph {
    std::string id;
    double x, y;
};

// What the page draws, outside the glyph definitions: the filled
// rectangles and the glyphs placed.
struct SvgPage {
    std::string width, height;
    std::vector<Rect> rects;
    std::vector<Glyph> glyphs;
};

// Searches the text with patterns instead of parsing XML, so it relies on the order in which cairo
// writes the attributes: width before height, and the reference before x and y.
SvgPage parse_svg(const std::string& svg) {
    SvgPage page;
    std::smatch m;
    static const std::regex size(R"re(<svg [^>]*width="([0-9.]+pt)" height="([0-9.]+pt)")re");
    if (std::regex_search(svg, m, size)) page.width = m[1], page.height = m[2];
    // Glyph outlines are path elements too, inside the definitions; cutting at the closing tag
    // keeps them from being counted as grid lines. A page without definitions is read whole.
    std::size_t body = svg.find("</defs>");
    std::string drawn = svg.substr(body == std::string::npos ? 0 : body);
    static const std::regex path(R"re(<path [^>]*d="([^"]*)")re");
    for (std::sregex_iterator p(drawn.begin(), drawn.end(), path), end; p != end; ++p) {
        std::vector<double> n = numbers_of((*p)[1]);
        // A rectangle needs four corners, which is eight numbers; shorter paths cannot be one.
        if (n.size() < 8) continue;
        // Starts as the first point and is widened by each x, y pair, so the corner where the path
        // begins and its direction do not matter.
        Rect r{n[0], n[1], n[0], n[1]};
        for (std::size_t k = 0; k + 1 < n.size(); k += 2) {
            r.x0 = std::min(r.x0, n[k]), r.x1 = std::max(r.x1, n[k]);
            r.y0 = std::min(r.y0, n[k + 1]), r.y1 = std::max(r.y1, n[k + 1]);
        }
        page.rects.push_back(r);
    }
    static const std::regex use(R"re(<use xlink:href="#(glyph[0-9]+-[0-9]+)" x="([-0-9.]+)" y="([-0-9.]+)")re");
    for (std::sregex_iterator u(drawn.begin(), drawn.end(), use), end; u != end; ++u)
        page.glyphs.push_back({(*u)[1], std::stod((*u)[2]), std::stod((*u)[3])});
    return page;
}

// Allows a hundredth of a point for coordinates rounded when they were written as text.
bool near(double a, double b) { return std::abs(a - b) < 0.01; }

// The 20 rectangles of a grid's lines: 10 across and 10 down at the plan's
// places, thick ones from the frame's outer edge to the other, thin ones
// inside it.
void expect_lines(const SvgPage& page, const GridPlace& p) {
    for (int i = 0; i <= 9; ++i) {
        bool thick = render::thick_line(i);
        // A line is centred on its place, so a thick one of width 2 at 100 covers 99 to 101.
        // Running 1 past the grid at both ends lets it reach the outer edge of the frame and fill
        // the corners.
        double w = thick ? p.thick : p.thin, over = thick ? p.thick / 2 : 0;
        int down = 0, across = 0;
        for (const Rect& r : page.rects) {
            // Each match adds 1. The counts run over all the page's rectangles, including other
            // grids', and must come to exactly 1, so a missing line and one drawn twice both fail.
            down += near(r.x0, p.column_line(i) - w / 2) && near(r.x1, p.column_line(i) + w / 2) &&
                    near(r.y0, p.grid.y - over) && near(r.y1, p.grid.bottom() + over);
            across += near(r.y0, p.row_line(i) - w / 2) && near(r.y1, p.row_line(i) + w / 2) &&
                      near(r.x0, p.grid.x - over) && near(r.x1, p.grid.right() + over);
        }
        EXPECT_EQ(down, 1) << "column line " << i;
        EXPECT_EQ(across, 1) << "row line " << i;
    }
}

TEST(RenderSvg, LinesAndGivensWhereThePlanPutsThem) {
    // Three puzzles at two a page give a full page, a partly filled one and an answer page, so
    // both kinds of grid are checked.
    render::Sheet sheet = sheet_of(3, 2, true);
    std::vector<PagePlan> plan = render::plan_pages(sheet);
    render::Rendering r = render::render_sheet(sheet, render::Surface::svg);
    ASSERT_TRUE(r.ok()) << r.failure;
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(r.files.size(), plan.size());
    for (std::size_t k = 0; k < plan.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "page " << k + 1);
        SvgPage page = parse_svg(r.files[k].bytes);
        EXPECT_EQ(page.width, "595.275591pt");
        EXPECT_EQ(page.height, "841.889764pt");
        // Together with the check of each line, this rules out any extra rectangle on the page:
        // two grids allow exactly 40.
        EXPECT_EQ(page.rects.size(), 20 * plan[k].grids.size());
        for (const GridPlace& p : plan[k].grids) {
            expect_lines(page, p);
            // A glyph's origin (its baseline's left end) in the grid lies in
            // its cell; each symbol has its own glyph, the same everywhere.
            const render::Cells& cells = p.answer ? *sheet.puzzles[p.puzzle].answer : sheet.puzzles[p.puzzle].cells;
            // Both start empty for each grid: the glyph first seen for a symbol, and the cells
            // that already have one.
            std::map<int, std::string> glyph_of;
            std::set<int> seen;
            double cell = p.grid.width / 9;
            for (const Glyph& g : page.glyphs) {
                // The page's glyphs also include headings, notes, the footer and other grids;
                // position alone picks out this grid's.
                if (g.x < p.grid.x || g.x > p.grid.right() || g.y < p.grid.y || g.y > p.grid.bottom()) continue;
                // Row times 9 plus column, both cut to whole numbers: with cells 20 wide, an
                // origin 45 right and 25 down is column 2, row 1, so cell 11.
                int c = static_cast<int>((g.y - p.grid.y) / cell) * 9 + static_cast<int>((g.x - p.grid.x) / cell);
                ASSERT_NE(cells[c], 0) << "a glyph in the free field " << c;
                EXPECT_TRUE(seen.insert(c).second) << "two glyphs in cell " << c;
                // emplace leaves an existing entry alone, so the id found is the first one stored
                // and a different glyph for the same symbol shows up in the next check.
                auto [at, fresh] = glyph_of.emplace(cells[c], g.id);
                EXPECT_EQ(at->second, g.id) << "symbol " << int(cells[c]);
            }
            // With duplicates and glyphs in free fields already ruled out, an equal count means
            // every given was drawn.
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(81 - std::count(cells.begin(), cells.end(), 0)));
            std::set<std::string> distinct;
            for (auto& [symbol, id] : glyph_of) distinct.insert(id);
            // Two symbols sharing a glyph would leave fewer ids than symbols.
            EXPECT_EQ(distinct.size(), glyph_of.size());
        }
    }
}

// A PNG as a reader takes it apart (Python's zlib): every chunk's CRC, the
// image's size and colour type, the resolution, and image data of the size
// the header promises.
TEST(RenderPng, ThreeHundredDotsPerInch) {
    TempDir dir;
    // Pixels are inches times 300, rounded: A4's 210 mm give 2480.3 and its 297 mm 3507.9,
    // letter's 8.5 by 11 inches exactly 2550 by 3300.
    for (auto [paper, width, height] : {std::tuple{"a4", 2480, 3508}, {"letter", 2550, 3300}}) {
        render::Rendering r = render::render_sheet(sheet_of(1, 1, false, paper), render::Surface::png);
        ASSERT_TRUE(r.ok()) << r.failure;
        fs::path png = dir / (std::string(paper) + ".png");
        write_file(png, r.files.front().bytes);
        // The script steps from chunk to chunk by 12 + n bytes: length, kind and CRC take 4 each,
        // the body n. The unpacked image must hold, per row, one filter byte and three bytes a
        // pixel. A failed assert ends the script before it prints, so the report cannot match.
        std::string report = output_of(
            "python3 -c '"
            "import struct, sys, zlib\n"
            "d = open(sys.argv[1], \"rb\").read()\n"
            "assert d[:8] == b\"\\x89PNG\\r\\n\\x1a\\n\"\n"
            "i, data, out = 8, b\"\", []\n"
            "while i < len(d):\n"
            "    n, kind = struct.unpack(\">I4s\", d[i:i + 8]); body = d[i + 8:i + 8 + n]\n"
            "    assert struct.unpack(\">I\", d[i + 8 + n:i + 12 + n])[0] == zlib.crc32(kind + body), kind\n"
            "    if kind == b\"IHDR\": w, h, depth, colour = struct.unpack(\">IIBB\", body[:10]); out.append(\"%d x %d, %d bits, colour %d\" % (w, h, depth, colour))\n"
            "    if kind == b\"pHYs\": out.append(\"%d x %d per %s\" % struct.unpack(\">IIB\", body))\n"
            "    if kind == b\"IDAT\": data += body\n"
            "    i += 12 + n\n"
            "out.append(str(len(zlib.decompress(data)) == h * (1 + w * 3)))\n"
            "print(\"; \".join(out))' " +
            quoted(png));
        // PNG states resolution per metre (unit 1): 300 / 0.0254 rounds to 11811. Colour type 2 is
        // RGB without alpha.
        EXPECT_EQ(report, std::to_string(width) + " x " + std::to_string(height) +
                              ", 8 bits, colour 2; 11811 x 11811 per 1; True\n")
            << paper;
    }
}

TEST(RenderFailure, NoCairoOrNoFontSaysWhatIsMissingInTheMessageLanguage) {
    render::Libraries no_cairo;
    no_cairo.cairo = "libgridwright-test-no-cairo.so.2";
    render::Libraries no_font;
    // Only the font is changed, so cairo still loads and the drawing gets as far as looking for
    // the font.
    no_font.font_family = "Gridwright Test No Such Family";
    struct Case {
        // A reference, so both Libraries objects must outlive the table.
        const render::Libraries& libraries;
        platform::MessageLanguage language;
        const char* reason;
    };
    const Case cases[] = {
        {no_cairo, platform::MessageLanguage::german,
         "die Grafikbibliothek lässt sich nicht laden: libgridwright-test-no-cairo.so.2 (Debian-Paket libcairo2)"},
        {no_cairo, platform::MessageLanguage::english,
         "cannot load the graphics library: libgridwright-test-no-cairo.so.2 (Debian package libcairo2)"},
        {no_font, platform::MessageLanguage::german,
         "die Schrift Gridwright Test No Such Family ist nicht installiert (Debian-Paket fonts-dejavu-core)"},
        {no_font, platform::MessageLanguage::english,
         "the font Gridwright Test No Such Family is not installed (Debian package fonts-dejavu-core)"},
    };
    for (const Case& c : cases) {
        // Set before rendering, because the reason is worded during the call; it lasts for one
        // case.
        message_test::MessageLanguageSetting language(c.language);
        // The reason must be the same for each kind of output, with no partly drawn file left in
        // the result.
        for (render::Surface surface : {render::Surface::pdf, render::Surface::svg, render::Surface::png}) {
            render::Rendering r = render::render_sheet(sheet_of(2, 1, true), surface, c.libraries);
            EXPECT_FALSE(r.ok());
            EXPECT_TRUE(r.files.empty());
            EXPECT_EQ(r.failure, c.reason);
        }
    }
    // The font the pages need is there (the test packages bring it).
    EXPECT_TRUE(render::render_sheet(sheet_of(1, 1, false), render::Surface::pdf).ok());
}

}  // namespace
