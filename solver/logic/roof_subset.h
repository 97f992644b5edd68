// The naked subset of the uniqueness patterns' type 3 (unique rectangles and
// unique loops): two roofs in one unit, whose candidates beside the pair
// (more) must hold one of the roofs' digits, act as one cell of those
// digits. With one to three other open cells of the unit they hold as many
// digits as cells (the roofs counted as one); those digits go from the
// unit's remaining open cells.
#pragma once

#include <vector>

#include "solver/logic/candidates.h"
#include "solver/logic/step.h"

namespace solver::logic {

struct RoofSubset {
    std::vector<std::uint8_t> cells;       // the other cells of the subset, in the unit's order
    std::vector<CellDigit> eliminations;   // by cell, then digit
};

// The smallest such subset of the unit's open cells beside the roofs r1 and
// r2 that removes something, of equally small ones the first in the unit's
// order; false when there is none.
bool find_roof_subset(const Candidates& grid, int r1, int r2, Mask more, int unit, RoofSubset& subset);

}  // namespace solver::logic
