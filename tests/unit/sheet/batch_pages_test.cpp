// The sheet: each puzzle page byte for byte the printout of the same puzzle
// (without the device's CR), the answer pages with their headings, form
// feeds between pages, letters, and both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/command_line_texts.h"
#include "sheet/batch_pages.h"
#include "sheet/drawn_sheet.h"
#include "puzzle/main_field.h"
#include "dialog/printout.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/test_host.h"

namespace {

solver::Grid base() {
    solver::Grid g;
    for (int cell = 0; cell < 81; ++cell) g[cell] = base_pattern[cell / 9][cell % 9];
    return g;
}

// The base pattern with 27 free fields, every third cell from first on.
BatchPuzzle puzzle(int first) {
    BatchPuzzle p{base(), base()};
    for (int cell = first; cell < 81; cell += 3) p.puzzle[cell] = 0;
    return p;
}

unsigned free_of(const BatchPuzzle& p) {
    unsigned n = 0;
    for (std::uint8_t d : p.puzzle) n += d == 0;
    return n;
}

// What the dialog prints for the same puzzle, as its page in a document.
std::string printout_of(const BatchPuzzle& p, bool letters, const Language& language) {
    for (int cell = 0; cell < 81; ++cell) {
        std::uint8_t d = p.puzzle[cell];
        g[cell / 9][cell % 9] = d == 0 ? ' ' : static_cast<unsigned char>((letters ? 'A' : '1') + d - 1);
    }
    platform::TestHost host;
    EXPECT_TRUE(print_puzzle(free_of(p), language.trailer_first, language.trailer_last));
    std::string page;
    for (char c : host.printed)
        if (c != '\r') page += c;
    return page;
}

std::vector<std::string> pages_of(const std::string& doc) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t ff; (ff = doc.find('\f', start)) != std::string::npos; start = ff + 1)
        pages.push_back(doc.substr(start, ff - start));
    pages.push_back(doc.substr(start));
    return pages;
}

BatchOptions options_for(unsigned count, bool letters = false, bool solutions = false) {
    BatchOptions o;
    o.free = 27;
    o.count = count;
    o.letters = letters;
    o.solutions = solutions;
    return o;
}

solver::logic::Rating rating_of(solver::logic::Rating::Outcome outcome,
                                solver::logic::Level level = solver::logic::Level::easy, int score = 0) {
    solver::logic::Rating r;
    r.outcome = outcome;
    r.level = level;
    r.score = score;
    return r;
}

// A heading or the remake line as the page holds it: on column 9.
std::string at_column_9(const std::string& utf8) { return std::string(9, ' ') + cp437::from_utf8(utf8) + "\n"; }

}  // namespace

TEST(BatchPages, APuzzlePageIsItsHeadingThenThePrintoutOfThePuzzle) {
    struct Case {
        const Language* language;
        const CommandLineTexts* texts;
        const char* first_heading;
        const char* second_heading;
    };
    for (Case k : {Case{&english, &english_command_line, "Puzzle 1 of 2", "Puzzle 2 of 2"},
                   Case{&german, &german_command_line, "Rätsel 1 von 2", "Rätsel 2 von 2"}})
        for (bool letters : {false, true}) {
            std::vector<BatchPuzzle> two{puzzle(1), puzzle(2)};
            BatchOptions options = options_for(2, letters);
            std::vector<std::string> pages = pages_of(sheet(two, options, 5, *k.language, *k.texts));
            ASSERT_EQ(pages.size(), 2u);
            // Only the first page ends with the command that makes the sheet again.
            EXPECT_EQ(pages[0], at_column_9(k.first_heading) + "\n" + printout_of(two[0], letters, *k.language) + "\n" +
                                    at_column_9(remake_command(options, 5, *k.texts)));
            EXPECT_EQ(pages[1], at_column_9(k.second_heading) + "\n" + printout_of(two[1], letters, *k.language));
        }
}

