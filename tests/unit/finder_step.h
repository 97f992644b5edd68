// A finder's step as a value for the tests: the finders write their step
// into one the caller holds and say whether they found one.
#pragma once

#include <optional>

#include "solver/logic/techniques.h"

namespace finder_step {

inline std::optional<solver::logic::Step> step_of(solver::logic::Finder find, const solver::logic::Candidates& grid) {
    solver::logic::Step step;
    if (!find(grid, step)) return std::nullopt;
    return step;
}

}  // namespace finder_step
