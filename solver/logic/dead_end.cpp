// The dead end: units in their order (rows, columns, boxes), cells in
// reading order, and the solver's technique table with no solution to lean
// on, so it stops before the uniqueness steps and the trial. It also stops
// before the forcing nets: on a grid without solution every candidate leads
// to a contradiction, and they, like the trial, would whittle it down to
// whatever gap they reach first.
#include "solver/logic/dead_end.h"

#include <algorithm>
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
    std::span<const TechniqueInfo> all = techniques();
    auto nets = std::find_if(all.begin(), all.end(), [](const TechniqueInfo& t) {
        return t.technique == Technique::cell_forcing_net || t.technique == Technique::unit_forcing_net ||
               t.technique == Technique::digit_forcing_net;
    });
    std::span<const TechniqueInfo> table = all.first(static_cast<std::size_t>(nets - all.begin()));
    for (;;) {
        if (std::optional<DeadEnd> end = contradiction(grid)) return *end;
        if (grid.solved() || !next_step(grid, table, no_solution, step)) return fewest_candidates(grid);
        apply(step, grid);
    }
}

}  // namespace solver::logic
