// The list of unfinished games a bare --play offers when there are several
// (or, when the game asked for is open in another program, the others): a
// row per game, the one saved last first, with its level, time played,
// cells filled and when it was saved last. Keys go in one at a time; what
// the run must do next comes out. No drawing, no files.
#pragma once

#include <string>
#include <vector>

#include "game_store.h"
#include "game_texts.h"
#include "play_texts.h"

namespace play {

// A saved game's row of the list (code page 437), its time of saving
// shown in local time.
std::string list_row(const SavedGame& saved, const ScreenTexts& texts);

class GameList {
public:
    // with_new: n starts a new game.
    GameList(std::vector<SavedGame> games, bool with_new, const ScreenTexts& texts);

    enum class Outcome {
        nothing,
        play,      // the chosen game
        new_game,
        drop,      // the player said yes: remove the chosen game's save, then dropped()
        leave,
    };
    Outcome key(int code, int scan = 0);
    // The chosen game's save was removed (ok) or not (why, code page 437).
    void dropped(bool ok, const std::string& why);
    // Takes the chosen game out of the list (open in another program now).
    void remove_chosen();

    const std::vector<SavedGame>& games() const { return games_; }
    const std::vector<std::string>& rows() const { return rows_; }
    SavedGame& chosen() { return games_[static_cast<std::size_t>(cursor_)]; }
    int cursor() const { return cursor_; }
    bool with_new() const { return with_new_; }
    bool asking() const { return asking_; }
    const ScreenTexts& texts() const { return *texts_; }
    const std::string& message() const { return message_; }
    void set_message(std::string text) { message_ = std::move(text); }

private:
    std::vector<SavedGame> games_;
    std::vector<std::string> rows_;
    bool with_new_;
    const ScreenTexts* texts_;
    int cursor_ = 0;
    bool asking_ = false;
    std::string message_;
};

}  // namespace play
