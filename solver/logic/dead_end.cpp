// The dead end: units in their order (rows, columns, boxes), cells in
// reading order, and the solver's technique table with no solution to lean
// on, so it stops before the uniqueness steps and the trial.
#include "solver/logic/dead_end.h"

#include <optional>

#include "solver/logic/logical_solver.h"
#include "solver/logic/step.h"
#include "solver/logic/techniques.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

std::optional<DeadEnd> clash(const Grid& puzzle) {
    for (int unit = 0; unit < 27; ++unit) {
        int first[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        for (std::uint8_t cell : kUnits[unit]) {
            int digit = puzzle[cell];
            if (digit == 0) continue;
            if (first[digit] >= 0) return DeadEnd{DeadEnd::Kind::clash, digit, unit, {first[digit], cell}, 0};
            first[digit] = cell;
        }
    }
    return std::nullopt;
}

std::optional<DeadEnd> contradiction(const Candidates& grid) {
    for (int cell = 0; cell < 81; ++cell)
        if (grid.value(cell) == 0 && grid.candidates(cell) == 0)
            return DeadEnd{DeadEnd::Kind::no_candidate, 0, 0, {cell, cell}, 0};
    for (int unit = 0; unit < 27; ++unit) {
        Mask held = 0;
        for (std::uint8_t cell : kUnits[unit]) held |= grid.value(cell) != 0 ? bit(grid.value(cell)) : grid.candidates(cell);
        for (int digit = 1; digit <= 9; ++digit)
            if (!(held & bit(digit))) return DeadEnd{DeadEnd::Kind::no_place, digit, unit, {0, 0}, 0};
    }
    return std::nullopt;
}

DeadEnd fewest_candidates(const Candidates& grid) {
    DeadEnd end;
    int fewest = 10;
    for (int cell = 0; cell < 81; ++cell)
        if (grid.value(cell) == 0 && count(grid.candidates(cell)) < fewest) {
            fewest = count(grid.candidates(cell));
            end.cells[0] = end.cells[1] = cell;
            end.candidates = grid.candidates(cell);
        }
    return end;
}

}  // namespace

DeadEnd dead_end(const Grid& puzzle) {
    if (std::optional<DeadEnd> end = clash(puzzle)) return *end;
    Candidates grid(puzzle);
    Step step;
    const std::function<const Grid*()> no_solution = [] { return nullptr; };
    for (;;) {
        if (std::optional<DeadEnd> end = contradiction(grid)) return *end;
        if (grid.solved() || !next_step(grid, techniques(), no_solution, step)) return fewest_candidates(grid);
        apply(step, grid);
    }
}

}  // namespace solver::logic
