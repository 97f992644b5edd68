// The programs' way onto the real terminal.
#pragma once

namespace gridwright::platform {

// Runs program on the terminal of standard input and output and returns its
// status: installs the terminal host, sizes the console model to the
// terminal, and gives the terminal back exactly as it was at every way out
// (return, end of input, abort, SIGTERM, SIGHUP, SIGINT, SIGQUIT).
// Without a terminal able to position the cursor it writes one line to
// stderr (in the message language, message_language.h) and returns 2
// without running program. While the terminal is too small a notice in the
// message language asks to enlarge it and says that q, Esc or Ctrl+C leave
// the program, which they do while it shows (status 0); other keys typed
// then are dropped. enlarge_notice, when given, is the notice's printf
// format in its place (UTF-8, four ints: the wanted columns and rows, the
// terminal's; "\n" starts a new line); it should say the same.
int run_on_terminal(int (*program)(), const char* enlarge_notice = nullptr);

}  // namespace gridwright::platform

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
namespace platform = gridwright::platform;
#endif
