// The play screen drawn through the screen library.
#include "play_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/host.h"
#include "gridwright/platform/platform.h"

namespace play {

// Paints the whole play screen anew from a session it does not change. draw_screen() takes the
// layout from the screen model's size, clears the model and draws from back to front: title,
// frame, cells, panel, message and help line, with the key list last so that it covers what lies
// below. The parts share one Layout for positions and one Styles for colours. An attribute byte
// holds the background in its high four bits and the foreground in its low four, which lets
// draw_cell() choose the two separately.
const Styles colour_styles = {
    .frame = 0x07, .text = 0x07, .title = 0x0F, .help = 0x03,
    .given = 0x0F, .entry = 0x0B,
    .conflict = 0x0C,
    .wrong = 0x40, .hinted = 0x60, .cursor = 0x10,
    .message = 0x0E, .question = 0x0F,
};

// Bold is a bright foreground, reverse video a background that is not black.
const Styles plain_styles = {
    .frame = 0x07, .text = 0x07, .title = 0x0F, .help = 0x07,
    .given = 0x0F, .entry = 0x07,
    .conflict = 0x0F,
    .wrong = 0x70, .hinted = 0x70, .cursor = 0x00,
    .message = 0x0F, .question = 0x0F,
};

// Null or empty means colour; any other value, even "0", means plain. Both tables are static, so
// the reference may be kept.
const Styles& styles_for(const char* no_color) { return no_color && *no_color ? plain_styles : colour_styles; }

namespace {

using gridwright::platform::screen;

// The grid's lines in code page 437, as the dialog's grid draws its boxes:
// double lines round the boxes, single ones between the cells. A line of
// the frame: its left end, the line along a cell, the crossing between two
// cells, the crossing between two boxes, the right end.
struct FrameLine {
    const char* left;
    const char* along;
    const char* cells;
    const char* boxes;
    const char* right;
};
const FrameLine top = {"╔"_cp437, "═"_cp437, "╦"_cp437, "╦"_cp437, "╗"_cp437};
const FrameLine thin = {"╠"_cp437, "─"_cp437, "┼"_cp437, "╬"_cp437, "╣"_cp437};
const FrameLine thick = {"╠"_cp437, "═"_cp437, "╬"_cp437, "╬"_cp437, "╣"_cp437};
const FrameLine bottom = {"╚"_cp437, "═"_cp437, "╩"_cp437, "╩"_cp437, "╝"_cp437};
// The values lie above 127, so they are cast to fit a plain char, which may be signed.
const char thick_bar = static_cast<char>(0xBA);  // ║
const char thin_bar = static_cast<char>(0xB3);   // │
const char no_mark = static_cast<char>(0xFA);    // ·
const char* const mark_top = "┌───────┐"_cp437;
const char* const mark_bottom = "└───────┘"_cp437;

// A string_view need not end in a zero, which v_puts() relies on, hence the copy into a string.
void put(int x, int y, std::uint8_t attr, std::string_view text) {
    v_attrib(attr);
    v_gotoxy(x, y);
    v_puts(std::string(text).c_str());
}

template <typename... Args>
std::string format(const char* text, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, text, args...);
    return buffer;
}

// Expects 1 to 9; an empty cell's 0 has no symbol and must be handled by the caller.
char symbol(int digit, bool letters) {
    return static_cast<char>(letters ? 'A' + digit - 1 : '0' + digit);
}

bool contains(const std::vector<int>& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// With a cell width of 3 this gives 1 + 9 * (3 + 1) = 37 characters, the same as grid_cols().
std::string frame_text(const FrameLine& f, int cell_width) {
    std::string line = f.left;
    for (int c = 0; c < 9; ++c) {
        for (int k = 0; k < cell_width; ++k) line += f.along;
        line += c == 8 ? f.right : c % 3 == 2 ? f.boxes : f.cells;
    }
    return line;
}

void draw_frame(const Layout& l, const Styles& s) {
    const int step = l.cell_height() + 1;
    const int pitch = l.cell_width() + 1;
    for (int row = 0; row < l.grid_rows(); ++row) {
        int y = l.grid_y() + row;
        if (row % step != 0) {
            v_attrib(s.frame);
            for (int c = 0; c <= 9; ++c) {
                v_gotoxy(l.grid_x() + pitch * c, y);
                v_putc(c % 3 == 0 ? thick_bar : thin_bar);
            }
            continue;
        }
        int line = row / step;
        // The ends are tested first, because 0 and 9 are multiples of 3 too and would come out as
        // thick lines.
        const FrameLine& f = line == 0 ? top : line == 9 ? bottom : line % 3 == 0 ? thick : thin;
        put(l.grid_x(), y, s.frame, frame_text(f, l.cell_width()));
    }
}

void draw_cell(const Session& session, const Layout& l, const ScreenOptions& o, const std::vector<int>& conflicts,
               int cell) {
    const Styles& s = *o.styles;
    const Game& game = session.game();
    const CellState& state = game.cell(cell);
    std::uint8_t fg = game.given(cell) ? s.given : s.entry;
    // A conflict overrides the foreground of givens and entries alike, and the background is
    // chosen apart from it, so it still shows on a wrong or hinted cell.
    if (state.digit != 0 && contains(conflicts, cell)) fg = s.conflict;
    std::uint8_t bg = 0;
    // The later test wins: the cursor over a hinted cell, a hinted cell over a wrong one.
    if (contains(session.wrong(), cell)) bg = s.wrong;
    if (contains(session.highlighted(), cell)) bg = s.hinted;
    bool at_cursor = session.cursor() == cell;
    // The plain styles have no cursor background; there the cell keeps its wrong or hinted one and
    // only the brackets show the cursor.
    if (at_cursor && s.cursor != 0) bg = s.cursor;
    std::uint8_t attr = static_cast<std::uint8_t>(bg | (fg & 0x0F));

    if (l.large) {
        // The whole inside in the cell's colours; its own pencil marks as
        // 3 x 3 small digits when it holds no digit, a dot for each digit
        // not marked, so that a lone mark never looks placed.
        v_attrib(attr);
        for (int r = 0; r < l.cell_height(); ++r) {
            v_gotoxy(l.cell_left(cell), l.cell_top(cell) + r);
            // Blanks over the whole inside carry the background to the cell's edges, not just
            // behind the symbols.
            v_putn(' ', l.cell_width());
        }
        if (state.digit == 0 && state.marks != 0)
            for (int d = 1; d <= 9; ++d) {
                // Digit 5 lands in the middle: 3 columns and 1 row from the cell's top left
                // corner.
                v_gotoxy(l.mark_x(cell, d), l.mark_y(cell, d));
                v_putc(state.marks & (1u << (d - 1)) ? symbol(d, game.letters()) : no_mark);
            }
        if (state.digit != 0)
            put(l.cell_x(cell), l.cell_y(cell), attr, std::string(1, symbol(state.digit, game.letters())));
        // The cursor's brackets round the digit, or round the middle row of marks.
        int half = state.digit != 0 ? 1 : l.cell_width() / 2;
        // Beside a digit the brackets stand one column away. Otherwise half is 7 / 2 = 3, which
        // puts them in columns 0 and 6 of the inside, clear of the marks in columns 1, 3 and 5.
        if (at_cursor) {
            put(l.cell_x(cell) - half, l.cell_y(cell), attr, "[");
            put(l.cell_x(cell) + half, l.cell_y(cell), attr, "]");
        }
        return;
    }
    // All three columns are written each time, so the background fills the cell; the last 0 ends
    // the string for put().
    char text[4] = {' ', ' ', ' ', 0};
    if (state.digit != 0)
        text[1] = symbol(state.digit, game.letters());
    else if (state.marks != 0)
        text[1] = no_mark;  // marks: the panel shows them
    if (at_cursor) {
        text[0] = '[';
        text[2] = ']';
    }
    put(l.cell_x(cell) - 1, l.cell_y(cell), attr, text);
}

// The rows are fixed offsets from panel_y(). The lowest, 15, is row 17 of the area, which stays
// above the message rows that begin at 21 in the small layout.
void draw_panel(const Session& session, const Layout& l, const ScreenOptions& o) {
    const Styles& s = *o.styles;
    const ScreenTexts& t = session.texts();
    const Game& game = session.game();
    int cursor = session.cursor();
    int x = l.panel_x(), y = l.panel_y();
    // Rows and columns are shown from 1: cell 40 is row 5, column 5. The label must take two ints
    // in that order.
    std::string cell = format(t.cell_label, cursor / 9 + 1, cursor % 9 + 1);
    if (game.given(cursor)) cell += std::string(" ") + t.given_label;
    put(x, y, s.text, cell);
    put(x, y + 2, s.text, t.marks_label);
    put(x, y + 3, s.frame, mark_top);
    Mask marks = game.cell(cursor).marks;
    for (int r = 0; r < 3; ++r) {
        // Nine characters, as wide as the box's top and bottom; the marks stand at 2, 4 and 6.
        std::string line(9, ' ');
        line[0] = line[8] = thin_bar;
        for (int c = 0; c < 3; ++c) {
            int d = 3 * r + c + 1;
            line[static_cast<std::size_t>(2 + 2 * c)] = marks & (1u << (d - 1)) ? symbol(d, game.letters()) : no_mark;
        }
        put(x, y + 4 + r, s.entry, line);
    }
    put(x, y + 7, s.frame, mark_bottom);
    put(x, y + 9, s.text, session.pencil() ? t.mode_pencil : t.mode_place);
    // The values in one column, two after the longest label.
    const char* const labels[] = {t.time_label, t.hints_label, t.checks_label};
    const std::string values[] = {shown_time(game.played_ms()), std::to_string(game.hints()),
                                  std::to_string(game.checks())};
    // In code page 437 a byte is one column, so strlen() gives the width. Labels of 5, 6 and 8
    // characters put the values at column 10.
    std::size_t column = 0;
    for (const char* label : labels) column = std::max(column, std::strlen(label) + 2);
    for (int k = 0; k < 3; ++k) {
        put(x, y + 11 + k, s.text, labels[k]);
        put(x + static_cast<int>(column), y + 11 + k, s.text, values[k]);
    }
    if (!o.conflicts) put(x, y + 15, s.text, t.conflicts_off);
}

// The message in the two rows, broken at blanks.
void draw_message(const Session& session, const Layout& l, const Styles& s) {
    std::string_view text = session.message();
    std::uint8_t attr = session.question() != Session::Question::none ? s.question : s.message;
    // One column stays free at each side: 78 of 80.
    const std::size_t width = static_cast<std::size_t>(l.cols() - 2);
    for (int row = 0; row < 2 && !text.empty(); ++row) {
        std::size_t n = text.size();
        if (n > width) {
            // The search includes position width itself, so a word that ends exactly at the edge
            // still fits. Without a usable blank the text is cut at the width; a length of 0 would
            // print nothing and waste the row. What is left after two rows is not shown.
            n = text.rfind(' ', width);
            if (n == std::string_view::npos || n == 0) n = width;
        }
        put(l.x + 1, l.message_y() + row, attr, text.substr(0, n));
        text.remove_prefix(n);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
}

void draw_keys(const Session& session, const Layout& l, const Styles& s) {
    const ScreenTexts& t = session.texts();
    // As wide as the longest line with a blank and the frame at each side,
    // centred in the layout's columns.
    std::size_t longest = std::strlen(t.keys_close);
    for (const char* line : t.keys) longest = std::max(longest, std::strlen(line));
    int width = std::min(static_cast<int>(longest) + 4, l.cols());
    int x = l.x + (l.cols() - width) / 2, y = l.y + 2;
    // Four more than the key lines: two for the frame, one blank and one for the closing text. Ten
    // lines give 14 rows, with the keys in 1 to 10, the blank in 11 and the closing text in 12.
    int rows = static_cast<int>(t.keys.size()) + 4;
    v_attrib(s.question);
    // Blanks out the grid and panel beneath before the box is drawn.
    for (int r = 0; r < rows; ++r) {
        v_gotoxy(x, y + r);
        v_putn(' ', width);
    }
    std::string edge(static_cast<std::size_t>(width - 2), static_cast<char>(0xCD));
    put(x, y, s.frame, static_cast<char>(0xC9) + edge + static_cast<char>(0xBB));
    put(x, y + rows - 1, s.frame, static_cast<char>(0xC8) + edge + static_cast<char>(0xBC));
    for (int r = 1; r < rows - 1; ++r) {
        put(x, y + r, s.frame, std::string(1, thick_bar));
        put(x + width - 1, y + r, s.frame, std::string(1, thick_bar));
    }
    for (std::size_t k = 0; k < t.keys.size(); ++k) put(x + 2, y + 1 + static_cast<int>(k), s.text, t.keys[k]);
    put(x + 2, y + rows - 2, s.question, t.keys_close);
}

}  // namespace

void draw_screen(const Session& session, const ScreenOptions& options) {
    const Styles& s = *options.styles;
    // The size is the model's, not the view's, so the caller has to resize the model before
    // drawing.
    Layout l = layout_in({screen().cols(), screen().rows()});
    v_hidecursor();
    v_attrib(0x07);
    v_clear();
    put(l.x + 1, l.title_y(), s.title, session.texts().title);
    draw_frame(l, s);
    // Worked out once for all 81 cells. When switched off the list stays empty, and no cell takes
    // the conflict colour.
    std::vector<int> conflicts;
    if (options.conflicts) conflicts = session.game().conflicts();
    for (int cell = 0; cell < 81; ++cell) draw_cell(session, l, options, conflicts, cell);
    draw_panel(session, l, options);
    draw_message(session, l, s);
    const ScreenTexts& t = session.texts();
    put(l.x, l.help_y(), s.help, session.game().letters() ? t.help_line_letters : t.help_line);
    if (session.keys_shown()) draw_keys(session, l, s);
}

}  // namespace play
