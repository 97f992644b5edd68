// The technique table, as data: each technique's level, its weight in the
// score, its name as people know it (English, the words of the csv format),
// and the finder that looks for its next step. Cheapest first; the solver's
// loop always takes the first technique that makes progress.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "solver/logic/step.h"

namespace solver::logic {

// Looks for a step of one technique in grid: the first one found, in a
// fixed order, so the same grid always gives the same step. True when it
// found one, written into step (see finders.h).
using Finder = bool (*)(const Candidates& grid, Step& step);

struct TechniqueInfo {
    Technique technique;
    Level level;
    int weight;        // added to the score for every step
    const char* name;  // "hidden single"
    Finder find;       // null for the trial, which the loop runs itself
    bool needs_unique; // only on a puzzle with exactly one solution
};

// Every technique, cheapest first.
std::span<const TechniqueInfo> techniques();
const TechniqueInfo& info(Technique technique);

// "easy", "medium", "hard", "expert", "extreme".
const char* level_name(Level level);
// The level of an English level word, or nothing.
std::optional<Level> level_of(std::string_view word);

}  // namespace solver::logic
