// What the play screen shows of the candidates, read cell by cell from the
// console model: up to three pencil marks in a cell of the 80 x 24 layout,
// the digit filter, the hint's candidates at its second press in both
// layouts and without colour; the keys of a game in letters; the side
// panel's digit; counted texts in both languages; the message rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/test_host.h"
#include "play/cell_marks.h"
#include "play/message_rows.h"
#include "play/play_keys.h"
#include "play/play_layout.h"
#include "play/play_screen.h"
#include "play/play_session.h"
#include "play_test_support.h"
#include "solver/logic/logical_solver.h"

namespace {

using play::Command;
using play::Game;
using play::Session;
using play_test::at;
using play_test::grid_of;
using platform::screen;

// A session on the test host's screen, drawn after every key.
struct View {
    platform::TestHost host;
    Session session;
    play::ScreenOptions options;

    explicit View(Game game, const play::ScreenTexts& texts = play::english_screen, int cols = 80, int rows = 24)
        : session(std::move(game), texts) {
        screen().resize(cols, rows);
        draw();
    }
    void draw() { play::draw_screen(session, options); }
    void keys(std::string_view chars) {
        for (char c : chars) session.key(static_cast<unsigned char>(c));
        draw();
    }
    play::Layout layout() const { return play::layout_in({screen().cols(), screen().rows()}); }
    // The small layout's three columns of a cell, and the attribute of one.
    std::string cell_text(int cell) const {
        play::Layout l = layout();
        return screen().text(l.cell_x(cell) - 1, l.cell_y(cell), 3);
    }
    std::uint8_t attr(int cell, int column) const {
        play::Layout l = layout();
        return screen().cell(l.cell_x(cell) - 1 + column, l.cell_y(cell)).attr;
    }
    std::string panel_row(int k) const {
        play::Layout l = layout();
        return screen().text(l.panel_x(), l.panel_y() + k, 30);
    }
    bool shows(std::string_view utf8) const {
        std::string text = cp437::from_utf8(std::string(utf8), '?');
        for (int y = 0; y < screen().rows(); ++y)
            if (screen().text(0, y).find(text) != std::string::npos) return true;
        return false;
    }
};

const std::uint8_t mark_attr = play::colour_styles.mark;

}  // namespace

TEST(PlayKeys, AGameInLettersPlacesAToIAndMovesTheCommandsOnThoseKeys) {
    struct Case {
        bool letters;
        int code;
        Command command;
        int digit;
    };
    const Case cases[] = {
        {false, '5', Command::digit, 5}, {true, '5', Command::digit, 5},
        {true, 'E', Command::digit, 5},  {true, 'e', Command::digit, 5},
        {true, 'A', Command::digit, 1},  {true, 'i', Command::digit, 9},
        {false, 'E', Command::none, 0},  {false, 'J', Command::none, 0},
        {true, 'J', Command::none, 0},
        // The solution's key clashes with no letter of a game.
        {true, 'S', Command::solution, 0}, {false, 'S', Command::solution, 0},
        // The clashing commands and their keys in each kind of game.
        {false, 'h', Command::left, 0},  {true, 'h', Command::digit, 8},  {true, 'y', Command::left, 0},
        {false, 'c', Command::check, 0}, {true, 'c', Command::digit, 3},  {true, 'x', Command::check, 0},
        {false, 'H', Command::hint, 0},  {true, 'H', Command::digit, 8},  {true, 't', Command::hint, 0},
        {false, 'a', Command::all_marks, 0}, {true, 'a', Command::digit, 1}, {true, 'm', Command::all_marks, 0},
        {false, 'f', Command::filter, 0}, {true, 'f', Command::digit, 6}, {true, '/', Command::filter, 0},
        {false, 'y', Command::none, 0},  {false, 't', Command::none, 0},  {false, '/', Command::none, 0},
        // The keys of every game.
        {true, 'j', Command::down, 0},   {true, 'k', Command::up, 0},     {true, 'l', Command::right, 0},
        {true, 'n', Command::switch_mode, 0}, {true, 'u', Command::undo, 0}, {true, 'q', Command::leave, 0},
        {true, '?', Command::keys, 0},   {true, 'p', Command::print, 0},  {true, '0', Command::clear, 0},
    };
    for (const Case& c : cases) {
        play::KeyCommand k = play::command_of(c.code, 0, c.letters);
        EXPECT_EQ(k.command, c.command) << char(c.code) << (c.letters ? " in letters" : " in digits");
        EXPECT_EQ(k.digit, c.digit) << char(c.code) << (c.letters ? " in letters" : " in digits");
    }
    EXPECT_EQ(play::command_of(0, 75, true).command, Command::left) << "the arrows in both";
}

