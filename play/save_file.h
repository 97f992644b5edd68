// A saved game: a file in $XDG_STATE_HOME/gridwright/ (XDG_STATE_HOME only
// when it is absolute; else ~/.local/state/gridwright/), one per game
// (game_store.h). Written to a
// temporary file, fsync'd and renamed into place, so that whatever happens
// the last complete save is there. A damaged file is set aside, never
// trusted.
//
// The text is a line per item, in this order:
//   gridwright-game 1
//   puzzle 53..7....6..195...     81 cells, '.' for a free one
//   solution 534678912672195...   its only solution
//   letters no                    or yes
//   time 754000                   milliseconds played
//   hints 2
//   checks 1
//   board 5 3 ./124 4/2 ...       81 cells: the digit or '.', then '/' and the marks
//   do r1c3:./124>4/124 r9c1<>1   a change of the history (oldest first): its
//   ...                           cells, before '>' after, and its facts
//   redo r1c4:.>6                 the changes undone, the next to redo first
//   end
// The facts the hints proved are those of the history's changes.
//
// Signals: the screen saves after every change, so a signal loses at most
// the time played since. To keep that too, the screen keeps a PreparedSave
// up to date before each wait for a key, and its handler for SIGINT,
// SIGQUIT, SIGTERM and SIGHUP calls write_now() with the time up to the
// signal before the terminal is given back (signal_save.h).
#pragma once

#include <signal.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game.h"
#include "solver/logic/explanation.h"

namespace play {

using solver::logic::Language;

std::string save_directory();  // "" when neither XDG_STATE_HOME nor HOME gives one
// The directory and its parents, each new one with mode 0700; false with
// the reason in *why.
bool make_directories(const std::string& dir, std::string* why);
std::string serialize(const Game& game);
// The game in text, or nothing with the reason in *why (in language).
std::optional<Game> parse(std::string_view text, std::string* why, Language language = Language::english);

// Writes the game, creating the directory (mode 0700) and its parents;
// false with the reason in *why.
bool save(const Game& game, const std::string& path, std::string* why);
enum class LoadResult { none, loaded, damaged };
// Reads the game at path: none when there is no file; a damaged file is
// renamed aside to path + ".damaged" (".damaged.2" and on when that is
// taken), and *why says why and where it went.
LoadResult load(const std::string& path, std::optional<Game>& game, std::string* why,
                Language language = Language::english);
bool remove_save(const std::string& path);

// The save kept ready for a signal handler: prepare() (not in a handler)
// makes the directory as save() does, writes the game's text, the time cut
// out, into the buffer the handler does not read and then switches to it;
// write_now() uses only open, write, fsync, rename and close on what was
// prepared, so it is async-signal-safe. The times are readings of one
// clock in milliseconds (the host's running_ms()).
class PreparedSave {
public:
    explicit PreparedSave(std::string path);
    // The game as it stands, its time played as at now_ms.
    void prepare(const Game& game, std::int64_t now_ms);
    // Nothing to write until the next prepare() (a game that is done).
    void clear() { ready_ = -1; }
    // Writes the last prepared game, its time counted on up to now_ms, to a
    // temporary file beside the path and renames it into place; false when
    // nothing was prepared or a call failed.
    bool write_now(std::int64_t now_ms) const;

private:
    struct Text {
        std::string before, after;  // the save's text around the time
        std::uint64_t played_ms = 0;
        std::int64_t prepared_ms = 0;
    };
    std::string path_, temporary_, directory_;
    Text text_[2];
    volatile sig_atomic_t ready_ = -1;  // the buffer to write, -1 none
};

}  // namespace play
