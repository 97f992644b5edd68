// The programs' entry: the dialog runs with its printouts titled for the
// spooler in the build's language; a batch run out of time before its first
// puzzle writes nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "batch/batch_run.h"
#include "gridwright/platform/printer.h"

namespace {

std::string title_in_dialog;

int dialog() {
    title_in_dialog = platform::printout_title();
    return 0;
}

}  // namespace

TEST(RunProgram, TheDialogsPrintoutsAreTitledInItsLanguage) {
    struct Case {
        const Language* language;
        const CommandLineTexts* texts;
        const char* title;
    };
    const char* argv[] = {"program"};
    for (Case c : {Case{&english, &english_command_line, "gridwright puzzle"},
                   Case{&german, &german_command_line, "feldwirk-Rätsel"}}) {
        title_in_dialog.clear();
        EXPECT_EQ(run_program(1, argv, *c.language, *c.texts, dialog, nullptr), 0);
        EXPECT_EQ(title_in_dialog, c.title);
    }
    platform::set_printout_title("");
}

// A search whose time is up before the first puzzle writes nothing: one line
// says so, and a file the sheet was to replace stays as it was.
TEST(RunBatch, WithNonePuzzleMadeInTimeNothingIsWrittenAndTheFileStays) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("run_batch." + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::path sheet = dir / "sheet.txt";
    std::ofstream(sheet) << "the earlier sheet\n";

    BatchOptions options;
    options.free = 62;
    options.unique = true;
    options.count = 2;
    options.output = sheet.string();
    options.time_limit = std::chrono::seconds(0);
    testing::internal::CaptureStderr();
    int status = run_batch(options, english, english_command_line);
    std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_EQ(said.find("gridwright: gave up: no puzzle with exactly one solution and 62 free fields found within 0 s"),
              0u) << said;
    EXPECT_NE(said.find("nothing was printed"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    std::ifstream in(sheet);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the earlier sheet\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "a temporary file was left";
    std::filesystem::remove_all(dir);
}
