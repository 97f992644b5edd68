// The PDF as a reader sees it, read back with poppler: its pages and their
// size, the texts where they belong (headings above the grids, count lines
// and notes below, the footer at the foot of every page), every given in its
// cell, the grid's lines (thick ones thicker, unbroken through every
// crossing, nothing past the frame), no ink in the margins, and the document
// information.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/page_layout.h"
#include "render/render.h"
#include "render_test_support.h"

namespace {

using render::GridPlace;
using render::PagePlan;
using namespace render_test;

class RenderPdf : public testing::Test {
protected:
    // The sheet as a PDF file in the test's folder.
    fs::path pdf_of(const render::Sheet& sheet, const std::string& name = "sheet.pdf") {
        render::Rendering r = render::render_sheet(sheet, render::Surface::pdf);
        EXPECT_TRUE(r.ok()) << r.failure;
        EXPECT_EQ(r.files.size(), 1u);
        fs::path file = dir_ / name;
        write_file(file, r.files.empty() ? std::string() : r.files.front().bytes);
        return file;
    }

    TempDir dir_;
};

TEST_F(RenderPdf, PagesAndPaperAsAReaderCountsThem) {
    struct Case {
        unsigned count, per_page;
        bool answers;
        const char* paper;
        unsigned pages;
        double width, height;
    };
    const Case cases[] = {
        {12, 4, true, "a4", 5, 595.276, 841.89},
        {1, 1, false, "letter", 1, 612, 792},
        {7, 6, true, "a5", 3, 419.528, 595.276},
        {10, 2, true, "A4", 7, 595.276, 841.89},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " puzzles, " << c.per_page << " per page, " << c.paper);
        fs::path pdf = pdf_of(sheet_of(c.count, c.per_page, c.answers, c.paper));
        EXPECT_EQ(pdf_info(pdf)["Pages"], std::to_string(c.pages));
        std::vector<TextPage> pages = text_pages(pdf);
        ASSERT_EQ(pages.size(), c.pages);
        for (const TextPage& page : pages) {
            EXPECT_NEAR(page.width, c.width, 0.01);
            EXPECT_NEAR(page.height, c.height, 0.01);
        }
    }
}

TEST_F(RenderPdf, HeadingsAboveCountLinesBelowFooterOnEveryPage) {
    render::Sheet sheet = sheet_of(12, 4, true);
    sheet.puzzles[1].heading = "Puzzle 2 of 12 · medium";
    sheet.puzzles[1].note = "Level medium, score 120.";
    std::vector<PagePlan> plan = render::plan_pages(sheet);
    std::vector<TextPage> pages = text_pages(pdf_of(sheet));
    ASSERT_EQ(pages.size(), plan.size());
    const double least_margin = 12 * render::points_per_mm;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "page " << k + 1);
        const TextPage& page = pages[k];
        for (const GridPlace& p : plan[k].grids) {
            const render::SheetPuzzle& puzzle = sheet.puzzles[p.puzzle];
            double top = p.grid.y - p.thick / 2, bottom = p.grid.bottom() + p.thick / 2;
            EXPECT_EQ(text_in(page, p.slot.x, p.slot.y, p.slot.right(), top),
                      p.answer ? puzzle.answer_heading : puzzle.heading);
            std::string below = puzzle.note.empty() ? puzzle.count_line : puzzle.count_line + "\n" + puzzle.note;
            EXPECT_EQ(text_in(page, p.slot.x, bottom, p.slot.right(), p.slot.bottom()), p.answer ? "" : below);
        }
        double last = plan[k].grids.back().slot.bottom();
        EXPECT_EQ(text_in(page, 0, last, page.width, page.height), sheet.footer);
        for (const Word& w : page.words) {
            EXPECT_GE(w.x_min, least_margin) << w.text;
            EXPECT_GE(w.y_min, least_margin) << w.text;
            EXPECT_LE(w.x_max, page.width - least_margin) << w.text;
            EXPECT_LE(w.y_max, page.height - least_margin) << w.text;
        }
    }
}

