// Reading puzzles: every form people paste and this program writes gives the
// same cells; lines without cells are passed over, answer pages too; a line
// that begins like a puzzle but is none is named with its line number while
// the puzzles around it are still read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/command_line_texts.h"
#include "sheet/batch_pages.h"
#include "sheet/puzzle_input.h"
#include "gridwright/platform/cp437.h"
#include "puzzle_text_support.h"

namespace {

using puzzle_text::grid_of;
using puzzle_text::kPuzzle;
using puzzle_text::kSolution;

// The puzzle written with other symbols: free as `free`, givens as letters or digits.
std::string written(std::string_view free, bool letters = false, std::string_view puzzle = kPuzzle) {
    // Givens become letters by their distance from '1': '5' gives 'A' + 4, which is 'E'. With
    // letters false a character other than '.' is copied as it is, so a puzzle already in letters
    // passes through unchanged.
    std::string out;
    for (char c : puzzle) {
        if (c == '.')
            out += free;
        else
            out += letters ? static_cast<char>('A' + (c - '1')) : c;
    }
    return out;
}

// The puzzle as a grid of nine lines: row r is row(cells of r), rules
// between the boxes when given.
std::string grid_text(const std::function<std::string(std::string_view)>& row, std::string_view box_rule = {},
                      std::string_view puzzle = kPuzzle) {
    // A rule is written before rows 3 and 6, counted from 0, and none above the first or below the
    // last row. Cases that want a frame add those lines themselves. A box_rule of one blank gives
    // a blank line between the boxes.
    std::string text;
    for (int r = 0; r < 9; ++r) {
        if (r > 0 && r % 3 == 0 && !box_rule.empty()) text += std::string(box_rule) + "\n";
        text += row(puzzle.substr(9 * r, 9)) + "\n";
    }
    return text;
}

// Cells apart by blanks, free as `free`, the boxes parted by `bar` when given.
std::function<std::string(std::string_view)> spaced(std::string free, std::string bar = {}) {
    // The captures are copies because the returned function outlives the parameters. Without a bar
    // a row is nine cells with a blank after each, 18 characters; with "|" it reads like "| 4 . .
    // | . . . | 8 . 5 |", and the test on c < 8 keeps a blank from following the last bar.
    return [=](std::string_view cells) {
        std::string line = bar.empty() ? "" : bar + " ";
        for (int c = 0; c < 9; ++c) {
            line += cells[c] == '.' ? free : std::string(1, cells[c]);
            line += ' ';
            if (c % 3 == 2 && !bar.empty()) line += bar + (c < 8 ? " " : "");
        }
        return line;
    };
}

// One cell between each two of ten bars, blank when free.
std::function<std::string(std::string_view)> boxed(std::string bar) {
    // The bar is a string and not a char, since │ and ║ take three bytes each in UTF-8. A free
    // cell becomes three blanks between two bars, so the reader has to tell the cells apart by the
    // bars alone.
    return [=](std::string_view cells) {
        std::string line = bar;
        for (int c = 0; c < 9; ++c) line += std::string(" ") + (cells[c] == '.' ? ' ' : cells[c]) + " " + bar;
        return line;
    };
}

// text with the character at i changed to c.
std::string changed(std::string text, std::size_t i, char c) {
    // Works on its own copy of the text; i must lie within it.
    text[i] = c;
    return text;
}

// Each cell is followed by a blank, the last one too, so 81 cells make a line of 162 characters.
std::string with_blanks(std::string_view cells) {
    std::string line;
    for (char c : cells) line += std::string(1, c) + " ";
    return line;
}

// Lists the line numbers of the problems for a failure message, so that a failed case tells where
// the reader stumbled.
std::string read_back(const PuzzleInput& input) {
    std::string s;
    for (const InputProblem& p : input.problems) s += "problem at line " + std::to_string(p.line) + "; ";
    return s;
}

// The program writes its sheets in code page 437, and read_puzzles is given UTF-8 here, so the
// text is converted first. The count follows from the puzzles passed in, and language and texts
// must be of the same language.
std::string utf8_sheet(std::span<const BatchPuzzle> puzzles, bool solutions, const Language& language,
                       const CommandLineTexts& texts) {
    BatchOptions options;
    options.free = 0;
    options.count = static_cast<unsigned>(puzzles.size());
    options.solutions = solutions;
    return cp437::to_utf8(sheet(puzzles, options, 7, language, texts), true);
}

}  // namespace

