// The play screen's keys carried out on the game.
#include "play_session.h"

#include <cstdio>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/host.h"
#include "game_texts.h"
#include "play_keys.h"

namespace play {

namespace {

// printf into a string (the texts are the build's own, with known conversions).
template <typename... Args>
std::string format(const char* text, Args... args) {
    // Output longer than 511 characters is cut and still terminated. The arguments go through C
    // varargs, so strings must come in as c_str() and counts as unsigned to match %s and %u.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, text, args...);
    return buffer;
}

// The cursor moved by (dr, dc), round at the edges.
int moved(int cell, int dr, int dc) {
    // The + 9 keeps the left side of % from going negative, since C++ would give a negative
    // remainder: up from row 0 is (0 - 1 + 9) % 9 = 8, the bottom row.
    int r = (cell / 9 + dr + 9) % 9, c = (cell % 9 + dc + 9) % 9;
    return 9 * r + c;
}

}  // namespace

// Part seconds are dropped, not rounded: 59999 ms shows as 0:59, and 3725000 ms is 3725 s, shown
// as 1:02:05.
std::string shown_time(std::uint64_t ms) {
    std::uint64_t s = ms / 1000;
    if (s >= 3600) return format("%u:%02u:%02u", unsigned(s / 3600), unsigned(s / 60 % 60), unsigned(s % 60));
    return format("%u:%02u", unsigned(s / 60), unsigned(s % 60));
}

// Only the address of texts is kept, so the table must outlive the session. The search stops at
// cell 80 without testing it, which keeps the cursor on the board even when no cell is free.
Session::Session(Game game, const ScreenTexts& texts) : game_(std::move(game)), texts_(&texts) {
    // The cursor starts on the first free cell.
    while (cursor_ < 80 && game_.given(cursor_)) ++cursor_;
    // A game that comes in already solved gets its message here, because changed() runs only after
    // a change.
    if (game_.solved()) say_solved();
}

// The key goes to the first state that claims it: the key list, an open question, the solved
// board, the filter's wait for a digit, and last the ordinary commands. The order matters: a
// question asked over a solved board can still be answered, because it is tested before solved().
Session::Outcome Session::key(int code, int scan) {
    // A resize is dropped before the states are looked at, so it neither closes the key list nor
    // wipes a message nor uses up the filter's wait.
    if (code == 0 && scan == gridwright::platform::resize_scan) return Outcome::nothing;
    if (keys_shown_) {
        keys_shown_ = false;  // any key closes the list
        return Outcome::nothing;
    }
    if (question_ != Question::none) {
        // Any other key leaves the question and its message standing. The match is exact, so an
        // upper-case answer does not count.
        if (code != texts_->yes_key && code != texts_->no_key) return Outcome::nothing;
        bool yes = code == texts_->yes_key;
        Question asked = question_;
        // The question and its text are cleared before the answer is acted on; clearing the
        // message later would wipe the text that reveal() and changed() put there for the solved
        // board.
        question_ = Question::none;
        message_.clear();
        if (asked == Question::resume) {
            resume_answer_ = yes;
            return Outcome::nothing;
        }
        if (asked == Question::solution) {
            if (!yes) return Outcome::nothing;
            game_.reveal();
            return changed();
        }
        // Only the leave question gets this far.
        return yes ? Outcome::leave : Outcome::nothing;
    }
    if (game_.solved()) {
        // The solved message stays until a new puzzle or the end.
        if (code == 'n') return Outcome::new_puzzle;
        if (code == 'q') return Outcome::leave;
        return Outcome::nothing;
    }
    // A message lasts until the next key that reaches this point; the branches above return first
    // and so keep theirs.
    message_.clear();
    if (filter_asked_) {
        filter_digit(code, scan);
        return Outcome::nothing;
    }
    return command(code, scan);
}

Session::Outcome Session::command(int code, int scan) {
    KeyCommand k = command_of(code, scan, game_.letters());
    Outcome outcome = Outcome::nothing;
    switch (k.command) {
        case Command::none:
        case Command::resize: break;
        case Command::up: cursor_ = moved(cursor_, -1, 0); break;
        case Command::down: cursor_ = moved(cursor_, 1, 0); break;
        case Command::left: cursor_ = moved(cursor_, 0, -1); break;
        case Command::right: cursor_ = moved(cursor_, 0, 1); break;
        case Command::next_free: outcome = move_to_free(); break;
        case Command::digit: outcome = digit(k.digit); break;
        case Command::clear: outcome = clear(); break;
        case Command::switch_mode: pencil_ = !pencil_; break;
        case Command::undo:
            if (game_.undo()) return changed();
            message_ = texts_->nothing_to_undo;
            break;
        case Command::redo:
            if (game_.redo()) return changed();
            message_ = texts_->nothing_to_redo;
            break;
        case Command::check:
            // This does not go through changed(), which would empty wrong_ again at once. A hint
            // in progress also keeps its stage, as the board is the same.
            wrong_ = game_.check();
            if (wrong_.empty()) {
                message_ = texts_->check_right;
            } else {
                auto n = static_cast<unsigned>(wrong_.size());
                message_ = format(texts_->check_wrong.of(n), n);
            }
            // The count of checks is part of the game.
            return Outcome::changed;
        case Command::hint: outcome = hint(); break;
        case Command::all_marks:
            if (game_.fill_marks()) return changed();
            break;
        case Command::print: return Outcome::print;
        case Command::keys: keys_shown_ = true; break;
        case Command::filter: filter_key(); break;
        case Command::solution:
            question_ = Question::solution;
            message_ = game_texts(texts_->words).solution_question;
            break;
        case Command::leave: ask_leave(); break;
    }
    return outcome;
}

void Session::ask_leave() {
    question_ = Question::leave;
    // The reason is passed as an argument and not joined to the format, so a % in it does no harm.
    message_ = unsaved_.empty() ? std::string(texts_->leave_question)
                                : format(game_texts(texts_->words).leave_unsaved, unsaved_.c_str());
}

Session::Outcome Session::move_to_free() {
    // The search runs in reading order from the cell after the cursor and wraps from 80 to 0. Step
    // 81 is the cursor's own cell, so the cursor stays put when that is the only empty cell or
    // when there is none.
    for (int step = 1; step <= 81; ++step) {
        int cell = (cursor_ + step) % 81;
        if (!game_.given(cell) && game_.cell(cell).digit == 0) {
            cursor_ = cell;
            break;
        }
    }
    return Outcome::nothing;
}

Session::Outcome Session::digit(int d) {
    if (game_.given(cursor_)) {
        message_ = texts_->is_given;
        return Outcome::nothing;
    }
    // When the game reports no change, changed() is skipped, so nothing is saved and the hint and
    // check marks stay.
    bool done = pencil_ ? game_.toggle_mark(cursor_, d) : game_.place(cursor_, d);
    return done ? changed() : Outcome::nothing;
}

Session::Outcome Session::clear() {
    if (game_.given(cursor_)) {
        message_ = texts_->is_given;
        return Outcome::nothing;
    }
    return game_.clear(cursor_) ? changed() : Outcome::nothing;
}

// Each press moves hint_stage_ on: 0 finds a hint and says where, 1 explains the step, 2 carries
// it out. Moving the cursor in between keeps the stage, but a change to the game sets it back to 0
// through changed(), so a stored hint is not applied to a board it was not made for.
Session::Outcome Session::hint() {
    if (hint_stage_ == 0) {
        std::optional<Hint> next = next_hint(game_);
        if (!next) {
            message_ = texts_->no_hint;
            return Outcome::nothing;
        }
        hint_ = std::move(*next);
        // Counted on the first press and only when a hint was found; the second and third presses
        // add nothing.
        game_.count_hint();
        hint_stage_ = 1;
        message_ = cp437::from_utf8(hint_where(hint_, texts_->words), '?');
        // A wrong entry or wrong marks are marked at once; a step's cells
        // show with the step.
        highlighted_.clear();
        if (hint_.kind != Hint::Kind::step) highlighted_ = hint_.cells;
        return Outcome::changed;  // the count of hints is part of the game
    }
    if (hint_stage_ == 1) {
        hint_stage_ = 2;
        auto symbols = game_.letters() ? solver::logic::Symbols::letters : solver::logic::Symbols::digits;
        message_ = cp437::from_utf8(hint_step(hint_, texts_->words, symbols), '?');
        highlighted_ = hint_.cells;
        highlighted_.insert(highlighted_.end(), hint_.targets.begin(), hint_.targets.end());
        return Outcome::nothing;
    }
    Change change = hint_.change;
    // The stage is reset before apply(), so even if the change is refused the next press looks for
    // a new hint.
    hint_stage_ = 0;
    highlighted_.clear();
    if (!change.cells.empty()) cursor_ = change.cells.front().cell;
    return game_.apply(change) ? changed() : Outcome::nothing;
}

// The filter key: off when a digit is filtered, else it asks for one.
void Session::filter_key() {
    if (filter_ != 0) {
        filter_ = 0;
        return;
    }
    filter_asked_ = true;
    // The prompt survives until the next key, which key() hands to filter_digit() instead of
    // command().
    message_ = game_.letters() ? texts_->filter_ask_letters : texts_->filter_ask;
}

// The key after the filter key: a digit (a letter in a game in letters) is
// the one to highlight; any other key asks for none and does nothing else.
void Session::filter_digit(int code, int scan) {
    // Cleared before the key is looked at, so one key ends the wait whatever it is. filter_ is
    // already 0 here, because filter_key() asks only then.
    filter_asked_ = false;
    KeyCommand k = command_of(code, scan, game_.letters());
    if (k.command == Command::digit) filter_ = k.digit;
}

Session::Outcome Session::changed() {
    hint_stage_ = 0;
    highlighted_.clear();
    wrong_.clear();
    if (game_.solved()) say_solved();
    return Outcome::changed;
}

// A revealed board also counts as solved, so revealed() is tested first and such a game gets no
// time or counts. The two counts are turned into words first because the solved text takes them as
// finished strings; a count of 1 picks the singular form, 0 the plural.
void Session::say_solved() {
    if (game_.revealed()) {
        message_ = game_texts(texts_->words).solution_shown;
    } else {
        std::string hints = format(texts_->hints_counted.of(game_.hints()), game_.hints());
        std::string checks = format(texts_->checks_counted.of(game_.checks()), game_.checks());
        message_ = format(texts_->solved, shown_time(game_.played_ms()).c_str(), hints.c_str(), checks.c_str());
    }
    message_ += "  ";
    message_ += texts_->solved_keys;
}

}  // namespace play
