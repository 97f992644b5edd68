// Terminfo look-ups the terminal host needs, kept apart because <term.h>
// defines hundreds of macros with everyday names.
#pragma once

#include <string>

namespace platform {

// Why the terminal type term cannot be used on fd, or empty when it can
// (it must be known and able to position the cursor).
std::string terminal_problem(const char* term, int fd);

// A string capability of the current terminal without its padding ("$<5>");
// empty when the terminal has none.
std::string terminfo_string(const char* name);

}  // namespace platform
