// The singles: a unit's last free cell (full house), a cell with one
// candidate left (naked single), a digit with one place left in a unit
// (hidden single).
#include <bit>
#include <cstdint>
#include <cstring>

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

// Of four cells' candidates, 16 bits each (the first cell lowest), those
// that are one candidate, as bits 0 to 3. Each 16 bits with the top bit
// set first, so that taking 1 from every one borrows from none of the
// others: x - 1 tells x from 0, and x & (x - 1) one candidate from more.
unsigned single_of_four(std::uint64_t x) {
    constexpr std::uint64_t kTop = 0x8000800080008000u, kOne = 0x0001000100010001u;
    const std::uint64_t less = (x | kTop) - kOne;    // top bit: x is not 0
    const std::uint64_t more = x & less & ~kTop;     // x & (x - 1) where x is not 0
    const std::uint64_t several = (more | kTop) - kOne;  // top bit: more than one candidate
    const std::uint64_t one = less & ~several & kTop;
    return static_cast<unsigned>((one >> 15 & 1) | (one >> 30 & 2) | (one >> 45 & 4) | (one >> 60 & 8));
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
// the processor could not foretell, four cells at a time.
bool find_naked_single(const Candidates& grid, Step& step) {
    const Mask* all = grid.all_candidates().data();
    for (int row = 0; row < 9; ++row) {
        if (grid.open_in(row) == 0) continue;  // no candidates left in it
        std::uint64_t first, second;
        std::memcpy(&first, all + 9 * row, sizeof first);
        std::memcpy(&second, all + 9 * row + 4, sizeof second);
        unsigned singles = single_of_four(first) | single_of_four(second) << 4 |
                           static_cast<unsigned>(count(all[9 * row + 8]) == 1) << 8;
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
