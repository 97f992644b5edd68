// Terminfo look-ups: the start-up check and string capabilities.
#include "terminfo.h"

#include <curses.h>
#include <term.h>

namespace platform {

namespace {

bool present(const char* s) { return s && s != reinterpret_cast<const char*>(-1); }

}  // namespace

std::string terminal_problem(const char* term, int fd) {
    if (!term || !*term) return "TERM is not set; it must name a terminal that can position the cursor";
    int err = 0;
    if (setupterm(term, fd, &err) != OK)
        return "unknown terminal type \"" + std::string(term) +
               "\" (TERM); it must name a terminal that can position the cursor";
    bool can_position = present(tigetstr("cup"));
    del_curterm(cur_term);
    if (!can_position) return "the terminal type \"" + std::string(term) + "\" (TERM) cannot position the cursor";
    return {};
}

std::string terminfo_string(const char* name) {
    const char* s = tigetstr(name);
    if (!present(s)) return {};
    std::string out;
    for (const char* p = s; *p; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* close = p + 2;
            while (*close && *close != '>') ++close;
            if (*close == '>') {
                p = close;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

}  // namespace platform
