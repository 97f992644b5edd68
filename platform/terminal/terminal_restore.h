// Giving the terminal back when the program is ended or stopped by a signal.
//
// At start the host saves the terminal's modes and, once ncurses is up, the
// bytes that leave the program's screen (attributes off, cursor shown,
// alternate screen and keypad mode left, the user's window size back) and
// the bytes that enter it again. A signal handler for SIGTERM, SIGHUP,
// SIGINT, SIGQUIT and SIGABRT writes the leaving bytes, sets the saved modes
// and raises the signal again at its default action, so the program ends as
// that signal says. On SIGTSTP the terminal is left the same way, the
// program stops, and when it continues the program's modes and screen are
// taken again; the host then draws the whole screen anew (continues()), and
// the time spent stopped is counted (stopped_ms()).
// Only async-signal-safe calls are made.
#pragma once

#include <signal.h>

#include <cstdint>
#include <string_view>

namespace gridwright::platform::restore {

// Saves fd's modes and installs the handlers (the bytes are empty until
// set). Signals the program started with ignored stay ignored. false: fd's
// modes could not be read.
bool arm(int fd);
// Installs the stop handler again, after ncurses' start may have replaced
// it; nothing when not armed or when the program started with SIGTSTP ignored.
void watch_stops();
// The bytes to write before setting the modes back (copied; at most 511).
void set_bytes(std::string_view bytes);
// The bytes to write when the program continues after a stop, once its
// modes are set again (copied; at most 255).
void set_resume_bytes(std::string_view bytes);
// Stops the speaker too when the program ends or stops (for the Linux console).
void set_speaker(bool on);
// How many times the program has continued after a stop since it started.
int continues();
// The milliseconds it has spent stopped in all; may be read in a handler.
std::int64_t stopped_ms();
// Writes the bytes and sets the saved modes now, once; later calls and
// signals do nothing more.
void now();
// For the normal give-back: block() holds the signals (SIGTSTP too) off
// while the host leaves its screen, finished() says that is done (a held
// signal then only ends or stops the program), unblock() lets them in again.
sigset_t block();
void finished();
void unblock(const sigset_t& old);
// Removes the handlers; nothing when not armed.
void disarm();

}  // namespace gridwright::platform::restore
