// Carrying out a step, and the pool of steps that rating reuses.
#include "solver/logic/step.h"

#include <utility>

namespace solver::logic {

namespace {

constexpr std::size_t kPooled = 8;  // more than the steps alive at once
thread_local std::vector<Step> pool;

}  // namespace

Step new_step(Technique technique) {
    if (pool.empty()) {
        Step step;
        step.technique = technique;
        return step;
    }
    Step step = std::move(pool.back());
    pool.pop_back();
    step.technique = technique;
    step.digits = 0;
    step.cells.clear();
    step.units.clear();
    step.chain.clear();
    step.placements.clear();
    step.eliminations.clear();
    return step;
}

void recycle(Step&& step) {
    if (pool.size() < kPooled) pool.push_back(std::move(step));
}

void apply(const Step& step, Candidates& grid) {
    for (const CellDigit& p : step.placements) grid.place(p.cell, p.digit);
    for (const CellDigit& e : step.eliminations) grid.eliminate(e.cell, e.digit);
}

}  // namespace solver::logic
