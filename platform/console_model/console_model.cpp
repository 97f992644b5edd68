// The console model: cells, the two cursors, and the ANSI interpreter.
#include "gridwright/platform/console_model.h"

#include <algorithm>

namespace gridwright::platform {

// Keeps the screen as a grid that two writers share: the lib_ methods draw at lib_ in lib_attr_,
// while out_write feeds bytes through an escape parser and draws at con_ in the ANSI colour. Both
// end in put_glyph, new_line and scroll_up, which work on whichever cursor they are handed.
// Library writes and moves pull con_ along, but out_write leaves lib_ behind until lib_init copies
// con_ back. Methods that change cells or cursors end in touch(), which raises the generation that
// hosts compare.
ConsoleModel::ConsoleModel(int cols, int rows) { resize(cols, rows); }

void ConsoleModel::resize(int cols, int rows) {
    // At least one cell must exist, because put_glyph stores at the cursor before it checks any
    // bound.
    cols_ = std::max(cols, 1);
    rows_ = std::max(rows, 1);
    cells_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), Cell{});
    lib_ = con_ = saved_ = Position{};
    ansi_fg_ = 7;
    ansi_bg_ = 0;
    ansi_bold_ = false;
    parse_ = Parse::text;
    params_.clear();
    foreign_ = false;
    touch();
}

std::string ConsoleModel::text(int x, int y, int count) const {
    std::string s;
    if (y < 0 || y >= rows_ || x < 0) return s;
    // Comparing with cols_ - x avoids overflow in x + count. With 80 columns, x 78 and count 5 end
    // at 80; an x past the row gives an empty string.
    int end = count < 0 || count > cols_ - x ? cols_ : x + count;
    for (int c = x; c < end; ++c) s += static_cast<char>(cell(c, y).ch);
    return s;
}

void ConsoleModel::lib_init() {
    lib_ = con_;
    touch();
}

void ConsoleModel::lib_clear() {
    for (auto& c : cells_) c = Cell{' ', lib_attr_};
    // Clearing does not home the cursor: lib_ stays where it was.
    con_ = lib_;
    touch();
}

void ConsoleModel::lib_gotoxy(int x, int y) {
    // Keeps lib_ on the grid, which index() relies on without checking.
    if (x < 0 || y < 0 || x >= cols_ || y >= rows_) return;
    lib_ = con_ = Position{x, y};
    touch();
}

void ConsoleModel::lib_write(std::string_view s) {
    for (char ch : s) {
        if (ch == '\n')
            new_line(lib_, lib_attr_);
        else
            put_glyph(lib_, static_cast<std::uint8_t>(ch), lib_attr_);
    }
    con_ = lib_;
    touch();
}

void ConsoleModel::lib_putn(char c, int n) {
    std::size_t start = index(lib_.x, lib_.y);
    // The run continues into the following rows but stops at the last cell without scrolling: on
    // 80 columns, 5 copies from column 78 fill two cells there and three in the next row. A
    // negative n writes nothing.
    std::size_t end = std::min(cells_.size(), start + static_cast<std::size_t>(std::max(n, 0)));
    for (std::size_t i = start; i < end; ++i) cells_[i] = Cell{static_cast<std::uint8_t>(c), lib_attr_};
    touch();
}

void ConsoleModel::set_cursor_shape(int start, int end) {
    cursor_start_ = start;
    cursor_end_ = end;
    cursor_visible_ = true;
    touch();
}

void ConsoleModel::hide_cursor() {
    cursor_visible_ = false;
    touch();
}

void ConsoleModel::put_glyph(Position& p, std::uint8_t ch, std::uint8_t attr) {
    cells_[index(p.x, p.y)] = Cell{ch, attr};
    // Wraps as soon as the last column is filled, so a glyph in the bottom right cell scrolls the
    // screen at once.
    if (++p.x >= cols_) new_line(p, attr);
}

void ConsoleModel::new_line(Position& p, std::uint8_t attr) {
    p.x = 0;
    if (++p.y >= rows_) {
        scroll_up(attr);
        p.y = rows_ - 1;
    }
}

void ConsoleModel::scroll_up(std::uint8_t attr) {
    auto width = static_cast<std::ptrdiff_t>(cols_);
    // The ranges overlap, which is fine for a forward move to a lower position.
    std::move(cells_.begin() + width, cells_.end(), cells_.begin());
    std::fill(cells_.end() - width, cells_.end(), Cell{' ', attr});
}