TEST(BatchPages, PuzzlesThenAnswersOnePagePerFormFeed) {
    struct Case {
        const Language* language;
        const CommandLineTexts* texts;
        bool letters;
        const char* heading;  // of the second answer
    };
    for (Case k : {Case{&english, &english_command_line, false, "Solution of puzzle 2 of 3"},
                   Case{&german, &german_command_line, true, "Lösung von Rätsel 2 von 3"}}) {
        std::vector<BatchPuzzle> puzzles{puzzle(0), puzzle(1), puzzle(2)};
        BatchOptions options = options_for(3, k.letters, true);
        std::vector<std::string> pages = pages_of(sheet(puzzles, options, 5, *k.language, *k.texts));
        ASSERT_EQ(pages.size(), 6u);
        const auto remake_lines = static_cast<long>(wrapped_command(remake_command(options, 5, *k.texts), 71).size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // The heading and its empty line, or the answer's heading; the remake lines after an empty line.
            long lines = i < 3 ? 40 : 38;
            if (i == 0) lines += 1 + remake_lines;
            EXPECT_EQ(std::count(pages[i].begin(), pages[i].end(), '\n'), lines) << i;
            EXPECT_EQ(pages[i].back(), '\n');
        }
        for (int i = 1; i < 3; ++i) EXPECT_TRUE(pages[i].ends_with(printout_of(puzzles[i], k.letters, *k.language)));

        // An answer page: the heading centred over the frame, then the main
        // field's grid as the printout draws a grid.
        std::string full = printout_of(BatchPuzzle{base(), base()}, k.letters, *k.language);
        std::string grid = full.substr(0, full.rfind('\n', full.size() - 2) + 1);
        const std::string& answer = pages[4];
        std::size_t heading_end = answer.find('\n');
        std::string heading = cp437::to_utf8(answer.substr(0, heading_end));
        EXPECT_EQ(heading, std::string(9 + (64 - cp437::from_utf8(k.heading).size()) / 2, ' ') + k.heading);
        EXPECT_EQ(answer.substr(heading_end + 1), grid);
    }
}

TEST(BatchPages, WithoutAnswersOnlyThePuzzles) {
    std::vector<BatchPuzzle> puzzles{puzzle(0), puzzle(2)};
    std::vector<std::string> pages = pages_of(sheet(puzzles, options_for(2), 5, english, english_command_line));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[1].ends_with(printout_of(puzzles[1], false, english)));
}

// K in the headings is the number of puzzles on the sheet (fewer than asked
// for when the time limit ended it); the remake line names the count asked for.
TEST(BatchPages, HeadingsCountThePuzzlesOnTheSheet) {
    std::vector<BatchPuzzle> two{puzzle(0), puzzle(1)};
    BatchOptions options = options_for(20, false, true);
    std::vector<std::string> pages = pages_of(sheet(two, options, 9, english, english_command_line));
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_TRUE(pages[1].starts_with(at_column_9("Puzzle 2 of 2")));
    EXPECT_NE(pages[3].find("Solution of puzzle 2 of 2\n"), std::string::npos);
    EXPECT_TRUE(pages[0].ends_with("--count 20 --solutions --format page --seed 9\n"));
}

// With --difficulty alone the puzzles of a sheet have their own numbers of
// free fields: each page's trailer names its own.
TEST(BatchPages, EachTrailerNamesItsPuzzlesFreeFields) {
    BatchPuzzle fewer = puzzle(0);
    fewer.puzzle[0] = fewer.solution[0];
    ASSERT_EQ(free_of(fewer), 26u);
    std::vector<BatchPuzzle> two{fewer, puzzle(1)};
    BatchOptions options = options_for(2);
    options.free = 0;
    options.difficulty = solver::logic::Level::medium;
    options.unique = true;
    std::vector<std::string> pages = pages_of(sheet(two, options, 5, english, english_command_line));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find(printout_of(two[0], false, english)), std::string::npos);
    EXPECT_NE(pages[0].find("contains 26 empty fields."), std::string::npos);
    EXPECT_TRUE(pages[1].ends_with(printout_of(two[1], false, english)));
}