TEST(PlayKeys, InAGameInLettersTheLettersPlaceAndTheMovedKeysWork) {
    View v(play_test::new_game(true));
    v.keys("E");
    EXPECT_EQ(v.session.game().cell(at(1, 3)).digit, 5);
    EXPECT_EQ(v.cell_text(at(1, 3)), "[E]");
    v.keys("d");  // r1c3 is 4
    EXPECT_EQ(v.session.game().cell(at(1, 3)).digit, 4);
    v.keys("l7");  // digits still place: r1c4 is 6, so 7 is wrong
    EXPECT_EQ(v.session.game().cell(at(1, 4)).digit, 7);
    v.keys("y");
    EXPECT_EQ(v.session.cursor(), at(1, 3));
    v.keys("x");
    EXPECT_TRUE(v.shows("Check: 1 wrong entry marked."));
    v.keys("nlh");  // pencil mode: h marks H in r1c4 (it holds a digit: refused), so clear it first
    v.keys("0h");
    EXPECT_EQ(v.session.game().cell(at(1, 4)).marks, 1u << 7);
    v.keys("nm");
    EXPECT_NE(v.session.game().cell(at(1, 6)).marks, 0) << "m fills in all marks";
    v.keys("t");
    EXPECT_EQ(v.session.game().hints(), 1u);
    // The list of keys is this game's.
    v.keys("?");
    EXPECT_TRUE(v.shows("A to I, a to i    place that letter, in pencil mode mark it"));
    EXPECT_TRUE(v.shows("t                 hint: where; again: the step; again: do it"));
    EXPECT_FALSE(v.shows("H                 hint"));
}

// The list of keys of each kind of game in each language: inside its frame,
// and every command there under its own key.
TEST(PlayKeys, BothListsOfKeysFitTheirFrameInBothLanguages) {
    for (const play::ScreenTexts* texts : {&play::english_screen, &play::german_screen})
        for (bool letters : {false, true}) {
            SCOPED_TRACE(std::string(texts->title) + (letters ? " letters" : " digits"));
            View v(play_test::new_game(letters), *texts);
            v.keys("?");
            auto lines = letters ? texts->keys_letters : texts->keys;
            const int top = 2, bottom = top + static_cast<int>(lines.size()) + 3;
            int left = -1, right = -1;
            for (int x = 0; x < 80; ++x) {
                if (screen().cell(x, top).ch == 0xC9) left = x;
                if (screen().cell(x, top).ch == 0xBB) right = x;
            }
            ASSERT_GE(left, 0);
            ASSERT_GT(right, left);
            EXPECT_EQ(screen().cell(left, bottom).ch, 0xC8);
            EXPECT_EQ(screen().cell(right, bottom).ch, 0xBC);
            EXPECT_LT(bottom, v.layout().message_y()) << "the list leaves the message rows free";
            for (std::size_t k = 0; k < lines.size(); ++k) {
                std::string inside = screen().text(left + 1, top + 1 + static_cast<int>(k), right - left - 1);
                EXPECT_NE(inside.find(lines[k]), std::string::npos) << lines[k];
            }
            // Each moved command's key in the column of keys, a word of its own.
            for (char key : letters ? std::string("yxtm/") : std::string("hcHaf")) {
                bool listed = false;
                for (const char* line : lines) {
                    std::string keys = " " + std::string(line).substr(0, 18);
                    for (std::size_t k = 1; k + 1 < keys.size(); ++k) {
                        bool alone = keys[k - 1] == ' ' && (keys[k + 1] == ' ' || keys[k + 1] == ',');
                        listed = listed || (keys[k] == key && alone);
                    }
                }
                EXPECT_TRUE(listed) << key;
            }
            EXPECT_LE(std::string(letters ? texts->help_line_letters : texts->help_line).size(), 79u);
        }
}