// Each cell read on its own: the given's symbol, or nothing for a free field.
TEST_F(RenderPdf, EveryGivenInItsCellDigitsAndLetters) {
    for (unsigned per_page : {1u, 6u}) {
        for (bool letters : {false, true}) {
            SCOPED_TRACE(testing::Message() << per_page << " per page" << (letters ? ", letters" : ""));
            render::Sheet sheet = sheet_of(10, per_page, true);
            sheet.letters = letters;
            std::vector<PagePlan> plan = render::plan_pages(sheet);
            std::vector<TextPage> pages = text_pages(pdf_of(sheet));
            ASSERT_EQ(pages.size(), plan.size());
            for (std::size_t k = 0; k < pages.size(); ++k) {
                for (const GridPlace& p : plan[k].grids) {
                    const render::Cells& cells = p.answer ? *sheet.puzzles[p.puzzle].answer : sheet.puzzles[p.puzzle].cells;
                    double cell = p.grid.width / 9;
                    for (int c = 0; c < 81; ++c) {
                        double x = p.grid.x + (c % 9) * cell, y = p.grid.y + (c / 9) * cell;
                        std::string expected =
                            cells[c] == 0 ? "" : std::string(1, static_cast<char>((letters ? 'A' : '1') + cells[c] - 1));
                        ASSERT_EQ(text_in(pages[k], x, y, x + cell, y + cell), expected)
                            << "page " << k + 1 << ", puzzle " << p.puzzle + 1 << (p.answer ? " (answer)" : "")
                            << ", cell " << c;
                    }
                }
            }
        }
    }
}

// The dark run through (x, y) along a row of pixels, in pixels.
int run_across(const GreyImage& image, int x, int y) {
    if (!image.dark(x, y)) return 0;
    int left = x, right = x;
    while (left > 0 && image.dark(left - 1, y)) --left;
    while (right + 1 < image.width && image.dark(right + 1, y)) ++right;
    return right - left + 1;
}

int run_down(const GreyImage& image, int x, int y) {
    if (!image.dark(x, y)) return 0;
    int top = y, bottom = y;
    while (top > 0 && image.dark(x, top - 1)) --top;
    while (bottom + 1 < image.height && image.dark(x, bottom + 1)) ++bottom;
    return bottom - top + 1;
}

// The lines of one grid in the pixels: each as wide as it should be (read
// near a cell's corner, clear of the digits), every one unbroken from frame
// to frame through all crossings, square outer corners, and white just past
// the frame all round.
void expect_grid_lines(const GreyImage& image, const GridPlace& p) {
    double cell = p.grid.width / 9;
    double scale = image.dpi / 72;
    int thinnest_thick = 1 << 20, widest_thin = 0;
    for (int i = 0; i <= 9; ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i);
        double width = (render::thick_line(i) ? p.thick : p.thin) * scale;
        int x = image.px(p.column_line(i)), y = image.px(p.row_line(i));
        int near = image.px(p.row_line(0) + cell * 0.1), near_x = image.px(p.column_line(0) + cell * 0.1);
        for (int run : {run_across(image, x, near), run_down(image, near_x, y)}) {
            EXPECT_NEAR(run, width, 1.5);
            if (render::thick_line(i)) thinnest_thick = std::min(thinnest_thick, run);
            else widest_thin = std::max(widest_thin, run);
        }
        // Unbroken: the pixels under the line's middle from one side of the
        // frame to the other, both line directions.
        for (int along = image.px(p.grid.y); along < image.px(p.grid.bottom()); ++along) {
            ASSERT_TRUE(image.dark(x, along)) << "column line broken at pixel row " << along;
            ASSERT_TRUE(image.dark(along - image.px(p.grid.y) + image.px(p.grid.x), y))
                << "row line broken at pixel column " << along;
        }
    }
    EXPECT_GE(thinnest_thick, 2 * widest_thin);
    EXPECT_GE(widest_thin, 0.5 * scale - 0.5);
    // The frame's outer edge, a pixel in on each side, is dark at the corners;
    // three pixels out it is white all round.
    int left = image.px(p.grid.x - p.thick / 2), right = image.px(p.grid.right() + p.thick / 2);
    int top = image.px(p.grid.y - p.thick / 2), bottom = image.px(p.grid.bottom() + p.thick / 2);
    for (auto [x, y] : {std::pair{left + 1, top + 1}, {right - 1, top + 1}, {left + 1, bottom - 1}, {right - 1, bottom - 1}})
        EXPECT_TRUE(image.dark(x, y)) << "corner " << x << "," << y;
    for (int x = left - 3; x <= right + 3; ++x) {
        ASSERT_GT(image.at(x, top - 3), 200) << "ink above the frame at pixel column " << x;
        ASSERT_GT(image.at(x, bottom + 3), 200) << "ink below the frame at pixel column " << x;
    }
    for (int y = top - 3; y <= bottom + 3; ++y) {
        ASSERT_GT(image.at(left - 3, y), 200) << "ink left of the frame at pixel row " << y;
        ASSERT_GT(image.at(right + 3, y), 200) << "ink right of the frame at pixel row " << y;
    }
}

