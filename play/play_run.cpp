// The play loop: choose the game (a saved one or the start's), take its
// lock, then draw, read a key, count the time (not while stopped), carry
// out what the key asks for, save.
#include "play_run.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "puzzle/main_field.h"
#include "dialog/print_failure.h"
#include "dialog/printout.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/host.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/terminal_host.h"
#include "game_list.h"
#include "game_list_screen.h"
#include "game_lock.h"
#include "game_store.h"
#include "game_texts.h"
#include "play_layout.h"
#include "play_screen.h"
#include "play_session.h"
#include "save_file.h"
#include "signal_save.h"

namespace play {

namespace {

using gridwright::platform::host;
using gridwright::platform::Position;
using gridwright::platform::running_ms;
using gridwright::platform::screen;

// Runs a game from its start until the player leaves: it may offer the saved game first, then
// draws, waits for a key, adds the time passed and acts on the outcome the session returns.
// Resuming or making a new puzzle replaces the session as a whole, while the path, texts and
// options stay in Run. The signal save is armed before the loop and prepared again before each
// wait for a key. On the terminal the start and texts travel through two file-level pointers,
// because the function handed over takes no arguments.
std::string shown(const std::string& utf8) { return cp437::from_utf8(utf8, '?'); }

// The text is a format string, so its placeholders must fit the arguments; a result over 511
// characters is cut.
template <typename... Args>
std::string format(const char* text, Args... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, text, args...);
    return buffer;
}

// Only the exact value "off" hides them; unset, empty or "OFF" leaves them shown.
bool conflicts_shown() {
    const char* setting = std::getenv("SUDOKU_CONFLICTS");
    return !(setting && std::strcmp(setting, "off") == 0);
}

// The model as large as the view, from 80 x 24 on.
void follow_view() {
    // A view too small in one direction gets the minimum in both: 60 x 40 asks for 80 x 24, not 80
    // x 40.
    Position want = model_size(host().view_size());
    if (want.x != screen().cols() || want.y != screen().rows()) screen().resize(want.x, want.y);
}

// The puzzle as given, printed as the dialog prints it (g holds it).
bool print_given(const Game& game, const ScreenTexts& texts) {
    unsigned free = 0;
    for (int cell = 0; cell < 81; ++cell) {
        int d = game.puzzle()[static_cast<std::size_t>(cell)];
        free += d == 0;
        // A 3 becomes 'C' in a game with letters and '3' otherwise. The grid g held before is
        // overwritten and not put back.
        g[cell / 9][cell % 9] = static_cast<unsigned char>(d == 0 ? ' ' : game.letters() ? 'A' + d - 1 : '0' + d);
    }
    return print_puzzle(free, texts.dialog->trailer_first, texts.dialog->trailer_last);
}

class Run {
public:
    Run(const ScreenTexts& texts) : texts_(texts), games_(game_texts(texts.words)), dir_(games_directory()) {
        options_.styles = &styles_for(std::getenv("NO_COLOR"));
        options_.conflicts = conflicts_shown();
    }

    int go(const PlayStart& start) {
        host().report_resizes(true);
        arm_signal_save();
        next_ = start.next_puzzle;
        int status = 0;
        std::optional<Session> session = choose(start, tidy_up(), status);
        if (session) status = loop(*session);
        signal_save_to("");
        disarm_signal_save();
        lock_.release();
        host().report_resizes(false);
        return status;
    }

    // A line for standard error once the terminal is given back.
    const std::string& last_words() const { return last_words_; }

private:
    // Removes what a kill left behind and moves the single save of earlier
    // versions to its game's name; what went wrong, for the message row.
    std::string tidy_up() {
        if (dir_.empty()) return "";
        std::int64_t now_s = std::time(nullptr);  // the files' clock
        remove_leftovers(save_directory(), now_s);
        remove_leftovers(dir_, now_s);
        std::string why;
        SignalsHeld held;  // a signal waits for the move
        if (move_old_save(old_save_path(), dir_, &why, texts_.words) || why.empty()) return "";
        return format(texts_.save_damaged, shown(why).c_str());
    }

    // Where the game of puzzle is saved; "" without a games folder.
    std::string path_for(const Grid& puzzle) const { return dir_.empty() ? "" : game_path(dir_, puzzle); }

    Session fresh(const PlayStart& start) const {
        return Session(Game(start.puzzle, start.solution, start.letters), texts_);
    }