// One free field is one, on the text and the drawn pages alike; the
// dialog's printout keeps its own line.
TEST(BatchPages, OneFreeFieldIsSaidInTheSingular) {
    BatchPuzzle one{base(), base()};
    one.puzzle[40] = 0;
    std::vector<BatchPuzzle> sheet_of_one{one};
    BatchOptions options = options_for(1);
    options.free = 1;
    EXPECT_NE(sheet(sheet_of_one, options, 1, english, english_command_line).find("contains 1 empty field.\n"),
              std::string::npos);
    EXPECT_NE(sheet(sheet_of_one, options, 1, german, german_command_line).find("enthält 1 leeres Feld.\n"_cp437),
              std::string::npos);
    SheetForm drawn;
    drawn.format = Format::pdf;
    EXPECT_EQ(drawn_sheet(sheet_of_one, drawn, english, english_command_line).puzzles[0].count_line,
              "This SUDOKU puzzle contains 1 empty field.");
    std::vector<BatchPuzzle> many{puzzle(0)};
    EXPECT_EQ(drawn_sheet(many, drawn, german, german_command_line).puzzles[0].count_line,
              "Dieses SUDOKU-Rätsel enthält 27 leere Felder.");
}

TEST(BatchPages, TheRemakeLineNamesEveryOptionThatShapesTheSheet) {
    struct Case {
        bool letters, unique, solutions;
        unsigned free, count;
        std::uint64_t seed;
        const CommandLineTexts* texts;
        const char* command;
        std::optional<solver::logic::Level> difficulty = std::nullopt;
        Symmetry symmetry = Symmetry::none;
        Format format = Format::page;
        unsigned per_page = 1;
        const char* paper = "";
        std::vector<solver::logic::Technique> techniques = {};
    };
    using solver::logic::Level;
    const Case cases[] = {
        {false, true, false, 45, 1, 0, &english_command_line, "gridwright --free 45 --count 1 --format page --seed 0"},
        {false, false, true, 45, 20, 12345, &english_command_line,
         "gridwright --free 45 --allow-several --count 20 --solutions --format line --seed 12345", std::nullopt,
         Symmetry::none, Format::line},
        {true, false, true, 64, 1000, 18446744073709551615u, &german_command_line,
         "feldwirk --free 64 --letters --allow-several --count 1000 --solutions --format page --seed "
         "18446744073709551615"},
        {true, true, false, 3, 7, 42, &german_command_line, "feldwirk --free 3 --letters --count 7 --format csv --seed 42",
         std::nullopt, Symmetry::none, Format::csv},
        // A level always makes puzzles with one solution; without --free the line has none.
        {false, true, true, 0, 20, 7, &english_command_line,
         "gridwright --difficulty hard --count 20 --solutions --format page --seed 7", Level::hard},
        {true, true, false, 40, 2, 1, &german_command_line,
         "feldwirk --free 40 --difficulty experte --symmetry rotate180 --letters --count 2 --format page --seed 1",
         Level::expert, Symmetry::rotate180},
        // Drawn pages name their layout and paper.
        {false, true, true, 45, 12, 1, &english_command_line,
         "gridwright --free 45 --count 12 --solutions --format pdf --per-page 4 --paper letter --seed 1", std::nullopt,
         Symmetry::none, Format::pdf, 4, "letter"},
        {false, true, false, 45, 1, 3, &english_command_line,
         "gridwright --free 45 --symmetry diagonal --count 1 --format svg --per-page 1 --paper a5 --seed 3", std::nullopt,
         Symmetry::diagonal, Format::svg, 1, "a5"},
        // Techniques by their English names, which both builds take.
        {false, true, false, 0, 4, 9, &german_command_line,
         "feldwirk --difficulty experte --technique swordfish,x-wing --count 4 --format page --seed 9", Level::expert,
         Symmetry::none, Format::page, 1, "", {solver::logic::Technique::swordfish, solver::logic::Technique::x_wing}},
    };
    for (const Case& c : cases) {
        BatchOptions options;
        options.free = c.free;
        options.count = c.count;
        options.letters = c.letters;
        options.unique = c.unique;
        options.solutions = c.solutions;
        options.difficulty = c.difficulty;
        options.symmetry = c.symmetry;
        options.format = c.format;
        options.per_page = c.per_page;
        options.paper = c.paper;
        options.techniques = c.techniques;
        // What --output, --time-limit and a given seed say does not change the sheet.
        options.output = "sheet.txt";
        options.time_limit = std::chrono::seconds(5);
        EXPECT_EQ(remake_command(options, c.seed, *c.texts), c.command);
        if (c.format != Format::page) continue;
        std::vector<BatchPuzzle> one{puzzle(0)};
        std::string drawn = sheet(one, options, c.seed, english, *c.texts);
        options.seed = c.seed;
        EXPECT_EQ(sheet(one, options, c.seed, english, *c.texts), drawn) << "given and drawn seeds differ";
        // The last lines of the first page, on column 9, broken to stay in 80 columns.
        std::string remake;
        for (const std::string& part : wrapped_command(c.command, 71)) remake += std::string(9, ' ') + part + "\n";
        EXPECT_TRUE(pages_of(drawn)[0].ends_with("\n\n" + remake)) << c.command;
    }
    // Drawn pages without --paper name the system's.
    BatchOptions drawn;
    drawn.free = 30;
    drawn.format = Format::png;
    EXPECT_NE(remake_command(drawn, 1, english_command_line).find(" --format png --per-page 1 --paper "), std::string::npos);
}

