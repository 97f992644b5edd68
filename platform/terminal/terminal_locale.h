// The locale the programs run in. Only LC_CTYPE is taken from the
// environment: it decides how keys are decoded, glyphs encoded and messages
// written. Numbers are read and written with the decimal point, and the
// system's own messages (strerror) stay in the C locale's words, whatever
// the user's locale says; the program's message language chooses the words
// of the common ones (message_language.h). set_ctype_locale is declared in
// locale_text.h.
#pragma once

#include <string>
#include <string_view>

#include "gridwright/platform/locale_text.h"

namespace gridwright::platform {

// The locale name the environment asks for LC_CTYPE: LC_ALL, else
// LC_CTYPE, else LANG (the first that is set and not empty); "" for none.
std::string asked_ctype_locale();

// Where a locale name that cannot be set leads: C.UTF-8, unless the name
// asks for another character set (de_DE.ISO-8859-1), then C: a terminal
// set up for another encoding must not get UTF-8.
const char* ctype_fallback(std::string_view asked);

}  // namespace gridwright::platform
