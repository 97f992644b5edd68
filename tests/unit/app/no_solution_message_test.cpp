// The line for a puzzle without a solution names why, in each language,
// with its digits as the puzzle shows them.
#include <gtest/gtest.h>

#include <string>

#include "app/solve_run.h"

namespace {

InputPuzzle puzzle_of(const std::string& text, bool letters = false) {
    InputPuzzle p;
    for (std::size_t i = 0; i < 81; ++i) {
        char c = text[i];
        p.cells[i] = c >= '1' && c <= '9' ? static_cast<std::uint8_t>(c - '0')
                     : c >= 'A' && c <= 'I' ? static_cast<std::uint8_t>(c - 'A' + 1)
                                            : 0;
    }
    p.letters = letters;
    p.line = 4;
    return p;
}

TEST(NoSolutionMessage, SaysWhyInEachLanguage) {
    const std::string clash = "5..5" + std::string(77, '.');
    // r1c1 sees 1 to 6 in its row and 7, 8 and 9 at r5c1, r6c1 and r8c1, so no digit remains for
    // it.
    const std::string empty_cell =
        "...123456" + std::string(27, '.') + "7........8.................9........" + std::string(9, '.');
    // The 1 at r2c1 shares a box with r1c1 to r1c3, the only free cells of row 1, so 1 fits
    // nowhere there although 2 and 3 still do.
    const std::string no_place = "...456789" + std::string("1") + std::string(71, '.');
    // r2c2 keeps 1 and 4: its row has 3 and 6, its column 2, 5, 7 and 9, its box also 8.
    const std::string stalled = "82.........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";
    struct Case {
        const CommandLineTexts* texts;
        std::string puzzle;
        bool letters;
        const char* said;
    };
    const Case cases[] = {
        {&english_command_line, clash, false,
         "gridwright: in.txt, line 4: the puzzle has no solution (two 5s in row 1: r1c1 and r1c4)"},
        {&german_command_line, clash, false,
         "feldwirk: in.txt, Zeile 4: das Rätsel hat keine Lösung (zweimal 5 in Zeile 1: r1c1 und r1c4)"},
        {&english_command_line, clash, true,
         "gridwright: in.txt, line 4: the puzzle has no solution (two Es in row 1: r1c1 and r1c4)"},
        {&english_command_line, empty_cell, false,
         "gridwright: in.txt, line 4: the puzzle has no solution (r1c1 is left without a candidate)"},
        {&german_command_line, empty_cell, false,
         "feldwirk: in.txt, Zeile 4: das Rätsel hat keine Lösung (r1c1 bleibt ohne Kandidaten)"},
        {&english_command_line, no_place, false,
         "gridwright: in.txt, line 4: the puzzle has no solution (no place is left for 1 in row 1)"},
        {&german_command_line, no_place, false,
         "feldwirk: in.txt, Zeile 4: das Rätsel hat keine Lösung (für 1 bleibt in Zeile 1 kein Platz)"},
        {&english_command_line, stalled, false,
         "gridwright: in.txt, line 4: the puzzle has no solution (no candidate of r2c2 (1/4) leads to a solution)"},
        {&german_command_line, stalled, true,
         "feldwirk: in.txt, Zeile 4: das Rätsel hat keine Lösung (kein Kandidat von r2c2 (A/D) führt zu einer "
         "Lösung)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // The puzzle's own letters flag stays false here, so the third argument alone asks for E
        // instead of 5.
        EXPECT_EQ(no_solution_message("in.txt", puzzle_of(c.puzzle), c.letters, *c.texts), c.said);
    }
}

}  // namespace
