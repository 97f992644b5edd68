// The line editors. One key loop over the editing core serves all three; they
// differ in how the working text is shown and in what accepting paints.
//
// The bar is the text cells with one margin cell on each side; typing into
// the last cell takes the cursor onto the right margin cell. Everything drawn
// is clipped to the field's row: a field in column 0 or one that runs past the
// row's end never writes into another row, and its cursor stays on the row.
#include "gridwright/console/line_editor.h"

#include <algorithm>
#include <cstring>

#include "entry_check.h"
#include "overwrite_text.h"
#include "gridwright/console/terminal.h"
#include "gridwright/platform/platform.h"

namespace gridwright {

using namespace detail;

namespace {

// What the hidden editor shows for a character: a star, a blank for a blank.
char masked_char(char c) { return c == ' ' ? ' ' : '*'; }

enum class Kind { plain, short_bar, password };

// Where the field lies: its first text cell, taken from the screen library's
// cursor, and the width of the row.
class Bar {
public:
    explicit Bar(int len) : len_(len) {
        v_getxy(&x_, &y_);
        int size[2];
        _scrsize(size);
        cols_ = size[0];
    }

    // Writes the len characters of s from the first text cell in the current
    // attribute, each byte as its glyph, up to the row's end.
    void show(const char* s) const {
        int visible = std::min(len_, cols_ - x_);
        for (int i = 0; i < visible; ++i) {
            v_gotoxy(x_ + i, y_);
            v_putn(s[i], 1);
        }
    }

    void show_masked(const char* s) const {
        char masked[256];
        for (int i = 0; i < len_; ++i) masked[i] = masked_char(s[i]);
        show(masked);
    }

    // Writes count blanks from the left margin cell, clipped to the row.
    void paint_blanks(int count) const {
        int from = std::max(x_ - 1, 0);
        int to = std::min(x_ - 1 + count, cols_);
        v_gotoxy(from, y_);
        v_putn(' ', to - from);
    }

    void place_cursor(int index) const { v_gotoxy(std::min(x_ + index, cols_ - 1), y_); }

private:
    int len_;
    int x_ = 0;
    int y_ = 0;
    int cols_ = 0;
};

void edit(char* out, unsigned char len, unsigned char bg, unsigned char fg, unsigned char bg2,
          unsigned char fg2, Kind kind) {
    if (len == 0) {  // no entry could ever be accepted
        out[0] = '\0';
        return;
    }
    const int saved_attr = v_getattr();
    const Bar bar(len);
    OverwriteText text(len);
    // Empty text, the bar in the editing colours, the cursor on the first cell.
    auto reset = [&] {
        text.clear();
        v_attr(bg, fg);
        bar.paint_blanks(len + 2);
        bar.place_cursor(0);
    };
    reset();
    for (;;) {
        switch (text.read_key()) {
        case TextKey::enter:
            if (text.blank()) {
                entry_error_tones();
                reset();
                break;
            }
            if (kind == Kind::password) {
                bar.place_cursor(0);  // the masked entry stays as it was while editing
            } else {
                v_attr(bg2, fg2);
                bar.paint_blanks(kind == Kind::plain ? len + 2 : len);
                bar.show(text.text());
                bar.place_cursor(len);
            }
            std::memcpy(out, text.text(), len + 1u);
            v_attrib(saved_attr);
            return;
        case TextKey::escape: reset(); break;
        case TextKey::changed:
            if (kind == Kind::password)
                bar.show_masked(text.text());
            else
                bar.show(text.text());
            [[fallthrough]];
        case TextKey::moved: bar.place_cursor(text.index()); break;
        case TextKey::none: break;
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

}  // namespace gridwright
