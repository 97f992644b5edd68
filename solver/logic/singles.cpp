// The singles: a unit's last free cell (full house), a cell with one
// candidate left (naked single), a digit with one place left in a unit
// (hidden single).
#include <bit>
#include <cstdint>

#include "solver/logic/finders.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

bool placing(Step& step, Technique technique, int cell, int digit, int unit) {
    step.reset(technique);
    step.digits = bit(digit);
    if (unit >= 0) step.units.push_back(static_cast<std::uint8_t>(unit));
    step.placements.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
    return true;
}

}  // namespace

// Units in order, rows first. The digit is the one the unit lacks; a cell
// that does not have it as a candidate is a contradiction, not a step.
bool find_full_house(const Candidates& grid, Step& step) {
    for (std::uint32_t units = grid.units_with_one_open(); units != 0; units &= units - 1) {
        int unit = std::countr_zero(units);
        Mask placed = 0;
        int open = 0;
        for (std::uint8_t cell : kUnits[unit]) {
            if (grid.value(cell) == 0)
                open = cell;
            else
                placed |= bit(grid.value(cell));
        }
        Mask missing = kAllDigits & static_cast<Mask>(~placed);
        if (count(missing) != 1 || (grid.candidates(open) & missing) == 0) continue;
        return placing(step, Technique::full_house, open, first_digit(missing), unit);
    }
    return false;
}

// Cells in reading order (a placed cell has no candidates). A row's cells
// with one candidate are gathered as bits without a branch per cell, which
// the processor could not foretell.
bool find_naked_single(const Candidates& grid, Step& step) {
    for (int row = 0; row < 9; ++row) {
        if (grid.open_in(row) == 0) continue;  // no candidates left in it
        unsigned singles = 0;
        for (int k = 0; k < 9; ++k) singles |= static_cast<unsigned>(count(grid.candidates(9 * row + k)) == 1) << k;
        if (singles == 0) continue;
        int cell = 9 * row + std::countr_zero(singles);
        return placing(step, Technique::naked_single, cell, first_digit(grid.candidates(cell)), -1);
    }
    return false;
}

// Boxes first (where people look for them first), then rows, then
// columns; in a unit the lowest such digit.
bool find_hidden_single(const Candidates& grid, Step& step) {
    for (int k = 0; k < 27; ++k) {
        int unit = (k + 18) % 27;
        if (grid.open_in(unit) == 0) continue;
        Mask once = 0, twice = 0;
        for (std::uint8_t cell : kUnits[unit]) {
            Mask m = grid.candidates(cell);
            twice |= once & m;
            once |= m;
        }
        Mask single = once & static_cast<Mask>(~twice);
        if (single == 0) continue;
        int digit = first_digit(single);
        for (std::uint8_t cell : kUnits[unit])
            if (grid.has(cell, digit)) return placing(step, Technique::hidden_single, cell, digit, unit);
    }
    return false;
}

}  // namespace solver::logic