// At 80 x 24 a cell with one to three marks shows them from the left, dots
// after them; more marks a dot; the cursor's cell its brackets round a dot.
TEST(PlayView, ASmallCellShowsUpToThreeMarks) {
    struct Case {
        std::vector<int> marks;
        bool letters;
        const char* shown;
    };
    const Case cases[] = {
        {{}, false, "   "},
        {{7}, false, "7··"},
        {{2, 5}, false, "25·"},
        {{9, 1, 4}, false, "149"},
        {{1, 2, 3, 4}, false, " · "},
        {{1, 4}, true, "AD·"},
    };
    for (const Case& c : cases) {
        Game game = play_test::new_game(c.letters);
        for (int d : c.marks) ASSERT_TRUE(game.toggle_mark(at(1, 4), d));
        View v(std::move(game));
        EXPECT_EQ(v.cell_text(at(1, 4)), cp437::from_utf8(c.shown, '?')) << c.shown;
        for (int k = 0; k < 3; ++k)
            if (v.cell_text(at(1, 4))[static_cast<std::size_t>(k)] != ' ') {
                EXPECT_EQ(v.attr(at(1, 4), k), mark_attr) << c.shown << " column " << k;
            }
        v.keys("l");
        EXPECT_EQ(v.cell_text(at(1, 4)), c.marks.empty() ? "[ ]" : "[·]"_cp437) << c.shown;
        EXPECT_EQ(v.attr(at(1, 4), 0) & 0xF0, play::colour_styles.cursor);
    }
    // A placed digit stands alone in its entry colour; its marks go.
    Game game = play_test::new_game();
    ASSERT_TRUE(game.toggle_mark(at(1, 4), 6));
    ASSERT_TRUE(game.place(at(1, 4), 6));
    View v(std::move(game));
    EXPECT_EQ(v.cell_text(at(1, 4)), " 6 ");
    EXPECT_EQ(v.attr(at(1, 4), 1), play::colour_styles.entry);
}

// f, then a digit: every cell that holds it, every empty one with it marked,
// every empty one without marks where no peer holds it; f again: none.
TEST(PlayView, TheDigitFilterHighlightsWhereADigitStandsOrCanStand) {
    Game game = play_test::new_game();
    ASSERT_TRUE(game.toggle_mark(at(1, 4), 4));  // marked 4
    ASSERT_TRUE(game.toggle_mark(at(1, 6), 2));  // marked, not 4
    View v(std::move(game));
    const std::uint8_t on = play::colour_styles.filtered;
    auto lit = [&](int cell) { return (v.attr(cell, 1) & 0xF0) == on; };
    v.keys("f");
    EXPECT_TRUE(v.shows("Highlight which digit? (1-9; any other key: none)"));
    EXPECT_EQ(v.session.game().cell(at(1, 3)).digit, 0);
    v.keys("4");
    EXPECT_EQ(v.session.game().cell(at(1, 3)).digit, 0) << "the digit chose the filter, it placed nothing";
    EXPECT_EQ(v.session.filter(), 4);
    EXPECT_FALSE(v.shows("Highlight which digit?"));
    EXPECT_NE(v.panel_row(15).find("Highlighted: 4"), std::string::npos) << v.panel_row(15);
    EXPECT_TRUE(lit(at(5, 1))) << "the given 4";
    EXPECT_TRUE(lit(at(8, 4))) << "the given 4 of row 8";
    EXPECT_TRUE(lit(at(1, 4))) << "4 marked";
    EXPECT_FALSE(lit(at(1, 6))) << "marks without 4";
    EXPECT_TRUE(lit(at(2, 3))) << "no marks, no 4 among its peers";
    EXPECT_FALSE(lit(at(4, 2))) << "the box holds 4";
    EXPECT_FALSE(lit(at(3, 4))) << "the row and the box hold no 4, the column does";
    EXPECT_FALSE(lit(at(1, 1))) << "another given";
    // It stays while playing; the cursor keeps its own colour.
    v.keys("l");
    EXPECT_EQ(v.attr(at(1, 4), 1) & 0xF0, play::colour_styles.cursor);
    EXPECT_TRUE(lit(at(1, 3)));
    v.keys("h4l");
    EXPECT_TRUE(lit(at(1, 3))) << "the 4 placed";
    EXPECT_FALSE(lit(at(1, 9))) << "row 1 holds a 4 now";
    EXPECT_FALSE(lit(at(2, 3))) << "and so does box 1";
    v.keys("f");
    EXPECT_EQ(v.session.filter(), 0);
    EXPECT_FALSE(lit(at(5, 1)));
    EXPECT_EQ(v.panel_row(15).find("Highlighted"), std::string::npos);
    // Any other key after f asks for none and does nothing else.
    v.keys("fq");
    EXPECT_EQ(v.session.filter(), 0);
    EXPECT_EQ(v.session.question(), Session::Question::none);
    EXPECT_FALSE(v.shows("Highlight which digit?"));
}

