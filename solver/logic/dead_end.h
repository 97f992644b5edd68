// Why a puzzle has no solution, in terms a person can check: two equal
// givens in a unit; else the first cell left without a candidate or digit
// left without a place in a unit once the logical solver's steps (those
// that need no solution) have run; else, where the steps stall, the cell
// with the fewest candidates, none of which leads to a solution.
#pragma once

#include "solver/logic/candidates.h"
#include "solver/solver.h"

namespace solver::logic {

struct DeadEnd {
    enum class Kind {
        clash,         // digit twice in unit: cells[0] and cells[1]
        no_candidate,  // cells[0] has no candidate left
        no_place,      // digit has no place left in unit
        none_fits,     // no candidate of cells[0] leads to a solution
    };
    Kind kind = Kind::none_fits;
    int digit = 0;
    int unit = 0;  // as units.h numbers them
    int cells[2] = {0, 0};
    Mask candidates = 0;  // none_fits: those of cells[0]
};

// For a puzzle that has no solution (0 for a free field).
DeadEnd dead_end(const Grid& puzzle);

}  // namespace solver::logic
