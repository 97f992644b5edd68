// The play loop: draw, read a key, count the time (not while stopped),
// carry out what the key asks for, save.
#include "play_run.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

std::string shown(const std::string& utf8) { return cp437::from_utf8(utf8, '?'); }

template <typename... Args>
std::string format(const char* text, Args... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, text, args...);
    return buffer;
}

bool conflicts_shown() {
    const char* setting = std::getenv("SUDOKU_CONFLICTS");
    return !(setting && std::strcmp(setting, "off") == 0);
}

// The model as large as the view, from 80 x 24 on.
void follow_view() {
    Position want = model_size(host().view_size());
    if (want.x != screen().cols() || want.y != screen().rows()) screen().resize(want.x, want.y);
}

// The puzzle as given, printed as the dialog prints it (g holds it).
bool print_given(const Game& game, const ScreenTexts& texts) {
    unsigned free = 0;
    for (int cell = 0; cell < 81; ++cell) {
        int d = game.puzzle()[static_cast<std::size_t>(cell)];
        free += d == 0;
        g[cell / 9][cell % 9] = static_cast<unsigned char>(d == 0 ? ' ' : game.letters() ? 'A' + d - 1 : '0' + d);
    }
    return print_puzzle(free, texts.dialog->trailer_first, texts.dialog->trailer_last);
}

class Run {
public:
    Run(const ScreenTexts& texts) : texts_(texts), path_(save_path()) {
        options_.styles = &styles_for(std::getenv("NO_COLOR"));
        options_.conflicts = conflicts_shown();
    }

    int go(const PlayStart& start) {
        host().report_resizes(true);
        if (!path_.empty()) arm_signal_save(path_);
        next_ = start.next_puzzle;
        Session session(Game(start.puzzle, start.solution, start.letters), texts_);
        if (start.offer_resume) offer_resume(session);
        int status = loop(session);
        disarm_signal_save();
        host().report_resizes(false);
        return status;
    }

private:
    // The saved unfinished game, when there is one, shown with the
    // question; a damaged save is said on the message row.
    void offer_resume(Session& session) {
        if (path_.empty()) return;
        std::optional<Game> saved;
        std::string why;
        LoadResult result = load(path_, saved, &why, texts_.words);
        if (result == LoadResult::damaged) {
            session.set_message(format(texts_.save_damaged, shown(why).c_str()));
            return;
        }
        if (result != LoadResult::loaded || !saved || saved->solved()) return;
        Session asking(*saved, texts_);
        asking.ask_resume();
        asking.set_message(texts_.resume_question);
        while (!asking.resume_answer()) {
            follow_view();
            draw_screen(asking, options_);
            int code = _read_kbd(0, 1, 0);
            int scan = code == 0 ? _read_kbd(0, 1, 0) : 0;
            asking.key(code, scan);
        }
        if (*asking.resume_answer()) {
            session = Session(std::move(asking.game()), texts_);
            session.set_message(texts_.resumed);
        }
    }

    int loop(Session& session) {
        std::int64_t last = running_ms();
        for (;;) {
            Game& game = session.game();
            if (game.solved())
                clear_signal_save();
            else if (!path_.empty())
                prepare_signal_save(game, last);
            follow_view();
            draw_screen(session, options_);
            int code = _read_kbd(0, 1, 0);
            int scan = code == 0 ? _read_kbd(0, 1, 0) : 0;
            std::int64_t now = running_ms();
            if (!game.solved() && now > last) game.add_time(static_cast<std::uint64_t>(now - last));
            last = now;
            switch (session.key(code, scan)) {
                case Session::Outcome::nothing: break;
                case Session::Outcome::changed: save(session); break;
                case Session::Outcome::print: print(session); break;
                case Session::Outcome::new_puzzle: new_puzzle(session); break;
                case Session::Outcome::leave:
                    if (!session.game().solved()) save(session);
                    return 0;
            }
        }
    }

    // Saves the game, or removes the save of a solved one.
    void save(Session& session) {
        if (path_.empty()) return;
        const Game& game = session.game();
        if (game.solved()) {
            remove_save(path_);
            return;
        }
        std::string why;
        if (!play::save(game, path_, &why)) session.set_message(format(texts_.save_failed, shown(why).c_str()));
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
        session = Session(Game(start->puzzle, start->solution, start->letters), texts_);
    }

    const ScreenTexts& texts_;
    std::string path_;
    ScreenOptions options_;
    std::function<std::optional<PlayStart>()> next_;
};

// The game and texts run_on_terminal's program plays.
const PlayStart* terminal_start = nullptr;
const ScreenTexts* terminal_texts = nullptr;

int play_terminal_game() { return play(*terminal_start, *terminal_texts); }

}  // namespace

int play(const PlayStart& start, const ScreenTexts& texts) {
    v_init();
    return Run(texts).go(start);
}

int play_on_terminal(const PlayStart& start, const ScreenTexts& texts) {
    terminal_start = &start;
    terminal_texts = &texts;
    return gridwright::platform::run_on_terminal(play_terminal_game, nullptr, gridwright::platform::ControlKeys::signals);
}

}  // namespace play
