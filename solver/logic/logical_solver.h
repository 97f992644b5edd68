// The logical solver: solves a puzzle as a person does, with pencil marks,
// one step at a time, always by the cheapest technique that makes progress,
// and rates it by the hardest step it needed (its level) and the sum of the
// weights of all its steps (its score).
#pragma once

#include <span>
#include <vector>

#include "solver/logic/step.h"
#include "solver/logic/techniques.h"
#include "solver/solver.h"

namespace solver::logic {

struct Rating {
    enum class Outcome { solved, no_solution, several_solutions };
    Outcome outcome = Outcome::no_solution;
    Level level = Level::easy;                   // solved only
    int score = 0;                               // solved only
    Technique hardest = Technique::full_house;   // solved only: the hardest technique used
    Grid solution{};                             // solved only
    std::vector<Step> steps;                     // solved, and asked for
    bool counted = false;                        // the counting search ran
};

// Rates puzzle (0 for a free field). The counting search runs before the
// first step that needs a puzzle with exactly one solution (a uniqueness
// technique, a trial); a puzzle the other techniques finish is unique by
// that alone. With keep_steps, every step is kept in order.
Rating rate(const Grid& puzzle, bool keep_steps = false);

// The same with another technique table (cheapest first; a row without a
// finder is the trial): for tests of the loop.
Rating rate(const Grid& puzzle, std::span<const TechniqueInfo> table, bool keep_steps);

}  // namespace solver::logic