TEST(PlayView, TheFilterOfAGameInLettersTakesALetter) {
    View v(play_test::new_game(true));
    v.keys("/");
    EXPECT_TRUE(v.shows("Highlight which letter? (A-I or 1-9; any other key: none)"));
    v.keys("d");
    EXPECT_EQ(v.session.filter(), 4);
    EXPECT_NE(v.panel_row(15).find("Highlighted: D"), std::string::npos);
    EXPECT_EQ(v.attr(at(5, 1), 1) & 0xF0, play::colour_styles.filtered);
    // The large layout highlights the whole inside of the cell.
    screen().resize(110, 42);
    v.draw();
    play::Layout l = v.layout();
    ASSERT_TRUE(l.large);
    EXPECT_EQ(screen().cell(l.cell_left(at(5, 1)), l.cell_top(at(5, 1))).attr & 0xF0, play::colour_styles.filtered);
    EXPECT_EQ(screen().cell(l.cell_left(at(4, 2)), l.cell_top(at(4, 2))).attr & 0xF0, 0);
    v.keys("/");
    EXPECT_EQ(v.session.filter(), 0);
}

namespace {

// A hard puzzle's game, hinted on until the next hint removes candidates
// without placing any; the player has no marks.
Game at_an_elimination(std::optional<play::Hint>& next) {
    solver::Grid puzzle = grid_of("8....72...6.8......1..25.4.....42.5....19....7.......9.........3.256...1.9....52.");
    Game g(puzzle, solver::logic::rate(puzzle).solution, false);
    for (int k = 0; k < 200; ++k) {
        next = play::next_hint(g);
        if (!next || (next->step.placements.empty() && !next->removes.empty())) break;
        if (!g.apply(next->change)) break;
    }
    return g;
}

}  // namespace

