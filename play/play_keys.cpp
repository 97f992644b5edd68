// The play screen's key tables.
#include "play_keys.h"

#include "gridwright/platform/host.h"

namespace play {

namespace {

// Turns a key's code and scan code into a command: 1 to 9 are answered directly, the rest by the
// first match in one table. No state is kept between calls, so both numbers of an extended key
// must come together.
struct Entry {
    int code;  // a character, or 0 for an extended key
    int scan;
    Command command;
};

constexpr int ctrl_r = 18;
constexpr int tab = 9, backspace = 8, space = ' ';

// The keys of every game.
constexpr Entry common[] = {
    {0, 72, Command::up},      {0, 80, Command::down},   {0, 75, Command::left}, {0, 77, Command::right},
    {'k', 0, Command::up},     {'j', 0, Command::down},  {'l', 0, Command::right},
    {tab, 0, Command::next_free},
    {'0', 0, Command::clear},  {space, 0, Command::clear}, {backspace, 0, Command::clear},
    {127, 0, Command::clear},  {0, 83, Command::clear},
    {'n', 0, Command::switch_mode},
    {'u', 0, Command::undo},   {ctrl_r, 0, Command::redo},
    {'p', 0, Command::print},  {'?', 0, Command::keys},  {'q', 0, Command::leave},
    {'S', 0, Command::solution},
    {0, gridwright::platform::resize_scan, Command::resize},
};

// The commands whose keys are letters A to I in a game in digits, and
// their keys in a game in letters.
struct Moved {
    Command command;
    char digits, letters;
};
constexpr Moved moved[] = {
    {Command::left, 'h', 'y'},      {Command::check, 'c', 'x'}, {Command::hint, 'H', 't'},
    {Command::all_marks, 'a', 'm'}, {Command::filter, 'f', '/'},
};

}  // namespace

KeyCommand command_of(int code, int scan, bool letters) {
    if (code >= '1' && code <= '9') return {Command::digit, code - '0'};
    if (letters) {
        if (code >= 'A' && code <= 'I') return {Command::digit, code - 'A' + 1};
        if (code >= 'a' && code <= 'i') return {Command::digit, code - 'a' + 1};
    }
    if (code != 0)
        for (const Moved& m : moved)
            if (code == (letters ? m.letters : m.digits)) return {m.command, 0};
    for (const Entry& e : common)
        if (e.code == code && (code != 0 || e.scan == scan)) return {e.command, 0};
    return {};
}

}  // namespace play
