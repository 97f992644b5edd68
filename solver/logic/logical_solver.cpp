// The loop of the logical solver: the cheapest step that makes progress,
// again and again, until the grid is solved; the counting search only when
// a step needs the puzzle's only solution.
#include "solver/logic/logical_solver.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "solver/logic/finders.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

// Two equal givens in a row, column or box, or a given above 9. Without a
// branch per cell, as givens and free fields follow each other in no order
// the processor could foretell.
bool givens_clash(const Grid& puzzle) {
    std::array<Mask, 27> used{};
    Mask twice = 0;
    bool above_nine = false;
    for (int cell = 0; cell < 81; ++cell) {
        int d = puzzle[cell];
        above_nine |= d > 9;
        Mask digit = d >= 1 && d <= 9 ? bit(d) : 0;
        for (std::uint8_t unit : kCellUnits[cell]) {
            twice |= used[unit] & digit;
            used[unit] |= digit;
        }
    }
    return above_nine || twice != 0;
}

}  // namespace

const TechniqueInfo* next_step(const Candidates& grid, std::span<const TechniqueInfo> table,
                               const std::function<const Grid*()>& solution, Step& step) {
    for (const TechniqueInfo& t : table) {
        if (t.find) {
            if (!t.find(grid, step)) continue;
            if (t.needs_unique && !solution()) return nullptr;
        } else {
            const Grid* only = solution();
            if (!only) return nullptr;
            if (!find_trial(grid, *only, step)) continue;
        }
        return &t;
    }
    return nullptr;
}

std::optional<Step> next_step(const Candidates& grid, const Grid& solution) {
    Step step;
    if (!next_step(grid, techniques(), [&solution] { return &solution; }, step)) return std::nullopt;
    return step;
}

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
    // Clashing givens have no solution. Any other contradiction (a cell
    // without candidates, a digit without a place in a unit, from the start
    // or brought out by the steps) leaves the loop without a step, and the
    // count before the trial finds that there is no solution.
    if (givens_clash(puzzle)) return rating;
    Candidates grid(puzzle);

    Grid solution{};
    int solutions = -1;  // not counted yet
    // Counts the first time it is asked. The steps so far hold in every
    // solution (none of them needed the solution), so the grid as they left
    // it, digits and pencil marks, has the puzzle's solutions, with fewer
    // digits to try.
    auto unique = [&] {
        if (solutions < 0) {
            std::array<std::uint16_t, 81> allowed;
            for (int cell = 0; cell < 81; ++cell) allowed[cell] = grid.candidates(cell);
            solutions = count_solutions(grid.values(), allowed, 2, &solution);
            rating.counted = true;
        }
        return solutions == 1;
    };
    auto not_unique = [&] {
        return end_as(solutions == 0 ? Rating::Outcome::no_solution : Rating::Outcome::several_solutions);
    };

    const std::function<const Grid*()> unique_solution = [&]() -> const Grid* {
        return unique() ? &solution : nullptr;
    };

    // The hardest step: of the highest level, the one whose technique
    // comes latest in the table (cheapest first: the heaviest, of equal
    // weights the one listed later).
    const TechniqueInfo* hardest = nullptr;
    int heaviest = 0;  // the weight of the heaviest step
    // One step written by every finder in turn, its lists' room kept.
    Step step;
    // Every placement of a step goes into an open cell.
    for (int open = grid.open_cells(); open > 0;) {
        const TechniqueInfo* used = next_step(grid, table, unique_solution, step);
        if (!used) {
            if (!unique()) return not_unique();
            // The trial always makes progress on a grid that the solution
            // still fits: only a table without a trial can be stuck.
            throw std::logic_error("logical solver: no technique makes progress");
        }
        apply(step, grid);
        open -= static_cast<int>(step.placements.size());
        int weight = step_weight(*used, step);
        rating.score += weight;
        heaviest = std::max(heaviest, weight);
        if (!hardest || used->level > hardest->level || (used->level == hardest->level && used > hardest)) {
            hardest = used;
            rating.hardest = used->technique;
            rating.level = used->level;
        }
        if (keep_steps) rating.steps.push_back(step);
    }
    // Steps whose weights add up past the band of the hardest step's level
    // raise the level by one.
    if (rating.level < Level::extreme && score_level(rating.score) > rating.level)
        rating.level = static_cast<Level>(static_cast<int>(rating.level) + 1);
    // The score: the path's length as above, and how hard its hardest
    // step is, its weight once more.
    rating.score += heaviest;
    rating.outcome = Rating::Outcome::solved;
    rating.solution = grid.values();
    return rating;
}

}  // namespace solver::logic
