// The overwrite-only editing core of the field editor and the line editors:
// a text of exactly its length in characters, blank where nothing was typed,
// a cursor index, and the editing keys. It draws nothing; each key tells the
// editor what the screen needs.
#pragma once

namespace gridwright::detail {

// What one key asks of the editor.
enum class TextKey {
    none,     // nothing to do: Tab, other extended keys, moves past the ends
    moved,    // the index changed: place the cursor
    changed,  // the text was written (Del at the end too): redraw, then place the cursor
    enter,    // Enter: the editor decides whether the text is accepted
    escape,   // Esc: the editor starts again
};

// The index runs from 0 to the length; the length (behind the last cell) is
// reached only by typing into the last cell. Right and End stop on the last
// cell; Backspace and Del pull the rest left and blank the last cell.
class OverwriteText {
public:
    explicit OverwriteText(unsigned char length) : length_(length) { clear(); }

    // All blanks, the index on the first cell.
    void clear();
    // Reads one key, an extended key with its scan code, and applies it.
    TextKey read_key();

    bool blank() const;
    const char* text() const { return text_; }  // length characters and a zero byte
    int index() const { return index_; }

private:
    TextKey extended(int scan);
    void remove_at(int k);

    int length_;
    int index_ = 0;
    char text_[256] = {};
};

}  // namespace gridwright::detail
