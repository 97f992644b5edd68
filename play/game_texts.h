// The texts around the saved games in one language: the list of unfinished
// games, the questions of leaving unsaved, dropping a game and showing the
// solution, and a game open in another program. Screen texts are code page
// 437; a "%" in a text is a printf conversion its comment names.
#pragma once

#include "solver/logic/explanation.h"

namespace play {

struct GameTexts {
    // Leaving when the last change is not on disk. %s the reason.
    const char* leave_unsaved;
    // Another program has the game asked for open.
    const char* open_elsewhere;
    // The same on standard error (UTF-8) when no other game is saved.
    const char* open_elsewhere_line;
    // Why no game can be saved without HOME or XDG_STATE_HOME (UTF-8, as
    // the system's reasons are).
    const char* no_folder;

    // The list of unfinished games.
    const char* list_title;
    const char* list_heading;        // the columns' names, spaced as list_row
    const char* list_row;            // %-8s level, %9s time, %2u/%-2u cells filled of free, %s when
    const char* list_keys;           // the keys under the list
    const char* list_keys_no_new;    // the same when no new game is offered
    const char* when_format;         // strftime: the date and time of the last save
    char drop_key;                   // drops the game at the cursor (asked)
    const char* drop_question;
    const char* dropped;
    const char* drop_failed;         // %s the reason

    // The solution shown.
    const char* solution_question;
    const char* solution_shown;      // before the solved message's keys
};

extern const GameTexts kEnglishGameTexts;
extern const GameTexts kGermanGameTexts;

inline const GameTexts& game_texts(solver::logic::Language language) {
    return language == solver::logic::Language::german ? kGermanGameTexts : kEnglishGameTexts;
}

}  // namespace play
