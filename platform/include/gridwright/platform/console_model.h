// The console model: the one screen of the program, plain data with no I/O.
//
// A grid of cells (a code page 437 byte and an attribute byte, background * 16
// + foreground in PC colour order), plus
//   - the screen library's cursor and current attribute,
//   - the console's cursor (where standard-output text goes on), its
//     visibility and shape,
//   - the ANSI interpreter that turns standard-output text into cells: its
//     colour, its saved cursor and a partly read escape sequence.
// Both ways to the screen write into this grid; the hosts only show it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gridwright::platform {

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

struct Position {
    int x = 0;
    int y = 0;
    bool operator==(const Position&) const = default;
};

class ConsoleModel {
public:
    ConsoleModel(int cols = 80, int rows = 25);

    // New size; every cell blank in light grey on black, both cursors home,
    // the ANSI colour reset. The screen library's attribute is kept.
    void resize(int cols, int rows);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    const Cell& cell(int x, int y) const { return cells_[index(x, y)]; }
    // The bytes of count cells of row y from column x (count -1: to the end).
    std::string text(int x, int y, int count = -1) const;
    // Counts every change of a cell, a cursor or the size; hosts redraw on change.
    std::uint64_t generation() const { return generation_; }

    // --- the screen library ---
    Position lib_cursor() const { return lib_; }
    std::uint8_t lib_attr() const { return lib_attr_; }
    void lib_set_attr(std::uint8_t a) { lib_attr_ = a; }
    void lib_init();                      // takes the console's cursor
    void lib_clear();                     // all blank in the current attribute
    void lib_gotoxy(int x, int y);        // ignored off the screen
    void lib_write(std::string_view s);   // writes and advances, wraps, scrolls
    void lib_putn(char c, int n);         // writes n copies; no cursor moves

    // --- the console ---
    Position console_cursor() const { return con_; }
    bool cursor_visible() const { return cursor_visible_; }
    int cursor_start() const { return cursor_start_; }
    int cursor_end() const { return cursor_end_; }
    void set_cursor_shape(int start, int end);
    void hide_cursor();

    // --- standard output through the ANSI interpreter ---
    void out_write(std::string_view bytes);
    std::uint8_t out_attr() const;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(x);
    }
    // Puts one glyph at p and advances p, wrapping and scrolling.
    void put_glyph(Position& p, std::uint8_t ch, std::uint8_t attr);
    void new_line(Position& p, std::uint8_t attr);
    void scroll_up(std::uint8_t attr);
    void out_byte(std::uint8_t b);
    void out_sequence(char final_byte);
    void touch() { ++generation_; }

    int cols_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
    std::uint64_t generation_ = 0;

    Position lib_;
    std::uint8_t lib_attr_ = 0x07;

    Position con_;
    bool cursor_visible_ = true;
    int cursor_start_ = 12;
    int cursor_end_ = 13;

    // ANSI interpreter state. Colours are ANSI numbers 0..7 here; out_attr()
    // turns them into the PC attribute.
    int ansi_fg_ = 7;
    int ansi_bg_ = 0;
    bool ansi_bold_ = false;
    Position saved_;
    enum class Parse { text, escape, csi } parse_ = Parse::text;
    // The numeric parameters of the sequence being read (an empty one is 0),
    // and whether it holds bytes that mark it as one the interpreter ignores
    // (private markers such as '?', intermediate bytes).
    std::vector<int> params_;
    bool foreign_ = false;
};

// ANSI colour number (0..7) to PC colour number and back: bits 0 and 2 swap.
constexpr int ansi_to_pc(int c) { return (c & 2) | ((c & 1) << 2) | ((c & 4) >> 2); }
constexpr int pc_to_ansi(int c) { return ansi_to_pc(c); }

}  // namespace gridwright::platform

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
namespace platform = gridwright::platform;
#endif
