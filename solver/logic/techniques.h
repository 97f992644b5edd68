// The technique table, as data: each technique's level, its weight in the
// score, its name as people know it (English, the words of the csv format),
// and the finder that looks for its next step. Cheapest first; the solver's
// loop always takes the first technique that makes progress. Beside it, the
// score bands: what the steps of a puzzle of each level weigh together at
// most.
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
    int link_weight = 0;  // added for each link of the step's reasoning (see links())
};

// Every technique, cheapest first.
std::span<const TechniqueInfo> techniques();
const TechniqueInfo& info(Technique technique);

// How long a step's reasoning is, for the techniques whose steps differ
// in it: a forcing chain's links, all its branches together; a trial's
// singles that followed the digit tried up to the contradiction, or for a
// guess the open cells it leaves to the solution. 0 for the others.
int links(const Step& step);
// What the step adds to the score: its technique's weight, and its
// link weight for each of its links.
int step_weight(const TechniqueInfo& technique, const Step& step);

// The level a sum of step weights falls in by the bands: easy up to the
// first band, medium up to the second, and so on; extreme above the last.
Level score_level(int score);

// "easy", "medium", "hard", "expert", "extreme".
const char* level_name(Level level);
// The level of an English level word, or nothing.
std::optional<Level> level_of(std::string_view word);

}  // namespace solver::logic
