// The printout as the printer device gets it: 38 lines of code page 437
// text with CR LF, the trailer in the build's language, and the failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dialog/language.h"
#include "puzzle/main_field.h"
#include "dialog/printout.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/test_host.h"

using platform::screen;

namespace {

// The base pattern with seven free fields, as the printout shows it.
const char* const golden_grid =
    "         ╔══════╦══════╦══════╦══════╦══════╦══════╦══════╦══════╦══════╗\r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ║      │   7  │   5  ║   1  │   9  │   6  ║   3  │   4  │   2  ║   \r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ╠──────┼──────┼──────╬──────┼──────┼──────╬──────┼──────┼──────╣\r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ║   2  │   3  │   1  ║   7  │      │   4  ║   5  │   9  │   6  ║   \r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ╠──────┼──────┼──────╬──────┼──────┼──────╬──────┼──────┼──────╣\r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ║   9  │   4  │   6  ║   2  │   3  │   5  ║   1  │   8  │      ║   \r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ╠══════╬══════╬══════╬══════╬══════╬══════╬══════╬══════╬══════╣\r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ║   1  │   2  │   9  ║   3  │   6  │   8  ║   7  │   5  │   4  ║   \r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ╠──────┼──────┼──────╬──────┼──────┼──────╬──────┼──────┼──────╣\r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ║   5  │   6  │   3  ║   4  │      │   7  ║   9  │   1  │   8  ║   \r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ╠──────┼──────┼──────╬──────┼──────┼──────╬──────┼──────┼──────╣\r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ║   4  │   8  │   7  ║   5  │   1  │   9  ║   6  │   2  │   3  ║   \r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ╠══════╬══════╬══════╬══════╬══════╬══════╬══════╬══════╬══════╣\r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ║   3  │   5  │      ║   8  │   7  │   1  ║   2  │   6  │   9  ║   \r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ╠──────┼──────┼──────╬──────┼──────┼──────╬──────┼──────┼──────╣\r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ║   6  │   1  │   2  ║   9  │   4  │   3  ║   8  │   7  │   5  ║   \r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ╠──────┼──────┼──────╬──────┼──────┼──────╬──────┼──────┼──────╣\r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ║      │   9  │   8  ║   6  │   5  │   2  ║   4  │   3  │      ║   \r\n"
    "         ║      │      │      ║      │      │      ║      │      │      ║\r\n"
    "         ╚══════╩══════╩══════╩══════╩══════╩══════╩══════╩══════╩══════╝\r\n";

// Fills the shared g, which print_puzzle prints from. It keeps its contents from one test to the
// next, so a test has to fill it before printing. The fields blanked here must match the gaps in
// golden_grid.
void fill_g_with_known_puzzle() {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) g[r][c] = static_cast<unsigned char>('0' + base_pattern[r][c]);
    // The pairs are row and column counted from 1, hence the - 1 below: {2, 5} blanks g[1][4], the
    // 8 in the second row. The first pair spells out its type so that the others can be plain
    // braces.
    for (auto [r, c] : {std::pair{1, 1}, {2, 5}, {3, 9}, {5, 5}, {7, 3}, {9, 1}, {9, 9}})
        g[r - 1][c - 1] = ' ';
}

// Points the printer at a path for one test.
struct PrinterAt {
    // The 1 makes setenv replace a value that is already set. The object has to live until
    // print_puzzle has returned, since the destructor removes the variable again.
    explicit PrinterAt(const char* path) { setenv("SUDOKU_PRINTER", path, 1); }
    ~PrinterAt() { unsetenv("SUDOKU_PRINTER"); }
};

}  // namespace

// The grid makes 37 of the lines, one top edge and four for each of the nine rows, and the trailer
// is the last.
TEST(Printout, ThirtyEightLinesInCodePage437WithTheTrailerOfEachLanguage) {
    struct Case {
        const Language* language;
        const char* trailer;
    };
    for (Case k : {Case{&english, "                  This SUDOKU puzzle contains 7 empty fields.\r\n"},
                   Case{&german, "                   Dieses SUDOKU-Rätsel enthält 7 leere Felder.\r\n"}}) {
        // A new host for each language, because printouts add up in host.printed and the
        // comparison is with one whole printout.
        platform::TestHost host;
        fill_g_with_known_puzzle();
        EXPECT_TRUE(print_puzzle(7, k.language->trailer_first, k.language->trailer_last));
        // The expected text contains the CR LF pairs, so they have to come through the conversion
        // unchanged.
        EXPECT_EQ(cp437::to_utf8(host.printed, true), std::string(golden_grid) + k.trailer);
    }
}