    // The game to play, or none with the status to end with.
    std::optional<Session> choose(const PlayStart& start, std::string message, int& status) {
        if (start.offer_resume) {
            std::vector<SavedGame> games = listed(message);
            return offer(std::move(games), true, start, message, status);
        }
        std::string path = path_for(start.puzzle);
        if (take(path) == GameLock::Result::elsewhere) {
            std::vector<SavedGame> others = listed(message);
            if (others.empty()) {
                last_words_ = games_.open_elsewhere_line;
                status = 1;
                return std::nullopt;
            }
            return offer(std::move(others), false, start, games_.open_elsewhere, status);
        }
        Session session = fresh(start);
        std::optional<Game> saved;
        std::string why;
        LoadResult result = path.empty() ? LoadResult::none : load(path, saved, &why, texts_.words);
        if (result == LoadResult::damaged) message = format(texts_.save_damaged, shown(why).c_str());
        if (result == LoadResult::loaded && !saved->solved() && ask_resume(*saved)) {
            session = Session(std::move(*saved), texts_);
            message = texts_.resumed;
        }
        return started(std::move(session), message);
    }

    // The unfinished games other programs do not have open.
    std::vector<SavedGame> listed(std::string& message) {
        if (dir_.empty()) return {};
        std::string damaged;
        std::vector<SavedGame> games = saved_games(dir_, "", &damaged, texts_.words);
        if (!damaged.empty()) message = format(texts_.save_damaged, shown(damaged).c_str());
        return games;
    }

    // Offers the saved games: one with the resume question, several in the
    // list. with_new: declining them plays the start's puzzle, else it
    // ends with status 1.
    std::optional<Session> offer(std::vector<SavedGame> games, bool with_new, const PlayStart& start,
                                 std::string message, int& status) {
        if (games.size() == 1 && with_new) {
            SavedGame& only = games.front();
            if (!ask_resume(only.game)) return new_game(start, message);
            if (take(only.path) != GameLock::Result::elsewhere) return resumed(only);
            games.clear();
            message = games_.open_elsewhere;  // opened meanwhile
        }
        GameList list(std::move(games), with_new, texts_);
        list.set_message(message);
        while (!list.games().empty()) {
            follow_view();
            draw_game_list(list, options_);
            int code = _read_kbd(0, 1, 0);
            int scan = code == 0 ? _read_kbd(0, 1, 0) : 0;
            switch (list.key(code, scan)) {
                case GameList::Outcome::nothing: break;
                case GameList::Outcome::play:
                    if (take(list.chosen().path) != GameLock::Result::elsewhere) return resumed(list.chosen());
                    list.remove_chosen();
                    list.set_message(games_.open_elsewhere);
                    break;
                case GameList::Outcome::new_game: return new_game(start, "");
                case GameList::Outcome::drop: drop(list); break;
                case GameList::Outcome::leave: status = with_new ? 0 : 1; return std::nullopt;
            }
        }
        if (with_new) return new_game(start, list.message());
        status = 1;
        last_words_ = games_.open_elsewhere_line;
        return std::nullopt;
    }

    // The saved game, its lock taken: as it is on disk now, should another
    // program have played it since it was listed.
    Session resumed(SavedGame& saved) {
        std::optional<Game> now;
        if (load(saved.path, now, nullptr, texts_.words) == LoadResult::loaded && !now->solved())
            saved.game = std::move(*now);
        return started(Session(std::move(saved.game), texts_), texts_.resumed);
    }

    // Removes the chosen game's save, under its lock.
    void drop(GameList& list) {
        GameLock lock;
        std::string why;
        GameLock::Result taken = lock.take(lock_path(list.chosen().path), &why);
        if (taken == GameLock::Result::elsewhere) {
            list.remove_chosen();
            list.set_message(games_.open_elsewhere);
            return;
        }
        bool removed;
        {
            SignalsHeld held;
            removed = remove_save(list.chosen().path);
            if (!removed) why = dir_ + ": " + std::strerror(errno);
        }
        list.dropped(removed, shown(why));
    }

    Session new_game(const PlayStart& start, const std::string& message) {
        take(path_for(start.puzzle));
        return started(fresh(start), message);
    }

    // The session with the message, and after it why the game cannot be
    // saved when it cannot.
    Session started(Session session, const std::string& message) {
        session.set_unsaved(unsaved_);
        std::string text = message;
        if (!unsaved_.empty()) text += (text.empty() ? "" : " ") + format(texts_.save_failed, unsaved_.c_str());
        session.set_message(text);
        return session;
    }

    // Takes the lock of the game saved at path ("" for none): taken, the
    // game is saved there; failed, it is played unsaved; elsewhere, nothing
    // changes but that no lock is held.
    GameLock::Result take(const std::string& path) {
        std::string why = games_.no_folder;
        GameLock::Result result = GameLock::Result::failed;
        if (!path.empty() && make_directories(dir_, &why)) result = lock_.take(lock_path(path), &why);
        if (result == GameLock::Result::elsewhere) return result;
        bool taken = result == GameLock::Result::taken;
        path_ = taken ? path : "";
        unsaved_ = taken ? "" : shown(why);
        signal_save_to(path_);
        return result;
    }

