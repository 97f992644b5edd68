// The texts of the play screen in one build's language: the help line, the
// list of all keys, the side panel's labels, the questions with their keys
// and the messages. Screen texts are code page 437; a "%" in a text is a
// printf conversion its comment names.
#pragma once

#include <span>

#include "dialog/language.h"
#include "solver/logic/explanation.h"

namespace play {

// A text with a count (%u) in the form for one and the form for any other
// count.
struct Counted {
    const char* one;
    const char* other;
    const char* of(unsigned n) const { return n == 1 ? one : other; }
};

struct ScreenTexts {
    const char* title;                 // the top row's left end
    const char* help_line;             // the bottom row, digits
    const char* help_line_letters;     // the same in a game in letters
    std::span<const char* const> keys; // all keys, a line each (? shows them)
    std::span<const char* const> keys_letters;  // the same in a game in letters
    const char* keys_close;            // under them: any key closes

    // The side panel.
    const char* cell_label;            // %d row, %d column
    const char* given_label;           // the cell's digit is a given
    const char* marks_label;           // above the cursor cell's marks
    const char* digit_label;           // %c the cursor cell's digit, instead of its marks
    const char* filter_label;          // %c the digit the filter highlights
    const char* mode_place;
    const char* mode_pencil;
    // The labels of the time played and the hints and checks used; their
    // values stand in one column after the longest.
    const char* time_label;
    const char* hints_label;
    const char* checks_label;
    const char* conflicts_off;         // SUDOKU_CONFLICTS=off

    // Questions: the answer keys are lower-case letters.
    const char* leave_question;
    const char* resume_question;
    char yes_key;
    char no_key;

    // Messages on the message row.
    const char* is_given;
    const char* nothing_to_undo;
    const char* nothing_to_redo;
    const char* check_right;           // no wrong entry
    Counted check_wrong;               // %u wrong entries
    const char* solved;                // %s time, %s hints_counted, %s checks_counted
    Counted hints_counted;             // %u hints
    Counted checks_counted;            // %u checks
    const char* filter_ask;            // after the filter key: which digit
    const char* filter_ask_letters;    // the same in a game in letters
    const char* solved_keys;           // the keys that leave the solved message
    const char* printed;
    const char* making_puzzle;         // while a new puzzle is made
    const char* no_new_puzzle;         // the search gave up
    const char* save_failed;           // %s the reason (code page 437)
    const char* save_damaged;          // %s the reason with the new name
    const char* resumed;
    const char* no_hint;               // the board is solved

    // The dialog's language: the printout's trailer and failure line.
    const Language* dialog;
    // The language of the hints' words.
    solver::logic::Language words;
};

extern const ScreenTexts english_screen;
extern const ScreenTexts german_screen;

}  // namespace play