// The second press of the hint shows the step's candidates in its cells,
// though the player marked none: those it reasons with, and those it
// removes in their own colour.
TEST(PlayView, TheHintsSecondPressShowsTheCandidatesItUsesAndRemoves) {
    std::optional<play::Hint> h;
    Game game = at_an_elimination(h);
    ASSERT_TRUE(h.has_value());
    ASSERT_FALSE(h->removes.empty());
    ASSERT_FALSE(h->uses.empty()) << play::hint_step(*h, solver::logic::Language::english);
    for (int cell = 0; cell < 81; ++cell) ASSERT_EQ(game.cell(cell).marks, 0);
    View v(std::move(game));
    while (v.session.cursor() != 0) v.session.key('l');  // r1c1 holds a given
    v.keys("H");
    auto symbol = [](int d) { return static_cast<char>('0' + d); };
    for (const play::CellDigit& r : h->removes)
        EXPECT_EQ(v.cell_text(r.cell).find(symbol(r.digit)), std::string::npos) << "not before the second press";
    v.keys("H");
    ASSERT_NE(v.session.hint_shown(), nullptr);
    const std::uint8_t hinted = play::colour_styles.hinted;
    for (int cell : v.session.highlighted()) {
        std::vector<play::ShownDigit> shown = play::hint_shown(*h, cell);
        std::string text = v.cell_text(cell);
        for (std::size_t k = 0; k < 3 && k < shown.size() && shown.size() <= 3; ++k) {
            EXPECT_EQ(text[k], symbol(shown[k].digit)) << cell;
            EXPECT_EQ(v.attr(cell, static_cast<int>(k)),
                      shown[k].kind == play::ShownDigit::Kind::removes ? play::colour_styles.removes
                                                                        : (hinted | play::colour_styles.uses))
                << cell;
        }
    }
    // Every removed candidate shows in its cell, whatever else the cell has.
    for (const play::CellDigit& r : h->removes) {
        std::size_t k = v.cell_text(r.cell).find(symbol(r.digit));
        ASSERT_NE(k, std::string::npos) << int(r.cell) << " " << int(r.digit) << ": " << v.cell_text(r.cell);
        EXPECT_EQ(v.attr(r.cell, static_cast<int>(k)), play::colour_styles.removes);
    }
    // The large layout: each at its place of the 3 x 3, a removed one with a
    // "-" before it; without colour the removed ones stand out of the
    // reverse video.
    screen().resize(110, 42);
    v.options.styles = &play::plain_styles;
    v.draw();
    play::Layout l = v.layout();
    ASSERT_TRUE(l.large);
    for (const play::CellDigit& r : h->removes) {
        const platform::Cell& c = screen().cell(l.mark_x(r.cell, r.digit), l.mark_y(r.cell, r.digit));
        EXPECT_EQ(c.ch, symbol(r.digit));
        EXPECT_EQ(c.attr, play::plain_styles.removes);
        EXPECT_EQ(screen().cell(l.mark_x(r.cell, r.digit) - 1, l.mark_y(r.cell, r.digit)).ch, '-');
    }
    for (const play::CellDigit& u : h->uses) {
        const platform::Cell& c = screen().cell(l.mark_x(u.cell, u.digit), l.mark_y(u.cell, u.digit));
        EXPECT_EQ(c.ch, symbol(u.digit));
        EXPECT_EQ(c.attr, play::plain_styles.hinted | play::plain_styles.uses);
    }
    // The third press carries it out, and the candidates go.
    v.keys("H");
    EXPECT_EQ(v.session.hint_shown(), nullptr);
    const play::CellDigit& r = h->removes.front();
    EXPECT_NE(screen().cell(l.mark_x(r.cell, r.digit), l.mark_y(r.cell, r.digit)).ch, symbol(r.digit));
}

TEST(PlayView, ThePanelShowsTheDigitOfAFilledCellNotItsMarks) {
    Game game = play_test::new_game();
    ASSERT_TRUE(game.toggle_mark(at(1, 3), 4));
    ASSERT_TRUE(game.toggle_mark(at(1, 3), 2));
    View v(std::move(game));
    EXPECT_NE(v.panel_row(2).find("Pencil marks:"), std::string::npos);
    EXPECT_EQ(v.panel_row(4).substr(0, 9), "│ · 2 · │"_cp437);
    v.keys("4");  // placed: the marks are kept under the digit
    ASSERT_NE(v.session.game().cell(at(1, 3)).marks, 0);
    EXPECT_EQ(v.panel_row(2).substr(0, 14), "In the cell: 4");
    for (int k = 3; k <= 7; ++k) EXPECT_EQ(v.panel_row(k), std::string(30, ' ')) << k;
    v.keys("hh");
    EXPECT_EQ(v.panel_row(0).substr(0, 23), "Row 1, column 1 (given)");
    EXPECT_EQ(v.panel_row(2).substr(0, 14), "In the cell: 5");
    View german(play_test::new_game(true), play::german_screen);
    german.keys("y");
    EXPECT_EQ(german.panel_row(2).substr(0, 10), "Im Feld: C");
}

