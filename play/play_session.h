// One game on the play screen: the game, the cursor, placing or pencil
// mode, the hint being given (three presses of H), the wrong cells of the
// last check, the digit filter, the open question, the message and whether
// the list of keys shows. Keys go in one at a time; what the run must do next (save, print,
// make a new puzzle, leave) comes out. No drawing, no files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game.h"
#include "hint.h"
#include "play_texts.h"

namespace play {

class Session {
public:
    Session(Game game, const ScreenTexts& texts);

    enum class Outcome {
        nothing,     // only the screen changes
        changed,     // the game changed: save it (or, solved, remove the save)
        print,       // print the puzzle as given
        new_puzzle,  // after the solved message: make a new one
        leave,
    };
    // code: the key read; scan: the scan code after a 0.
    Outcome key(int code, int scan = 0);

    enum class Question { none, leave, resume, solution };
    // Asks the resume question before the game starts (the game shown is
    // the saved one); key() then answers it, and resume_answer() says how.
    void ask_resume() { question_ = Question::resume; }
    std::optional<bool> resume_answer() const { return resume_answer_; }

    // Why the last change is not on disk (code page 437; empty: it is):
    // the leave question then says so.
    void set_unsaved(std::string reason) { unsaved_ = std::move(reason); }
    // Asks whether to leave (q does): y then leaves.
    void ask_leave();

    const Game& game() const { return game_; }
    Game& game() { return game_; }
    const ScreenTexts& texts() const { return *texts_; }
    int cursor() const { return cursor_; }
    bool pencil() const { return pencil_; }
    Question question() const { return question_; }
    bool keys_shown() const { return keys_shown_; }
    // The cells the hint shows, and the cells the last check found wrong.
    const std::vector<int>& highlighted() const { return highlighted_; }
    const std::vector<int>& wrong() const { return wrong_; }
    // At the hint's second press: the hint, whose candidates the screen
    // shows in its cells; else none.
    const Hint* hint_shown() const { return hint_stage_ == 2 ? &hint_ : nullptr; }
    // The digit the filter highlights, 0 for none; and whether the filter
    // key waits for its digit.
    int filter() const { return filter_; }
    bool filter_asked() const { return filter_asked_; }
    // Code page 437; empty for none.
    const std::string& message() const { return message_; }
    void set_message(std::string text) { message_ = std::move(text); }

private:
    Outcome command(int code, int scan);
    Outcome move_to_free();
    Outcome digit(int d);
    Outcome clear();
    Outcome hint();
    void filter_key();
    void filter_digit(int code, int scan);
    // After every change: the hint and the check's marks are over, and a
    // solved game says so.
    Outcome changed();
    void say_solved();

    Game game_;
    const ScreenTexts* texts_;
    int cursor_ = 0;
    bool pencil_ = false;
    Question question_ = Question::none;
    std::optional<bool> resume_answer_;
    bool keys_shown_ = false;
    int hint_stage_ = 0;  // presses of H so far for hint_
    Hint hint_;
    std::vector<int> highlighted_, wrong_;
    int filter_ = 0;
    bool filter_asked_ = false;
    std::string message_;
    std::string unsaved_;
};

// The played time as the screen shows it: m:ss, or h:mm:ss from an hour.
std::string shown_time(std::uint64_t ms);

}  // namespace play
