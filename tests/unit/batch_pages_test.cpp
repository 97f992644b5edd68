// The sheet: each puzzle page byte for byte the printout of the same puzzle
// (without the device's CR), the answer pages with their headings, form
// feeds between pages, letters, and both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generator/batch_pages.h"
#include "generator/main_field.h"
#include "generator/printout.h"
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

}  // namespace

TEST(BatchPages, APuzzlePageIsThePrintoutOfThePuzzle) {
    for (const Language* language : {&english, &german})
        for (bool letters : {false, true}) {
            std::vector<BatchPuzzle> one{puzzle(1)};
            EXPECT_EQ(sheet(one, 27, letters, false, *language, english_command_line),
                      printout_of(one[0], letters, *language));
        }
}

// An answer page: the heading centred over the frame, then the main field's
// grid as the printout draws a grid.
TEST(BatchPages, PuzzlesThenAnswersOnePagePerFormFeed) {
    struct Case {
        const Language* language;
        const CommandLineTexts* texts;
        bool letters;
        const char* heading;  // of the second answer
    };
    for (Case k : {Case{&english, &english_command_line, false, "Solution of puzzle 2"},
                   Case{&german, &german_command_line, true, "Lösung von Rätsel 2"}}) {
        std::vector<BatchPuzzle> puzzles{puzzle(0), puzzle(1), puzzle(2)};
        std::vector<std::string> pages = pages_of(sheet(puzzles, 27, k.letters, true, *k.language, *k.texts));
        ASSERT_EQ(pages.size(), 6u);
        for (const std::string& page : pages) {
            EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 38);
            EXPECT_EQ(page.back(), '\n');
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i], printout_of(puzzles[i], k.letters, *k.language));

        std::string full = printout_of(BatchPuzzle{base(), base()}, k.letters, *k.language);
        std::string grid = full.substr(0, full.rfind('\n', full.size() - 2) + 1);
        const std::string& answer = pages[4];
        std::size_t heading_end = answer.find('\n');
        EXPECT_EQ(cp437::to_utf8(answer.substr(0, heading_end)), std::string(31, ' ') + k.heading);
        EXPECT_EQ(answer.substr(heading_end + 1), grid);
    }
}

TEST(BatchPages, WithoutAnswersOnlyThePuzzles) {
    std::vector<BatchPuzzle> puzzles{puzzle(0), puzzle(2)};
    std::string doc = sheet(puzzles, 27, false, false, english, english_command_line);
    EXPECT_EQ(doc, printout_of(puzzles[0], false, english) + "\f" + printout_of(puzzles[1], false, english));
}