TEST(PlayView, CountsAreSaidInTheFormForOneOrForMoreInBothLanguages) {
    struct Case {
        const play::ScreenTexts* texts;
        unsigned hints, checks;
        const char* said;
    };
    const Case cases[] = {
        {&play::english_screen, 1, 1, "Solved in 0:50 with 1 hint and 1 check."},
        {&play::english_screen, 0, 2, "Solved in 0:50 with 0 hints and 2 checks."},
        {&play::german_screen, 1, 1, "Gelöst in 0:50 mit 1 Tipp und 1 Prüfung."},
        {&play::german_screen, 3, 0, "Gelöst in 0:50 mit 3 Tipps und 0 Prüfungen."},
    };
    const solver::Grid solution = grid_of(play_test::kSolution);
    for (const Case& c : cases) {
        Game game = play_test::new_game();
        for (int cell = 0; cell < 81; ++cell)
            if (!game.given(cell)) game.place(cell, solution[static_cast<std::size_t>(cell)]);
        game.restore_counts(50'000, c.hints, c.checks);
        View v(std::move(game), *c.texts);
        EXPECT_TRUE(v.shows(c.said)) << c.said;
    }
    struct Check {
        const play::ScreenTexts* texts;
        const char* keys;
        const char* said;
    };
    const Check checks[] = {
        {&play::english_screen, "1c", "Check: 1 wrong entry marked."},
        {&play::english_screen, "1l1c", "Check: 2 wrong entries marked."},
        {&play::german_screen, "1c", "Prüfung: 1 falscher Eintrag markiert."},
        {&play::german_screen, "1l1c", "Prüfung: 2 falsche Einträge markiert."},
    };
    for (const Check& c : checks) {
        View v(play_test::new_game(), *c.texts);
        v.keys(c.keys);
        EXPECT_TRUE(v.shows(c.said)) << c.said;
    }
}

TEST(PlayMessage, RowsBreakAtBlanksAndATooLongMessageLosesItsMiddle) {
    struct Case {
        std::string text;
        std::size_t width;
        std::string first, second;
        bool whole;
    };
    const Case cases[] = {
        {"", 20, "", "", true},
        {"short", 20, "short", "", true},
        {"one two three four", 10, "one two", "three four", true},
        {"abcdefghijklmnop", 10, "abcdefghij", "klmnop", true},  // no blank: broken at the edge
        {"aaa bbb ccc ddd eee fff ggg", 10, "aaa bbb", "... ggg", false},
        {"start of it, then a middle that is long, and its end", 20, "start of it, then a", "... and its end", false},
    };
    for (const Case& c : cases) {
        bool whole = !c.whole;
        auto rows = play::message_rows(c.text, c.width, &whole);
        EXPECT_EQ(rows[0], c.first) << c.text;
        EXPECT_EQ(rows[1], c.second) << c.text;
        EXPECT_EQ(whole, c.whole) << c.text;
        EXPECT_LE(rows[0].size(), c.width);
        EXPECT_LE(rows[1].size(), c.width);
    }
}

// A message longer than a row goes on in the second; longer than the
// layout's two rows it takes the whole width of a wider screen; and drawn
// again after a resize it is whole again.
TEST(PlayMessage, AMessageWrapsAndIsDrawnWholeAgainOnAWiderScreen) {
    const std::string said =
        "The puzzle could not be printed: no printer: set SUDOKU_PRINTER to a file, a device or lp:QUEUE";
    View v(play_test::new_game());
    v.session.set_message(said);
    v.draw();
    play::Layout l = v.layout();
    std::string first = screen().text(0, l.message_y()), second = screen().text(0, l.message_y() + 1);
    auto trimmed = [](std::string s) { return s.substr(0, s.find_last_not_of(' ') + 1); };
    EXPECT_EQ(trimmed(first) + " " + trimmed(second).substr(1), " " + said);
    EXPECT_LE(trimmed(first).size(), 79u);

    // Longer than two rows of 78: shortened at 80 x 24, whole at 200 x 30.
    std::string longer = said + " and then very much more text, " + std::string(40, 'x') + " right to its end.";
    v.session.set_message(longer);
    v.draw();
    EXPECT_NE(screen().text(0, l.message_y()).find("The puzzle could not"), std::string::npos);
    std::string end = screen().text(0, l.message_y() + 1);
    EXPECT_NE(end.find("... "), std::string::npos) << end;
    EXPECT_NE(end.find("right to its end."), std::string::npos) << end;
    screen().resize(200, 30);
    v.draw();
    play::Layout wide = v.layout();
    std::string shown = trimmed(screen().text(0, wide.message_y())) + " " +
                        trimmed(screen().text(0, wide.message_y() + 1));
    EXPECT_EQ(shown.find("..."), std::string::npos) << shown;
    EXPECT_NE(shown.find("right to its end."), std::string::npos) << shown;
    EXPECT_NE(shown.find("The puzzle could not"), std::string::npos) << shown;
    // A short one stays at the layout's left edge.
    v.session.set_message("Nothing to undo.");
    v.draw();
    EXPECT_EQ(screen().text(wide.x + 1, wide.message_y(), 16), "Nothing to undo.");
}
