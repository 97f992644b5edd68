// The dialog of both builds on the test host: every screen as a golden
// screen at its positions and colours, the answer positions and keys, the
// tones, printing and a failing printer, and the three ways to the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dialog/dialog.h"
#include "puzzle/main_field.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/test_host.h"
#include "gridwright/random/random.h"
#include "message_test_support.h"
#include "printer_test_support.h"
#include "solver/solver.h"

using platform::Position;
using platform::screen;
using platform::Tone;
namespace fs = std::filesystem;

namespace {

constexpr Tone error_tone{884, 200};
constexpr Tone count_tone{1200, 500};

// A text the screen must show: UTF-8 here, code page 437 on the screen.
struct Line {
    int x;
    int y;
    const char* text;
};

// A text behind lead blanks.
struct Padded {
    int x;
    int y;
    int lead;
    const char* text;
};

struct Answer {
    int x;
    int y;
};

// One build's dialog as the user must see it.
struct Build {
    const char* name;
    const Language* language;

    std::vector<Line> opening;
    Answer opening_answer;
    std::string letters, digits;

    std::vector<Line> main_field;
    Answer main_field_answer;
    std::string puzzle, other_main_field, leave;

    std::vector<Line> count;
    Answer count_answer;
    bool count_tone;

    Line count_line_first;
    const char* count_line_rest;
    std::vector<Line> puzzle_lines;
    std::string keep, change;

    std::vector<Padded> print;  // the visible texts of the print question
    Answer print_answer;
    std::string print_key, print_leave;

    std::vector<Line> final_question;
    Answer final_answer;
    std::string final_leave, another_puzzle;

    const char* failed_first;
    const char* failed_middle;
    const char* failed_timed_out;
    const char* failed_no_printer;
    const char* trailer_first;
    const char* trailer_last;

