// The keys of the play screen: a platform key code (an extended key as 0
// and its scan code) to the command it gives. Tables; digits always place.
// In a game in letters A to I and a to i place their letter too, so the
// commands on those keys (h, c, H, a, f) move to keys that are no letter
// of the game. The questions (y/n, j/n) read their keys themselves.
#pragma once

namespace play {

enum class Command {
    none,
    up, down, left, right,
    next_free,    // Tab
    digit,        // 1 to 9 (A to I, a to i in a game in letters)
    clear,        // 0, Space, Delete, Backspace
    switch_mode,  // n: placing or pencil marks; also "no" and "new puzzle"
    undo, redo,
    check, hint, all_marks, print, keys,
    filter,       // then a digit: highlight where it stands or can stand
    solution,     // S: show the whole solution (asked)
    leave,        // q
    resize,       // the terminal changed its size
};

struct KeyCommand {
    Command command = Command::none;
    int digit = 0;  // Command::digit: 1 to 9
};

// code: the key read; scan: the scan code read after a 0; letters: the
// game shows A to I.
KeyCommand command_of(int code, int scan, bool letters = false);

}  // namespace play
