// The play screen's key table.
#include "play_keys.h"

#include "gridwright/platform/host.h"

namespace play {

namespace {

struct Entry {
    int code;  // a character, or 0 for an extended key
    int scan;
    Command command;
};

constexpr int ctrl_r = 18;
constexpr int tab = 9, backspace = 8, space = ' ';

constexpr Entry table[] = {
    {0, 72, Command::up},      {0, 80, Command::down},   {0, 75, Command::left}, {0, 77, Command::right},
    {'k', 0, Command::up},     {'j', 0, Command::down},  {'h', 0, Command::left}, {'l', 0, Command::right},
    {tab, 0, Command::next_free},
    {'0', 0, Command::clear},  {space, 0, Command::clear}, {backspace, 0, Command::clear},
    {127, 0, Command::clear},  {0, 83, Command::clear},
    {'n', 0, Command::switch_mode},
    {'u', 0, Command::undo},   {ctrl_r, 0, Command::redo},
    {'c', 0, Command::check},  {'H', 0, Command::hint},  {'a', 0, Command::all_marks},
    {'p', 0, Command::print},  {'?', 0, Command::keys},  {'q', 0, Command::leave},
    {'S', 0, Command::solution},
    {0, gridwright::platform::resize_scan, Command::resize},
};

}  // namespace

KeyCommand command_of(int code, int scan) {
    if (code >= '1' && code <= '9') return {Command::digit, code - '0'};
    KeyCommand found;
    for (const Entry& e : table) {
        if (e.code != code || (code == 0 && e.scan != scan)) continue;
        found.command = e.command;
        break;
    }
    return found;
}

}  // namespace play
