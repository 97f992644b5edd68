// The dialog's printout to the CUPS spooler: one PDF job (lp -o
// document-format=application/pdf) of one page, the puzzle laid out as the
// batch mode lays out a page of one puzzle, each given in its cell and the
// printout's line of free fields below the grid in the build's language;
// SUDOKU_PRINT_FORMAT=text keeps the text job, and so does a renderer that
// cannot load cairo or the font. A stand-in lp records what it was given.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialog/language.h"
#include "puzzle/main_field.h"
#include "dialog/printout.h"
#include "dialog/free_fields_line.h"
#include "dialog/printout_pdf.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/test_host.h"
#include "render/page_layout.h"
#include "render/paper.h"
#include "render_test_support.h"

namespace {

using namespace render_test;
using printer_test::EnvSetting;
using printer_test::FakePrograms;

// g: the base pattern in digits or letters, every third cell free.
render::Cells fill_g(bool letters) {
    render::Cells cells = solved();
    for (int k = 0; k < 81; k += 3) cells[k] = 0;
    for (int k = 0; k < 81; ++k)
        g[k / 9][k % 9] = static_cast<unsigned char>(cells[k] == 0 ? ' ' : (letters ? 'A' : '1') + cells[k] - 1);
    return cells;
}

class PrintoutToSpooler : public testing::Test {
protected:
    void SetUp() override {
        host_.capture_printer = false;
        platform::set_printout_title("");
        printer_.set("lp:office");
        paper_.set("a4");
        format_.unset();
        programs_.add("lp", "printf '%s\\n' \"$@\" > '" + (dir_ / "args").string() + "'\ncat > '" +
                                (dir_ / "job").string() + "'\n");
    }

    void TearDown() override {
        platform::set_printout_title(title_);
        set_printout_creator("");
    }

    std::string args() const { return read_file(dir_ / "args"); }
    std::string job() const { return read_file(dir_ / "job"); }

