// The texts of the play mode's core, one table per language
// (core_texts_en.cpp, core_texts_de.cpp): the hints' lines and the reasons
// a saved game is refused. The screen's own texts are in play_texts.h.
// A "{}" in a pattern is filled from the arguments in order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "solver/logic/explanation.h"
#include "solver/logic/step.h"

namespace play {

struct CoreTexts {
    // Hints. {} the cell; for the marks' second line also the digits put back.
    const char* wrong_entry_where;
    const char* wrong_entry_step;
    const char* wrong_marks_where;
    const char* wrong_marks_step;
    // The first line of a step's hint, per technique in the order of
    // solver::logic::Technique: which technique applies, as a noun phrase
    // that reads in a sentence, and {} the unit ("box 6").
    const char* where[solver::logic::kTechniques];
    // The reasons a saved game is refused.
    const char* first_line;   // {} the line expected
    const char* expected;     // {} the line's number, {} the word expected
    const char* invalid;      // {} the line's number, {} the word
    const char* not_solution;
    const char* not_unique;
    const char* given_changed;  // {} the cell
    const char* bad_change;     // {} the line's number
    const char* bad_board;
    const char* unreadable;     // {} the system's reason
    const char* set_aside;      // {} the reason, {} the new name
    const char* not_set_aside;  // {} the reason, {} the system's reason
};

extern const CoreTexts kEnglishCoreTexts;
extern const CoreTexts kGermanCoreTexts;

inline const CoreTexts& core_texts(solver::logic::Language language) {
    return language == solver::logic::Language::german ? kGermanCoreTexts : kEnglishCoreTexts;
}

inline std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    auto arg = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "{}") == 0 && arg != args.end()) {
            out += *arg++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace play
