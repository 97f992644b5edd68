// BUG+1 (bivalue universal grave, plus one): every open cell holds two
// candidates but one, which holds three, and every digit has two places in
// every unit but one digit, which has three in that cell's row, column and
// box. Without that digit in that cell each digit would have two places in
// every unit and every cell two candidates: a pattern with no solution or
// two or more. On a puzzle with exactly one solution the cell holds the
// digit, and loses its other two candidates. The loop asks only on such
// puzzles.
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/units.h"

namespace solver::logic {

// Cells: the cell of three; digits: the digit it holds.
bool find_bug_plus_1(const Candidates& grid, Step& step) {
    int three = -1;
    for (int cell = 0; cell < 81; ++cell) {
        if (grid.value(cell) != 0) continue;
        int n = count(grid.candidates(cell));
        if (n == 2) continue;
        if (n != 3 || three >= 0) return false;
        three = cell;
    }
    if (three < 0) return false;
    const UnitPlaces& places = places_of(grid);
    Mask odd = 0;  // the digit with three places in the cell's units
    for (int unit = 0; unit < 27; ++unit) {
        bool of_three = unit == row_unit(three) || unit == column_unit(three) || unit == box_unit(three);
        for (int digit = 1; digit <= 9; ++digit) {
            int n = count(places[unit][digit - 1]);
            if (n == 0 || n == 2) continue;
            if (n != 3 || !of_three || (odd != 0 && odd != bit(digit))) return false;
            odd = bit(digit);
        }
    }
    if (odd == 0 || !(grid.candidates(three) & odd)) return false;
    // Each of the three units must have the digit three times.
    for (int unit : {row_unit(three), column_unit(three), box_unit(three)})
        if (count(places[unit][first_digit(odd) - 1]) != 3) return false;
    step.reset(Technique::bug_plus_1);
    step.cells.push_back(static_cast<std::uint8_t>(three));
    step.digits = odd;
    for (Mask m = grid.candidates(three) & static_cast<Mask>(~odd); m != 0; m &= static_cast<Mask>(m - 1))
        step.eliminations.push_back({static_cast<std::uint8_t>(three), static_cast<std::uint8_t>(first_digit(m))});
    return true;
}

}  // namespace solver::logic
