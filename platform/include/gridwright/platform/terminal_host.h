// The programs' way onto the real terminal.
#pragma once

namespace gridwright::platform {

// What the terminal's interrupt, quit and suspend keys (stty intr, quit,
// susp: normally Ctrl+C, Ctrl+\ and Ctrl+Z) do while the program runs.
enum class ControlKeys {
    keys,     // they are keys like any other (Ctrl+C reads as 3)
    signals,  // they act as in any terminal program: SIGINT, SIGQUIT, SIGTSTP
};

// Runs program on the terminal of standard input and output and returns its
// status: installs the terminal host, sizes the console model to the
// terminal, and gives the terminal back exactly as it was at every way out
// (return, end of input, abort, SIGTERM, SIGHUP, SIGINT, SIGQUIT) and at
// every stop (SIGTSTP; when the program continues, its screen is drawn
// anew). Without a terminal able to position the cursor it writes one line
// to stderr (in the message language, message_language.h) and returns 2
// without running program. While the terminal is too small a notice in the
// message language asks to enlarge it and says that q, Esc or Ctrl+C leave
// the program, which they do while it shows (status 0; with
// ControlKeys::signals the interrupt key too); other keys typed then are
// dropped. enlarge_notice, when given, is the notice's printf format in its
// place (UTF-8, four ints: the wanted columns and rows, the terminal's; "\n"
// starts a new line); it should say the same. control_keys: with signals,
// the keys come from the terminal's modes before the start, and only where
// those have ISIG set.
int run_on_terminal(int (*program)(), const char* enlarge_notice = nullptr,
                    ControlKeys control_keys = ControlKeys::keys);

}  // namespace gridwright::platform

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
namespace platform = gridwright::platform;
#endif
