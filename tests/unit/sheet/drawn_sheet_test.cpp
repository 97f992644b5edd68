// The drawn pages' sheet: the texts of the text pages in UTF-8 (headings
// with the level, the printout's line of free fields, what the solver
// found), the answer keys of the shown solutions, the footer with the remake
// line, the document's title and creator in both languages, letters, the
// layout and the paper, and the date of SOURCE_DATE_EPOCH.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line_texts.h"
#include "sheet/drawn_sheet.h"
#include "gridwright/platform/printer.h"
#include "printer_test_support.h"
#include "puzzle_text_support.h"

namespace {

using puzzle_text::grid_of;
using puzzle_text::kPuzzle;
using puzzle_text::kSolution;
using solver::logic::Level;
using solver::logic::Rating;

// The solution is filled in for every outcome, several_solutions included. A test that expects no
// answer key for such a puzzle therefore shows that the outcome decides, not a missing grid.
Rating rating(Rating::Outcome outcome, Level level = Level::easy, int score = 0) {
    Rating r;
    r.outcome = outcome;
    r.level = level;
    r.score = score;
    r.solution = grid_of(kSolution);
    return r;
}

// An unrated puzzle, one rated expert, one with several solutions.
std::vector<BatchPuzzle> three_puzzles() {
    // BatchPuzzle takes the solution first and the puzzle second. All three entries hold the same
    // pair, so apart from their numbers their pages can differ only through the ratings set below
    // or what a test changes itself.
    std::vector<BatchPuzzle> puzzles(3, BatchPuzzle{grid_of(kSolution), grid_of(kPuzzle)});
    puzzles[1].rating = rating(Rating::Outcome::solved, Level::expert, 3100);
    puzzles[2].rating = rating(Rating::Outcome::several_solutions);
    return puzzles;
}

// Leaves results, letters, per_page and paper at the form's defaults. A test that is about one of
// these sets it on the returned form, so a changed default shows up in the tests that do not.
SheetForm form_with(bool solutions, const char* remake = "") {
    SheetForm form;
    form.format = Format::pdf;
    form.solutions = solutions;
    form.remake = remake;
    return form;
}

TEST(DrawnSheet, TheTextPagesTextsInUtf8WithTheAnswerKeysOfTheShownSolutions) {
    struct Case {
        const Language* language;
        const CommandLineTexts* texts;
        const char* headings[3];
        const char* count_line;
        const char* answer_heading;
        const char* footer;
        const char* title;
        const char* creator;
    };
    // The count line says 64 because kPuzzle has 17 givens, and 81 - 17 = 64. The remake line says
    // --free 58 on purpose of no match: the count comes from the cells, and the command is printed
    // as it was passed in.
    const Case cases[] = {
        {&english, &english_command_line, {"Puzzle 1 of 3", "Puzzle 2 of 3 · expert", "Puzzle 3 of 3"},
         "This SUDOKU puzzle contains 64 empty fields.", "Solution of puzzle 2 of 3",
         "gridwright 2.0.0 · gridwright --free 58 --count 3 --solutions --seed 4", "gridwright: 3 puzzles",
         "gridwright 2.0.0"},
        {&german, &german_command_line, {"Rätsel 1 von 3", "Rätsel 2 von 3 · experte", "Rätsel 3 von 3"},
         "Dieses SUDOKU-Rätsel enthält 64 leere Felder.", "Lösung von Rätsel 2 von 3",
         "feldwirk 2.0.0 · feldwirk --free 58 --count 3 --solutions --seed 4", "feldwirk: 3 Rätsel",
         "feldwirk 2.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The program's name differs by language, so the command is put together from the texts
        // under test. The footer is then expected to be name and version, a middle dot and this
        // command.
        std::string remake = std::string(c.texts->sheet->program) + " --free 58 --count 3 --solutions --seed 4";
        std::vector<BatchPuzzle> puzzles = three_puzzles();
        render::Sheet sheet = drawn_sheet(puzzles, form_with(true, remake.c_str()), *c.language, *c.texts);
        // The loop below indexes three sheet puzzles, so a wrong size has to end the test here.
        ASSERT_EQ(sheet.puzzles.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            const render::SheetPuzzle& p = sheet.puzzles[k];
            EXPECT_EQ(p.cells, grid_of(kPuzzle));
            // Only the solved rating adds its level to the heading. The third puzzle's rating
            // found several solutions and leaves the heading plain, unlike the several flag of
            // BatchPuzzle, which the next test sets.
            EXPECT_EQ(p.heading, c.headings[k]);
            EXPECT_EQ(p.count_line, c.count_line);
            EXPECT_EQ(p.note, "");
            EXPECT_FALSE(p.letters);
        }
        // The puzzle with several solutions shows none.
        EXPECT_EQ(sheet.puzzles[0].answer, grid_of(kSolution));
        EXPECT_EQ(sheet.puzzles[1].answer, grid_of(kSolution));
        // The key keeps the number of its puzzle in the whole batch, 2 of 3, and does not count
        // the keys shown.
        EXPECT_EQ(sheet.puzzles[1].answer_heading, c.answer_heading);
        EXPECT_FALSE(sheet.puzzles[2].answer);
        EXPECT_EQ(sheet.footer, c.footer);
        EXPECT_EQ(sheet.title, c.title);
        EXPECT_EQ(sheet.creator, c.creator);
    }
    // A batch of one checks the singular in the title: English changes from "3 puzzles" to "1
    // puzzle", while the German word is the same for both.
    std::vector<BatchPuzzle> one(1, BatchPuzzle{grid_of(kSolution), grid_of(kPuzzle)});
    EXPECT_EQ(drawn_sheet(one, form_with(false), english, english_command_line).title, "gridwright: 1 puzzle");
    EXPECT_EQ(drawn_sheet(one, form_with(false), german, german_command_line).title, "feldwirk: 1 Rätsel");
}

// A made puzzle with several solutions: its heading says so, and its answer
// key is headed as one of its solutions.
TEST(DrawnSheet, APuzzleWithSeveralSolutionsSaysSoOnItsPages) {
    std::vector<BatchPuzzle> one(1, BatchPuzzle{grid_of(kSolution), grid_of(kPuzzle)});
    // This flag stands on the puzzle itself and no rating is set. The solution is still shown,
    // where a rating with the outcome several_solutions suppresses it.
    one[0].several = true;
    render::Sheet en = drawn_sheet(one, form_with(true), english, english_command_line);
    EXPECT_EQ(en.puzzles[0].heading, "Puzzle 1 of 1 · several solutions");
    EXPECT_EQ(en.puzzles[0].answer, grid_of(kSolution));
    EXPECT_EQ(en.puzzles[0].answer_heading, "One solution of puzzle 1 of 1");
    render::Sheet de = drawn_sheet(one, form_with(true), german, german_command_line);
    EXPECT_EQ(de.puzzles[0].heading, "Rätsel 1 von 1 · mehrere Lösungen");
    EXPECT_EQ(de.puzzles[0].answer_heading, "Eine Lösung von Rätsel 1 von 1");
}

// --solve and --rate: below each count line what the solver found; the
// footer names the program without a remake line.
TEST(DrawnSheet, SolvedSheetsNoteWhatTheSolverFound) {
    std::vector<BatchPuzzle> puzzles = three_puzzles();
    SheetForm form = form_with(true);
    // Turns on the notes. The ratings alone do not bring them, as the first test draws the same
    // three puzzles without this setting.
    form.results = true;
    render::Sheet sheet = drawn_sheet(puzzles, form, english, english_command_line);
    EXPECT_EQ(sheet.puzzles[0].note, "");
    EXPECT_EQ(sheet.puzzles[1].note, "Level expert, score 3100.");
    EXPECT_EQ(sheet.puzzles[2].note, "This puzzle has more than one solution.");
    EXPECT_EQ(sheet.footer, "gridwright 2.0.0");
    render::Sheet german_sheet = drawn_sheet(puzzles, form, german, german_command_line);
    EXPECT_EQ(german_sheet.puzzles[1].note, "Stufe experte, Punktzahl 3100.");
    EXPECT_EQ(german_sheet.footer, "feldwirk 2.0.0");
}

TEST(DrawnSheet, AnswerKeysOnlyWithSolutionsAndLettersForTheSheetOrThePuzzle) {
    std::vector<BatchPuzzle> puzzles = three_puzzles();
    // One puzzle in letters on a sheet that does not ask for them: the first is drawn in letters
    // and the second stays in digits, so the puzzle's flag must not spread to its neighbours.
    puzzles[0].letters = true;
    render::Sheet sheet = drawn_sheet(puzzles, form_with(false), english, english_command_line);
    for (const render::SheetPuzzle& p : sheet.puzzles) EXPECT_FALSE(p.answer);
    EXPECT_TRUE(sheet.puzzles[0].letters);
    EXPECT_FALSE(sheet.puzzles[1].letters);
    SheetForm letters = form_with(false);
    // Now the sheet asks for letters, which covers the two puzzles whose own flag is not set as
    // well.
    letters.letters = true;
    for (const render::SheetPuzzle& p : drawn_sheet(puzzles, letters, english, english_command_line).puzzles)
        EXPECT_TRUE(p.letters);
}

TEST(DrawnSheet, LayoutPaperAndDate) {
    printer_test::EnvSetting papersize{"PAPERSIZE"};
    printer_test::EnvSetting epoch{"SOURCE_DATE_EPOCH"};
    std::vector<BatchPuzzle> puzzles = three_puzzles();
    SheetForm form = form_with(false);
    form.per_page = 6;
    form.paper = "letter";
    // The environment names another paper than the form, so the "letter" expected below shows that
    // the form's choice goes first.
    papersize.set("a5");
    epoch.set("1700000000");
    render::Sheet sheet = drawn_sheet(puzzles, form, english, english_command_line);
    EXPECT_EQ(sheet.per_page, 6u);
    EXPECT_EQ(sheet.paper.name, "letter");
    EXPECT_EQ(sheet.created, 1700000000);
    // With no paper in the form, the a5 still set in PAPERSIZE is taken. The second drawing reuses
    // the form, so only the paper and the date change between the two.
    form.paper.clear();
    epoch.unset();
    sheet = drawn_sheet(puzzles, form, english, english_command_line);
    EXPECT_EQ(sheet.paper.name, "a5") << "the system's paper";
    EXPECT_FALSE(sheet.created) << "the time of drawing";
}

}  // namespace
