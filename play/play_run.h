// The play mode's run: the saved game or games offered, the game's lock,
// the screen drawn for every key, the game saved on every change, printing,
// new puzzles after a solved one, and the way onto the terminal.
#pragma once

#include <string>

#include "game_start.h"
#include "play_texts.h"

namespace play {

// Plays start on the current host until the player leaves. Returns 0, or
// 1 when the last change is not on disk or the game asked for is open in
// another program (*last_words then says so, for standard error).
int play(const PlayStart& start, const ScreenTexts& texts, std::string* last_words = nullptr);

// Plays start on the terminal (run_on_terminal, the signal keys acting as
// signals) and returns the status.
int play_on_terminal(const PlayStart& start, const ScreenTexts& texts);

}  // namespace play
