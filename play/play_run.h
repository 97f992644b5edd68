// The play mode's run: the screen drawn for every key, the game saved on
// every change, the resume question, printing, new puzzles after a solved
// one, and the way onto the terminal.
#pragma once

#include <string>

#include "game_start.h"
#include "play_texts.h"

namespace play {

// Plays start on the current host until the player leaves; returns 0.
int play(const PlayStart& start, const ScreenTexts& texts);

// Plays start on the terminal (run_on_terminal, the signal keys acting as
// signals) and returns the status.
int play_on_terminal(const PlayStart& start, const ScreenTexts& texts);

}  // namespace play