// A long command breaks before an option, each broken line ending with a
// shell's continuation and within the width; a short one stays whole.
TEST(BatchPages, ALongRemakeLineBreaksAsAShellContinuation) {
    const std::string command =
        "feldwirk --free 64 --letters --allow-several --count 1000 --solutions --format page --seed 18446744073709551615";
    std::vector<std::string> lines = wrapped_command(command, 71);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "feldwirk --free 64 --letters --allow-several --count 1000 --solutions \\");
    EXPECT_EQ(lines[1], "  --format page --seed 18446744073709551615");
    std::string joined;
    for (const std::string& line : wrapped_command(command, 30)) {
        EXPECT_LE(line.size(), 30u) << line;
        joined += line.ends_with(" \\") ? line.substr(0, line.size() - 2) : line;
    }
    // Read back as a shell reads a continuation: the same words.
    std::string squeezed;
    for (char ch : joined)
        if (ch != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += ch;
    EXPECT_EQ(squeezed, command);
    EXPECT_EQ(wrapped_command("gridwright --free 45 --count 1 --format page --seed 0", 71),
              std::vector<std::string>{"gridwright --free 45 --count 1 --format page --seed 0"});
}

// A rated puzzle's heading names its level in the build's words; a puzzle
// rated without exactly one solution has none, and no answer page.
TEST(BatchPages, ARatedPuzzleHeadingNamesItsLevel) {
    using solver::logic::Level;
    using solver::logic::Rating;
    struct Case {
        const Language* language;
        const CommandLineTexts* texts;
        const char* first;
        const char* second;
        const char* third;
    };
    for (Case k : {Case{&english, &english_command_line, "Puzzle 1 of 3 · expert", "Puzzle 2 of 3", "Puzzle 3 of 3"},
                   Case{&german, &german_command_line, "Rätsel 1 von 3 · experte", "Rätsel 2 von 3", "Rätsel 3 von 3"}}) {
        std::vector<BatchPuzzle> puzzles{puzzle(0), puzzle(1), puzzle(2)};
        puzzles[0].rating = rating_of(Rating::Outcome::solved, Level::expert, 3100);
        puzzles[2].rating = rating_of(Rating::Outcome::several_solutions);
        std::vector<std::string> pages = pages_of(sheet(puzzles, options_for(3, false, true), 5, *k.language, *k.texts));
        ASSERT_EQ(pages.size(), 5u) << "no answer page for the puzzle with several solutions";
        EXPECT_TRUE(pages[0].starts_with(at_column_9(k.first))) << pages[0].substr(0, 40);
        EXPECT_TRUE(pages[1].starts_with(at_column_9(k.second)));
        EXPECT_TRUE(pages[2].starts_with(at_column_9(k.third)));
        EXPECT_TRUE(pages[2].ends_with(printout_of(puzzles[2], false, *k.language)));
        EXPECT_NE(pages[4].find(cp437::from_utf8(k.texts == &english_command_line ? "Solution of puzzle 2 of 3"
                                                                                  : "Lösung von Rätsel 2 von 3")),
                  std::string::npos);
    }
}

