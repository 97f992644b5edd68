// The compact grid: a heading and 13 grid lines per puzzle, the cells read
// back at their columns, as many blocks side by side as the width holds,
// the answers after the puzzles, what --solve found in the heading, and a
// batch sheet's remake command at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line_texts.h"
#include "gridwright/platform/cp437.h"
#include "puzzle_text_support.h"
#include "sheet/grid_format.h"

namespace {

using puzzle_text::grid_of;
using puzzle_text::kPuzzle;
using puzzle_text::kSolution;

std::vector<std::string> lines_of(const std::string& cp437_doc) {
    std::vector<std::string> lines;
    std::string utf8 = cp437::to_utf8(cp437_doc, true);
    for (std::size_t start = 0, end; (end = utf8.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(utf8.substr(start, end - start));
    return lines;
}

// The 81 cells of the block whose heading starts line top at byte column
// left (code page 437 bytes are one column each), "." for a free field.
std::string cells_at(const std::string& cp437_doc, std::size_t top, std::size_t left) {
    std::vector<std::string> rows;
    for (std::size_t start = 0, end; (end = cp437_doc.find('\n', start)) != std::string::npos; start = end + 1)
        rows.push_back(cp437_doc.substr(start, end - start));
    std::string cells;
    for (int r = 0; r < 9; ++r) {
        const std::string& row = rows[top + 2 + static_cast<std::size_t>(r + r / 3)];
        for (int c = 0; c < 9; ++c) cells += row[left + 2 + static_cast<std::size_t>(2 * c + 2 * (c / 3))];
    }
    return cells;
}

std::vector<BatchPuzzle> puzzles(std::size_t n) {
    return std::vector<BatchPuzzle>(n, BatchPuzzle{grid_of(kSolution), grid_of(kPuzzle)});
}

}  // namespace

TEST(GridFormat, AHeadingAndThirteenGridLinesWithTheCellsInPlace) {
    SheetForm form;
    std::string doc = grid_document(puzzles(1), form, english_command_line, 80);
    std::vector<std::string> lines = lines_of(doc);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "Puzzle 1 of 1");
    EXPECT_EQ(lines[1], "╔═══════╦═══════╦═══════╗");
    EXPECT_EQ(lines[2], "║ 4 . . ║ . . . ║ 8 . 5 ║");
    EXPECT_EQ(lines[5], "╠═══════╬═══════╬═══════╣");
    EXPECT_EQ(lines[13], "╚═══════╩═══════╩═══════╝");
    EXPECT_EQ(cells_at(doc, 0, 0), kPuzzle);
}

// Three grids fit in 80 columns, one in anything narrower than two; the
// blocks of a row line up, and rows are an empty line apart.
TEST(GridFormat, AsManySideBySideAsTheWidthHolds) {
    struct Case {
        std::size_t width, count, per_row;
    };
    for (Case c : {Case{80, 4, 3}, Case{79, 3, 3}, Case{78, 3, 2}, Case{120, 5, 4}, Case{20, 2, 1}, Case{52, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        SheetForm form;
        std::string doc = grid_document(puzzles(c.count), form, english_command_line, c.width);
        std::vector<std::string> lines = lines_of(doc);
        std::size_t rows = (c.count + c.per_row - 1) / c.per_row;
        ASSERT_EQ(lines.size(), 14 * rows + rows - 1);
        for (std::size_t k = 0; k < c.count; ++k) {
            std::size_t top = 15 * (k / c.per_row), left = 27 * (k % c.per_row);
            EXPECT_EQ(cells_at(doc, top, left), kPuzzle) << k;
            EXPECT_EQ(lines[top].substr(lines[top].find("Puzzle " + std::to_string(k + 1))).substr(0, 9),
                      "Puzzle " + std::to_string(k + 1) + " ");
        }
        for (const std::string& line : lines) EXPECT_FALSE(!line.empty() && line.back() == ' ') << line;
    }
}

// Answers after the puzzles, in letters when asked; a puzzle with several
// solutions says so, and the remake command closes the sheet.
TEST(GridFormat, AnswersLettersSeveralSolutionsAndTheRemakeLine) {
    std::vector<BatchPuzzle> two = puzzles(2);
    two[1].several = true;
    SheetForm form;
    form.solutions = true;
    form.letters = true;
    form.remake = "feldwirk --free 64 --letters --count 2 --solutions --format grid --seed 1";
    std::string doc = grid_document(two, form, german_command_line, 80);
    std::vector<std::string> lines = lines_of(doc);
    ASSERT_EQ(lines.size(), 14u + 1 + 14 + 1 + 1);
    EXPECT_EQ(lines[0], "Rätsel 1 von 2                     Rätsel 2 von 2 · mehrere Lösungen");
    EXPECT_TRUE(lines[15].starts_with("Lösung von Rätsel 1 von 2 ")) << lines[15];
    EXPECT_NE(lines[15].find("Eine Lösung von Rätsel 2 von 2"), std::string::npos);
    std::string letters;
    for (char c : std::string(kSolution)) letters += static_cast<char>('A' + (c - '1'));
    EXPECT_EQ(cells_at(doc, 15, 0), letters);
    EXPECT_EQ(lines.back(), form.remake);
}

// --solve's grids: the level in the heading, or what a puzzle lacks, and
// each answer beside its puzzle; none for a puzzle without one.
TEST(GridFormat, SolvedPuzzlesSayWhatTheSolverFoundBesideTheirAnswers) {
    using solver::logic::Rating;
    std::vector<BatchPuzzle> two = puzzles(2);
    two[0].rating = Rating{};
    two[0].rating->outcome = Rating::Outcome::solved;
    two[0].rating->level = solver::logic::Level::hard;
    two[1].rating = Rating{};
    two[1].rating->outcome = Rating::Outcome::no_solution;
    SheetForm form;
    form.solutions = true;
    form.results = true;
    std::string doc = grid_document(two, form, english_command_line, 80);
    std::vector<std::string> lines = lines_of(doc);
    ASSERT_EQ(lines.size(), 14u + 1 + 14);
    // The blocks as wide as the longest heading: two to a row.
    EXPECT_EQ(lines[0], "Puzzle 1 of 2 · hard         Solution of puzzle 1 of 2");
    EXPECT_EQ(lines[15], "Puzzle 2 of 2 · no solution");
    EXPECT_EQ(cells_at(doc, 0, 29), kSolution);
}
