// The logical solver: solves a puzzle as a person does, with pencil marks,
// one step at a time, always by the cheapest technique that makes progress,
// and rates it by the hardest step it needed, one level higher when the
// weights of all its steps add up past that level's band (its level; see
// techniques.h), and by that sum with the heaviest step's weight once more
// (its score).
#pragma once

#include <functional>
#include <optional>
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
    int score = 0;                               // solved only: the steps' weights, the heaviest twice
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

// The step the loop takes next in grid: the first one of the cheapest
// technique of the table that makes progress, written into step; returns
// its row of the table. Before a technique that needs the puzzle's only
// solution is used, solution() is asked for it: null (not exactly one) ends
// the search with nothing (null), as does a grid where no technique makes
// progress.
const TechniqueInfo* next_step(const Candidates& grid, std::span<const TechniqueInfo> table,
                               const std::function<const Grid*()>& solution, Step& step);
// The same with the technique table, for a grid that solution (the
// puzzle's only one) still fits: the hints of the play mode.
std::optional<Step> next_step(const Candidates& grid, const Grid& solution);

}  // namespace solver::logic
