// The screen writer on a made-up ANSI terminal: exactly which bytes bring the
// terminal from one frame to the next.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "platform/terminal/screen_writer.h"

namespace {

using platform::ScreenWriter;
using platform::TermCell;
using platform::TermStrings;
using platform::TermStyle;

// The control strings of an xterm-like terminal, as terminfo has them.
TermStrings ansi(bool bce = true) {
    TermStrings s;
    s.cup = "\x1b[%i%p1%d;%p2%dH";
    s.home = "\x1b[H";
    s.hpa = "\x1b[%i%p1%dG";
    s.vpa = "\x1b[%i%p1%dd";
    s.cuf = "\x1b[%p1%dC";
    s.cub = "\x1b[%p1%dD";
    s.cuf1 = "\x1b[C";
    s.cub1.assign(1, '\b');  // GCC 12 wrongly warns (-Wrestrict) on "=" of a one-byte literal
    s.cr.assign(1, '\r');
    s.clear = "\x1b[H\x1b[2J";
    s.el = "\x1b[K";
    s.el1 = "\x1b[1K";
    s.sgr0 = "\x1b(B\x1b[m";
    s.op = "\x1b[39;49m";
    s.bold = "\x1b[1m";
    s.rev = "\x1b[7m";
    s.setaf = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
    s.setab = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
    s.smacs = "\x1b(0";
    s.rmacs = "\x1b(B";
    s.civis = "\x1b[?25l";
    s.cnorm = "\x1b[?12l\x1b[?25h";
    s.bce = bce;
    s.acs['q'] = {'q', true};
    s.acs['x'] = {'x', true};
    return s;
}

constexpr TermStyle kGrey{7, 0, false, false};      // PC 0x07
constexpr TermStyle kWhite{15, 0, false, false};    // PC 0x0F
constexpr TermStyle kField{15, 1, false, false};    // PC 0x4F: an entry field
constexpr TermStyle kBoldGrey{7, 0, true, false};

struct Frame {
    int cols, rows;
    std::vector<TermCell> cells;
    Frame(int c, int r, TermStyle fill = kGrey) : cols(c), rows(r), cells(static_cast<std::size_t>(c * r)) {
        for (TermCell& cell : cells) cell.style = fill;
    }
    Frame& text(int x, int y, const wchar_t* s, TermStyle style) {
        for (; *s; ++s, ++x) cells[static_cast<std::size_t>(y * cols + x)] = TermCell{*s, false, style};
        return *this;
    }
    TermCell& at(int x, int y) { return cells[static_cast<std::size_t>(y * cols + x)]; }
};

class ScreenWriterTest : public testing::Test {
protected:
    ScreenWriterTest() : old_(std::setlocale(LC_CTYPE, nullptr)) { std::setlocale(LC_CTYPE, "C.UTF-8"); }
    ~ScreenWriterTest() override { std::setlocale(LC_CTYPE, old_.c_str()); }

