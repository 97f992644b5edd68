// The play screen drawn through the screen library.
#include "play_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "cell_marks.h"
#include "digit_filter.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/host.h"
#include "gridwright/platform/platform.h"
#include "message_rows.h"

namespace play {

const Styles colour_styles = {
    .frame = 0x07, .text = 0x07, .title = 0x0F, .help = 0x03,
    .given = 0x0F, .entry = 0x0B,
    .conflict = 0x0C,
    .wrong = 0x40, .hinted = 0x60, .cursor = 0x10, .filtered = 0x20,
    .mark = 0x07, .uses = 0x0A, .removes = 0x6C,
    .message = 0x0E, .question = 0x0F,
};

// Bold is a bright foreground, reverse video a background that is not black.
const Styles plain_styles = {
    .frame = 0x07, .text = 0x07, .title = 0x0F, .help = 0x07,
    .given = 0x0F, .entry = 0x07,
    .conflict = 0x0F,
    .wrong = 0x70, .hinted = 0x70, .cursor = 0x00, .filtered = 0x70,
    .mark = 0x07, .uses = 0x0F, .removes = 0x07,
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

// How a cell is drawn: its attribute (the digit's foreground on the cell's
// background) and the marks or candidates it shows.
struct CellLook {
    std::uint8_t attr = 0;
    std::uint8_t bg = 0;
    std::vector<ShownDigit> shown;  // an empty cell's marks, or the hint's candidates
    bool hint = false;              // shown: the hint's candidates
};

CellLook look_of(const Session& session, const ScreenOptions& o, const std::vector<int>& conflicts,
                 const std::array<bool, 81>& filtered, int cell) {
    const Styles& s = *o.styles;
    const Game& game = session.game();
    const CellState& state = game.cell(cell);
    CellLook look;
    std::uint8_t fg = game.given(cell) ? s.given : s.entry;
    if (state.digit != 0 && contains(conflicts, cell)) fg = s.conflict;
    if (filtered[static_cast<std::size_t>(cell)]) look.bg = s.filtered;
    if (contains(session.wrong(), cell)) look.bg = s.wrong;
    if (contains(session.highlighted(), cell)) look.bg = s.hinted;
    if (session.cursor() == cell && s.cursor != 0) look.bg = s.cursor;
    look.attr = static_cast<std::uint8_t>(look.bg | (fg & 0x0F));
    if (state.digit != 0) return look;
    if (const Hint* hint = session.hint_shown(); hint && contains(session.highlighted(), cell)) {
        look.shown = hint_shown(*hint, cell);
        look.hint = !look.shown.empty();
    }
    if (!look.hint) look.shown = marks_shown(state.marks);
    return look;
}

std::uint8_t attr_of(const Styles& s, const CellLook& look, ShownDigit::Kind kind) {
    switch (kind) {
        case ShownDigit::Kind::mark: return static_cast<std::uint8_t>(look.bg | (s.mark & 0x0F));
        case ShownDigit::Kind::uses: return static_cast<std::uint8_t>(look.bg | (s.uses & 0x0F));
        case ShownDigit::Kind::removes: break;
    }
    return s.removes;
}

void put_char(int x, int y, std::uint8_t attr, char c) {
    v_attrib(attr);
    v_gotoxy(x, y);
    v_putc(c);
}

// The large layout: the whole inside in the cell's colours; an empty
// cell's marks (or the hint's candidates) as 3 x 3 small digits with a dot
// for each digit not shown, so that a lone mark never looks placed; a
// removed candidate with a "-" before it.
void draw_large_cell(const Session& session, const Layout& l, const Styles& s, const CellLook& look, int cell) {
    const Game& game = session.game();
    const CellState& state = game.cell(cell);
    v_attrib(look.attr);
    for (int r = 0; r < l.cell_height(); ++r) {
        v_gotoxy(l.cell_left(cell), l.cell_top(cell) + r);
        v_putn(' ', l.cell_width());
    }
    if (!look.shown.empty()) {
        std::uint8_t dot = attr_of(s, look, ShownDigit::Kind::mark);
        for (int d = 1; d <= 9; ++d) put_char(l.mark_x(cell, d), l.mark_y(cell, d), dot, no_mark);
        for (const ShownDigit& m : look.shown) {
            int x = l.mark_x(cell, m.digit), y = l.mark_y(cell, m.digit);
            std::uint8_t attr = attr_of(s, look, m.kind);
            put_char(x, y, attr, symbol(m.digit, game.letters()));
            if (m.kind == ShownDigit::Kind::removes) put_char(x - 1, y, attr, '-');
        }
    }
    if (state.digit != 0) put_char(l.cell_x(cell), l.cell_y(cell), look.attr, symbol(state.digit, game.letters()));
    // The cursor's brackets round the digit, or round the middle row of marks.
    if (session.cursor() == cell) {
        int half = state.digit != 0 ? 1 : l.cell_width() / 2;
        put_char(l.cell_x(cell) - half, l.cell_y(cell), look.attr, '[');
        put_char(l.cell_x(cell) + half, l.cell_y(cell), look.attr, ']');
    }
}

// The small layout's three columns: a digit in the middle; one to three
// marks (or of the hint's candidates) from the left, dots after them, so
// that they never look placed; more marks a dot in the middle (the side
// panel has them). The cursor's brackets in the outer columns, round a dot
// for its marks; the hint's candidates show there without the brackets.
void draw_small_cell(const Session& session, const Layout& l, const Styles& s, const CellLook& look, int cell) {
    const Game& game = session.game();
    const CellState& state = game.cell(cell);
    char text[3] = {' ', ' ', ' '};
    std::uint8_t attrs[3] = {look.attr, look.attr, look.attr};
    std::uint8_t dot = attr_of(s, look, ShownDigit::Kind::mark);
    std::vector<ShownDigit> shown = small_cell(look.shown);
    bool at_cursor = session.cursor() == cell;
    if (state.digit != 0) {
        text[1] = symbol(state.digit, game.letters());
    } else if (!shown.empty() && (look.hint || !at_cursor)) {
        for (int k = 0; k < 3; ++k) {
            bool has = k < static_cast<int>(shown.size());
            text[k] = has ? symbol(shown[static_cast<std::size_t>(k)].digit, game.letters()) : no_mark;
            attrs[k] = has ? attr_of(s, look, shown[static_cast<std::size_t>(k)].kind) : dot;
        }
        at_cursor = at_cursor && !look.hint;
    } else if (!look.shown.empty()) {
        text[1] = no_mark;
        attrs[1] = dot;
    }
    if (at_cursor) {
        text[0] = '[';
        text[2] = ']';
        attrs[0] = attrs[2] = look.attr;
    }
    for (int k = 0; k < 3; ++k) put_char(l.cell_x(cell) - 1 + k, l.cell_y(cell), attrs[k], text[k]);
}

void draw_panel(const Session& session, const Layout& l, const ScreenOptions& o) {
    const Styles& s = *o.styles;
    const ScreenTexts& t = session.texts();
    const Game& game = session.game();
    int cursor = session.cursor();
    int x = l.panel_x(), y = l.panel_y();
    std::string cell = format(t.cell_label, cursor / 9 + 1, cursor % 9 + 1);
    if (game.given(cursor)) cell += std::string(" ") + t.given_label;
    put(x, y, s.text, cell);
    if (int digit = game.cell(cursor).digit; digit != 0) {
        // A cell with a digit: the digit, not the marks it may keep.
        put(x, y + 2, s.text, format(t.digit_label, symbol(digit, game.letters())));
    } else {
        put(x, y + 2, s.text, t.marks_label);
        put(x, y + 3, s.frame, mark_top);
        Mask marks = game.cell(cursor).marks;
        for (int r = 0; r < 3; ++r) {
            std::string line(9, ' ');
            line[0] = line[8] = thin_bar;
            for (int c = 0; c < 3; ++c) {
                int d = 3 * r + c + 1;
                line[static_cast<std::size_t>(2 + 2 * c)] =
                    marks & (1u << (d - 1)) ? symbol(d, game.letters()) : no_mark;
            }
            put(x, y + 4 + r, s.entry, line);
        }
        put(x, y + 7, s.frame, mark_bottom);
    }
    put(x, y + 9, s.text, session.pencil() ? t.mode_pencil : t.mode_place);
    // The values in one column, two after the longest label.
    const char* const labels[] = {t.time_label, t.hints_label, t.checks_label};
    const std::string values[] = {shown_time(game.played_ms()), std::to_string(game.hints()),
                                  std::to_string(game.checks())};
    std::size_t column = 0;
    for (const char* label : labels) column = std::max(column, std::strlen(label) + 2);
    for (int k = 0; k < 3; ++k) {
        put(x, y + 11 + k, s.text, labels[k]);
        put(x + static_cast<int>(column), y + 11 + k, s.text, values[k]);
    }
    if (session.filter() != 0)
        put(x, y + 15, static_cast<std::uint8_t>(s.filtered | (s.text & 0x0F)),
            format(t.filter_label, symbol(session.filter(), game.letters())));
    if (!o.conflicts) put(x, y + 16, s.text, t.conflicts_off);
}

// The message in the two rows, broken at blanks. One too long for the
// layout's width takes the whole screen's; one too long for that too is
// shortened in the middle.
void draw_message(const Session& session, const Layout& l, const Styles& s) {
    std::uint8_t attr = session.question() != Session::Question::none ? s.question : s.message;
    bool whole = true;
    int x = l.x + 1;
    auto rows = message_rows(session.message(), static_cast<std::size_t>(l.cols() - 2), &whole);
    if (!whole && screen().cols() > l.cols()) {
        x = 1;
        rows = message_rows(session.message(), static_cast<std::size_t>(screen().cols() - 2));
    }
    for (std::size_t row = 0; row < 2; ++row)
        if (!rows[row].empty()) put(x, l.message_y() + static_cast<int>(row), attr, rows[row]);
}

void draw_keys(const Session& session, const Layout& l, const Styles& s) {
    const ScreenTexts& t = session.texts();
    std::span<const char* const> keys = session.game().letters() ? t.keys_letters : t.keys;
    // As wide as the longest line with a blank and the frame at each side,
    // centred in the layout's columns.
    std::size_t longest = std::strlen(t.keys_close);
    for (const char* line : keys) longest = std::max(longest, std::strlen(line));
    int width = std::min(static_cast<int>(longest) + 4, l.cols());
    int x = l.x + (l.cols() - width) / 2, y = l.y + 2;
    int rows = static_cast<int>(keys.size()) + 4;
    v_attrib(s.question);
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
    for (std::size_t k = 0; k < keys.size(); ++k) put(x + 2, y + 1 + static_cast<int>(k), s.text, keys[k]);
    put(x + 2, y + rows - 2, s.question, t.keys_close);
}

}  // namespace

void draw_screen(const Session& session, const ScreenOptions& options) {
    const Styles& s = *options.styles;
    Layout l = layout_in({screen().cols(), screen().rows()});
    v_hidecursor();
    v_attrib(0x07);
    v_clear();
    put(l.x + 1, l.title_y(), s.title, session.texts().title);
    draw_frame(l, s);
    std::vector<int> conflicts;
    if (options.conflicts) conflicts = session.game().conflicts();
    std::array<bool, 81> filtered{};
    if (session.filter() != 0) filtered = filtered_cells(session.game(), session.filter());
    for (int cell = 0; cell < 81; ++cell) {
        CellLook look = look_of(session, options, conflicts, filtered, cell);
        if (l.large)
            draw_large_cell(session, l, s, look, cell);
        else
            draw_small_cell(session, l, s, look, cell);
    }
    draw_panel(session, l, options);
    draw_message(session, l, s);
    const ScreenTexts& t = session.texts();
    put(l.x, l.help_y(), s.help, session.game().letters() ? t.help_line_letters : t.help_line);
    if (session.keys_shown()) draw_keys(session, l, s);
}

}  // namespace play
