// The program's own texts (UTF-8) fitted to the character set of the
// LC_CTYPE locale: which characters it encodes, and ASCII spellings for the
// German letters and quotes it may lack.
#pragma once

#include <string>

namespace gridwright::platform {

// Whether the locale's character set encodes c.
bool encodable(char32_t c);

// The ASCII spelling of a German letter or quote of the program's texts
// ("ae" for ä, "Ae" for Ä, "ss" for ß, "\"" for „ and “); nullptr for any
// other character.
const char* ascii_spelling(char32_t c);

// text (UTF-8) with every character the locale's character set cannot
// encode replaced by its ASCII spelling (ö by "oe"), or by "?".
std::string in_locale(const std::string& text);

}  // namespace gridwright::platform
