// The saved games: one file per game in the state folder's "games" folder,
// named by the puzzle's givens (81 digits, 0 for a free cell, then
// ".game"), with its lock beside it (".lock" for ".game", game_lock.h).
// Starting, leaving or finishing one game touches no other's file.
//
// The single save of earlier versions ($XDG_STATE_HOME/gridwright/game)
// is moved to its game's name at the start, so no game is lost on the way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game.h"
#include "save_file.h"

namespace play {

std::string games_directory();  // save_directory() + "/games", or ""
std::string old_save_path();    // save_directory() + "/game", or ""
// dir + "/" + the givens + ".game".
std::string game_path(const std::string& dir, const Grid& puzzle);
// The lock file of the save at path.
std::string lock_path(const std::string& save_path);

struct SavedGame {
    std::string path;
    Game game;
    std::int64_t saved_s = 0;  // when it was saved last, seconds since the epoch
};

// The unfinished games saved in dir, the one saved last first. Games that
// another program has open are left out, and so is the save at except.
// A damaged save is set aside as load() does; *damaged then holds its
// reason (in language).
std::vector<SavedGame> saved_games(const std::string& dir, const std::string& except, std::string* damaged,
                                   Language language = Language::english);

// Moves the single save at old_path to its game's name in dir, keeping
// the time it was saved; when that game has a save already, the later of
// the two stays. A solved one is removed. False for a damaged one (set
// aside, the reason in *why) or one that could not be moved (left where it
// is, the reason in *why).
bool move_old_save(const std::string& old_path, const std::string& dir, std::string* why,
                   Language language = Language::english);

// Removes the temporary files of saves in dir (".NAME.XXXXXX" and
// ".NAME.signal.PID" beside a save NAME ending in "game") that are older
// than max_age_s at now_s: left behind by a program killed while it saved.
void remove_leftovers(const std::string& dir, std::int64_t now_s, std::int64_t max_age_s = 60);

}  // namespace play
