// The line editors. One key loop serves all three; they differ in how the
// working text is shown and in what accepting paints.
//
// The working text always holds exactly len characters; the cursor index pos
// runs from 0 to len, and len (the right margin cell) is reached only by
// typing into the last cell. Everything drawn is clipped to the field's row:
// a field in column 0 or one that runs past the row's end never writes into
// another row, and its cursor stays on the row.
#include "console/line_editor.h"

#include <algorithm>
#include <cstring>

#include "console/terminal.h"
#include "platform/platform.h"

namespace {

constexpr int kEnter = 13, kEsc = 27, kTab = 9, kBackspace = 8;
constexpr int kLeft = 75, kRight = 77, kHome = 71, kEnd = 79, kDel = 83;

// What the hidden editor shows for a character: a star, a blank for a blank.
char masked_char(char c) { return c == ' ' ? ' ' : '*'; }

enum class Kind { plain, short_bar, password };

class LineField {
public:
    LineField(unsigned char len, unsigned char bg, unsigned char fg, Kind kind)
        : len_(len), bg_(bg), fg_(fg), kind_(kind) {
        v_getxy(&x_, &y_);
        int size[2];
        _scrsize(size);
        cols_ = size[0];
        std::memset(blank_, ' ', len_);
        blank_[len_] = '\0';
    }

    // Empty text, the bar in the editing colours, the cursor on the first cell.
    void reset() {
        std::memcpy(text_, blank_, len_ + 1u);
        v_attr(bg_, fg_);
        paint_blanks(len_ + 2);
        move_to(0);
    }

    bool empty() const { return std::memcmp(text_, blank_, len_) == 0; }

    void type(char c) {
        if (pos_ == len_) return;
        text_[pos_] = c;
        redraw();
        move_to(pos_ + 1);
    }
    void backspace() {
        if (pos_ == 0) return;
        remove_at(pos_ - 1);
        redraw();
        move_to(pos_ - 1);
    }
    void del() {
        if (pos_ < len_) remove_at(pos_);
        redraw();
        move_to(pos_);
    }
    void left() {
        if (pos_ > 0) move_to(pos_ - 1);
    }
    void right() {
        if (pos_ < len_ - 1) move_to(pos_ + 1);
    }
    void home() { move_to(0); }
    void end() {
        if (pos_ < len_ - 1) move_to(len_ - 1);
    }

    // Paints the closing display, hands the text over, and leaves the cursor
    // where each editor leaves it.
    void accept(char* out, unsigned char bg2, unsigned char fg2) {
        if (kind_ == Kind::password) {
            move_to(0);  // the masked entry stays as it was while editing
        } else {
            v_attr(bg2, fg2);
            paint_blanks(kind_ == Kind::plain ? len_ + 2 : len_);
            show(text_);
            move_to(len_);
        }
        std::memcpy(out, text_, len_ + 1u);
    }

private:
    // Removes the character at k: the rest moves one cell left and the last
    // cell becomes a blank.
    void remove_at(int k) {
        std::memmove(text_ + k, text_ + k + 1, static_cast<std::size_t>(len_ - k - 1));
        text_[len_ - 1] = ' ';
    }

    void redraw() {
        if (kind_ != Kind::password) {
            show(text_);
            return;
        }
        char masked[256];
        for (int i = 0; i < len_; ++i) masked[i] = masked_char(text_[i]);
        show(masked);
    }

    // Writes the len characters of s from the first text cell in the current
    // attribute, each byte as its glyph, up to the row's end.
    void show(const char* s) {
        int visible = std::min<int>(len_, cols_ - x_);
        for (int i = 0; i < visible; ++i) {
            v_gotoxy(x_ + i, y_);
            v_putn(s[i], 1);
        }
    }

    // Writes count blanks from the left margin cell, clipped to the row.
    void paint_blanks(int count) {
        int from = std::max(x_ - 1, 0);
        int to = std::min(x_ - 1 + count, cols_);
        v_gotoxy(from, y_);
        v_putn(' ', to - from);
    }

    void move_to(int pos) {
        pos_ = pos;
        v_gotoxy(std::min(x_ + pos_, cols_ - 1), y_);
    }

    int len_;
    unsigned char bg_;
    unsigned char fg_;
    Kind kind_;
    int x_ = 0;
    int y_ = 0;
    int cols_ = 0;
    int pos_ = 0;
    char text_[256] = {};
    char blank_[256] = {};
};

void edit(char* out, unsigned char len, unsigned char bg, unsigned char fg, unsigned char bg2,
          unsigned char fg2, Kind kind) {
    if (len == 0) {  // no entry could ever be accepted
        out[0] = '\0';
        return;
    }
    const int saved_attr = v_getattr();
    LineField field(len, bg, fg, kind);
    field.reset();
    for (;;) {
        int key = _read_kbd(0, 1, 0);
        switch (key) {
        case kEnter:
            if (!field.empty()) {
                field.accept(out, bg2, fg2);
                v_attrib(saved_attr);
                return;
            }
            DosBeep(442, 200);
            DosBeep(625, 300);
            field.reset();
            break;
        case kEsc: field.reset(); break;
        case kTab: break;
        case kBackspace: field.backspace(); break;
        case 0:
            switch (_read_kbd(0, 1, 0)) {
            case kLeft: field.left(); break;
            case kRight: field.right(); break;
            case kHome: field.home(); break;
            case kEnd: field.end(); break;
            case kDel: field.del(); break;
            default: break;  // Up, Down, Insert, function keys and the like
            }
            break;
        default: field.type(static_cast<char>(key)); break;
        }
    }
}

}  // namespace

void EditStr(char* out, unsigned char len, unsigned char bg, unsigned char fg, unsigned char bg2,
             unsigned char fg2) {
    edit(out, len, bg, fg, bg2, fg2, Kind::plain);
}

void EdkurzStr(char* out, unsigned char len, unsigned char bg, unsigned char fg, unsigned char bg2,
               unsigned char fg2) {
    edit(out, len, bg, fg, bg2, fg2, Kind::short_bar);
}

void EditPwd(char* out, unsigned char len, unsigned char bg, unsigned char fg, unsigned char bg2,
             unsigned char fg2) {
    edit(out, len, bg, fg, bg2, fg2, Kind::password);
}

void zeigen(const char* s) {
    char chunk[256];
    while (*s != '\0') {
        std::size_t n = 0;
        for (; n < sizeof chunk - 1 && s[n] != '\0'; ++n) chunk[n] = masked_char(s[n]);
        chunk[n] = '\0';
        v_puts(chunk);
        s += n;
    }
}