    // The saved game shown with the resume question: whether to resume it.
    bool ask_resume(const Game& saved) {
        Session asking(saved, texts_);
        asking.ask_resume();
        asking.set_message(texts_.resume_question);
        while (!asking.resume_answer()) {
            follow_view();
            draw_screen(asking, options_);
            int code = _read_kbd(0, 1, 0);
            int scan = code == 0 ? _read_kbd(0, 1, 0) : 0;
            asking.key(code, scan);
        }
        return *asking.resume_answer();
    }

    int loop(Session& session) {
        last_ = running_ms();
        for (;;) {
            Game& game = session.game();
            if (game.solved() || path_.empty())
                clear_signal_save();
            else
                prepare_signal_save(game, last_);
            follow_view();
            draw_screen(session, options_);
            int code = _read_kbd(0, 1, 0);
            int scan = code == 0 ? _read_kbd(0, 1, 0) : 0;
            std::int64_t now = running_ms();
            if (!game.solved() && now > last_) game.add_time(static_cast<std::uint64_t>(now - last_));
            last_ = now;
            switch (session.key(code, scan)) {
                case Session::Outcome::nothing: break;
                case Session::Outcome::changed: save(session); break;
                case Session::Outcome::print: print(session); break;
                case Session::Outcome::new_puzzle: new_puzzle(session); break;
                case Session::Outcome::leave:
                    if (session.game().solved()) return 0;
                    if (!unsaved_.empty()) return 1;  // the player was told
                    save(session);
                    if (unsaved_.empty()) return 0;
                    session.ask_leave();  // again, now saying why it is not saved
                    break;
            }
        }
    }

    // Saves the game, or removes the save of a solved one; the signals
    // wait meanwhile, so that their save comes after, from this game.
    void save(Session& session) {
        if (path_.empty()) return;
        const Game& game = session.game();
        SignalsHeld held;
        if (game.solved()) {
            clear_signal_save();
            remove_save(path_);
            return;
        }
        std::string why;
        if (play::save(game, path_, &why)) {
            unsaved_.clear();
            prepare_signal_save(game, last_);
        } else {
            unsaved_ = shown(why);
            session.set_message(format(texts_.save_failed, unsaved_.c_str()));
        }
        session.set_unsaved(unsaved_);
    }

    void print(Session& session) {
        if (print_given(session.game(), texts_))
            session.set_message(texts_.printed);
        else
            // Whole: the message rows break it, and shorten it only where
            // the screen has no room for it.
            session.set_message(failure_line(*texts_.dialog, gridwright::platform::printer_failure(), 1000));
    }

    void new_puzzle(Session& session) {
        session.set_message(texts_.making_puzzle);
        draw_screen(session, options_);
        host().show(screen());
        std::optional<PlayStart> start = next_ ? next_() : std::nullopt;
        if (!start) {
            session.set_message(texts_.no_new_puzzle);
            return;
        }
        lock_.release();
        if (take(path_for(start->puzzle)) == GameLock::Result::elsewhere) {
            path_.clear();
            unsaved_ = shown(games_.open_elsewhere);
            signal_save_to("");
        }
        session = started(fresh(*start), "");
    }

    const ScreenTexts& texts_;
    const GameTexts& games_;
    std::string dir_;    // the games folder, "" for none
    std::string path_;   // the save of the game played, "" when it is not saved
    std::string unsaved_;  // why the last change is not on disk (code page 437)
    GameLock lock_;
    std::int64_t last_ = 0;  // the running clock up to which the time is counted
    std::string last_words_;
    ScreenOptions options_;
    std::function<std::optional<PlayStart>()> next_;
};

// The game and texts run_on_terminal's program plays.
const PlayStart* terminal_start = nullptr;
const ScreenTexts* terminal_texts = nullptr;

std::string terminal_last_words;

int play_terminal_game() { return play(*terminal_start, *terminal_texts, &terminal_last_words); }

}  // namespace

int play(const PlayStart& start, const ScreenTexts& texts, std::string* last_words) {
    v_init();
    Run run(texts);
    int status = run.go(start);
    if (last_words) *last_words = run.last_words();
    return status;
}

int play_on_terminal(const PlayStart& start, const ScreenTexts& texts) {
    terminal_start = &start;
    terminal_texts = &texts;
    terminal_last_words.clear();
    int status = gridwright::platform::run_on_terminal(play_terminal_game, nullptr,
                                                       gridwright::platform::ControlKeys::signals);
    if (!terminal_last_words.empty()) std::fprintf(stderr, "%s\n", terminal_last_words.c_str());
    return status;
}

}  // namespace play
