// Drawing the list of unfinished games into the console model, in the play
// screen's area and colours: the title, the list's heading and rows (the
// chosen one in reverse video, scrolled to stay in sight), the message rows
// and the keys under it.
#pragma once

#include "game_list.h"
#include "play_screen.h"

namespace play {

void draw_game_list(const GameList& list, const ScreenOptions& options);

}  // namespace play
