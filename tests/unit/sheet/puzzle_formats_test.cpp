// The line and csv formats: the puzzle in 81 characters, the solution when
// asked for, a rating's level and score or what the puzzle lacks, letters,
// and the csv columns in English in both programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line_texts.h"
#include "sheet/puzzle_formats.h"
#include "sheet/shown_puzzle.h"
#include "puzzle_text_support.h"
#include "solver/logic/techniques.h"

namespace {

using puzzle_text::grid_of;
using puzzle_text::kPuzzle;
using puzzle_text::kSolution;

using solver::logic::Level;
using solver::logic::Rating;
using solver::logic::Technique;

std::string in_letters(std::string_view digits) {
    std::string out(digits);
    for (char& c : out)
        if (c >= '1' && c <= '9') c = static_cast<char>('A' + (c - '1'));
    return out;
}

Rating rating(Rating::Outcome outcome) {
    Rating r;
    r.outcome = outcome;
    if (outcome == Rating::Outcome::solved) {
        r.level = Level::extreme;
        r.score = 1234;
        r.hardest = Technique::trial;
        r.solution = grid_of(kSolution);
    }
    return r;
}

// An unrated puzzle of a sheet, the same rated, one with no solution and one
// with several (a rating that found none shows none, whatever the main field).
std::vector<BatchPuzzle> four_puzzles() {
    std::vector<BatchPuzzle> puzzles(4, BatchPuzzle{grid_of(kSolution), grid_of(kPuzzle)});
    puzzles[1].rating = rating(Rating::Outcome::solved);
    puzzles[2].rating = rating(Rating::Outcome::no_solution);
    puzzles[3].rating = rating(Rating::Outcome::several_solutions);
    return puzzles;
}

SheetForm form(Format format, bool letters, bool solutions) {
    SheetForm f;
    f.format = format;
    f.letters = letters;
    f.solutions = solutions;
    return f;
}

}  // namespace

TEST(LineFormat, ThePuzzleThenItsSolutionThenWhatTheSolverFound) {
    std::vector<BatchPuzzle> puzzles = four_puzzles();
    const std::string p = kPuzzle, s = kSolution;
    struct Case {
        bool letters, solutions;
        const CommandLineTexts* texts;
        std::string expected;
    };
    const Case cases[] = {
        {false, false, &english_command_line,
         p + "\n" + p + " extreme 1234\n" + p + " no solution\n" + p + " several solutions\n"},
        {false, true, &english_command_line,
         p + " " + s + "\n" + p + " " + s + " extreme 1234\n" + p + " no solution\n" + p + " several solutions\n"},
        {true, true, &german_command_line,
         in_letters(p) + " " + in_letters(s) + "\n" + in_letters(p) + " " + in_letters(s) + " extrem 1234\n" +
             in_letters(p) + " keine L\x94sung\n" + in_letters(p) + " mehrere L\x94sungen\n"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(line_document(puzzles, form(Format::line, k.letters, k.solutions), *k.texts), k.expected)
            << k.letters << k.solutions;
}

TEST(LineFormat, APuzzleReadInLettersStaysInLettersAndStepsFollowItsLine) {
    BatchPuzzle p{grid_of(kSolution), grid_of(kPuzzle)};
    p.letters = true;
    p.rating = rating(Rating::Outcome::solved);
    std::vector<BatchPuzzle> one{p};
    std::vector<std::vector<std::string>> steps{{"hidden single: r1c2 = 1", "naked single: r1c3 = 7"}};
    SheetForm f = form(Format::line, false, false);
    f.steps = steps;
    EXPECT_EQ(line_document(one, f, english_command_line),
              in_letters(kPuzzle) + " extreme 1234\n  hidden single: r1c2 = 1\n  naked single: r1c3 = 7\n");
}

TEST(CsvFormat, AHeaderAndARowPerPuzzleInEnglishWords) {
    std::vector<BatchPuzzle> puzzles = four_puzzles();
    const std::string p = kPuzzle, s = kSolution;
    const std::string header = "puzzle,solution,free,level,score,technique,seed\n";
    const std::string technique = solver::logic::info(Technique::trial).name;
    EXPECT_EQ(csv_document(puzzles, form(Format::csv, false, false)),
              header + p + ",,64,,,,\n" + p + ",,64,extreme,1234," + technique + ",\n" + p + ",,64,,,,\n" + p +
                  ",,64,,,,\n");
    SheetForm with_seed = form(Format::csv, true, true);
    with_seed.seed = 18446744073709551615u;
    const std::string seed = ",18446744073709551615\n";
    const std::string lp = in_letters(p), ls = in_letters(s);
    EXPECT_EQ(csv_document(puzzles, with_seed),
              header + lp + "," + ls + ",64,,," + seed + lp + "," + ls + ",64,extreme,1234," + technique + seed + lp +
                  ",,64,,," + seed + lp + ",,64,,," + seed);
}

// A puzzle made for a technique names it: after its level and score in a
// line (in the build's words), in the csv's technique column (English, the
// one asked for even where a harder step came after it), in its heading.
TEST(SheetFormats, APuzzleMadeForATechniqueNamesIt) {
    BatchPuzzle p{grid_of(kSolution), grid_of(kPuzzle)};
    p.rating = rating(Rating::Outcome::solved);
    p.practised = Technique::swordfish;
    std::vector<BatchPuzzle> one{p};
    const std::string puzzle = kPuzzle;
    EXPECT_EQ(line_document(one, form(Format::line, false, false), english_command_line),
              puzzle + " extreme 1234 swordfish\n");
    EXPECT_EQ(line_document(one, form(Format::line, false, false), german_command_line),
              puzzle + " extrem 1234 schwertfisch\n");
    EXPECT_EQ(csv_document(one, form(Format::csv, false, false)),
              "puzzle,solution,free,level,score,technique,seed\n" + puzzle + ",,64,extreme,1234,swordfish,\n");
    EXPECT_EQ(puzzle_heading(0, 2, p, german_command_line), cp437::from_utf8("Rätsel 1 von 2 · extrem · Schwertfisch"));
}

// A made puzzle let through with several solutions: "several" where a rated
// puzzle's level stands, after the one solution shown; the same in csv.
TEST(PuzzleFormats, AMadePuzzleWithSeveralSolutionsSaysSoWhereTheLevelStands) {
    BatchPuzzle p{grid_of(kSolution), grid_of(kPuzzle)};
    p.several = true;
    std::vector<BatchPuzzle> one{p};
    const std::string puzzle = kPuzzle, solution = kSolution;
    EXPECT_EQ(line_document(one, form(Format::line, false, true), english_command_line),
              puzzle + " " + solution + " several\n");
    EXPECT_EQ(line_document(one, form(Format::line, false, false), german_command_line), puzzle + " mehrere\n");
    EXPECT_EQ(csv_document(one, form(Format::csv, false, true)),
              std::string(kCsvHeader) + puzzle + "," + solution + ",64,several,,,\n");
}
