// The save that Ctrl+C, Ctrl+\, SIGTERM and SIGHUP make before the program
// ends. A signal handler may only make async-signal-safe calls, so the save
// is prepared before each wait for a key (a PreparedSave, save_file.h). The
// handler has it written with the time played up to the signal, then hands
// the signal on to the handler that was there (the terminal host's, which
// gives the terminal back and ends the program as the signal says).
#pragma once

#include <signal.h>

#include <cstdint>
#include <string>

#include "game.h"

namespace play {

// Installs the handlers in front of those there now (a signal that is
// ignored stays ignored); disarm() puts those back.
void arm_signal_save();
void disarm_signal_save();
// Where the game is saved (its save file); "" for nowhere (a game that
// cannot be saved). Nothing is prepared after a change of place.
void signal_save_to(const std::string& path);
// The game as it stands, its time counted up to now_ms (the host's
// running_ms(), which the handler reads again); nothing is saved for a game that
// is done (solved, or nothing to keep) after clear_signal_save().
void prepare_signal_save(const Game& game, std::int64_t now_ms);
void clear_signal_save();

// While one lives, every signal that can wait does (those the save answers
// and those that would end the program by their default action): a save or
// a removal of the game's file runs whole, and the signal's save comes
// after it, never half-way through with its temporary file left behind.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

}  // namespace play
