// The trial, the last resort: try a digit in a cell and follow it with the
// singles. A digit that runs into a contradiction is eliminated; when no
// digit of any open cell does, the digit of the solution goes into the
// open cell with the fewest candidates (a guess the solution confirms).
#include <algorithm>
#include <array>
#include <stdexcept>

#include "solver/logic/finders.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

// Places naked and hidden singles until none is left; false as soon as a
// cell has no candidate or a digit no place in a unit that lacks it.
bool follow_singles(Candidates& grid) {
    for (bool progress = true; progress;) {
        progress = false;
        for (int cell = 0; cell < 81; ++cell) {
            if (grid.value(cell) != 0) continue;
            Mask m = grid.candidates(cell);
            if (m == 0) return false;
            if ((m & (m - 1)) == 0) {
                grid.place(cell, first_digit(m));
                progress = true;
            }
        }
        for (const auto& unit : kUnits) {
            Mask once = 0, twice = 0, placed = 0;
            for (std::uint8_t cell : unit) {
                Mask m = grid.candidates(cell);
                twice |= once & m;
                once |= m;
                if (grid.value(cell) != 0) placed |= bit(grid.value(cell));
            }
            if ((once | placed) != kAllDigits) return false;
            for (Mask single = once & static_cast<Mask>(~twice); single != 0; single &= single - 1) {
                int digit = first_digit(single);
                for (std::uint8_t cell : unit)
                    if (grid.has(cell, digit)) {
                        // An earlier placement may have taken the digit's
                        // only place: the next round finds the gap.
                        grid.place(cell, digit);
                        progress = true;
                        break;
                    }
            }
        }
    }
    return true;
}

Step trial_step(int cell, int digit) {
    Step step;
    step.technique = Technique::trial;
    step.cells.push_back(static_cast<std::uint8_t>(cell));
    step.digits = bit(digit);
    step.chain.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
    return step;
}

}  // namespace

// Open cells by their number of candidates, fewest first, then in reading
// order; in a cell the digits from 1 up.
std::optional<Step> find_trial(const Candidates& grid, const Grid& solution) {
    std::array<std::uint8_t, 81> order{};
    int open = 0;
    for (int n = 1; n <= 9; ++n)
        for (int cell = 0; cell < 81; ++cell)
            if (grid.value(cell) == 0 && count(grid.candidates(cell)) == n) order[open++] = static_cast<std::uint8_t>(cell);
    if (open == 0) return std::nullopt;
    for (int k = 0; k < open; ++k) {
        int cell = order[k];
        for (Mask left = grid.candidates(cell); left != 0; left &= left - 1) {
            int digit = first_digit(left);
            Candidates tried = grid;
            tried.place(cell, digit);
            if (follow_singles(tried)) continue;
            Step step = trial_step(cell, digit);
            step.eliminations.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
            return step;
        }
    }
    int cell = order[0];
    int digit = solution[cell];
    // Every step before was sound, so the solution's digit is still a
    // candidate; if it is not, a finder is wrong.
    if (!grid.has(cell, digit)) throw std::logic_error("trial: the solution's digit is no candidate");
    Step step = trial_step(cell, digit);
    step.placements.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
    return step;
}

}  // namespace solver::logic