    const char* one_solution;
    const char* several_solutions;
};

const Build english_build{
    "english",
    &english,
    {{18, 7, "Program to create and print out SUDOKU puzzles"},
     {20, 11, "A SUDOKO puzzle normally contains numbers"},
     {19, 12, "but there are people who do not like numbers."},
     {8, 16, "With this program you can create SUDOKU puzzles and you have the"},
     {8, 17, "option to choose different kinds of symbols for the 81 fields,"},
     {8, 18, "alphabetic characters or numbers."},
     {8, 19, "Do you like to choose for the symbols alphabetic characters (c)"},
     {8, 20, "or numbers? (n) ? "}},
    {24, 20},
    "c",
    "n",
    {{1, 40, "Should a SUDOKU puzzle be made based on this SUDOKU main field? (y),"},
     {1, 41, "or schould be created a SUDOKU main field with changed positions of symbols? (c)"},
     {1, 42, "or should the program be left? (l) "}},
    {36, 42},
    "y",
    "c",
    "l",
    {{2, 17, "To create a SUDOKU puzzle free fields must be made in the main field."},
     {2, 18, "In this program free fields are distributed in an random manner."},
     {2, 19, "How many free fields should be made? "}},
    {40, 19},
    false,
    {3, 40, "Do you enjoy the positions the "},
    " empty fields (y) or change positions? (c) ",
    {{12, 41, "If you typ  c  empty fields are distributed diffenrently.)"},
     {9, 42, "(All variants are based on the same created SUDOKU main field.)"}},
    "y",
    "c",
    {{2, 40, 15, "Do you like to print this SUDOKU puzzle (y),"}, {2, 41, 22, "or to leave the program? (l)"}},
    {53, 41},
    "y",
    "l",
    {{5, 21, "Do you like to leave the program, (l)"},
     {5, 22, "should be made another SUDOKU puzzle with an other number of empty fields"},
     {5, 23, "based on the same full main field ? (y) "}},
    {45, 23},
    "l",
    "y",
    "The puzzle could not be printed on ",
    ": ",
    "no answer in time",
    "The puzzle could not be printed: no printer: set SUDOKU_PRINTER to a file, a device or lp:QUEUE",
    "                  This SUDOKU puzzle contains ",
    " empty fields.",
    "This distribution has exactly one solution.",
    "This distribution has several solutions: c distributes anew.",
};

const Build german_build{
    "german",
    &german,
    {{12, 7, "Programm zum Erzeugen und Ausdrucken von SUDOKU-Rätseln"},
     {8, 10, "Es gibt Menschen, denen Buchstaben sympatischer als Zahlen sind."},
     {8, 11, "Mit dem folgenden Programm können Sie SUDOKU-Rätsel erzeugen,"},
     {8, 12, "für deren Felder zwei verschiedene Arten von Symbolen wählbar sind,"},
     {8, 13, "nämlich entweder Buchstaben oder Zahlen."},
     {8, 14, "Möchten Sie für das folgende SUDOKU-Rätsel als Symbole"},
     {8, 15, "Buchstaben? (b) oder Zahlen (z) wählen ? "}},
    {49, 15},
    "b",
    "z",
    {{1, 40, "Soll von diesem Sudoku-Gesamtfeld ein SUDOKU-Rätsel erzeugt werden? (j),"},
     {1, 41, "oder soll ein SUDOKU-Gesamtfeld mit anderen Symbolpositionen erzeugt werden? (a)"},
     {1, 42, "oder soll das Programm verlassen werden? (v) "}},
    {46, 42},
    "j",
    "a",
    "v",
    {{2, 17, "Für ein SUDOKU-Rätsel müssen an zufallsbedingten Stellen"},
     {2, 18, "des Gesamtfeldes freie Felder erzeugt werden."},
     {2, 19, "Wie viele freie Felder sollen denn erzeugt werden? "}},
    {53, 19},
    true,
    {2, 40, "Möchten Sie eine andere Verteilung der "},
    " leeren Felder (a) oder weiter (w)? ",
    {{2, 41, "     (Wenn Sie  a  eingeben, werden die leeren Felder anders verteilt.)"},
     {2, 42, "(Alle Varianten beruhen auf demselben, hierfür erzeugten SUDOKU-Gesamtfeld.)"}},
    "w",
    "a",
    {{2, 40, 15, "Möchten Sie dieses Sudoku-Rätsel ausdrucken? (j),"}, {2, 41, 17, "oder soll das Programm verlassen werden? (v)"}},
    {64, 41},
    "j",
    "v",
    {{10, 21, "Soll das Programm verlassen werden? (v) "},
     {10, 22, "oder soll von dem selben vollständig ausgefüllten SUDOKU-Grundschema"},
     {10, 23, "ein weiteres SUDOKU-Rätsel mit einer anderen Anzahl freier Felder"},
     {10, 24, "erzeugt werden? (j) "}},
    {30, 24},
    "v",
    "j",
    "Das Rätsel konnte nicht auf ",
    " gedruckt werden: ",
    "keine Antwort in der Wartezeit",
    "Das Rätsel konnte nicht gedruckt werden: kein Drucker: SUDOKU_PRINTER auf eine Datei, ein Gerät oder lp:WARTESCHLANGE setzen",
    "                   Dieses SUDOKU-Rätsel enthält ",
    " leere Felder.",
    "Diese Verteilung hat genau eine Lösung.",
    "Diese Verteilung hat mehrere Lösungen: a verteilt neu.",
};

// The test host, also noting whether the cursor was hidden when each tone
// began, and the screen's rows at that moment.
struct DialogHost : platform::TestHost {
    std::vector<bool> cursor_visible_at_tone;
    std::vector<std::vector<std::string>> rows_at_tone;
    void tone(int hz, int ms) override {
        cursor_visible_at_tone.push_back(screen().cursor_visible());
        std::vector<std::string> rows;
        for (int y = 0; y < screen().rows(); ++y) rows.push_back(screen().text(0, y));
        rows_at_tone.push_back(rows);
        TestHost::tone(hz, ms);
    }
};

constexpr int waiting = -1;

class Dialog : public ::testing::TestWithParam<const Build*> {
public:
    std::unique_ptr<DialogHost> host;
    const Build& b = *GetParam();
    // The system's reasons in the build's language, as each program sets it.
    message_test::MessageLanguageSetting messages{b.language == &german ? platform::MessageLanguage::german
                                                                        : platform::MessageLanguage::english};

    // The keys of the run so far and the console it starts on.
    std::string script;
    bool capture_printer = true;
    int start_attribute = 0x07;

    // Forgets the script and the settings.
    void restart() {
        script.clear();
        capture_printer = true;
        start_attribute = 0x07;
    }

    // Runs the program from its start on a fresh console with the whole
    // script (the generator from position 0, the clock from 0, so every run
    // with the same keys is the same): its exit status, or `waiting` when it
    // still waits for a key.
    int run() {
        host.reset();
        host = std::make_unique<DialogHost>();
        host->clock_step = 7;
        host->capture_printer = capture_printer;
        j = 0;
        v_attrib(start_attribute);
        host->type(script);
        try {
            return sudoku_main(*b.language);
        } catch (const platform::KeysExhausted&) {
            return waiting;
        }
    }

    void type(const std::string& keys) { script += keys; }
    void answer(const std::string& key) { type(key + "\r"); }
    void to_main_field() { answer(b.digits); }
    void to_count_screen() {
        to_main_field();
        answer(b.puzzle);
    }
    void to_puzzle_screen_with(const char* n) {
        to_count_screen();
        type(std::string(n) + "\r");
    }
    void to_puzzle_screen() { to_puzzle_screen_with("30"); }
    void to_print_question() {
        to_puzzle_screen();
        answer(b.keep);
    }
    void to_final_question() {
        to_print_question();
        answer(b.print_key);
    }

