// Carrying out a step, and a step made empty for the next.
#include "solver/logic/step.h"

namespace solver::logic {

void Step::reset(Technique of) {
    technique = of;
    digits = 0;
    cells.clear();
    units.clear();
    chain.clear();
    parts.clear();
    chain_false.clear();
    placements.clear();
    eliminations.clear();
}

void apply(const Step& step, Candidates& grid) {
    for (const CellDigit& p : step.placements) grid.place(p.cell, p.digit);
    for (const CellDigit& e : step.eliminations) grid.eliminate(e.cell, e.digit);
}

}  // namespace solver::logic
