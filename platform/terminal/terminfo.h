// Terminfo look-ups the terminal host needs, kept apart because <term.h>
// defines hundreds of macros with everyday names.
#pragma once

#include <string>

namespace gridwright::platform {

// A string capability of the current terminal without its padding ("$<5>");
// empty when the terminal has none.
std::string terminfo_string(const char* name);

// A parameterised capability (as terminfo_string gives it) with its
// parameters filled in; empty when capability is.
std::string terminfo_format(const std::string& capability, int p1, int p2 = 0);

// Whether the current terminal has the boolean capability name.
bool terminfo_flag(const char* name);

}  // namespace gridwright::platform
