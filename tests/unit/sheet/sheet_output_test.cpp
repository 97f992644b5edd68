// Drawn pages on their way out: the names of the files of a drawing beside
// the given name, each file delivered whole in its format, a PDF in one, and
// the refusals and failures on the way (a write that fails while the pages
// are drawn among them), each a line on stderr.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line_texts.h"
#include "sheet/sheet_output.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/test_host.h"
#include "message_test_support.h"
#include "printer_test_support.h"
#include "puzzle_text_support.h"

namespace {

using namespace printer_test;

TEST(SheetOutput, DrawnFilesAreNamedBesideTheGivenName) {
    struct Case {
        const char* output;
        const char* suffix;
        Format format;
        const char* name;
    };
    const Case cases[] = {
        {"sheet.svg", "", Format::svg, "sheet.svg"},
        {"sheet.svg", "-1", Format::svg, "sheet-1.svg"},
        {"dir/Sheet.SVG", "-1-solution", Format::svg, "dir/Sheet-1-solution.SVG"},
        {"sheet", "-2", Format::png, "sheet-2.png"},
        {"sheet.txt", "-2", Format::png, "sheet.txt-2.png"},
        {"sheet.svg", "-1", Format::png, "sheet.svg-1.png"},
        {"pages.png/sheet", "-1", Format::png, "pages.png/sheet-1.png"},
        {"sheet.pdf", "", Format::pdf, "sheet.pdf"},
    };
    for (const Case& c : cases) EXPECT_EQ(file_name(c.output, c.suffix, c.format), c.name) << c.output << c.suffix;
}

class DrawnOutput : public testing::Test {
protected:
    void SetUp() override { host_.capture_printer = false; }

    // What write_out says on stderr, and its status.
    int write(const BatchOptions& options, std::string* said) {
        SheetForm form;
        form.format = options.format;
        form.solutions = true;
        form.per_page = options.per_page;
        testing::internal::CaptureStderr();
        int status = write_out(puzzles_, form, options, english, english_command_line);
        *said = testing::internal::GetCapturedStderr();
        return status;
    }

    BatchOptions options(Format format, const std::string& output) const {
        BatchOptions o;
        o.format = format;
        o.output = output;
        o.per_page = 2;
        return o;
    }

    platform::TestHost host_;
    TempDir dir_;
    std::vector<BatchPuzzle> puzzles_ = std::vector<BatchPuzzle>(
        3, BatchPuzzle{puzzle_text::grid_of(puzzle_text::kSolution), puzzle_text::grid_of(puzzle_text::kPuzzle)});
};

TEST_F(DrawnOutput, EveryPageAFileOfItsFormatOrOneDocument) {
    std::string said;
    struct Case {
        Format format;
        const char* name;
        std::vector<std::string> files;
        std::string start;
    };
    const Case cases[] = {
        {Format::svg, "sheet.svg", {"sheet-1-solution.svg", "sheet-1.svg", "sheet-2.svg"}, "<?xml"},
        {Format::png, "sheet.png", {"sheet-1-solution.png", "sheet-1.png", "sheet-2.png"}, "\x89PNG"},
        {Format::pdf, "sheet.pdf", {"sheet.pdf"}, "%PDF-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_EQ(write(options(c.format, (dir / c.name).string()), &said), 0) << said;
        EXPECT_EQ(said, "");
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.files);
        for (const std::string& name : names) EXPECT_EQ(read_file(dir / name).substr(0, c.start.size()), c.start) << name;
    }
}

TEST_F(DrawnOutput, SeveralFilesForStandardOutputOrAFolderThatIsNotThereAreRefused) {
    std::string said;
    EXPECT_EQ(write(options(Format::svg, "-"), &said), 2);
    EXPECT_EQ(said,
              "gridwright: the sheet takes 3 svg files, one per page; standard output takes one: give --output "
              "NAME.svg\n");
    std::string nowhere = (dir_ / "no-such-folder" / "sheet.svg").string();
    EXPECT_EQ(write(options(Format::svg, nowhere), &said), 1);
    EXPECT_TRUE(said.starts_with("gridwright: the sheet could not be printed on " + dir_.path().string())) << said;
}

// A drawing goes out as it is drawn: a write that fails ends it with the
// destination's reason, and a file it was to replace stays as it was, with
// no temporary file beside it.
TEST_F(DrawnOutput, AFailedWriteEndsTheDrawingAndLeavesTheOldFileWhole) {
    message_test::MessageLanguageSetting english(platform::MessageLanguage::english);
    std::string said;
    fs::path sheet = dir_ / "sheet.pdf";
    ASSERT_EQ(write(options(Format::pdf, sheet.string()), &said), 0) << said;
    const std::string drawn = read_file(sheet);
    write_file(sheet, "the old sheet\n");
    {
        SmallFileLimit limit(drawn.size() / 2);
        EXPECT_EQ(write(options(Format::pdf, sheet.string()), &said), 1);
    }
    EXPECT_EQ(said, "gridwright: the sheet could not be printed on " + sheet.string() + ": File too large\n");
    EXPECT_EQ(read_file(sheet), "the old sheet\n");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"sheet.pdf"});

    EXPECT_EQ(write(options(Format::pdf, "/dev/full"), &said), 1);
    EXPECT_EQ(said, "gridwright: the sheet could not be printed on /dev/full: No space left on device\n");
}

}  // namespace
