// The bytes that bring a terminal from the cells it shows to a new frame of
// cells: only the cells that differ, a colour sent only when it changes, the
// cursor moved the cheapest way, rows the clear blanked left alone.
//
// Pure: it keeps what the terminal shows and returns bytes; the caller sends
// them in one write. The terminal's control strings come in (TermStrings,
// normally from terminfo), so tests can give it any terminal.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "colour_map.h"

namespace gridwright::platform {

// One cell of a frame: its character (line_drawing: a letter of the
// terminal's line-drawing set, as ncurses' ACS letters) and its style.
struct TermCell {
    wchar_t ch = L' ';
    bool line_drawing = false;
    TermStyle style;
    bool operator==(const TermCell&) const = default;
};

// The terminal's control strings, terminfo's with their names; empty when
// the terminal has none. Parameters in terminfo form (tiparm).
struct TermStrings {
    std::string cup, home, hpa, vpa, cuf, cub, cuf1, cub1, cr;
    std::string clear, el, el1;
    std::string sgr0, op, bold, rev, setaf, setab;
    std::string smacs, rmacs;
    std::string civis, cnorm;
    bool bce = false;   // erasing fills with the current background
    bool am = true;     // writing the last column wraps
    bool xenl = true;   // ... only at the next character
    // Per line-drawing letter: the byte to send for it, and whether it is
    // sent in the line-drawing set (else it is a plain stand-in). 0: none.
    struct Acs {
        char ch = 0;
        bool alternate = false;
    };
    std::array<Acs, 128> acs{};
};

class ScreenWriter {
public:
    explicit ScreenWriter(TermStrings strings);

    // The bytes that show frame (cols x rows, row after row) and leave the
    // cursor at (cursor_x, cursor_y), or hide it.
    std::string update(const std::vector<TermCell>& frame, int cols, int rows, int cursor_x, int cursor_y,
                       bool cursor_visible);
    // What the terminal shows is no longer known (another program wrote to
    // it): the next update sets the style and the cursor's visibility anew,
    // clears and draws everything.
    void forget();
    // Normal attributes and a visible cursor, for handing the terminal back.
    std::string leave();

private:
    void clear(std::string& out, const std::vector<TermCell>& frame);
    void set_style(std::string& out, const TermStyle& style);
    void set_line_drawing(std::string& out, bool on);
    void move(std::string& out, int x, int y, const std::vector<TermCell>& frame);
    void put(std::string& out, const TermCell& cell);
    std::string glyph_bytes(const TermCell& cell) const;
    bool erase_rest(std::string& out, const std::vector<TermCell>& frame, int x, int y);
    void erase_start(std::string& out, const std::vector<TermCell>& frame, int y);

    TermStrings s_;
    std::vector<TermCell> shown_;
    int cols_ = 0;
    int rows_ = 0;
    bool known_ = false;       // shown_ is what the terminal shows
    TermStyle pen_;            // the terminal's current style
    bool pen_known_ = false;
    int line_drawing_ = -1;    // the line-drawing set: 1 on, 0 off, -1 unknown
    int x_ = -1;               // the terminal's cursor; -1 unknown
    int y_ = -1;
    int cursor_shown_ = -1;    // cursor visibility: 1, 0, -1 unknown
};

}  // namespace gridwright::platform
