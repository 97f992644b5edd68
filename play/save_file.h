// The saved game: $XDG_STATE_HOME/gridwright/ (XDG_STATE_HOME only when it is
// absolute; else ~/.local/state/gridwright/). Written to a temporary file,
// fsync'd and renamed into place, so that whatever happens the last complete
// save is there. A damaged file is set aside, never trusted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game.h"

namespace play {

std::string save_directory();            // "" when neither XDG_STATE_HOME nor HOME gives one
std::string serialize(const Game& game);
// The game in text, or nothing with the reason in *why.
std::optional<Game> parse(std::string_view text, std::string* why);

// Writes the game; false with the reason in *why.
bool save(const Game& game, const std::string& path, std::string* why);
enum class LoadResult { none, loaded, damaged };
// Reads the game at path; a damaged file is renamed aside (its new name in
// *why with the reason).
LoadResult load(const std::string& path, std::optional<Game>& game, std::string* why);
bool remove_save(const std::string& path);

}  // namespace play