    std::string show(ScreenWriter& w, const Frame& f, int x, int y, bool visible = true) {
        return w.update(f.cells, f.cols, f.rows, x, y, visible);
    }

private:
    std::string old_;
};

TEST_F(ScreenWriterTest, FirstScreenClearsInItsBlankColourAndDrawsOnlyTheText) {
    ScreenWriter w(ansi());
    Frame f(20, 5);
    f.text(2, 1, L"Hi \u2554", kWhite);
    // One reset, the colours of the blanks in one sequence, the clear; then
    // the text (its blank included, it is white on black) and the cursor.
    EXPECT_EQ(show(w, f, 0, 4), "\x1b(B\x1b[0;37;40m\x1b[H\x1b[2J"
                                "\x1b[2;3H\x1b[97mHi \u2554"
                                "\x1b[5;1H\x1b[?12l\x1b[?25h");
    EXPECT_EQ(show(w, f, 0, 4), "");
}

TEST_F(ScreenWriterTest, TypingIntoAFieldSendsTheCharacterAlone) {
    ScreenWriter w(ansi());
    Frame f(20, 5);
    f.text(4, 2, L"  ", kField).text(0, 4, L"?", kGrey);
    show(w, f, 4, 2);
    // The first key sets the field's colour; the cursor is already there.
    f.at(4, 2).ch = L'3';
    EXPECT_EQ(show(w, f, 5, 2), "\x1b[97;41m3");
    // Taking it back: one column left, the blank, left again.
    f.at(4, 2).ch = L' ';
    EXPECT_EQ(show(w, f, 4, 2), "\b \b");
    // The colour is still set: the next key is one byte.
    f.at(4, 2).ch = L'7';
    EXPECT_EQ(show(w, f, 5, 2), "7");
}

TEST_F(ScreenWriterTest, CursorMovesTheShortestWay) {
    struct Case {
        int from_x, from_y, to_x, to_y;
        const char* bytes;
    };
    const Case cases[] = {
        {5, 2, 5, 2, ""},
        {5, 2, 4, 2, "\b"},               // one left
        {5, 2, 8, 2, "   "},              // over unchanged blanks in the current colour
        {5, 2, 0, 2, "\r"},
        {2, 2, 18, 2, "\x1b[19G"},        // same row, far
        {5, 2, 0, 0, "\x1b[H"},
        {5, 2, 5, 4, "\x1b[5d"},          // same column
        {5, 2, 9, 4, "\x1b[5;10H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from_x << "," << c.from_y << " to " << c.to_x << "," << c.to_y);
        ScreenWriter w(ansi());
        Frame f(20, 5);
        show(w, f, c.from_x, c.from_y);
        EXPECT_EQ(show(w, f, c.to_x, c.to_y), c.bytes);
    }
}

TEST_F(ScreenWriterTest, ReprintsOnlyOverCellsInTheCurrentColour) {
    ScreenWriter w(ansi());
    Frame f(20, 5);
    f.text(3, 1, L"ab", kWhite);
    show(w, f, 0, 0);
    // From column 1 to 6 across "ab" in white while the pen is grey: a move.
    f.at(1, 1).ch = L'x';
    f.at(6, 1).ch = L'y';
    // The pen is white after "ab"; x and y are grey.
    EXPECT_EQ(show(w, f, 0, 0), "\x1b[2;2H\x1b[37mx\x1b[7Gy\x1b[H");
}

TEST_F(ScreenWriterTest, StylesChangeOnlyWhatDiffers) {
    ScreenWriter w(ansi());
    Frame f(10, 2);
    show(w, f, 0, 0, false);
    f.text(0, 0, L"a", kWhite).text(1, 0, L"b", kField).text(2, 0, L"c", kBoldGrey).text(3, 0, L"d", kGrey);
    // From the grey of the clear, white: fg only; field: bg only; bold grey:
    // bold and both colours; grey again: bold cannot be taken back alone, so
    // a reset and the colours again.
    EXPECT_EQ(show(w, f, 0, 0, false), "\x1b[97ma\x1b[41mb\x1b[1;37;40mc\x1b(B\x1b[0;37;40md");
}

TEST_F(ScreenWriterTest, RowThatTurnsBlankIsErasedToItsEnd) {
    ScreenWriter w(ansi());
    Frame f(30, 3);
    f.text(0, 1, L"a long line of text here", kGrey);
    show(w, f, 0, 0, false);
    Frame blank(30, 3);
    // The cursor is still on that row, after the text.
    EXPECT_EQ(show(w, blank, 0, 0, false), "\r\x1b[K");
}

TEST_F(ScreenWriterTest, BlanksThatStartARowAreErasedUpToTheText) {
    ScreenWriter w(ansi());
    Frame f(30, 3);
    show(w, f, 0, 0, false);
    // The grid's rows: blanks in the grid's white on black, then its frame.
    Frame grid(30, 3);
    grid.text(0, 1, L"        \u2551", kWhite);
    // To the last blank, erase to the row's start in white on black, then
    // one blank more to step onto the frame's column.
    EXPECT_EQ(show(w, grid, 0, 0, false), "\x1b[2;8H\x1b[97m\x1b[1K \u2551");
}

TEST_F(ScreenWriterTest, WithoutBackColourEraseBlanksInColourAreDrawn) {
    ScreenWriter w(ansi(false));
    Frame f(4, 1);
    // The clear can only give the terminal's own colours; grey blanks need spaces.
    EXPECT_EQ(show(w, f, 0, 0, false), "\x1b[?25l\x1b(B\x1b[0;39;49m\x1b[H\x1b[2J\x1b[37;40m    ");
}

TEST_F(ScreenWriterTest, LineDrawingGoesThroughTheAlternateSet) {
    ScreenWriter w(ansi());
    Frame f(6, 1);
    show(w, f, 0, 0, false);
    f.at(0, 0) = TermCell{L'q', true, kGrey};
    f.at(1, 0) = TermCell{L'q', true, kGrey};
    f.at(2, 0) = TermCell{L'A', false, kGrey};
    f.at(3, 0) = TermCell{L'x', true, kGrey};
    EXPECT_EQ(show(w, f, 0, 0, false), "\x1b(0qq\x1b(BA\x1b(0x");
    EXPECT_EQ(w.leave(), "\x1b(B\x1b(B\x1b[m\x1b[39;49m\x1b[?12l\x1b[?25h");
}

TEST_F(ScreenWriterTest, AfterTheLastColumnTheCursorIsPlacedAnew) {
    ScreenWriter w(ansi());
    Frame f(5, 2);
    show(w, f, 0, 0);
    f.at(4, 0).ch = L'z';
    f.at(0, 1).ch = L'w';
    // After writing column 4 the terminal may or may not have wrapped.
    EXPECT_EQ(show(w, f, 1, 1), "\x1b[5Gz\x1b[2;1Hw");
}

TEST_F(ScreenWriterTest, ForgottenOrResizedScreenIsDrawnAnew) {
    ScreenWriter w(ansi());
    Frame f(8, 2);
    f.text(0, 0, L"ok", kWhite);
    show(w, f, 0, 1, false);
    w.forget();
    // Another program wrote meanwhile: the cursor, the character set and the
    // pen are set anew before the clear.
    EXPECT_EQ(show(w, f, 0, 1, false), "\x1b[?25l\x1b(B\x1b[0;37;40m\x1b[H\x1b[2J\x1b[97mok");
    Frame wider(9, 2);
    wider.text(0, 0, L"ok", kWhite);
    EXPECT_NE(show(w, wider, 0, 1, false).find("\x1b[H\x1b[2J"), std::string::npos);
}

}  // namespace