    std::size_t error_tones() const {
        std::size_t n = 0;
        for (const Tone& t : host->tones) n += t == error_tone;
        return n;
    }
};

// Rows of a screen in code page 437: blank, with texts placed at their
// positions; a text longer than its row runs on into the next.
struct Canvas {
    std::vector<std::string> rows = std::vector<std::string>(44, std::string(82, ' '));
    void place(int x, int y, const char* utf8) {
        for (char c : cp437::from_utf8(utf8)) {
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
            if (++x == 82) x = 0, ++y;
        }
    }
    void place(const std::vector<Line>& lines) {
        for (const Line& l : lines) place(l.x, l.y, l.text);
    }
};

void expect_screen(const Canvas& want) {
    ASSERT_EQ(screen().cols(), 82);
    ASSERT_EQ(screen().rows(), 44);
    for (int y = 0; y < 44; ++y)
        EXPECT_EQ(cp437::to_utf8(screen().text(0, y)), cp437::to_utf8(want.rows[static_cast<std::size_t>(y)]))
            << "row " << y;
}

int length_of(const char* utf8) { return static_cast<int>(cp437::from_utf8(utf8).size()); }

void expect_colour(const std::vector<Line>& lines, std::uint8_t attr) {
    for (const Line& l : lines)
        for (int k = 0; k < length_of(l.text); ++k) {
            int x = (l.x + k) % 82, y = l.y + (l.x + k) / 82;
            ASSERT_EQ(screen().cell(x, y).attr, attr) << "(" << x << ", " << y << ") of \"" << l.text << "\"";
        }
}

// The program waits in an answer field at a: the cursor visible there, shape
// 0 to 14, the field open in white on red.
void expect_waiting_at(Answer a, int width = 1) {
    EXPECT_EQ(screen().lib_cursor(), (Position{a.x, a.y}));
    EXPECT_TRUE(screen().cursor_visible());
    EXPECT_EQ(screen().cursor_start(), 0);
    EXPECT_EQ(screen().cursor_end(), 14);
    for (int x = a.x; x < a.x + width; ++x) {
        EXPECT_EQ(screen().cell(x, a.y).attr, 0x4F) << "answer cell " << x;
        EXPECT_EQ(screen().cell(x, a.y).ch, ' ') << "answer cell " << x;
    }
}

// The symbol shown in cell (r, c) of the grid.
unsigned char shown(int r, int c) { return screen().cell(5 + 7 * c, 4 * r).ch; }

int empty_cells_shown() {
    int n = 0;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) n += shown(r, c) == ' ';
    return n;
}

void expect_grid_shows_main_field(bool letters) {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            unsigned char v = f[r - 1][c - 1];
            ASSERT_EQ(shown(r, c), letters ? v : '0' + v) << "cell (" << r << ", " << c << ")";
        }
}

// Every cell the puzzle grid shows is g's, and g's kept cells are f's.
void expect_grid_shows_puzzle_of_main_field() {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            ASSERT_EQ(shown(r, c), g[r - 1][c - 1]);
            if (g[r - 1][c - 1] == ' ') continue;
            ASSERT_EQ(g[r - 1][c - 1], '0' + f[r - 1][c - 1]);
        }
}

std::string number_text(unsigned n) { return std::to_string(n); }

// Points the printer at a path for one test, also when the test fails early.
struct PrinterAt {
    explicit PrinterAt(const char* path) { setenv("SUDOKU_PRINTER", path, 1); }
    ~PrinterAt() { unsetenv("SUDOKU_PRINTER"); }
    PrinterAt(const PrinterAt&) = delete;
    PrinterAt& operator=(const PrinterAt&) = delete;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Builds, Dialog, ::testing::Values(&english_build, &german_build),
                         [](const auto& info) { return std::string(info.param->name); });

TEST_P(Dialog, StartUpWidensTheConsoleAndShowsTheOpeningScreen) {
    unsetenv("TZ");
    EXPECT_EQ(run(), waiting);

    ASSERT_FALSE(host->modes.empty());
    EXPECT_EQ(host->modes.front(), (platform::Position{82, 44}));
    ASSERT_NE(std::getenv("TZ"), nullptr);
    EXPECT_STREQ(std::getenv("TZ"), "PST8PDT");
    EXPECT_TRUE(host->tones.empty());

    Canvas want;
    want.place(b.opening);
    want.place(b.opening_answer.x, b.opening_answer.y, " ");
    expect_screen(want);
    std::vector<Line> before_answer = b.opening;
    before_answer.back().text = b.language == &english ? "or numbers? (n) " : "Buchstaben? (b) oder Zahlen (z) wählen ? ";
    expect_colour(before_answer, 0x0F);
    expect_waiting_at(b.opening_answer);
}

