// Text between the program and the user's locale (LC_CTYPE): the locale
// itself, bytes from outside (values, paths, lp's words) shown so that none
// of them can break a message line or reach the terminal as a control, and
// the program's own texts (UTF-8) in the locale's encoding.
#pragma once

#include <string>
#include <string_view>

namespace gridwright::platform {

// Sets LC_CTYPE from the environment (LC_ALL, LC_CTYPE or LANG); where that
// locale is not installed, C.UTF-8, or C when the name asks for another
// character set (and C when C.UTF-8 is missing too). The other categories
// stay C. Returns the name now in force.
std::string set_ctype_locale();

// How the bytes of a text are read: in the locale's encoding (a path or a
// value as the user gave it), as UTF-8, or as UTF-8 where the whole text is
// valid UTF-8 and else in the locale's encoding (a printer's reason: the
// program's own words, or lp's in the locale's encoding).
enum class TextEncoding { locale, utf8, utf8_else_locale };

// text as UTF-8 that shows every byte of it: a control character (below
// U+0020, U+007F, U+0080 to U+009F) and a byte that is no part of a valid
// character appear as escapes, \n, \t and \r, else \xNN for each byte (\x1b,
// \xe4); a backslash appears as \\. Every other character stays as it is.
std::string escaped(std::string_view text, TextEncoding encoding = TextEncoding::locale);

// The program's own UTF-8 text in the locale's encoding, characters the
// locale lacks as an ASCII stand-in (ä as "ae", others as "?").
std::string in_locale_encoding(std::string_view utf8);

}  // namespace gridwright::platform

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
namespace platform = gridwright::platform;
#endif
