// The loop of the logical solver: the cheapest step that makes progress,
// again and again, until the grid is solved; the counting search only when
// a step needs the puzzle's only solution.
#include "solver/logic/logical_solver.h"

#include <stdexcept>

#include "solver/logic/finders.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

// After a step: an open cell that it left without a candidate (a placement
// clears the peers, an elimination its cell) means no solution.
bool emptied_a_cell(const Candidates& grid, const Step& step) {
    auto empty = [&](int cell) { return grid.value(cell) == 0 && grid.candidates(cell) == 0; };
    for (const CellDigit& p : step.placements)
        for (std::uint8_t peer : kPeers[p.cell])
            if (empty(peer)) return true;
    for (const CellDigit& e : step.eliminations)
        if (empty(e.cell)) return true;
    return false;
}

}  // namespace

Rating rate(const Grid& puzzle, bool keep_steps) { return rate(puzzle, techniques(), keep_steps); }

Rating rate(const Grid& puzzle, std::span<const TechniqueInfo> table, bool keep_steps) {
    Rating rating;
    // A puzzle without exactly one solution keeps only its outcome and
    // whether it was counted.
    auto end_as = [&rating](Rating::Outcome outcome) {
        Rating ended;
        ended.outcome = outcome;
        ended.counted = rating.counted;
        return ended;
    };
    for (std::uint8_t d : puzzle)
        if (d > 9) return rating;
    Candidates grid(puzzle);
    if (grid.contradiction()) return rating;

    Grid solution{};
    int solutions = -1;  // not counted yet
    // Counts the first time it is asked.
    auto unique = [&] {
        if (solutions < 0) {
            solutions = count_solutions(puzzle, 2, &solution);
            rating.counted = true;
        }
        return solutions == 1;
    };
    auto not_unique = [&] { return end_as(solutions == 0 ? Rating::Outcome::no_solution : Rating::Outcome::several_solutions); };

    int hardest_weight = -1;
    while (!grid.solved()) {
        std::optional<Step> step;
        const TechniqueInfo* used = nullptr;
        for (const TechniqueInfo& t : table) {
            if (t.find) {
                step = t.find(grid);
                if (!step) continue;
                if (t.needs_unique && !unique()) return not_unique();
            } else {
                if (!unique()) return not_unique();
                step = find_trial(grid, solution);
                if (!step) continue;
            }
            used = &t;
            break;
        }
        if (!used) {
            if (!unique()) return not_unique();
            // The trial always makes progress on a grid that the solution
            // still fits: only a table without a trial can be stuck.
            throw std::logic_error("logical solver: no technique makes progress");
        }
        apply(*step, grid);
        if (emptied_a_cell(grid, *step)) return end_as(Rating::Outcome::no_solution);
        rating.score += used->weight;
        if (used->weight > hardest_weight) {
            hardest_weight = used->weight;
            rating.hardest = used->technique;
            rating.level = used->level;
        }
        if (keep_steps) rating.steps.push_back(std::move(*step));
    }
    rating.outcome = Rating::Outcome::solved;
    rating.solution = grid.values();
    return rating;
}

}  // namespace solver::logic