// Every single-key question refuses upper case, digits, an empty answer and
// the other build's keys with the error tone (cursor hidden first) and asks
// again at the same place without writing its lines again.
TEST_P(Dialog, WrongAnswersGiveTheErrorToneAndTheSameQuestion) {
    struct Question {
        const char* name;
        void (Dialog::*reach)();
        std::vector<std::string> accepted;
        Answer at;
    };
    const std::vector<Question> questions = {
        {"opening", nullptr, {b.letters, b.digits}, b.opening_answer},
        {"main field", &Dialog::to_main_field, {b.puzzle, b.other_main_field, b.leave}, b.main_field_answer},
        {"puzzle", &Dialog::to_puzzle_screen, {b.keep, b.change}, {79, 40}},
        {"print", &Dialog::to_print_question, {b.print_key, b.print_leave}, b.print_answer},
        {"final", &Dialog::to_final_question, {b.final_leave, b.another_puzzle}, b.final_answer},
    };
    const char* every_key = "cnylbzjavw";
    for (const Question& q : questions) {
        SCOPED_TRACE(q.name);
        restart();
        if (q.reach) (this->*q.reach)();
        ASSERT_EQ(run(), waiting);
        std::size_t tones_before = error_tones();
        std::vector<std::string> rows;
        for (int y = 0; y < 44; ++y) rows.push_back(screen().text(0, y));

        std::vector<std::string> wrong = {"", "1", "?", "\x84"};
        for (const std::string& key : q.accepted) wrong.push_back(std::string(1, static_cast<char>(key[0] - 32)));
        for (const char* k = every_key; *k; ++k) {
            std::string key(1, *k);
            bool accepted = false;
            for (const std::string& a : q.accepted) accepted = accepted || a == key;
            if (!accepted) wrong.push_back(key);
        }
        std::size_t visible_before = host->cursor_visible_at_tone.size();
        for (const std::string& key : wrong) answer(key);
        ASSERT_EQ(run(), waiting);

        EXPECT_EQ(error_tones() - tones_before, wrong.size());
        for (std::size_t k = visible_before; k < host->cursor_visible_at_tone.size(); ++k)
            EXPECT_FALSE(host->cursor_visible_at_tone[k]) << "the cursor is shown during error tone " << k;
        expect_waiting_at(q.at);
        for (int y = 0; y < 44; ++y) {
            if (y == q.at.y) continue;
            EXPECT_EQ(screen().text(0, y), rows[static_cast<std::size_t>(y)]) << "row " << y;
        }
    }
}

TEST_P(Dialog, MainFieldScreenShowsTheGridAndItsQuestion) {
    for (bool letters : {false, true}) {
        SCOPED_TRACE(letters ? "letters" : "digits");
        restart();
        answer(letters ? b.letters : b.digits);
        ASSERT_EQ(run(), waiting);
        expect_grid_shows_main_field(letters);
        EXPECT_STREQ(cell_format, letters ? "%c" : "%d");
        for (const Line& l : b.main_field) {
            std::string want = cp437::from_utf8(l.text);
            int n = static_cast<int>(want.size());
            if (l.y == b.main_field_answer.y) want.back() = ' ';
            EXPECT_EQ(cp437::to_utf8(screen().text(l.x, l.y, n)), cp437::to_utf8(want)) << "row " << l.y;
        }
        expect_colour({b.main_field[0], b.main_field[1]}, 0x0F);
        // The opening texts are covered: only the grid and the question remain.
        for (int y : {0, 1, 39, 43}) EXPECT_EQ(screen().text(0, y), std::string(82, ' ')) << "row " << y;
        for (int y = 2; y <= 38; ++y) EXPECT_EQ(screen().text(75, y), std::string(7, ' ')) << "row " << y;
        expect_waiting_at(b.main_field_answer);
    }
}

TEST_P(Dialog, AnotherMainFieldIsDrawnInPlaceWithTheSameKindOfSymbols) {
    answer(b.letters);
    answer(b.other_main_field);
    answer(b.other_main_field);
    ASSERT_EQ(run(), waiting);
    expect_grid_shows_main_field(true);
    EXPECT_TRUE(host->tones.empty());
    for (const Line& l : b.main_field)
        EXPECT_EQ(screen().cell(l.x, l.y).attr, 0x0F) << "the question is written again in bright white";
    expect_waiting_at(b.main_field_answer);
}

