// The overwrite-only editing core: the text, its cursor index and the keys.
#include "overwrite_text.h"

#include <algorithm>

#include "gridwright/platform/platform.h"

namespace gridwright::detail {

namespace {

constexpr int kEnter = 13, kEsc = 27, kTab = 9, kBackspace = 8;
constexpr int kLeft = 75, kRight = 77, kHome = 71, kEnd = 79, kDel = 83;

}  // namespace

void OverwriteText::clear() {
    std::fill(text_, text_ + length_, ' ');
    text_[length_] = '\0';
    index_ = 0;
}

bool OverwriteText::blank() const {
    return std::all_of(text_, text_ + length_, [](char c) { return c == ' '; });
}

TextKey OverwriteText::read_key() {
    const int key = _read_kbd(0, 1, 0);
    switch (key) {
    case kEnter: return TextKey::enter;
    case kEsc: return TextKey::escape;
    case kTab: return TextKey::none;
    case kBackspace:
        if (index_ == 0) return TextKey::none;
        remove_at(--index_);
        return TextKey::changed;
    case 0: return extended(_read_kbd(0, 1, 0));
    default:  // every other code is a character, control codes included
        if (index_ == length_) return TextKey::none;
        text_[index_++] = static_cast<char>(key);
        return TextKey::changed;
    }
}

TextKey OverwriteText::extended(int scan) {
    const int last = length_ - 1;
    switch (scan) {
    case kLeft:
        if (index_ == 0) return TextKey::none;
        --index_;
        return TextKey::moved;
    case kRight:
        if (index_ >= last) return TextKey::none;
        ++index_;
        return TextKey::moved;
    case kHome:
        index_ = 0;
        return TextKey::moved;
    case kEnd:
        if (index_ >= last) return TextKey::none;
        index_ = last;
        return TextKey::moved;
    case kDel:
        if (index_ < length_) remove_at(index_);
        return TextKey::changed;
    default: return TextKey::none;  // Up, Down, Insert, function keys and the like
    }
}

// The cells right of k move one to the left and the last cell becomes a blank.
void OverwriteText::remove_at(int k) {
    std::copy(text_ + k + 1, text_ + length_, text_ + k);
    text_[length_ - 1] = ' ';
}

}  // namespace gridwright::detail
