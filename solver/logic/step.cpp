// Carrying out a step.
#include "solver/logic/step.h"

namespace solver::logic {

void apply(const Step& step, Candidates& grid) {
    for (const CellDigit& p : step.placements) grid.place(p.cell, p.digit);
    for (const CellDigit& e : step.eliminations) grid.eliminate(e.cell, e.digit);
}

}  // namespace solver::logic