// The three ways out: leave on the main-field screen, on the print question
// and on the final question. Each restores the attribute read at start-up,
// runs "mode 80,25" and ends with 0.
TEST_P(Dialog, EveryWayOutEndsWithStatusZero) {
    struct WayOut {
        const char* name;
        void (Dialog::*reach)();
        std::string key;
        bool printed;
    };
    for (const WayOut& w : {WayOut{"main field", &Dialog::to_main_field, b.leave, false},
                            WayOut{"print question", &Dialog::to_print_question, b.print_leave, false},
                            WayOut{"final question", &Dialog::to_final_question, b.final_leave, true}}) {
        SCOPED_TRACE(w.name);
        restart();
        start_attribute = 0x1E;
        (this->*w.reach)();
        answer(w.key);
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(host->keys_left(), 0u);
        ASSERT_EQ(host->modes.size(), 2u);
        EXPECT_EQ(host->modes.back(), (platform::Position{80, 25}));
        EXPECT_EQ(host->events.back(), "mode 80 25");
        EXPECT_EQ(screen().lib_attr(), 0x1E);
        EXPECT_EQ(!host->printed.empty(), w.printed);
        EXPECT_EQ(error_tones(), 0u);
    }
}

TEST_P(Dialog, CountScreenAsksForTheNumberOfFreeFields) {
    to_count_screen();
    ASSERT_EQ(run(), waiting);
    Canvas want;
    want.place(b.count);
    want.place(b.count_answer.x, b.count_answer.y, "  ");
    expect_screen(want);
    expect_colour(b.count, 0x07);
    expect_waiting_at(b.count_answer, 2);
    if (b.count_tone) {
        EXPECT_EQ(host->tones, (std::vector<Tone>{count_tone}));
        // The tone sounds once the texts stand on the cleared screen.
        Canvas shown;
        shown.place(b.count);
        ASSERT_EQ(host->rows_at_tone.size(), 1u);
        for (std::size_t y = 0; y < 44; ++y)
            EXPECT_EQ(cp437::to_utf8(host->rows_at_tone[0][y]), cp437::to_utf8(shown.rows[y])) << "row " << y;
    } else {
        EXPECT_TRUE(host->tones.empty());
    }
}

// 0 and 80 up are refused with the error tone and a new entry at the same
// place (the German count tone does not sound again); 1 and 79 are taken.
TEST_P(Dialog, CountsOutsideOneToSeventyNineAreRefused) {
    struct Case {
        const char* entries;
        std::size_t refused;
        unsigned accepted;
    };
    for (Case k : {Case{"0\r80\r1\r", 2, 1}, Case{"99\r00\r79\r", 2, 79}, Case{"30\r", 0, 30}}) {
        SCOPED_TRACE(k.entries);
        restart();
        to_count_screen();
        type(k.entries);
        ASSERT_EQ(run(), waiting);
        std::vector<Tone> want;
        if (b.count_tone) want.push_back(count_tone);
        want.insert(want.end(), k.refused, error_tone);
        EXPECT_EQ(host->tones, want);
        EXPECT_EQ(empty_cells_shown(), static_cast<int>(k.accepted));
        std::string n = number_text(k.accepted);
        const Line& first = b.count_line_first;
        int at = first.x + length_of(first.text);
        EXPECT_EQ(screen().text(at, first.y, static_cast<int>(n.size())), n);
    }
    for (const char* refused : {"0\r", "80\r"}) {
        SCOPED_TRACE(refused);
        restart();
        to_count_screen();
        type(refused);
        ASSERT_EQ(run(), waiting);
        expect_waiting_at(b.count_answer, 2);
        ASSERT_FALSE(host->cursor_visible_at_tone.empty());
        EXPECT_FALSE(host->cursor_visible_at_tone.back()) << "the cursor is shown during the error tone";
        EXPECT_EQ(cp437::to_utf8(screen().text(2, 19, length_of(b.count[2].text))), b.count[2].text);
    }
}

TEST_P(Dialog, PuzzleScreenShowsThePuzzleAndTheCountLine) {
    to_puzzle_screen_with("7");
    ASSERT_EQ(run(), waiting);

    EXPECT_EQ(empty_cells_shown(), 7);
    expect_grid_shows_puzzle_of_main_field();

    const Line& first = b.count_line_first;
    int number_at = first.x + length_of(first.text);
    std::string line = std::string(first.text) + "7" + b.count_line_rest;
    EXPECT_EQ(cp437::to_utf8(screen().text(first.x, first.y, length_of(line.c_str()))), line);
    for (int x = first.x; x < first.x + length_of(line.c_str()); ++x)
        ASSERT_EQ(screen().cell(x, first.y).attr, x == number_at ? 0x0B : 0x0F) << "column " << x;
    for (const Line& l : b.puzzle_lines)
        EXPECT_EQ(cp437::to_utf8(screen().text(l.x, l.y, length_of(l.text))), l.text) << "row " << l.y;
    expect_colour(b.puzzle_lines, 0x0F);
    // The count screen's texts are gone.
    EXPECT_EQ(screen().text(0, 17, 82).find_first_not_of(' '), 8u);
    expect_waiting_at({79, 40});
}

