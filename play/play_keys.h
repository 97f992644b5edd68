// The keys of the play screen: a platform key code (an extended key as 0
// and its scan code) to the command it gives. A table; letters are always
// commands, digits place (A to I with --letters). The questions (y/n, j/n)
// read their keys themselves.
#pragma once

namespace play {

enum class Command {
    none,
    up, down, left, right,
    next_free,    // Tab
    digit,        // 1 to 9
    clear,        // 0, Space, Delete, Backspace
    switch_mode,  // n: placing or pencil marks; also "no" and "new puzzle"
    undo, redo,
    check, hint, all_marks, print, keys,
    solution,     // S: show the whole solution (asked)
    leave,        // q
    resize,       // the terminal changed its size
};

struct KeyCommand {
    Command command = Command::none;
    int digit = 0;  // Command::digit: 1 to 9
};

// code: the key read; scan: the scan code read after a 0.
KeyCommand command_of(int code, int scan);

}  // namespace play
