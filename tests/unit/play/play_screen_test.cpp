// The play screen on the test host: the layout at 80 x 24 and centred in a
// larger view, the keys (moves round the edges, Tab, digits and letters,
// clearing, pencil mode, undo and redo, the questions), what each cell
// shows (givens, entries, conflicts, the check's wrong cells, the cursor,
// colour or NO_COLOR), the side panel's pencil marks, and the whole run
// with its save, resume and resizes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/test_host.h"
#include "play/play_layout.h"
#include "play/play_run.h"
#include "play/play_screen.h"
#include "play/play_session.h"
#include "play/game_store.h"
#include "play/save_file.h"

namespace {

using play::Game;
using play::Session;
using platform::screen;
namespace scan = platform::scan;

const char* const kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const char* const kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

solver::Grid grid_of(const char* text) {
    solver::Grid g{};
    for (int i = 0; i < 81; ++i) g[i] = text[i] >= '1' && text[i] <= '9' ? static_cast<std::uint8_t>(text[i] - '0') : 0;
    return g;
}

Game new_game(bool letters = false) { return Game(grid_of(kPuzzle), grid_of(kSolution), letters); }

int at(int r, int c) { return 9 * (r - 1) + c - 1; }

// A session on the test host's 80 x 24 screen, drawn after every key.
struct Screen {
    platform::TestHost host;
    Session session;
    play::ScreenOptions options;

