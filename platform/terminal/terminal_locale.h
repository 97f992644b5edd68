// The locale the terminal host runs in. Only LC_CTYPE is taken from the
// environment: it decides how keys are decoded and glyphs encoded. Numbers
// are read and written with the decimal point, and system messages (the
// printer's reasons) stay in the C locale's words, whatever the user's
// locale says.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The locale name the environment asks for LC_CTYPE: LC_ALL, else
// LC_CTYPE, else LANG (the first that is set and not empty); "" for none.
std::string asked_ctype_locale();

// Where a locale name that cannot be set leads: C.UTF-8, unless the name
// asks for another character set (de_DE.ISO-8859-1), then C: a terminal
// set up for another encoding must not get UTF-8.
const char* ctype_fallback(std::string_view asked);

// Sets LC_CTYPE from the environment, with the fallback above when the
// locale asked for is not installed (and C when C.UTF-8 is missing too).
// Returns the name now in force.
std::string set_ctype_locale();

}  // namespace platform
