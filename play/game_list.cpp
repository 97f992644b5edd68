// The list of unfinished games: its rows and keys.
#include "game_list.h"

#include <cstdio>
#include <ctime>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/host.h"
#include "play_session.h"
#include "solver/logic/logical_solver.h"

namespace play {

namespace {

// Formats saved games as text rows and turns key presses into outcomes for the caller to carry
// out. games_ and rows_ keep matching indices, so cursor_ picks from both. Dropping takes two
// steps: key() first asks, then on yes returns Outcome::drop, after which the caller deletes the
// save and reports back through dropped().
constexpr int enter = 13, line_feed = 10;
constexpr int up_scan = 72, down_scan = 80, delete_scan = 83;

}  // namespace

std::string list_row(const SavedGame& saved, const ScreenTexts& texts) {
    const GameTexts& t = game_texts(texts.words);
    const Game& game = saved.game;
    solver::logic::Rating rating = solver::logic::rate(game.puzzle());
    // A puzzle the logical solver cannot finish shows "?" for its level. Code page 437 has one
    // byte per letter, so %-8s pads the word correctly.
    std::string level = rating.outcome == solver::logic::Rating::Outcome::solved
                            ? cp437::from_utf8(solver::logic::level_word(rating.level, texts.words), '?')
                            : "?";
    unsigned free = 0, filled = 0;
    for (int cell = 0; cell < 81; ++cell) {
        if (game.given(cell)) continue;
        ++free;
        // Entries count whether right or wrong: 30 givens and 12 entries show as 12/51.
        filled += game.cell(cell).digit != 0;
    }
    std::time_t when = static_cast<std::time_t>(saved.saved_s);
    std::tm local{};
    char date[64] = "";
    if (localtime_r(&when, &local)) std::strftime(date, sizeof date, t.when_format, &local);
    char row[160];
    std::snprintf(row, sizeof row, t.list_row, level.c_str(), shown_time(game.played_ms()).c_str(), filled, free,
                  date);
    return row;
}

// texts is kept by address and must outlive the list.
GameList::GameList(std::vector<SavedGame> games, bool with_new, const ScreenTexts& texts)
    : games_(std::move(games)), with_new_(with_new), texts_(&texts) {
    for (const SavedGame& g : games_) rows_.push_back(list_row(g, texts));
}

GameList::Outcome GameList::key(int code, int scan) {
    // Comes first, so that a key answering the question cannot also move the cursor or start a new
    // game.
    if (asking_) {
        if (code != texts_->yes_key && code != texts_->no_key) return Outcome::nothing;
        asking_ = false;
        message_.clear();
        return code == texts_->yes_key ? Outcome::drop : Outcome::nothing;
    }
    // A resize is no key press, so the message stays up.
    if (code == 0 && scan == gridwright::platform::resize_scan) return Outcome::nothing;
    message_.clear();
    int last = static_cast<int>(games_.size()) - 1;
    if (code == 'k' || (code == 0 && scan == up_scan)) {
        cursor_ = cursor_ == 0 ? last : cursor_ - 1;
    } else if (code == 'j' || (code == 0 && scan == down_scan)) {
        cursor_ = cursor_ == last ? 0 : cursor_ + 1;
    } else if (code == enter || code == line_feed) {
        return Outcome::play;
    } else if (code == 'n' && with_new_) {
        return Outcome::new_game;
    } else if (code == game_texts(texts_->words).drop_key || (code == 0 && scan == delete_scan)) {
        asking_ = true;
        message_ = game_texts(texts_->words).drop_question;
    } else if (code == 'q') {
        return Outcome::leave;
    }
    return Outcome::nothing;
}

void GameList::dropped(bool ok, const std::string& why) {
    const GameTexts& t = game_texts(texts_->words);
    if (!ok) {
        char text[512];
        std::snprintf(text, sizeof text, t.drop_failed, why.c_str());
        message_ = text;
        return;
    }
    remove_chosen();
    message_ = t.dropped;
}

// Erases the same index from both vectors to keep them matched. The cursor then rests on the next
// game, or steps back at the end: with 3 games and cursor 2 it becomes 1.
void GameList::remove_chosen() {
    games_.erase(games_.begin() + cursor_);
    rows_.erase(rows_.begin() + cursor_);
    if (cursor_ > 0 && cursor_ >= static_cast<int>(games_.size())) --cursor_;
}

}  // namespace play