    explicit Screen(bool letters = false) : session(new_game(letters), play::english_screen) {
        screen().resize(80, 24);
        draw();
    }
    void draw() { play::draw_screen(session, options); }
    Session::Outcome keys(std::string_view chars) {
        Session::Outcome last = Session::Outcome::nothing;
        for (char c : chars) last = session.key(static_cast<unsigned char>(c));
        draw();
        return last;
    }
    Session::Outcome extended(int s) {
        Session::Outcome o = session.key(0, s);
        draw();
        return o;
    }
    // The cell's three columns as shown, and its digit's attribute.
    std::string cell_text(int cell) const {
        play::Layout l = play::layout_in({screen().cols(), screen().rows()});
        return screen().text(l.cell_x(cell) - 1, l.cell_y(cell), 3);
    }
    std::uint8_t cell_attr(int cell) const {
        play::Layout l = play::layout_in({screen().cols(), screen().rows()});
        return screen().cell(l.cell_x(cell), l.cell_y(cell)).attr;
    }
    bool shows(std::string_view utf8) const {
        std::string text = cp437::from_utf8(std::string(utf8), '?');
        for (int y = 0; y < screen().rows(); ++y)
            if (screen().text(0, y).find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST(PlayLayout, FitsEightyByTwentyFourIsLargeFrom110By42AndIsCentredInALargerView) {
    struct Case {
        platform::Position view, model;
        int x, y;
        bool large;
    };
    const Case cases[] = {
        {{80, 24}, {80, 24}, 0, 0, false},
        {{100, 30}, {100, 30}, 10, 3, false},
        {{81, 25}, {81, 25}, 0, 0, false},
        {{79, 40}, {80, 24}, 0, 0, false},  // too narrow: the host's notice asks for 80 x 24
        {{120, 23}, {80, 24}, 0, 0, false},
        {{109, 42}, {109, 42}, 14, 9, false},
        {{110, 41}, {110, 41}, 15, 8, false},
        {{110, 42}, {110, 42}, 0, 0, true},
        {{121, 50}, {121, 50}, 5, 4, true},
    };
    for (const Case& k : cases) {
        platform::Position model = play::model_size(k.view);
        EXPECT_EQ(model, k.model) << k.view.x << " x " << k.view.y;
        play::Layout l = play::layout_in(model);
        EXPECT_EQ(l.x, k.x) << k.view.x << " x " << k.view.y;
        EXPECT_EQ(l.y, k.y) << k.view.x << " x " << k.view.y;
        EXPECT_EQ(l.large, k.large) << k.view.x << " x " << k.view.y;
    }
    // Everything stands inside the 80 x 24 area, and inside the 110 x 42.
    play::Layout l = play::layout_in({80, 24});
    EXPECT_EQ(l.cell_x(80) + 2, 37);  // the frame's right edge
    EXPECT_EQ(l.cell_y(80) + 1, 19);
    EXPECT_LT(l.message_y() + 1, l.help_y());
    EXPECT_EQ(l.help_y(), 23);
    play::Layout big = play::layout_in({110, 42});
    EXPECT_EQ(big.cell_left(80) + 7, 73);  // the frame's right edge
    EXPECT_EQ(big.cell_top(80) + 3, 37);   // its bottom
    EXPECT_EQ(big.mark_x(80, 9), big.cell_left(80) + 5);
    EXPECT_EQ(big.mark_y(80, 9), big.cell_top(80) + 2);
    EXPECT_GT(big.panel_x(), 73);
    EXPECT_LE(big.panel_x() + 30, 110);  // room for the longest panel line
    EXPECT_GT(big.message_y(), 37);
    EXPECT_LT(big.message_y() + 1, big.help_y());
    EXPECT_EQ(big.help_y(), 41);
}

TEST(PlayScreen, TheGridShowsGivensEntriesAndTheCursorInTheDialogsBoxLines) {
    Screen s;
    // The frame: double lines round the boxes, single ones between cells.
    EXPECT_EQ(screen().text(1, 1, 5), "╔═══╦"_cp437);
    EXPECT_EQ(screen().text(1, 3, 5), "╠───┼"_cp437);
    EXPECT_EQ(screen().text(1, 7, 5), "╠═══╬"_cp437);
    EXPECT_EQ(screen().text(37, 19, 1), "╝"_cp437);
    // The cursor starts on the first free cell, between brackets.
    EXPECT_EQ(s.session.cursor(), at(1, 3));
    EXPECT_EQ(s.cell_text(at(1, 3)), "[ ]");
    EXPECT_EQ(s.cell_text(at(1, 1)), " 5 ");
    EXPECT_EQ(s.cell_attr(at(1, 1)), play::colour_styles.given);
    s.keys("4");
    EXPECT_EQ(s.cell_text(at(1, 3)), "[4]");
    EXPECT_EQ(s.cell_attr(at(1, 3)) & 0x0F, play::colour_styles.entry);
    EXPECT_EQ(s.cell_attr(at(1, 3)) & 0xF0, play::colour_styles.cursor);
    s.extended(scan::right);
    EXPECT_EQ(s.cell_text(at(1, 3)), " 4 ");
    EXPECT_EQ(s.cell_attr(at(1, 3)), play::colour_styles.entry);
    EXPECT_TRUE(s.shows("1-9 place  0 clear  n pencil  f filter  u undo  H hint  ? keys  q leave"));
}

TEST(PlayScreen, MovesGoRoundTheEdgesAndTabFindsTheNextFreeCell) {
    struct Case {
        int from;
        std::string keys;  // 'U' 'D' 'L' 'R' are the arrow keys
        int to;
    };
    const Case cases[] = {
        {at(1, 1), "k", at(9, 1)}, {at(9, 1), "j", at(1, 1)}, {at(1, 1), "h", at(1, 9)},
        {at(1, 9), "l", at(1, 1)}, {at(1, 1), "U", at(9, 1)}, {at(5, 9), "R", at(5, 1)},
        {at(5, 1), "L", at(5, 9)}, {at(9, 5), "D", at(1, 5)}, {at(1, 3), "jjll", at(3, 5)},
        {at(1, 3), "\t", at(1, 4)},  // 1,4 is free
        {at(1, 4), "\t", at(1, 6)},  // past the given 7
        {at(9, 7), "\t", at(1, 3)},  // round the end to the first free cell
    };
    for (const Case& k : cases) {
        Screen s;
        while (s.session.cursor() / 9 != k.from / 9) s.session.key('j');
        while (s.session.cursor() != k.from) s.session.key('l');
        for (char c : k.keys) {
            if (c == 'U') s.session.key(0, scan::up);
            else if (c == 'D') s.session.key(0, scan::down);
            else if (c == 'L') s.session.key(0, scan::left);
            else if (c == 'R') s.session.key(0, scan::right);
            else s.session.key(static_cast<unsigned char>(c));
        }
        EXPECT_EQ(s.session.cursor(), k.to) << k.from << " " << k.keys;
    }
}

TEST(PlayScreen, DigitsPlaceClearKeysClearAndGivensStay) {
    for (int clear : {int{'0'}, int{' '}, 8, 127}) {
        Screen s;
        EXPECT_EQ(s.keys("4"), Session::Outcome::changed);
        EXPECT_EQ(s.session.game().cell(at(1, 3)).digit, 4);
        EXPECT_EQ(s.session.key(clear), Session::Outcome::changed) << clear;
        EXPECT_EQ(s.session.game().cell(at(1, 3)).digit, 0) << clear;
    }
    Screen s;
    s.keys("4");
    EXPECT_EQ(s.extended(scan::del), Session::Outcome::changed);
    EXPECT_EQ(s.session.game().cell(at(1, 3)).digit, 0);
    s.keys("hh");  // the given 5
    EXPECT_EQ(s.keys("9"), Session::Outcome::nothing);
    EXPECT_EQ(s.session.game().cell(at(1, 1)).digit, 5);
    EXPECT_TRUE(s.shows("That digit is a given; it cannot be changed."));
    EXPECT_EQ(s.keys("0"), Session::Outcome::nothing);
    EXPECT_EQ(s.session.game().cell(at(1, 1)).digit, 5);
    // Letter keys are commands, never entries.
    s.keys("l");
    EXPECT_EQ(s.session.cursor(), at(1, 2));
}

TEST(PlayScreen, LettersShowAToIAndTheHelpLineSaysSo) {
    Screen s(true);
    EXPECT_EQ(s.cell_text(at(1, 1)), " E ");
    s.keys("4");
    EXPECT_EQ(s.cell_text(at(1, 3)), "[D]");
    EXPECT_TRUE(s.shows("A-I/1-9 place  0 clear  n pencil  / filter  u undo  t hint  ? keys  q leave"));
}

TEST(PlayScreen, PencilModeMarksAndThePanelShowsTheCursorCellsMarks) {
    Screen s;
    EXPECT_TRUE(s.shows("Mode: placing"));
    s.keys("n149");
    EXPECT_TRUE(s.shows("Mode: pencil marks"));
    EXPECT_EQ(s.session.game().cell(at(1, 3)).digit, 0);
    EXPECT_EQ(s.session.game().cell(at(1, 3)).marks, 0b100001001);
    play::Layout l = play::layout_in({80, 24});
    // The panel's 3 x 3 marks: the digits marked, a dot for the others.
    EXPECT_EQ(screen().text(l.panel_x(), l.panel_y() + 4, 9), "│ 1 · · │"_cp437);
    EXPECT_EQ(screen().text(l.panel_x(), l.panel_y() + 5, 9), "│ 4 · · │"_cp437);
    EXPECT_EQ(screen().text(l.panel_x(), l.panel_y() + 6, 9), "│ · · 9 │"_cp437);
    EXPECT_TRUE(s.shows("Row 1, column 3"));
    // At the cursor a dot between the brackets; away from it up to three
    // marks show in the cell, dots after them.
    EXPECT_EQ(s.cell_text(at(1, 3)), "[·]"_cp437);
    s.keys("l");
    EXPECT_EQ(s.cell_text(at(1, 3)), "149");
    EXPECT_EQ(screen().text(l.panel_x(), l.panel_y() + 4, 9), "│ · · · │"_cp437);
    // 1 again takes the mark away; back in placing mode a digit is placed.
    s.keys("h1n2");
    EXPECT_EQ(s.session.game().cell(at(1, 3)).marks, 0b100001000);
    EXPECT_EQ(s.session.game().cell(at(1, 3)).digit, 2);
    // a fills in every empty cell's marks.
    EXPECT_EQ(s.keys("a"), Session::Outcome::changed);
    EXPECT_NE(s.session.game().cell(at(1, 4)).marks, 0);
}

// From 110 x 42 on every cell shows its own marks, 3 x 3 small digits
// with a dot for each digit not marked; placed digits stand alone in the
// middle; the side panel stays.
TEST(PlayScreen, TheLargeLayoutShowsEveryCellsPencilMarksInTheCell) {
    Screen s;
    screen().resize(110, 42);
    s.keys("n149l26");  // marks in 1,3 and 1,4; the cursor on 1,4
    play::Layout l = play::layout_in({110, 42});
    ASSERT_TRUE(l.large);
    auto row = [&](int cell, int r) { return screen().text(l.cell_left(cell), l.cell_top(cell) + r, 7); };
    EXPECT_EQ(row(at(1, 3), 0), " 1 · · "_cp437);
    EXPECT_EQ(row(at(1, 3), 1), " 4 · · "_cp437);
    EXPECT_EQ(row(at(1, 3), 2), " · · 9 "_cp437);
    // The cursor's brackets round the middle row of its cell.
    EXPECT_EQ(row(at(1, 4), 0), " · 2 · "_cp437);
    EXPECT_EQ(row(at(1, 4), 1), "[· · 6]"_cp437);
    EXPECT_EQ(row(at(1, 4), 2), " · · · "_cp437);
    // A given alone in the middle; a cell without marks blank.
    EXPECT_EQ(row(at(1, 1), 0), "       ");
    EXPECT_EQ(row(at(1, 1), 1), "   5   ");
    EXPECT_EQ(s.cell_attr(at(1, 1)), play::colour_styles.given);
    EXPECT_EQ(row(at(1, 6), 1), "       ");
    // The frame: 7 columns a cell, 3 rows, the box lines as in the small one.
    EXPECT_EQ(screen().text(1, 1, 9), "╔═══════╦"_cp437);
    EXPECT_EQ(screen().text(1, 5, 9), "╠───────┼"_cp437);
    EXPECT_EQ(screen().text(1, 13, 9), "╠═══════╬"_cp437);
    EXPECT_EQ(screen().text(73, 37, 1), "╝"_cp437);
    EXPECT_EQ(screen().text(1, 2, 1), "║"_cp437);
    EXPECT_EQ(screen().text(9, 3, 1), "│"_cp437);
    // Placed: the digit alone, its marks no longer shown; the panel still
    // shows the cursor cell's.
    s.keys("n6");
    EXPECT_EQ(row(at(1, 4), 0), "       ");
    EXPECT_EQ(row(at(1, 4), 1), "  [6]  ");
    EXPECT_EQ(s.cell_attr(at(1, 4)) & 0x0F, play::colour_styles.entry);
    s.keys("h");
    EXPECT_EQ(screen().text(l.panel_x(), l.panel_y() + 4, 9), "│ 1 · · │"_cp437);
    EXPECT_TRUE(s.shows("Mode: placing"));
    EXPECT_EQ(screen().text(l.x, l.help_y(), 9), "1-9 place");
}

TEST(PlayScreen, UndoAndRedoTakeBackEveryChangeAndSayWhenThereIsNone) {
    Screen s;
    s.keys("u");
    EXPECT_TRUE(s.shows("Nothing to undo."));
    s.keys("4ln7");
    EXPECT_EQ(s.keys("u"), Session::Outcome::changed);
    EXPECT_EQ(s.session.game().cell(at(1, 4)).marks, 0);
    s.keys("u");
    EXPECT_EQ(s.session.game().cell(at(1, 3)).digit, 0);
    EXPECT_EQ(s.session.key(18), Session::Outcome::changed);  // Ctrl+R
    EXPECT_EQ(s.session.game().cell(at(1, 3)).digit, 4);
    s.session.key(18);
    EXPECT_EQ(s.session.game().cell(at(1, 4)).marks, 1u << 6);
    s.session.key(18);
    s.draw();
    EXPECT_TRUE(s.shows("Nothing to redo."));
}

TEST(PlayScreen, ConflictsShowUnlessSwitchedOffAndTheCheckMarksWrongEntries) {
    Screen s;
    s.keys("5");  // a second 5 in row 1
    EXPECT_EQ(s.cell_attr(at(1, 1)) & 0x0F, play::colour_styles.conflict);
    EXPECT_EQ(s.cell_attr(at(1, 3)) & 0x0F, play::colour_styles.conflict);
    s.options.conflicts = false;
    s.draw();
    EXPECT_EQ(s.cell_attr(at(1, 1)), play::colour_styles.given);
    EXPECT_TRUE(s.shows("Conflicts not shown"));

    s.keys("l1c");  // 1,4 is 6
    EXPECT_TRUE(s.shows("Check: 2 wrong entries marked.")) << screen().text(0, 21);
    EXPECT_EQ(s.cell_attr(at(1, 3)) & 0xF0, play::colour_styles.wrong);
    EXPECT_EQ(s.session.game().checks(), 1u);
    EXPECT_TRUE(s.shows("Checks  1"));
    // The next change ends the marking.
    s.keys("6");
    EXPECT_EQ(s.cell_attr(at(1, 3)) & 0xF0, 0);
    s.keys("h4c");
    EXPECT_TRUE(s.shows("Check: no wrong entries."));
}

TEST(PlayScreen, WithoutColourBoldAndReverseVideoTellTheCellsApart) {
    EXPECT_EQ(&play::styles_for(nullptr), &play::colour_styles);
    EXPECT_EQ(&play::styles_for(""), &play::colour_styles);
    EXPECT_EQ(&play::styles_for("1"), &play::plain_styles);
    Screen s;
    s.options.styles = &play::plain_styles;
    s.keys("5lc");
    // Givens bright (bold), entries not; a conflict bold, a wrong cell on a
    // background (reverse video); the cursor by its brackets.
    EXPECT_EQ(s.cell_attr(at(1, 2)), 0x0F);
    EXPECT_EQ(s.cell_attr(at(1, 3)) & 0xF0, 0x70);
    EXPECT_EQ(s.cell_text(at(1, 4)), "[ ]");
    s.keys("u");
    EXPECT_EQ(s.cell_attr(at(1, 3)), 0x07);
}

TEST(PlayScreen, QuestionAndKeysListTakeTheNextKey) {
    Screen s;
    EXPECT_EQ(s.keys("q"), Session::Outcome::nothing);
    EXPECT_TRUE(s.shows("Leave? The game is saved. (y/n)"));
    EXPECT_EQ(s.keys("4"), Session::Outcome::nothing) << "only y and n answer";
    EXPECT_EQ(s.session.game().cell(at(1, 3)).digit, 0);
    EXPECT_EQ(s.keys("n"), Session::Outcome::nothing);
    EXPECT_FALSE(s.shows("Leave?"));
    EXPECT_FALSE(s.session.pencil()) << "n answered, it did not switch the mode";
    s.keys("?");
    EXPECT_TRUE(s.shows("H                 hint: where; again: the step; again: do it"));
    s.keys("4");
    EXPECT_FALSE(s.shows("hint: where")) << "any key closes the list";
    EXPECT_EQ(s.session.game().cell(at(1, 3)).digit, 0) << "and does nothing else";
    s.keys("q");
    EXPECT_EQ(s.keys("y"), Session::Outcome::leave);
}

// The list of keys in each language: its frame stands whole round it, and
// every line of it lies inside the frame.
TEST(PlayScreen, TheKeysListFitsItsFrameInBothLanguages) {
    for (const play::ScreenTexts* texts : {&play::english_screen, &play::german_screen}) {
        platform::TestHost host;
        screen().resize(80, 24);
        Session session(new_game(), *texts);
        session.key('?');
        play::draw_screen(session, {});
        // The top left and top right corners on the frame's first row.
        const int top = 2;
        int left = -1, right = -1;
        for (int x = 0; x < 80; ++x) {
            if (screen().cell(x, top).ch == 0xC9) left = x;
            if (screen().cell(x, top).ch == 0xBB) right = x;
        }
        ASSERT_GE(left, 0) << texts->title;
        ASSERT_GT(right, left) << texts->title;
        const int bottom = top + static_cast<int>(texts->keys.size()) + 3;
        EXPECT_EQ(screen().cell(left, bottom).ch, 0xC8) << texts->title;
        EXPECT_EQ(screen().cell(right, bottom).ch, 0xBC) << texts->title;
        for (int y = top + 1; y < bottom; ++y) {
            EXPECT_EQ(screen().cell(left, y).ch, 0xBA) << texts->title << " row " << y;
            EXPECT_EQ(screen().cell(right, y).ch, 0xBA) << texts->title << " row " << y;
        }
        std::vector<const char*> lines(texts->keys.begin(), texts->keys.end());
        lines.push_back(texts->keys_close);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            int y = k + 1 == lines.size() ? bottom - 1 : top + 1 + static_cast<int>(k);
            std::string inside = screen().text(left + 1, y, right - left - 1);
            EXPECT_NE(inside.find(lines[k]), std::string::npos) << texts->title << ": " << lines[k];
        }
    }
}

// The side panel's time, hints and checks: each label, then its value, the
// values in one column after the longest label, in each language.
TEST(PlayScreen, ThePanelsValuesStandInOneColumnInBothLanguages) {
    for (const play::ScreenTexts* texts : {&play::english_screen, &play::german_screen}) {
        platform::TestHost host;
        screen().resize(80, 24);
        Game game = new_game();
        game.restore_counts(62'000, 1, 12);
        Session session(game, *texts);
        play::draw_screen(session, {});
        play::Layout l = play::layout_in({80, 24});
        const char* const labels[] = {texts->time_label, texts->hints_label, texts->checks_label};
        const char* const values[] = {"1:02", "1", "12"};
        std::size_t column[3] = {};
        for (int k = 0; k < 3; ++k) {
            std::string row = screen().text(l.panel_x(), l.panel_y() + 11 + k, 30);
            std::size_t label = std::strlen(labels[k]);
            EXPECT_EQ(row.substr(0, label), labels[k]);
            column[k] = row.find_first_not_of(' ', label);
            EXPECT_GT(column[k], label) << labels[k];
            EXPECT_EQ(row.substr(column[k], std::strlen(values[k])), values[k]) << labels[k];
        }
        EXPECT_EQ(column[0], column[1]) << texts->title;
        EXPECT_EQ(column[0], column[2]) << texts->title;
    }
}

TEST(PlayScreen, TheGermanScreenAsksWithJAndN) {
    platform::TestHost host;
    screen().resize(80, 24);
    Session session(new_game(), play::german_screen);
    session.key('q');
    play::draw_screen(session, {});
    EXPECT_NE(screen().text(1, 21).find("Verlassen? Das Spiel ist gespeichert. (j/n)"_cp437), std::string::npos);
    EXPECT_EQ(session.key('y'), Session::Outcome::nothing);
    EXPECT_EQ(session.key('j'), Session::Outcome::leave);
}

TEST(PlayScreen, TheSolvedMessageStaysUntilANewPuzzleOrLeaving) {
    Screen s;
    const solver::Grid solution = grid_of(kSolution);
    for (int cell = 0; cell < 81; ++cell)
        if (!s.session.game().given(cell)) s.session.game().place(cell, solution[static_cast<std::size_t>(cell)]);
    s.session.game().add_time(75'000);
    s.session = Session(s.session.game(), play::english_screen);
    s.draw();
    EXPECT_TRUE(s.shows("Solved in 1:15 with 0 hints and 0 checks.  n: a new puzzle, q: leave"));
    for (char c : std::string("hu0c?H1")) EXPECT_EQ(s.keys(std::string(1, c)), Session::Outcome::nothing) << c;
    EXPECT_TRUE(s.shows("Solved in 1:15"));
    EXPECT_EQ(s.keys("n"), Session::Outcome::new_puzzle);
    EXPECT_EQ(s.keys("q"), Session::Outcome::leave);
}

TEST(PlayScreen, TimeShowsAsMinutesAndSecondsThenHours) {
    EXPECT_EQ(play::shown_time(0), "0:00");
    EXPECT_EQ(play::shown_time(59'999), "0:59");
    EXPECT_EQ(play::shown_time(754'000), "12:34");
    EXPECT_EQ(play::shown_time(3'723'000), "1:02:03");
}

namespace {

// XDG_STATE_HOME in a folder of its own for one test.
struct StateHome {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("play_state." + std::to_string(getpid()));
    StateHome() {
        std::filesystem::remove_all(dir);
        setenv("XDG_STATE_HOME", dir.c_str(), 1);
    }
    ~StateHome() {
        unsetenv("XDG_STATE_HOME");
        std::filesystem::remove_all(dir);
    }
};

// Where the game of kPuzzle is saved.
std::string game_save() { return play::game_path(play::games_directory(), grid_of(kPuzzle)); }

PlayStart start_of(bool offer_resume) {
    PlayStart start;
    start.puzzle = grid_of(kPuzzle);
    start.solution = grid_of(kSolution);
    start.offer_resume = offer_resume;
    return start;
}

}  // namespace

// The whole run: every change is saved, leaving saves, the next --play
// offers to resume it and y brings it back (n starts the new game); the
// screen follows the view's size.
TEST(PlayRun, SavesEveryChangeAndOffersToResume) {
    StateHome state;
    {
        platform::TestHost host;
        host.type("4");
        EXPECT_THROW(play::play(start_of(true), play::english_screen), platform::KeysExhausted);
        std::optional<Game> saved;
        ASSERT_EQ(play::load(game_save(), saved, nullptr), play::LoadResult::loaded);
        EXPECT_EQ(saved->cell(at(1, 3)).digit, 4) << "saved at the change, before leaving";
    }
    {
        platform::TestHost host;
        host.clock_step = 1000;
        host.type("y").type("l7qy");
        EXPECT_EQ(play::play(start_of(true), play::english_screen), 0);
        std::optional<Game> saved;
        ASSERT_EQ(play::load(game_save(), saved, nullptr), play::LoadResult::loaded);
        EXPECT_EQ(saved->cell(at(1, 3)).digit, 4);
        EXPECT_EQ(saved->cell(at(1, 4)).digit, 7);
        EXPECT_GT(saved->played_ms(), 0u) << "the time played is saved";
    }
    {
        platform::TestHost host;
        host.type("n").type("qy");
        EXPECT_EQ(play::play(start_of(true), play::english_screen), 0);
        std::optional<Game> saved;
        ASSERT_EQ(play::load(game_save(), saved, nullptr), play::LoadResult::loaded);
        EXPECT_EQ(saved->cell(at(1, 3)).digit, 0) << "n: the new game, saved when it leaves";
    }
    {
        // The same puzzle asked for (a file, options with a seed) offers its
        // save too.
        platform::TestHost host;
        host.type("y");
        EXPECT_THROW(play::play(start_of(false), play::english_screen), platform::KeysExhausted);
        EXPECT_NE(screen().text(0, 21).find("The saved game goes on."), std::string::npos) << screen().text(0, 21);
    }
}

// A stop (Ctrl+Z until fg) is no time played: a minute stopped between two
// keys a second apart counts the second only.
TEST(PlayRun, TheTimeStoppedIsNotPlayed) {
    StateHome state;
    platform::TestHost host;
    host.type("4");
    host.stop_for(60'000);
    host.type("l").type("7qy");
    host.clock_step = 500;
    EXPECT_EQ(play::play(start_of(false), play::english_screen), 0);
    std::optional<Game> saved;
    ASSERT_EQ(play::load(game_save(), saved, nullptr), play::LoadResult::loaded);
    EXPECT_GT(saved->played_ms(), 0u);
    EXPECT_LT(saved->played_ms(), 60'000u) << "the minute stopped was counted";
}

TEST(PlayRun, ADamagedSaveIsSaidAndSetAside) {
    StateHome state;
    std::filesystem::create_directories(std::filesystem::path(play::old_save_path()).parent_path());
    std::ofstream(play::old_save_path()) << "gridwright-game 1\npuzzle nonsense\n";
    platform::TestHost host;
    EXPECT_THROW(play::play(start_of(true), play::english_screen), platform::KeysExhausted);
    EXPECT_NE(screen().text(0, 21).find("The saved game was damaged"_cp437), std::string::npos) << screen().text(0, 21);
    EXPECT_FALSE(std::filesystem::exists(play::old_save_path()));
}

TEST(PlayRun, TheScreenFollowsTheViewsSize) {
    {
        StateHome state;
        // 100 x 30: the 80 x 24 area centred at (10, 3).
        platform::TestHost host;
        host.resize_view(100, 30).type("4");
        EXPECT_THROW(play::play(start_of(false), play::english_screen), platform::KeysExhausted);
        EXPECT_EQ(screen().cols(), 100);
        EXPECT_EQ(screen().rows(), 30);
        EXPECT_EQ(screen().text(11, 4, 1), "╔"_cp437);
        EXPECT_EQ(screen().text(20, 5, 3), "[4]");
    }
    {
        // Below 80 x 24 the model stays 80 x 24 (the host shows its notice);
        // back at 80 x 24 the screen is whole at the top left.
        StateHome state;
        platform::TestHost host;
        host.resize_view(100, 30).type("4").resize_view(70, 20).type("l").resize_view(80, 24);
        EXPECT_THROW(play::play(start_of(false), play::english_screen), platform::KeysExhausted);
        EXPECT_EQ(screen().cols(), 80);
        EXPECT_EQ(screen().rows(), 24);
        EXPECT_EQ(screen().text(1, 1, 1), "╔"_cp437);
        EXPECT_EQ(screen().text(10, 2, 3), " 4 ");
        EXPECT_EQ(screen().text(14, 2, 3), "[ ]");
    }
    {
        // From 110 x 42 the large layout, back to the small one below it.
        StateHome state;
        platform::TestHost host;
        host.resize_view(112, 44).type("ln5").resize_view(100, 30).type("l").resize_view(110, 42);
        EXPECT_THROW(play::play(start_of(false), play::english_screen), platform::KeysExhausted);
        EXPECT_EQ(screen().cols(), 110);
        EXPECT_EQ(screen().text(1, 1, 9), "╔═══════╦"_cp437);
        EXPECT_EQ(screen().text(26, 2, 7), " · · · "_cp437);  // 1,4's marks in the cell
        EXPECT_EQ(screen().text(26, 3, 7), " · 5 · "_cp437);
        EXPECT_EQ(screen().text(34, 3, 7), "  [7]  ");         // the cursor on the given 1,5
    }
}