// A made puzzle let through with several solutions says so in its heading,
// and its answer page shows one of them as such.
TEST(BatchPages, APuzzleWithSeveralSolutionsSaysSoAndItsAnswerIsOneOfThem) {
    struct Case {
        const Language* language;
        const CommandLineTexts* texts;
        const char* heading;
        const char* answer;
    };
    for (Case k : {Case{&english, &english_command_line, "Puzzle 2 of 2 · several solutions", "One solution of puzzle 2 of 2"},
                   Case{&german, &german_command_line, "Rätsel 2 von 2 · mehrere Lösungen", "Eine Lösung von Rätsel 2 von 2"}}) {
        std::vector<BatchPuzzle> puzzles{puzzle(0), puzzle(1)};
        puzzles[1].several = true;
        std::vector<std::string> pages = pages_of(sheet(puzzles, options_for(2, false, true), 5, *k.language, *k.texts));
        ASSERT_EQ(pages.size(), 4u);
        EXPECT_TRUE(pages[1].starts_with(at_column_9(k.heading))) << pages[1].substr(0, 60);
        EXPECT_NE(pages[3].substr(0, pages[3].find('\n')).find(cp437::from_utf8(k.answer)), std::string::npos)
            << pages[3].substr(0, 80);
        EXPECT_EQ(pages[2].find(cp437::from_utf8(k.answer)), std::string::npos) << "the first has one solution";
    }
}

// The pages of --solve: under each count line what the solver found, and
// the steps below an answer's grid.
TEST(BatchPages, SolvedPagesSayWhatTheSolverFoundAndShowTheSteps) {
    using solver::logic::Level;
    using solver::logic::Rating;
    std::vector<BatchPuzzle> puzzles{puzzle(0), puzzle(1), puzzle(2)};
    puzzles[0].rating = rating_of(Rating::Outcome::solved, Level::easy, 41);
    puzzles[1].rating = rating_of(Rating::Outcome::no_solution);
    puzzles[2].rating = rating_of(Rating::Outcome::several_solutions);
    std::vector<std::vector<std::string>> steps{{"full house: r1c1 = 1", "naked single: r1c2 = 2"}};
    SheetForm form;
    form.solutions = true;
    form.results = true;
    form.steps = steps;
    struct Case {
        const Language* language;
        const CommandLineTexts* texts;
        const char* results[3];
    };
    for (Case k : {Case{&english, &english_command_line,
                        {"Level easy, score 41.", "This puzzle has no solution.",
                         "This puzzle has more than one solution."}},
                   Case{&german, &german_command_line,
                        {"Stufe leicht, Punktzahl 41.", "Dieses Rätsel hat keine Lösung.",
                         "Dieses Rätsel hat mehr als eine Lösung."}}}) {
        std::vector<std::string> pages = pages_of(::pages(puzzles, form, *k.language, *k.texts));
        ASSERT_EQ(pages.size(), 4u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pages[i], pages[i].substr(0, pages[i].find('\n')) + "\n\n" + printout_of(puzzles[i], false, *k.language) +
                                    "\n" + at_column_9(k.results[i]))
                << i;
        EXPECT_TRUE(pages[3].ends_with("╝\n\n"_cp437 + at_column_9(steps[0][0]) + at_column_9(steps[0][1])));
    }
}
