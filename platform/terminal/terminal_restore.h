// Giving the terminal back when the program is ended by a signal.
//
// At start the host saves the terminal's modes and, once ncurses is up, the
// bytes that leave the program's screen (attributes off, cursor shown,
// alternate screen left, the user's window size back). A signal handler for
// SIGTERM, SIGHUP, SIGINT, SIGQUIT and SIGABRT writes those bytes, sets the
// saved modes and raises the signal again at its default action, so the
// program ends as that signal says. Only async-signal-safe calls are made.
#pragma once

#include <signal.h>

#include <string_view>

namespace gridwright::platform::restore {

// Saves fd's modes and installs the handlers (the restore bytes are empty
// until set). false: fd's modes could not be read.
bool arm(int fd);
// The bytes to write before setting the modes back (copied; at most 511).
void set_bytes(std::string_view bytes);
// Stops the speaker too when the program ends (for the Linux console).
void set_speaker(bool on);
// Writes the bytes and sets the saved modes now, once; later calls and
// signals do nothing more.
void now();
// For the normal give-back: block() holds the signals off while the host
// leaves its screen, finished() says that is done (a held signal then only
// ends the program), unblock() lets them in again.
sigset_t block();
void finished();
void unblock(const sigset_t& old);
// Removes the handlers; nothing when not armed.
void disarm();

}  // namespace gridwright::platform::restore