std::uint8_t ConsoleModel::out_attr() const {
    // Bold is the PC intensity bit: bold ANSI red (1) on blue (4) becomes 12 on 1, attribute 0x1C.
    int fg = ansi_to_pc(ansi_fg_) + (ansi_bold_ ? 8 : 0);
    int bg = ansi_to_pc(ansi_bg_);
    return static_cast<std::uint8_t>(bg * 16 + fg);
}

void ConsoleModel::out_write(std::string_view bytes) {
    for (char ch : bytes) out_byte(static_cast<std::uint8_t>(ch));
    touch();
}

namespace {

// Parameters are kept below this bound: far beyond any screen, and small
// enough that no cursor arithmetic on them can overflow.
constexpr int kMaxParameter = 9999;
constexpr std::size_t kMaxParameters = 16;

}  // namespace

// The parse state lives in members, so a sequence may be split across out_write calls. In plain
// text only ESC and LF act; other control bytes are drawn as glyphs.
void ConsoleModel::out_byte(std::uint8_t b) {
    switch (parse_) {
    case Parse::text:
        if (b == 27)
            parse_ = Parse::escape;
        else if (b == '\n')
            new_line(con_, out_attr());
        else
            put_glyph(con_, b, out_attr());
        return;
    case Parse::escape:
        if (b == '[') {
            parse_ = Parse::csi;
            // Starting with one 0 keeps params_.back() and p[0] valid for a sequence without
            // digits.
            params_.assign(1, 0);
            foreign_ = false;
        } else {
            parse_ = Parse::text;  // a lone ESC followed by something else: both dropped
        }
        return;
    case Parse::csi:
        if (b >= '0' && b <= '9') {
            params_.back() = std::min(params_.back() * 10 + (b - '0'), kMaxParameter);
        } else if (b == ';') {
            if (params_.size() < kMaxParameters) params_.push_back(0);
        } else if (b >= 0x20 && b <= 0x3F) {
            foreign_ = true;  // private markers and intermediate bytes
        } else {
            parse_ = Parse::text;
            // A foreign sequence is still read to its final byte, so none of it shows up as text.
            if (!foreign_) out_sequence(static_cast<char>(b));
        }
        return;
    }
}

void ConsoleModel::out_sequence(char final_byte) {
    const std::vector<int>& p = params_;
    // A missing or zero parameter counts as 1: ESC[H goes to the top left cell, ESC[5;10H to x 9,
    // y 4.
    auto count = [&](std::size_t i) { return i < p.size() && p[i] > 0 ? p[i] : 1; };
    switch (final_byte) {
    case 'J':
        // Only parameter 2 clears, in the current output colour; it homes con_ and leaves lib_
        // alone.
        if (p[0] == 2) {
            for (auto& c : cells_) c = Cell{' ', out_attr()};
            con_ = Position{};
        }
        break;
    case 'H':
    case 'f':
        con_ = Position{std::min(count(1), cols_) - 1, std::min(count(0), rows_) - 1};
        break;
    case 'A': con_.y = std::max(0, con_.y - count(0)); break;
    case 'B': con_.y = std::min(rows_ - 1, con_.y + count(0)); break;
    case 'C': con_.x = std::min(cols_ - 1, con_.x + count(0)); break;
    case 'D': con_.x = std::max(0, con_.x - count(0)); break;
    case 's': saved_ = con_; break;
    case 'u': con_ = Position{std::min(saved_.x, cols_ - 1), std::min(saved_.y, rows_ - 1)}; break;
    case 'm':
        // Codes apply in order: 0;1;33 resets, then sets bold and yellow, attribute 0x0E. A bare
        // ESC[m holds a single 0 and so resets.
        for (int v : p) {
            if (v == 0) {
                ansi_fg_ = 7;
                ansi_bg_ = 0;
                ansi_bold_ = false;
            } else if (v == 1) {
                ansi_bold_ = true;
            } else if (v >= 30 && v <= 37) {
                ansi_fg_ = v - 30;
            } else if (v >= 40 && v <= 47) {
                ansi_bg_ = v - 40;
            }
        }
        break;
    default:
        break;  // other sequences are read and ignored
    }
}

}  // namespace gridwright::platform
