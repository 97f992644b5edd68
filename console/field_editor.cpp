// The field editor. The text buffer always holds exactly width characters,
// blank where nothing was typed; the cursor index runs from 0 to width, and
// width (behind the last cell) is reached only by typing into the last cell.
#include "field_editor.h"

#include <algorithm>
#include <cstring>

#include "console/entry_check.h"
#include "console/terminal.h"
#include "platform/platform.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kTab = 9;
constexpr int kBackspace = 8;

constexpr int kLeft = 75;
constexpr int kRight = 77;
constexpr int kHome = 71;
constexpr int kEnd = 79;
constexpr int kDel = 83;

class Field {
public:
    Field(unsigned char width, int x, int y, unsigned char bg, unsigned char fg)
        : width_(width), x_(x), y_(y), bg_(bg), fg_(fg) {}

    // Empty text in the input colours, cursor on the first cell.
    void reset() {
        std::fill(text_, text_ + width_, ' ');
        text_[width_] = '\0';
        v_attr(bg_, fg_);
        blank_cells(x_, y_, width_);
        index_ = 0;
    }

    void type(char c) {
        if (index_ >= width_) return;
        text_[index_] = c;
        redraw();
        move_to(index_ + 1);
    }

    void backspace() {
        if (index_ == 0) return;
        remove_at(index_ - 1);
        redraw();
        move_to(index_ - 1);
    }

    void del() {
        if (index_ < width_) remove_at(index_);
        redraw();
        move_to(index_);
    }

    void left() {
        if (index_ > 0) move_to(index_ - 1);
    }
    void right() {
        if (index_ + 1 < width_) move_to(index_ + 1);
    }
    void home() { move_to(0); }
    void end() {
        if (index_ + 1 < width_) move_to(width_ - 1);
    }

    bool blank() const { return std::all_of(text_, text_ + width_, [](char c) { return c == ' '; }); }
    const char* text() const { return text_; }

private:
    // Removes the character at k: the cells right of it move one to the left
    // and the last cell becomes a blank.
    void remove_at(int k) {
        std::copy(text_ + k + 1, text_ + width_, text_ + k);
        text_[width_ - 1] = ' ';
    }
    // Writes the whole text from the first cell, each byte as its glyph in
    // its own cell: a typed line feed (Ctrl+J) must not move the rest of the
    // field to the next row.
    void redraw() { write_cells(x_, y_, text_, width_); }
    // The cursor follows the index; where the field runs past the row's end
    // it stays on the row's last column.
    void move_to(int index) {
        index_ = index;
        int size[2];
        _scrsize(size);
        v_gotoxy(std::min(x_ + index_, size[0] - 1), y_);
    }

    int width_;
    int x_;
    int y_;
    unsigned char bg_;
    unsigned char fg_;
    char text_[256] = {};
    int index_ = 0;
};

}  // namespace

void ZwEditStr(char* out, unsigned char width, int x, int y, unsigned char bg, unsigned char fg,
               unsigned char ebg, unsigned char efg, const char* msg1, const char* msg2) {
    const int kept_attr = v_getattr();
    const EntryField errors{x, y, width, ebg, efg, kept_attr};
    Field field(width, x, y, bg, fg);
    field.reset();

    for (;;) {
        int key = _read_kbd(0, 1, 0);
        switch (key) {
        case kEnter:
            if (field.blank()) {
                entry_error_sequence(errors, msg1, msg2);
                field.reset();
                break;
            }
            std::memcpy(out, field.text(), static_cast<std::size_t>(width) + 1);
            v_attrib(kept_attr);
            return;
        case kEsc:
            field.reset();
            break;
        case kTab:
            break;
        case kBackspace:
            field.backspace();
            break;
        case 0:
            switch (_read_kbd(0, 1, 0)) {
            case kLeft: field.left(); break;
            case kRight: field.right(); break;
            case kHome: field.home(); break;
            case kEnd: field.end(); break;
            case kDel: field.del(); break;
            default: break;  // any other extended key is dropped
            }
            break;
        default:
            field.type(static_cast<char>(key));
            break;
        }
    }
}
