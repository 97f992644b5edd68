// Every refusal of a line of a puzzle file names the file, the line and
// what a puzzle there would have been, with the marks read as free fields,
// in each language.
#include <gtest/gtest.h>

#include <string>

#include "app/solve_run.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/locale_text.h"
#include "printer_test_support.h"

namespace {

using printer_test::TempDir;
using printer_test::write_file;

// 81 cells, nine rows of nine run together. The cases cut it by position: substr(1) drops the
// leading 4 and leaves 80 cells, index 30 is a free field in the fourth row, and substr(0, 5) is
// "4.68.". Another puzzle here must keep a given at index 0, or the digits and letters case
// changes its meaning.
const std::string kPuzzle = "4.68.1.5.....3...21..794386.9..87.4...7..3698384....7.86.4....5.1.356...5432.89..";
const std::string kFreeMarks = ". 0 - x X * _ ?";

// Runs each faulty text through read_puzzle_file once per language and compares all of stderr with
// the one expected line, so a second message or a stray byte fails the case too.
TEST(InputProblemMessage, EachRefusalNamesItsLineAndTheFreeMarks) {
    struct Case {
        const char* fault;
        std::string text;  // the fault on line 2, a good puzzle on line 1
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"80 cells", kPuzzle + "\n" + kPuzzle.substr(1) + "\n",
         "gridwright: in.txt, line 2: 80 cells; a grid row has 9, a puzzle on one line 81 (a free field is "
         ". 0 - x X * _ ?, or a blank in a row of 9 characters)",
         "feldwirk: in.txt, Zeile 2: 80 Felder; eine Zeile des Gitters hat 9, ein Rätsel in einer Zeile 81 (ein "
         "freies Feld ist . 0 - x X * _ ? oder ein Leerzeichen in einer Zeile aus 9 Zeichen)"},
        {"a stray character", kPuzzle + "\n" + kPuzzle.substr(0, 30) + "~" + kPuzzle.substr(31) + "\n",
         "gridwright: in.txt, line 2: \"~\" is no cell: 1 to 9 or A to I, and . 0 - x X * _ ? for a free field (or a "
         "blank in a row of 9 characters)",
         "feldwirk: in.txt, Zeile 2: „~“ ist kein Feld: 1 bis 9 oder A bis I, und . 0 - x X * _ ? für ein freies Feld "
         "(oder ein Leerzeichen in einer Zeile aus 9 Zeichen)"},
        {"a grid of 3 rows", kPuzzle + "\n" + "4-68-1-5-\n----3---2\n1--794386\nThat is all.\n",
         "gridwright: in.txt, line 2: a grid of 3 rows; a grid has 9 (a free field is . 0 - x X * _ ?, or a blank in a "
         "row of 9 characters)",
         "feldwirk: in.txt, Zeile 2: ein Gitter mit 3 Zeilen; ein Gitter hat 9 (ein freies Feld ist . 0 - x X * _ ? "
         "oder ein Leerzeichen in einer Zeile aus 9 Zeichen)"},
        {"digits and letters", kPuzzle + "\n" + "D" + kPuzzle.substr(1) + "\n",
         "gridwright: in.txt, line 2: digits and letters in one puzzle; its givens are 1 to 9 or A to I, not both",
         "feldwirk: in.txt, Zeile 2: Ziffern und Buchstaben in einem Rätsel; seine Vorgaben sind 1 bis 9 oder A bis I, "
         "nicht beides"},
        {"a short csv field", "id,Grid\n1," + kPuzzle.substr(0, 5) + "\n2," + kPuzzle + "\n",
         "gridwright: in.txt, line 2: no puzzle in the column Grid; 81 cells expected, 1 to 9 or A to I, and "
         ". 0 - x X * _ ? for a free field",
         "feldwirk: in.txt, Zeile 2: kein Rätsel in der Spalte Grid; 81 Felder erwartet, 1 bis 9 oder A bis I, und "
         ". 0 - x X * _ ? für ein freies Feld"},
        {"an empty csv field", "id,quizzes,solutions\n1,,\n2," + kPuzzle + ",\n",
         "gridwright: in.txt, line 2: no puzzle in the column quizzes; 81 cells expected, 1 to 9 or A to I, and "
         ". 0 - x X * _ ? for a free field",
         "feldwirk: in.txt, Zeile 2: kein Rätsel in der Spalte quizzes; 81 Felder erwartet, 1 bis 9 oder A bis I, und "
         ". 0 - x X * _ ? für ein freies Feld"},
    };
    TempDir dir;
    std::string path = (dir / "in.txt").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Written once per case, since both languages read the same file.
        write_file(path, c.text);
        for (const CommandLineTexts* texts : {&english_command_line, &german_command_line}) {
            // Each capture has to be ended by GetCapturedStderr before the next begins, as
            // googletest allows only one at a time. Ending it ahead of the assertions keeps that
            // true when one fails.
            testing::internal::CaptureStderr();
            std::optional<PuzzleInput> input = read_puzzle_file(path, *texts);
            std::string said = testing::internal::GetCapturedStderr();
            // The good puzzle is read all the same.
            ASSERT_TRUE(input);
            EXPECT_EQ(input->puzzles.size(), 1u);
            // Chosen by address, so a third language in the loop would be compared with the German
            // text until it has a field of its own in Case.
            std::string expected = (texts == &english_command_line ? c.english : c.german);
            // The name is the file's path as given.
            std::size_t at = expected.find("in.txt");
            // 6 is the length of "in.txt". Each expected text must contain that name, because
            // replace throws when find returns npos.
            expected.replace(at, 6, path);
            // In the locale's encoding, as every message line on stderr.
            EXPECT_EQ(said, platform::in_locale_encoding(expected) + "\n");
        }
    }
}

}  // namespace
