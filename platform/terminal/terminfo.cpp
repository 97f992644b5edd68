// Terminfo look-ups: string, parameterised and boolean capabilities.
#include "terminfo.h"

#include <curses.h>
#include <term.h>

namespace gridwright::platform {

namespace {

// Looks up capabilities by name in the terminal description curses has loaded, which must happen
// first, and returns them as strings ready to write. tigetstr's two failure values, null and -1,
// both end as an empty string.
bool present(const char* s) { return s && s != reinterpret_cast<const char*>(-1); }

// s without its padding ("$<5>").
std::string without_padding(const char* s) {
    std::string out;
    for (const char* p = s; *p; ++p) {
        // "a$<5>b" becomes "ab"; a "$<" that is never closed is kept as ordinary text.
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

}  // namespace

std::string terminfo_string(const char* name) {
    const char* s = tigetstr(name);
    return present(s) ? without_padding(s) : std::string();
}

std::string terminfo_format(const std::string& capability, int p1, int p2) {
    if (capability.empty()) return {};
    const char* s = tiparm(capability.c_str(), p1, p2);
    return s ? without_padding(s) : std::string();
}

// tigetflag gives 0 for an absent capability and -1 for a name that is not boolean; both count as
// false.
bool terminfo_flag(const char* name) { return tigetflag(name) > 0; }

}  // namespace gridwright::platform