// Each form must give exactly one puzzle with the cells of kPuzzle and no problem. Several cases
// carry more than the puzzle, such as a solution of 81 cells on the same line, which must not be
// read as a second one.
TEST(PuzzleInput, EveryFormGivesTheSameCells) {
    struct Case {
        const char* form;
        std::string text;
        // Whether the reader should report the puzzle as written in letters, which it must for the
        // cases whose givens are A to I.
        bool letters;
    };
    const Case cases[] = {
        {"81 digits with .", std::string(kPuzzle) + "\n", false},
        {"81 digits with 0", written("0") + "\n", false},
        {"81 letters", written(".", true) + "\n", true},
        {"letters with 0, no line end", written("0", true), true},
        {"line form with its trailing fields", "  " + std::string(kPuzzle) + " " + kSolution + " hard 1234\n", false},
        {"fields after a tab", std::string(kPuzzle) + "\t# from the paper\n", false},
        {"a CSV row without a header", std::string(kPuzzle) + "," + kSolution + ",58,,,,\n", false},
        {"CSV by its puzzle column", "seed,free,puzzle\n7,58,\"" + std::string(kPuzzle) + "\"\n", false},
        {"CRLF, form feed, byte-order mark", "\xEF\xBB\xBF\f" + std::string(kPuzzle) + "\r\n", false},
        {"rows of 9", grid_text([](std::string_view row) { return std::string(row); }), false},
        {"rows with blanks and 0", grid_text(spaced("0")), false},
        {"rows with _", grid_text(spaced("_")), false},
        {"rows with *, a blank line between the boxes", grid_text(spaced("*"), " "), false},
        {"rows in letters", grid_text(spaced("."), {}, written(".", true)), true},
        {"| between the boxes", grid_text(spaced(".", "|"), "|-------+-------+-------|"), false},
        {"ASCII rules", "+-------+-------+-------+\n" + grid_text(spaced(".", "|"), "+-------+-------+-------+") +
                            "+-------+-------+-------+\n", false},
        {"│ around every cell, blank when free",
         "┌───┬───┬───┬───┬───┬───┬───┬───┬───┐\n" + grid_text(boxed("│"), "├───┼───┼───┼───┼───┼───┼───┼───┼───┤"),
         false},
        {"║ around every cell", grid_text(boxed("║")), false},
        {"81 cells on a line with blanks", with_blanks(kPuzzle) + "\n", false},
    };
    for (const Case& k : cases) {
        PuzzleInput input = read_puzzles(k.text);
        EXPECT_TRUE(input.problems.empty()) << k.form << ": " << read_back(input);
        // An ASSERT leaves the whole test, so the forms after a failed one are not tried. It has
        // to be one, as the next lines use puzzles[0].
        ASSERT_EQ(input.puzzles.size(), 1u) << k.form;
        EXPECT_EQ(input.puzzles[0].cells, grid_of(kPuzzle)) << k.form;
        EXPECT_EQ(input.puzzles[0].letters, k.letters) << k.form;
    }
}

// The puzzle with its fifth row all free, as some newspapers print them.
std::string with_empty_row() {
    std::string puzzle = kPuzzle;
    // The fifth row starts at cell 4 * 9 = 36.
    puzzle.replace(36, 9, ".........");
    return puzzle;
}

