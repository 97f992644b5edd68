// Unique rectangle type 1: four open cells at the corners of a rectangle in
// two rows, two columns and two boxes, three of them holding only the same
// two candidates. Were the fourth one of those two, the two digits could
// swap in all four corners and the puzzle would have two solutions; on a
// puzzle with exactly one, the fourth loses both. The loop asks only on
// such puzzles.
#include "solver/logic/finders.h"
#include "solver/logic/units.h"

namespace solver::logic {

// Corners in reading order; digits: the pair.
std::optional<Step> find_unique_rectangle_1(const Candidates& grid) {
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9; ++r2)
            for (int c1 = 0; c1 < 9; ++c1)
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    // Two boxes: the rows in one band, or the columns in one stack, not both.
                    if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;
                    const int corners[4] = {9 * r1 + c1, 9 * r1 + c2, 9 * r2 + c1, 9 * r2 + c2};
                    Mask pair = kAllDigits;
                    int pairs = 0, extra = -1;
                    for (int cell : corners) {
                        Mask m = grid.candidates(cell);
                        if (count(m) == 2)
                            ++pairs;
                        else
                            extra = cell;
                        pair &= m;
                    }
                    if (pairs != 3 || count(pair) != 2 || count(grid.candidates(extra)) < 3) continue;
                    Step step;
                    step.technique = Technique::unique_rectangle_1;
                    for (int cell : corners) step.cells.push_back(static_cast<std::uint8_t>(cell));
                    step.digits = pair;
                    for (Mask m = pair; m != 0; m &= static_cast<Mask>(m - 1))
                        step.eliminations.push_back({static_cast<std::uint8_t>(extra), static_cast<std::uint8_t>(first_digit(m))});
                    return step;
                }
    return std::nullopt;
}

}  // namespace solver::logic
