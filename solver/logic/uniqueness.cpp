// Unique rectangle type 1: four open cells at the corners of a rectangle in
// two rows, two columns and two boxes, three of them holding only the same
// two candidates. Were the fourth one of those two, the two digits could
// swap in all four corners and the puzzle would have two solutions; on a
// puzzle with exactly one, the fourth loses both. The loop asks only on
// such puzzles.
#include <algorithm>

#include "solver/logic/cell_bits.h"
#include "solver/logic/finders.h"
#include "solver/logic/units.h"

namespace solver::logic {

// Three bivalue corners always include two in one row: the search starts
// from such a pair and looks for the other two corners in every other row.
// Corners in reading order; digits: the pair.
bool find_unique_rectangle_1(const Candidates& grid, Step& step) {
    for (int r1 = 0; r1 < 9; ++r1)
        for (int c1 = 0; c1 < 9; ++c1) {
            Mask pair = grid.candidates(9 * r1 + c1);
            if (count(pair) != 2) continue;
            for (int c2 = c1 + 1; c2 < 9; ++c2) {
                if (grid.candidates(9 * r1 + c2) != pair) continue;
                for (int r2 = 0; r2 < 9; ++r2) {
                    // Two boxes: the rows in one band, or the columns in one stack, not both.
                    if (r2 == r1 || (r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;
                    Mask m1 = grid.candidates(9 * r2 + c1), m2 = grid.candidates(9 * r2 + c2);
                    int extra;
                    if (m1 == pair && (m2 & pair) == pair && m2 != pair)
                        extra = 9 * r2 + c2;
                    else if (m2 == pair && (m1 & pair) == pair && m1 != pair)
                        extra = 9 * r2 + c1;
                    else
                        continue;
                    step.reset(Technique::unique_rectangle_1);
                    int top = std::min(r1, r2), bottom = std::max(r1, r2);
                    for (int cell : {9 * top + c1, 9 * top + c2, 9 * bottom + c1, 9 * bottom + c2})
                        step.cells.push_back(static_cast<std::uint8_t>(cell));
                    step.digits = pair;
                    for (Mask m = pair; m != 0; m &= static_cast<Mask>(m - 1))
                        step.eliminations.push_back(
                            {static_cast<std::uint8_t>(extra), static_cast<std::uint8_t>(first_digit(m))});
                    return true;
                }
            }
        }
    return false;
}

}  // namespace solver::logic
