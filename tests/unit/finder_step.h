// A finder's step as a value for the tests: the finders write their step
// into one the caller holds and say whether they found one. The step handed
// to the finder holds an earlier step of another technique, as the solver's
// loop hands the same step to every finder: what the finder returns must
// hold nothing of it.
#pragma once

#include <optional>

#include "solver/logic/techniques.h"

namespace finder_step {

inline std::optional<solver::logic::Step> step_of(solver::logic::Finder find, const solver::logic::Candidates& grid) {
    using namespace solver::logic;
    Step step;
    step.technique = Technique::trial;
    step.cells = {80};
    step.digits = bit(9);
    step.units = {26};
    step.chain = {{80, 9}};
    step.placements = {{80, 9}};
    step.eliminations = {{79, 9}};
    if (!find(grid, step)) return std::nullopt;
    return step;
}

}  // namespace finder_step
