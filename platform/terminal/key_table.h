// The key table: terminal keys (as ncurses reports them) to the platform's
// key codes. Extended keys are given by their PC scan code; the decoder sends
// 0 and then that code.
//
//   - fixed_keys: ncurses' own key codes (KEY_UP, KEY_F(13), ...),
//   - modified_keys: keys that ncurses reports under codes it assigns at run
//     time, named by their terminfo capability (kUP5 is Ctrl+Up); the host
//     looks the names up at start and hands the decoder a code -> scan map,
//   - alt_keys: characters that, after Esc within the Esc delay, mean
//     Alt+that key.
#pragma once

#include <span>

namespace gridwright::platform {

// What a terminal key becomes: a character code, or an extended key.
struct KeyMeaning {
    int key;        // the ncurses key code or the character
    int code;       // the platform code
    bool extended;  // true: 0, then code as scan code
};

struct NamedKey {
    const char* terminfo_name;
    int scan;
};

struct AltKey {
    char32_t ch;
    int scan;
};

std::span<const KeyMeaning> fixed_keys();
std::span<const NamedKey> modified_keys();
std::span<const AltKey> alt_keys();

}  // namespace gridwright::platform