// Rows of nine characters, a blank for a free field, the blanks at the end
// of each row cut as an editor cuts them.
std::string cut_short(std::string_view cells) {
    std::string line = written(" ", false, cells);
    // For a row with only free fields find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // row becomes an empty line. A row like ".3......." becomes " 3", and the reader has to fill
    // up the seven fields cut off.
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

TEST(PuzzleInput, TheBlanksPeopleUseGiveTheSameCells) {
    struct Case {
        const char* form;
        std::string text;
        // Cases that leave this out expect kPuzzle; those with an empty row name the changed
        // puzzle.
        std::string puzzle = kPuzzle;
    };
    const std::string empty_row = with_empty_row();
    // In the case with X, * and ? the replaced characters are cells 1 and 2, both free in kPuzzle,
    // so one puzzle mixes three signs for a free field. Nine dashes in a row's place stand for an
    // empty row here, though the same line outside a grid is a rule, as a test below checks.
    const Case cases[] = {
        {"81 cells with -", written("-") + "\n"},
        {"81 cells with x", written("x") + "\n"},
        {"81 cells with X, * and ?", written("X").replace(1, 2, "*?") + "\n"},
        {"81 cells with _ after a tab", "\t" + written("_") + "\n"},
        {"rows of 9 with -", grid_text([](std::string_view row) { return written("-", false, row); })},
        {"rows of 9 with blanks, cut short", grid_text(cut_short)},
        {"rows of 9 with blanks, kept", grid_text([](std::string_view row) { return written(" ", false, row); })},
        {"rows of 9 with blanks, a blank line for the empty row", grid_text(cut_short, {}, empty_row), empty_row},
        {"rows of 9 with -, nine dashes for the empty row",
         grid_text([](std::string_view row) { return written("-", false, row); }, {}, empty_row), empty_row},
        {"rows with blanks and -", grid_text(spaced("-"))},
        {"rows with blanks and x", grid_text(spaced("x"))},
        {"rows with blanks and -, nine dashes for the empty row", grid_text(spaced("-"), {}, empty_row), empty_row},
        {"rows with x between bars, dashed rules", grid_text(spaced("x", "|"), "------+-------+------")},
        {"CSV by its quizzes column", "id,quizzes,solutions\n1," + std::string(kPuzzle) + "," + kSolution + "\n"},
        {"CSV by its Grid column", "name,Grid\nno. 5," + written("0") + "\n"},
        {"CSV by its GIVENS column", "n,GIVENS\n1,\"" + written("-") + "\"\n"},
        {"CSV without a header, the first field of 81 cells",
         "17," + std::string(kPuzzle) + "," + kSolution + ",hard\n"},
    };
    for (const Case& k : cases) {
        PuzzleInput input = read_puzzles(k.text);
        EXPECT_TRUE(input.problems.empty()) << k.form << ": " << read_back(input);
        ASSERT_EQ(input.puzzles.size(), 1u) << k.form;
        EXPECT_EQ(input.puzzles[0].cells, grid_of(k.puzzle)) << k.form;
    }
}

TEST(PuzzleInput, GridsOfRowsWithBlanksOneAfterAnother) {
    const std::string empty_row = with_empty_row();
    // Blank lines play two parts here: around the grids they separate, but the one in the middle
    // of the second grid is its fifth row. Taking it for a separator would split that grid, and
    // taking the others for rows would shift the cells.
    std::string text = "Puzzle 1\n" + grid_text(cut_short) + "\nPuzzle 2\n\n" + grid_text(cut_short, {}, empty_row) +
                       "\n\n" + grid_text(cut_short) + "\n";
    PuzzleInput input = read_puzzles(text);
    EXPECT_TRUE(input.problems.empty()) << read_back(input);
    ASSERT_EQ(input.puzzles.size(), 3u);
    EXPECT_EQ(input.puzzles[0].cells, grid_of(kPuzzle));
    EXPECT_EQ(input.puzzles[1].cells, grid_of(empty_row));
    EXPECT_EQ(input.puzzles[2].cells, grid_of(kPuzzle));
    EXPECT_EQ(input.puzzles[2].line, 25u);
}

TEST(PuzzleInput, DashesAloneAreRulesAndHeadingsStayText) {
    // Dashes can stand for free fields, so the nine, the 81 and the nine with blanks between could
    // each pass for empty cells. With no given near them they must be passed over, as must the
    // last line, whose x and digits are plain text.
    const std::string text = "------------------ Puzzle 1 ------------------\n"
                             "---------\n" +
                             std::string(81, '-') + "\n" + std::string(kPuzzle) + "\n- - - - - - - - -\n" +
                             "x-ray, 3 x 4\n";
    PuzzleInput input = read_puzzles(text);
    EXPECT_TRUE(input.problems.empty()) << read_back(input);
    ASSERT_EQ(input.puzzles.size(), 1u);
    // The puzzle follows the heading and two lines of dashes; a reader that took the dashes for
    // cells would report an earlier line.
    EXPECT_EQ(input.puzzles[0].line, 4u);
}

// This program's sheets read back in both languages, an answer page passed
// over, and a row of nine free fields between the rules read as a row.
TEST(PuzzleInput, SheetsReadBackWithoutTheirAnswers) {
    solver::Grid with_free_row = grid_of(kPuzzle);
    // In a solver::Grid 0 is a free field, and 9 * 4 + c runs through the fifth row. The puzzle
    // keeps kSolution as its answer, since taking givens away leaves that solution valid.
    for (int c = 0; c < 9; ++c) with_free_row[9 * 4 + c] = 0;
    std::vector<BatchPuzzle> puzzles{{grid_of(kSolution), grid_of(kPuzzle)}, {grid_of(kSolution), with_free_row}};
    for (const CommandLineTexts* texts : {&english_command_line, &german_command_line})
        for (bool solutions : {false, true}) {
            std::string text = utf8_sheet(puzzles, solutions, texts == &english_command_line ? english : german, *texts);
            PuzzleInput input = read_puzzles(text);
            EXPECT_TRUE(input.problems.empty()) << texts->sheet->program << ": " << read_back(input);
            // With solutions on, the text also holds the answer grids, so more than two puzzles
            // here would mean that an answer page was read as a puzzle.
            ASSERT_EQ(input.puzzles.size(), 2u) << texts->sheet->program << " solutions " << solutions;
            EXPECT_EQ(input.puzzles[0].cells, puzzles[0].puzzle);
            EXPECT_EQ(input.puzzles[1].cells, puzzles[1].puzzle);
            EXPECT_EQ(input.puzzles[0].line, 5u) << "the line of the grid's first row";
        }
    // The answer page alone, as when it is pasted without its puzzle page.
    std::string answers = utf8_sheet(puzzles, true, german, german_command_line);
    // The last form feed opens the last page, and the cut keeps it. If the sheet held no form
    // feed, rfind would give npos and substr would throw, so the test cannot pass on an empty
    // text.
    PuzzleInput only_answers = read_puzzles(answers.substr(answers.rfind("\f")));
    EXPECT_TRUE(only_answers.puzzles.empty());
    EXPECT_TRUE(only_answers.problems.empty());
}

// Many of these lines hold characters that also serve as cells: digits in dates and options,
// asterisks, dots, and bars with only blanks between them. The CSV header has no data row after
// it, and that must not count as a problem either.
TEST(PuzzleInput, LinesWithoutCellsArePassedOver) {
    const char* text =
        "         Puzzle 1 of 2 · hard\n"
        "         Rätsel 2 von 2 · schwer\n"
        "                   Dieses SUDOKU-Rätsel enthält 45 leere Felder.\n"
        "                  This SUDOKU puzzle contains 45 empty fields.\n"
        "gridwright --free 45 --unique --count 2 --solutions --seed 7\n"
        "1. Puzzle\n"
        "DIE ZEIT, 12.03.2024\n"
        "*** page 12 ***\n"
        "...\n"
        "\f\n"
        "  hidden single: r4c7 = 5 (only place in box 6)\n"
        "puzzle,solution,free,level,score,technique,seed\n"
        "+-------+-------+-------+\n"
        "║      │      │      ║      │      │      ║      │      │      ║\n"
        "\n";
    PuzzleInput input = read_puzzles(text);
    EXPECT_TRUE(input.puzzles.empty());
    EXPECT_TRUE(input.problems.empty()) << read_back(input);
}

TEST(PuzzleInput, ALineThatBeginsLikeAPuzzleButIsNoneIsNamedWithItsLine) {
    using Kind = InputProblem::Kind;
    std::string short_row = grid_text(spaced("."));
    // Both strings are searched for in the made text, and a find without a match would make
    // replace throw. A changed kPuzzle thus ends the test with an error instead of testing an
    // unbroken grid.
    short_row.replace(short_row.find("2 . . . . . 6"), 13, "2 . . . . 6");  // row 4 loses a cell
    std::string broken_row = grid_text(spaced(".", "|"));
    broken_row.replace(broken_row.find("| 6 . 3 |"), 9, "| 6 y 3 |");  // in row 7
    struct Case {
        const char* fault;
        std::string text;  // the faulty puzzle stands on line 2
        Kind kind;
        unsigned line;
        // Counts cells for Kind::cells and rows for Kind::grid_rows; the other kinds are expected
        // to leave it at 0.
        unsigned count;
        const char* shown;
    };
    const Case cases[] = {
        {"80 cells", std::string(kPuzzle).substr(1), Kind::cells, 2, 80, ""},
        {"82 cells with trailing fields", std::string(kPuzzle) + "5 hard", Kind::cells, 2, 82, ""},
        {"a stray character", changed(written("."), 30, 'y'), Kind::not_a_cell, 2, 0, "y"},
        {"a letter beyond I", changed(written(".", true), 30, 'J'), Kind::not_a_cell, 2, 0, "J"},
        {"digits and letters", changed(written("."), 0, 'D'), Kind::mixed_symbols, 2, 0, ""},
        {"a row of 8 cells", short_row, Kind::cells, 5, 8, ""},
        {"a row with a stray character", broken_row, Kind::not_a_cell, 8, 0, "y"},
        {"a grid of 5 rows", grid_text(spaced(".")).substr(0, 5 * 19) + "That is all.", Kind::grid_rows, 2, 5, ""},
        {"a bar line with text", "│ 4 │ a │", Kind::not_a_cell, 2, 0, "a"},
        {"three digits", "1 2 3", Kind::cells, 2, 3, ""},
    };
    for (const Case& k : cases) {
        // Read between two good puzzles: both of them are still read.
        std::string text = std::string(kPuzzle) + "\n" + k.text + "\n\n" + kPuzzle + "\n";
        PuzzleInput input = read_puzzles(text);
        // Exactly one problem: the sound rows before and after a faulty one must not be reported
        // as well.
        ASSERT_EQ(input.problems.size(), 1u) << k.fault << ": " << read_back(input);
        const InputProblem& p = input.problems[0];
        EXPECT_EQ(p.kind, k.kind) << k.fault;
        EXPECT_EQ(p.line, k.line) << k.fault;
        EXPECT_EQ(p.count, k.count) << k.fault;
        EXPECT_EQ(p.text, k.shown) << k.fault;
        ASSERT_EQ(input.puzzles.size(), 2u) << k.fault;
        // The last puzzle is the last line and ends in a line break, so the number of line breaks
        // is its line number. For the case of 80 cells that is 4: puzzle, faulty line, blank line,
        // puzzle.
        EXPECT_EQ(input.puzzles[1].line, static_cast<unsigned>(std::count(text.begin(), text.end(), '\n'))) << k.fault;
    }
}

TEST(PuzzleInput, ACsvRowWithoutItsPuzzleIsAProblem) {
    PuzzleInput input = read_puzzles("free,puzzle\n58,\n58," + std::string(kPuzzle) + "\n58\n");
    ASSERT_EQ(input.problems.size(), 1u);
    EXPECT_EQ(input.problems[0].kind, InputProblem::Kind::csv_column);
    EXPECT_EQ(input.problems[0].line, 2u);
    ASSERT_EQ(input.puzzles.size(), 1u);
    EXPECT_EQ(input.puzzles[0].line, 3u);
}
