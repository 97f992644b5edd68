/*
 * Goes through choices of one to three of the unit's open cells beside the roofs, each choice held
 * as the bits of a number, and writes to subset only once a choice both fits and removes
 * something, so a false return leaves subset as it was.
 */
#include "solver/logic/roof_subset.h"

#include <algorithm>
#include <array>
#include <bit>

#include "solver/logic/units.h"

namespace solver::logic {

bool find_roof_subset(const Candidates& grid, int r1, int r2, Mask more, int unit, RoofSubset& subset) {
    // The unit's other open cells, and their candidates.
    std::array<int, 9> other;
    // Only the first m entries of both arrays are set, so the loops below stop at m.
    std::array<Mask, 9> digits;
    int m = 0;
    for (std::uint8_t cell : kUnits[unit])
        if (cell != r1 && cell != r2 && grid.value(cell) == 0) {
            other[m] = cell;
            digits[m++] = grid.candidates(cell);
        }
    // Subsets of the other cells, smallest first, in order.
    for (int size = 1; size <= 3; ++size)
        for (unsigned pick = 0; pick < 1u << m; ++pick) {
            if (std::popcount(pick) != size) continue;
            Mask together = more;
            for (int k = 0; k < m; ++k)
                if (pick & 1u << k) together |= digits[k];
            // The roofs count as one more cell: with more {3, 5}, a cell {3, 5} makes 2 digits for
            // 2 cells and fits, a cell {3, 7} makes 3 and does not.
            if (count(together) != size + 1) continue;
            bool removes = false;
            // A choice of all m cells leaves none to lose a digit and fails here.
            for (int k = 0; k < m && !removes; ++k)
                removes = !(pick & 1u << k) && (digits[k] & together) != 0;
            if (!removes) continue;
            subset.cells.clear();
            subset.eliminations.clear();
            for (int k = 0; k < m; ++k) {
                if (pick & 1u << k) {
                    subset.cells.push_back(static_cast<std::uint8_t>(other[k]));
                    continue;
                }
                for (Mask d = digits[k] & together; d != 0; d &= static_cast<Mask>(d - 1))
                    subset.eliminations.push_back(
                        {static_cast<std::uint8_t>(other[k]), static_cast<std::uint8_t>(first_digit(d))});
            }
            std::sort(subset.eliminations.begin(), subset.eliminations.end(), [](const CellDigit& x, const CellDigit& y) {
                return x.cell != y.cell ? x.cell < y.cell : x.digit < y.digit;
            });
            return true;
        }
    return false;
}

}  // namespace solver::logic