TEST_F(RenderPdf, GridLinesThickAndThinJoinedWithoutStubs) {
    for (unsigned per_page : {1u, 6u}) {
        SCOPED_TRACE(testing::Message() << per_page << " per page");
        render::Sheet sheet = sheet_of(6, per_page, true);
        std::vector<PagePlan> plan = render::plan_pages(sheet);
        fs::path pdf = pdf_of(sheet);
        // The first page and the answer page, every grid on them.
        for (std::size_t k : {std::size_t{0}, plan.size() - 1}) {
            GreyImage image = page_image(pdf, static_cast<int>(k) + 1, 288);
            for (const GridPlace& p : plan[k].grids) {
                SCOPED_TRACE(testing::Message() << "page " << k + 1 << ", puzzle " << p.puzzle + 1);
                expect_grid_lines(image, p);
            }
        }
    }
}

// A remake line too long for the footer's line goes on a second, broken
// before an option with a shell's continuation, at the footer's own size;
// it stays below the grids.
TEST_F(RenderPdf, ALongFooterTakesTwoLinesAtItsSize) {
    render::Sheet sheet = sheet_of(1, 1, false, "a4");
    const std::string short_footer = sheet.footer;
    sheet.footer = "gridwright 2.0.0 · gridwright --free 45 --difficulty expert --symmetry rotate180 --letters --count 12 "
                   "--solutions --format pdf --per-page 4 --paper a4 --seed 18446744073709551615";
    std::vector<PagePlan> plan = render::plan_pages(sheet);
    TextPage page = text_pages(pdf_of(sheet)).front();
    std::string footer = text_in(page, 0, plan[0].grids.back().slot.bottom(), page.width, page.height);
    std::size_t line_end = footer.find('\n');
    ASSERT_NE(line_end, std::string::npos) << footer;
    EXPECT_EQ(footer.substr(line_end - 2, 3), " \\\n") << footer;
    EXPECT_EQ(footer.substr(0, line_end - 2) + footer.substr(line_end), sheet.footer.substr(0, line_end - 2) + "\n" +
                                                                           sheet.footer.substr(line_end - 1))
        << footer;
    EXPECT_TRUE(footer.substr(line_end + 1).starts_with("--")) << footer;
    double height = 0;
    for (const Word& w : page.words)
        if (w.text == "--seed") height = w.y_max - w.y_min;
    sheet.footer = short_footer;
    TextPage one_line = text_pages(pdf_of(sheet)).front();
    for (const Word& w : one_line.words) {
        if (w.text == "--seed") {
            EXPECT_NEAR(w.y_max - w.y_min, height, 0.5) << "not made smaller";
        }
    }
}

TEST_F(RenderPdf, NoInkWithinTwelveMillimetresOfTheEdges) {
    render::Sheet sheet = sheet_of(13, 6, true, "letter");
    sheet.footer += " --per-page 6 --paper letter --output sheet.pdf and a long remake line that must be made smaller";
    fs::path pdf = pdf_of(sheet);
    for (int k = 1; k <= 4; ++k) {
        GreyImage image = page_image(pdf, k, 72);
        int edge = image.px(12 * render::points_per_mm);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (x < edge || x >= image.width - edge || y < edge || y >= image.height - edge) {
                    ASSERT_GT(image.at(x, y), 245) << "page " << k << ", pixel " << x << "," << y;
                }
    }
}

TEST_F(RenderPdf, DocumentInformationAndTheSameBytesForTheSameSheet) {
    render::Sheet sheet = sheet_of(12, 4, false);
    sheet.title = "feldwirk: 12 Rätsel";
    sheet.created = 1700000000;
    std::map<std::string, std::string> info = pdf_info(pdf_of(sheet));
    EXPECT_EQ(info["Title"], "feldwirk: 12 Rätsel");
    EXPECT_EQ(info["Creator"], "gridwright 2.0.0");
    EXPECT_EQ(info["CreationDate"], "2023-11-14T22:13:20Z");

    render::Rendering first = render::render_sheet(sheet, render::Surface::pdf);
    render::Rendering again = render::render_sheet(sheet, render::Surface::pdf);
    ASSERT_TRUE(first.ok() && again.ok());
    EXPECT_EQ(first.files.front().bytes, again.files.front().bytes);
    sheet.created = 1700000001;
    EXPECT_NE(render::render_sheet(sheet, render::Surface::pdf).files.front().bytes, first.files.front().bytes);
}

TEST(SourceDateEpoch, AWholeNumberOfSecondsOrNothing) {
    printer_test::EnvSetting epoch("SOURCE_DATE_EPOCH");
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"1700000000", 1700000000}, {"0", 0}, {"", std::nullopt}, {"12abc", std::nullopt}, {"-5", std::nullopt},
    };
    for (auto [value, expected] : cases) {
        epoch.set(value);
        EXPECT_EQ(render::source_date_epoch(), expected) << value;
    }
    epoch.unset();
    EXPECT_EQ(render::source_date_epoch(), std::nullopt);
}

}  // namespace