// Row 39 tells on every distribution whether the puzzle has exactly one
// solution: the whole row in light grey, so a short line covers a long one.
TEST_P(Dialog, TheLineUnderTheGridSaysWhetherTheDistributionHasOneSolution) {
    auto expect_solution_line = [&](const char* text) {
        Canvas want;
        want.place(8, 39, text);
        EXPECT_EQ(cp437::to_utf8(screen().text(0, 39)), cp437::to_utf8(want.rows[39]));
        for (int x = 0; x < 82; ++x) ASSERT_EQ(screen().cell(x, 39).attr, 0x07) << "column " << x;
    };
    // Two solutions differ in at least four cells: three free fields always
    // have one solution; two givens never do.
    to_puzzle_screen_with("3");
    ASSERT_EQ(run(), waiting);
    expect_solution_line(b.one_solution);
    restart();
    to_puzzle_screen_with("79");
    ASSERT_EQ(run(), waiting);
    expect_solution_line(b.several_solutions);

    // At 45 free fields the distributions differ; each says what the solver finds.
    restart();
    to_puzzle_screen_with("45");
    bool seen[2] = {false, false};
    for (int k = 0; k < 40 && !(seen[0] && seen[1]); ++k) {
        ASSERT_EQ(run(), waiting);
        solver::Grid puzzle{};
        for (int cell = 0; cell < 81; ++cell) {
            unsigned char c = g[cell / 9][cell % 9];
            puzzle[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(c == ' ' ? 0 : c - '0');
        }
        bool unique = solver::count_solutions(puzzle, 2) == 1;
        expect_solution_line(unique ? b.one_solution : b.several_solutions);
        seen[unique] = true;
        answer(b.change);
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "40 distributions of 45 free fields were all alike";

    // The print question leaves it standing.
    ASSERT_EQ(run(), waiting);
    std::string row = screen().text(0, 39);
    answer(b.keep);
    ASSERT_EQ(run(), waiting);
    EXPECT_EQ(screen().text(0, 39), row);
}

TEST_P(Dialog, ANewDistributionKeepsNAndTheMainField) {
    to_puzzle_screen_with("45");
    ASSERT_EQ(run(), waiting);
    unsigned char main_field[9][9];
    std::memcpy(main_field, f, sizeof f);
    std::vector<std::string> layouts;
    for (int k = 0; k < 4; ++k) {
        answer(b.change);
        ASSERT_EQ(run(), waiting);
        EXPECT_EQ(empty_cells_shown(), 45);
        expect_grid_shows_puzzle_of_main_field();
        std::string layout;
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c) layout += shown(r, c) == ' ' ? '.' : '#';
        layouts.push_back(layout);
        const Line& first = b.count_line_first;
        EXPECT_EQ(screen().text(first.x + length_of(first.text), first.y, 2), "45");
        expect_waiting_at({79, 40});
    }
    EXPECT_EQ(std::memcmp(main_field, f, sizeof f), 0);
    EXPECT_NE(layouts.front(), layouts.back());
    EXPECT_TRUE(host->tones.size() == (b.count_tone ? 1u : 0u));
}

// The print question's lines of 87 characters cover the puzzle question;
// each runs on into the next row, the last into row 43.
TEST_P(Dialog, PrintQuestionCoversThePuzzleQuestion) {
    to_print_question();
    ASSERT_EQ(run(), waiting);
    Canvas want;
    for (const Padded& l : b.print) want.place(l.x + l.lead, l.y, l.text);
    want.place(b.print_answer.x, b.print_answer.y, " ");
    for (int y = 40; y <= 42; ++y) {
        EXPECT_EQ(cp437::to_utf8(screen().text(0, y)), cp437::to_utf8(want.rows[static_cast<std::size_t>(y)])) << "row " << y;
        for (int x = 0; x < 82; ++x) {
            if (y == b.print_answer.y && x == b.print_answer.x) continue;
            ASSERT_EQ(screen().cell(x, y).attr, 0x07) << "(" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(screen().text(0, 43), std::string(82, ' '));
    for (int x = 0; x < 7; ++x) EXPECT_EQ(screen().cell(x, 43).attr, 0x07);
    expect_grid_shows_puzzle_of_main_field();
    expect_waiting_at(b.print_answer);
}

TEST_P(Dialog, PrintingSendsThePuzzleAndShowsTheFinalQuestion) {
    to_final_question();
    ASSERT_EQ(run(), waiting);

    std::string printed = cp437::to_utf8(host->printed, true);
    std::size_t lines = 0;
    for (char c : printed) lines += c == '\n';
    EXPECT_EQ(lines, 38u);
    std::string trailer = std::string(b.trailer_first) + "30" + b.trailer_last + "\r\n";
    ASSERT_GE(printed.size(), trailer.size());
    EXPECT_EQ(printed.substr(printed.size() - trailer.size()), trailer);
    // The printed cells are the puzzle's: line 4r - 2, column 6 + 7c.
    std::size_t start = 0;
    std::vector<std::string> rows;
    for (std::size_t end; (end = host->printed.find("\r\n", start)) != std::string::npos; start = end + 2)
        rows.push_back(host->printed.substr(start, end - start));
    ASSERT_EQ(rows.size(), 38u);
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            EXPECT_EQ(static_cast<unsigned char>(rows[static_cast<std::size_t>(4 * r - 2)][static_cast<std::size_t>(6 + 7 * c)]),
                      g[r - 1][c - 1]);

    Canvas want;
    want.place(b.final_question);
    want.place(b.final_answer.x, b.final_answer.y, " ");
    expect_screen(want);
    expect_colour(b.final_question, 0x07);
    expect_waiting_at(b.final_answer);
    EXPECT_EQ(error_tones(), 0u);
}

TEST_P(Dialog, AnotherPuzzleComesFromTheSameMainField) {
    to_final_question();
    answer(b.another_puzzle);
    ASSERT_EQ(run(), waiting);
    unsigned char main_field[9][9];
    std::memcpy(main_field, f, sizeof f);

    Canvas want;
    want.place(b.count);
    want.place(b.count_answer.x, b.count_answer.y, "  ");
    expect_screen(want);
    expect_waiting_at(b.count_answer, 2);
    std::size_t count_tones = 0;
    for (const Tone& t : host->tones) count_tones += t == count_tone;
    EXPECT_EQ(count_tones, b.count_tone ? 2u : 0u);

    type("12\r");
    ASSERT_EQ(run(), waiting);
    EXPECT_EQ(std::memcmp(main_field, f, sizeof f), 0);
    EXPECT_EQ(empty_cells_shown(), 12);
    expect_grid_shows_puzzle_of_main_field();
}

// A printer that fails: the error tone, and one bright red line two rows
// above the final question naming the destination and the reason; the
// question itself is unchanged and the dialog goes on.
TEST_P(Dialog, AFailingPrinterIsShownOnTheFinalQuestion) {
    const char* path = "/nonexistent-gen-dialog/printer";
    capture_printer = false;
    PrinterAt printer(path);
    to_final_question();
    ASSERT_EQ(run(), waiting);

    ASSERT_EQ(host->tones, (b.count_tone ? std::vector<Tone>{count_tone, error_tone} : std::vector<Tone>{error_tone}));
    EXPECT_FALSE(host->cursor_visible_at_tone.back()) << "the cursor is shown during the error tone";
    const platform::PrinterFailure& failure = platform::printer_failure();
    EXPECT_EQ(failure.destination, path);
    std::string line = std::string(b.failed_first) + path + b.failed_middle + failure.reason;

    const Line& first = b.final_question.front();
    Canvas want;
    want.place(b.final_question);
    want.place(first.x, first.y - 2, line.c_str());
    want.place(b.final_answer.x, b.final_answer.y, " ");
    expect_screen(want);
    expect_colour({{first.x, first.y - 2, line.c_str()}}, 0x0C);
    expect_colour(b.final_question, 0x07);
    expect_waiting_at(b.final_answer);

    answer(b.final_leave);
    EXPECT_EQ(run(), 0);
}

// The failure line as the screen shows it: from its start two rows above
// the final question up to that question's first line.
std::string shown_failure_line(const Line& first) {
    return cp437::to_utf8(screen().text(first.x, first.y - 2) + screen().text(0, first.y - 1));
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// A long destination never hides the reason, and the line never runs into
// the question: the destination loses its middle to "...", keeping its
// start and its file name.
TEST_P(Dialog, AFailureLineShortensALongDestinationInTheMiddle) {
    struct Case {
        std::string path;
        const char* english_reason;
        const char* german_reason;
    };
    const Case cases[] = {
        {"/nonexistent-gen-dialog/" + std::string(150, 'd') + "/printer", "No such file or directory",
         "Datei oder Verzeichnis nicht gefunden"},
        {fs::temp_directory_path().string() + "/" + std::string(300, 'n') + "/printer", "File name too long",
         "Der Dateiname ist zu lang"},
    };
    const Line& first = b.final_question.front();
    const std::size_t room = static_cast<std::size_t>(2 * 82 - first.x);
    for (const Case& c : cases) {
        const char* reason = b.language == &german ? c.german_reason : c.english_reason;
        SCOPED_TRACE(reason);
        restart();
        capture_printer = false;
        PrinterAt printer(c.path.c_str());
        to_final_question();
        ASSERT_EQ(run(), waiting);
        ASSERT_EQ(platform::printer_failure().reason, reason);

        std::string shown = shown_failure_line(first);
        std::string tail = std::string("/printer") + b.failed_middle + reason;
        EXPECT_EQ(cp437::from_utf8(shown).size(), room) << shown;  // the room filled, no more
        EXPECT_TRUE(shown.starts_with(std::string(b.failed_first) + c.path.substr(0, 30))) << shown;
        EXPECT_NE(shown.find("..."), std::string::npos) << shown;
        EXPECT_TRUE(shown.ends_with(tail)) << shown;
        for (int x = 0; x < 82; ++x) EXPECT_EQ(screen().cell(x, first.y - 1).attr, 0x0C) << "column " << x;
        EXPECT_EQ(cp437::to_utf8(screen().text(first.x, first.y, length_of(first.text))), first.text);
        EXPECT_EQ(screen().text(0, first.y, first.x), std::string(static_cast<std::size_t>(first.x), ' '));
        expect_waiting_at(b.final_answer);
    }
}

// A printer that never answers (a FIFO nobody reads) holds the dialog only
// for the printer's wait: then the failure line in the build's words, the
// error tone, and the dialog goes on.
TEST_P(Dialog, APrinterThatNeverAnswersFailsInTimeAndTheDialogGoesOn) {
    printer_test::TempDir dir;
    printer_test::ShortWait wait;
    fs::path fifo = dir / "fifo";
    printer_test::make_fifo(fifo);
    capture_printer = false;
    PrinterAt printer(fifo.c_str());
    to_final_question();
    ASSERT_EQ(run(), waiting);

    ASSERT_EQ(host->tones, (b.count_tone ? std::vector<Tone>{count_tone, error_tone} : std::vector<Tone>{error_tone}));
    const Line& first = b.final_question.front();
    EXPECT_EQ(trimmed(shown_failure_line(first)), std::string(b.failed_first) + fifo.string() + b.failed_middle +
                                                      b.failed_timed_out);
    expect_waiting_at(b.final_answer);

    answer(b.another_puzzle);
    ASSERT_EQ(run(), waiting);
    EXPECT_EQ(cp437::to_utf8(screen().text(b.count.back().x, b.count.back().y, length_of(b.count.back().text))),
              b.count.back().text);
}

// With the setting unset and no printer to be found, the line says what to set.
TEST_P(Dialog, NoPrinterAtAllNamesTheSetting) {
    if (printer_test::first_parallel_port_opens()) GTEST_SKIP() << "/dev/lp0 is a printer here";
    printer_test::TempDir dir;
    printer_test::FakePrograms programs(dir / "bin");
    programs.add("lpstat", "echo 'no system default destination'\n");
    capture_printer = false;
    unsetenv("SUDOKU_PRINTER");
    to_final_question();
    ASSERT_EQ(run(), waiting);

    const Line& first = b.final_question.front();
    EXPECT_EQ(trimmed(shown_failure_line(first)), b.failed_no_printer);
    expect_colour({{first.x, first.y - 2, b.failed_no_printer}}, 0x0C);
    ASSERT_EQ(host->tones, (b.count_tone ? std::vector<Tone>{count_tone, error_tone} : std::vector<Tone>{error_tone}));
    expect_waiting_at(b.final_answer);
}

// A destination is a path in the locale's encoding: in an ISO-8859-1 locale
// its Latin-1 letter shows as itself, and bytes that would break the line or
// reach the terminal as controls show escaped.
TEST_P(Dialog, AFailureLineShowsTheDestinationAsTheLocaleReadsIt) {
    message_test::Latin1Ctype latin1;
    ASSERT_TRUE(latin1.ok());
    capture_printer = false;
    PrinterAt printer("/nonexistent-gen-dialog/R\xe4tsel\n\x1b[2J");
    to_final_question();
    ASSERT_EQ(run(), waiting);

    const Line& first = b.final_question.front();
    EXPECT_EQ(trimmed(shown_failure_line(first)), std::string(b.failed_first) +
                                                      "/nonexistent-gen-dialog/Rätsel\\n\\x1b[2J" +
                                                      b.failed_middle + platform::printer_failure().reason);
    expect_waiting_at(b.final_answer);
}

TEST(Utf8Text, ConvertsToCodePage437AndDropsWhatHasNoForm) {
    struct Case {
        const char* utf8;
        const char* cp437;
    };
    for (Case k : {Case{"No such file or directory", "No such file or directory"},
                   Case{"Rätsel für Größe", "R\x84tsel f\x81r Gr\x94\xE1" "e"},
                   Case{"╔═╗", "\xC9\xCD\xBB"},
                   Case{"a😀b€c", "abc"},
                   Case{"line\nbreak\ttab\x7f", "linebreaktab"},
                   Case{"bad \xC3 \xE2\x95 \xFF end", "bad    end"},
                   Case{"tail \xC3", "tail "}}) {
        EXPECT_EQ(cp437::from_utf8(k.utf8), k.cp437) << k.utf8;
    }
}
