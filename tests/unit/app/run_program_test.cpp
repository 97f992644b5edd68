// The programs' entry: the dialog runs with its printouts titled for the
// spooler in the build's language; a batch run out of time before its first
// puzzle writes nothing; --play plays the puzzle of a file only when it has
// exactly one solution.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "gridwright/platform/printer.h"
#include "solver/solver.h"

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

namespace {

PlayStart played;
int plays = 0;

int play_entry(const PlayStart& start) {
    played = start;
    ++plays;
    return 0;
}

}  // namespace

// --play FILE: the puzzle of the file (or --pick's) goes to the play entry
// with its solution; one without exactly one solution, or a pick the file
// does not hold, is refused with the reason and never played.
TEST(RunProgram, PlayTakesTheFilesPuzzleWithItsOneSolutionOrRefusesIt) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / ("play." + std::to_string(getpid()));
    const std::string unique = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    const std::string several = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5.........";
    std::ofstream(file) << several << "\n" << unique << "\n";
    const std::string path = file.string();
    const std::string one = path + ".one";
    std::ofstream(one) << unique << "\n";
    struct Case {
        std::vector<const char*> args;
        int status;
        const char* said;  // the start of the line on stderr, or "" for none
    };
    const Case cases[] = {
        {{"--play", path.c_str(), "--pick", "2"}, 0, ""},
        {{"--play", path.c_str()}, 2, "has more than one solution"},
        {{"--play", path.c_str(), "--pick", "3"}, 2, "holds 2 puzzles\n"},
        {{"--play", one.c_str(), "--pick", "2"}, 2, "holds 1 puzzle\n"},
    };
    for (const Case& k : cases) {
        std::vector<const char*> argv = {"gridwright"};
        argv.insert(argv.end(), k.args.begin(), k.args.end());
        plays = 0;
        testing::internal::CaptureStderr();
        int status = run_program(static_cast<int>(argv.size()), argv.data(), english, english_command_line, nullptr,
                                 play_entry);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, k.status) << said;
        EXPECT_EQ(plays, k.status == 0 ? 1 : 0);
        if (*k.said) {
            EXPECT_NE(said.find(k.said), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
    EXPECT_EQ(played.puzzle[0], 5);
    EXPECT_EQ(played.puzzle[2], 0);
    EXPECT_TRUE(solver::is_solved_grid(played.solution));
    EXPECT_EQ(played.solution[2], 4);
    EXPECT_FALSE(played.offer_resume);
    std::filesystem::remove(file);
    std::filesystem::remove(one);
}