    platform::TestHost host_;
    std::string title_ = platform::printout_title();
    TempDir dir_;
    EnvSetting printer_{"SUDOKU_PRINTER"};
    EnvSetting paper_{"PAPERSIZE"};
    EnvSetting format_{"SUDOKU_PRINT_FORMAT"};
    FakePrograms programs_{dir_ / "bin"};
};

TEST_F(PrintoutToSpooler, OnePdfPageOfThePuzzleAsTheBatchModeLaysItOut) {
    struct Case {
        const Language* language;
        bool letters;
        const char* line;
    };
    for (Case c : {Case{&english, false, "This SUDOKU puzzle contains 27 empty fields."},
                   Case{&german, true, "Dieses SUDOKU-Rätsel enthält 27 leere Felder."}}) {
        SCOPED_TRACE(c.line);
        render::Cells cells = fill_g(c.letters);
        ASSERT_TRUE(print_puzzle(27, c.language->trailer_first, c.language->trailer_last));
        EXPECT_EQ(args(), "-d\noffice\n-o\ndocument-format=application/pdf\n");
        fs::path pdf = dir_ / "printout.pdf";
        write_file(pdf, job());
        EXPECT_EQ(pdf_info(pdf)["Pages"], "1");
        std::vector<TextPage> pages = text_pages(pdf);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NEAR(pages[0].width, 595.276, 0.01) << "the system's paper";

        // The page of a batch sheet with this puzzle alone, without a heading or footer.
        render::Sheet sheet;
        sheet.puzzles.emplace_back();
        sheet.puzzles.back().cells = cells;
        sheet.puzzles.back().count_line = c.line;
        sheet.paper = render::system_paper();
        const render::GridPlace p = render::plan_pages(sheet).front().grids.front();
        double cell = p.grid.width / 9;
        std::size_t givens = 0;
        for (int k = 0; k < 81; ++k) {
            double x = p.grid.x + (k % 9) * cell, y = p.grid.y + (k / 9) * cell;
            std::string expected = cells[k] == 0 ? "" : std::string(1, static_cast<char>(g[k / 9][k % 9]));
            givens += !expected.empty();
            EXPECT_EQ(text_in(pages[0], x, y, x + cell, y + cell), expected) << "cell " << k;
        }
        EXPECT_EQ(text_in(pages[0], 0, p.grid.bottom(), pages[0].width, pages[0].height), c.line);
        EXPECT_EQ(text_in(pages[0], 0, 0, pages[0].width, p.grid.y), "") << "no heading";
        std::size_t line_words = std::count(c.line, c.line + std::char_traits<char>::length(c.line), ' ') + 1;
        EXPECT_EQ(pages[0].words.size(), givens + line_words);
    }
}

TEST_F(PrintoutToSpooler, TheDocumentInformationNamesThePrintout) {
    platform::set_printout_title("feldwirk-Rätsel");
    set_printout_creator("feldwirk 2.0.0");
    EnvSetting epoch{"SOURCE_DATE_EPOCH"};
    epoch.set("1700000000");
    fill_g(false);
    ASSERT_TRUE(print_puzzle(27, german.trailer_first, german.trailer_last));
    EXPECT_EQ(args(), "-d\noffice\n-t\nfeldwirk-Rätsel\n-o\ndocument-format=application/pdf\n");
    fs::path pdf = dir_ / "printout.pdf";
    write_file(pdf, job());
    std::map<std::string, std::string> info = pdf_info(pdf);
    EXPECT_EQ(info["Title"], "feldwirk-Rätsel");
    EXPECT_EQ(info["Creator"], "feldwirk 2.0.0");
    EXPECT_EQ(info["CreationDate"], "2023-11-14T22:13:20Z");
}

// The text job as the printer's other destinations get it: UTF-8, lp
// without a document format.
TEST_F(PrintoutToSpooler, SudokuPrintFormatTextKeepsTheTextJob) {
    for (const char* setting : {"text", "TEXT", "Text"}) {
        SCOPED_TRACE(setting);
        format_.set(setting);
        fill_g(false);
        ASSERT_TRUE(print_puzzle(27, english.trailer_first, english.trailer_last));
        EXPECT_EQ(args(), "-d\noffice\n");
        std::string text = job();
        EXPECT_EQ(text.substr(0, 12), "         ╔");
        EXPECT_NE(text.find("This SUDOKU puzzle contains 27 empty fields.\n"), std::string::npos);
    }
    for (const char* setting : {"pdf", ""}) {
        SCOPED_TRACE(setting);
        format_.set(setting);
        ASSERT_TRUE(print_puzzle(27, english.trailer_first, english.trailer_last));
        EXPECT_EQ(job().substr(0, 5), "%PDF-");
    }
}

// What falls back to the text job: no page when cairo or the font is missing.
TEST(PrintoutPdf, NoPageWithoutCairoOrTheFont) {
    fill_g(false);
    render::Libraries no_cairo;
    no_cairo.cairo = "libgridwright-test-no-cairo.so.2";
    render::Libraries no_font;
    no_font.font_family = "Gridwright Test No Such Family";
    EXPECT_FALSE(printout_pdf(27, english.trailer_first, english.trailer_last, no_cairo));
    EXPECT_FALSE(printout_pdf(27, english.trailer_first, english.trailer_last, no_font));
    std::optional<std::string> pdf = printout_pdf(27, english.trailer_first, english.trailer_last);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->substr(0, 5), "%PDF-");
}

TEST(PrintoutPdf, TheLineOfFreeFieldsWithoutTheBlanksThatPlaceItOnTheTextPage) {
    EXPECT_EQ(free_fields_line(45, english.trailer_first, english.trailer_last),
              "This SUDOKU puzzle contains 45 empty fields.");
    EXPECT_EQ(free_fields_line(7, german.trailer_first, german.trailer_last),
              "Dieses SUDOKU-Rätsel enthält 7 leere Felder.");
}

}  // namespace