TEST(Printout, BoxCharactersAndUmlautsGoOutAsCodePage437Bytes) {
    platform::TestHost host;
    fill_g_with_known_puzzle();
    // The trailer shows the number passed in, not a count of the blanks: g has seven free fields
    // here, and the text checked below says 12.
    print_puzzle(12, german.trailer_first, german.trailer_last);
    // Compares the raw bytes, without conversion: nine blanks, then one byte each for the corner
    // and the double line. In UTF-8 each of these two would take three bytes.
    EXPECT_EQ(host.printed.substr(0, 11), "         \xC9\xCD");
    EXPECT_NE(host.printed.find("R\x84tsel enth\x84lt 12 leere Felder.\r\n"), std::string::npos);
    // The first LF must directly follow the first CR. Without a CR, find returns npos, and adding
    // 1 wraps to 0, where the printout has a blank, so that case fails too.
    EXPECT_EQ(host.printed.find('\n'), host.printed.find('\r') + 1);
}

TEST(Printout, LettersPrintAsOnTheScreenAndEveryPrintoutIsComplete) {
    platform::TestHost host;
    // The same letter everywhere is no valid solution, which does not matter here: the cells are
    // printed as they stand.
    for (auto& row : g)
        for (unsigned char& cell : row) cell = 'E';
    g[0][0] = ' ';
    print_puzzle(1, english.trailer_first, english.trailer_last);
    // The second printout is added to the first in host.printed. If the two are alike, the text
    // splits into equal halves, and a part missing from one of them, or left over from the first,
    // makes the halves differ.
    print_puzzle(1, english.trailer_first, english.trailer_last);
    std::string text = cp437::to_utf8(host.printed, true);
    ASSERT_EQ(text.size() % 2, 0u);
    std::string first = text.substr(0, text.size() / 2);
    EXPECT_EQ(first, text.substr(text.size() / 2));
    EXPECT_NE(first.find("         ║      │   E  │   E  ║   E  │"), std::string::npos);
    int lines = 0;
    // Counts line ends in one half, so the last line counts only if it is ended as well.
    for (char c : first) lines += c == '\n';
    EXPECT_EQ(lines, 38);
}

TEST(Printout, TheScreenIsClearedWhilePrinting) {
    platform::TestHost host;
    fill_g_with_known_puzzle();
    // Puts something on the screen first, as a blank one would pass without being cleared.
    v_gotoxy(3, 3);
    v_puts("old text");
    print_puzzle(7, english.trailer_first, english.trailer_last);
    // Each row must be blanks over its full width, whatever size the host's screen has.
    for (int y = 0; y < screen().rows(); ++y)
        EXPECT_EQ(screen().text(0, y), std::string(static_cast<std::size_t>(screen().cols()), ' '));
}

// A printer that cannot be opened or cannot take the printout is a failure,
// never a success, and printer_failure() names it.
TEST(Printout, AFailingPrinterIsReportedAsAFailure) {
    // A directory that does not exist fails the open; /dev/full fails the delivery.
    for (const char* path : {"/nonexistent-gen-test/dir/printout", "/dev/full"}) {
        SCOPED_TRACE(path);
        platform::TestHost host;
        // Sends the printout to the destination in SUDOKU_PRINTER instead of collecting it in
        // host.printed; otherwise the path would not be tried.
        host.capture_printer = false;
        PrinterAt printer(path);
        fill_g_with_known_puzzle();
        EXPECT_FALSE(print_puzzle(7, english.trailer_first, english.trailer_last));
        // The path differs in each round, so a failure left over from the first round cannot pass
        // for the second.
        EXPECT_EQ(platform::printer_failure().destination, path);
        // Only asks that there is a reason, since the two paths fail at different steps and the
        // wording may depend on the system.
        EXPECT_FALSE(platform::printer_failure().reason.empty());
    }
}
