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

// Places naked and hidden singles until none is left, counting them in
// placed; false as soon as a cell has no candidate or a digit no place in
// a unit that lacks it.
bool follow_singles(Candidates& grid, int& placed) {
    for (bool progress = true; progress;) {
        progress = false;
        for (int cell = 0; cell < 81; ++cell) {
            if (grid.value(cell) != 0) continue;
            Mask m = grid.candidates(cell);
            if (m == 0) return false;
            if ((m & (m - 1)) == 0) {
                grid.place(cell, first_digit(m));
                ++placed;
                progress = true;
            }
        }
        for (int unit = 0; unit < 27; ++unit) {
            if (grid.open_in(unit) == 0) continue;
            Mask once = 0, twice = 0;
            for (std::uint8_t cell : kUnits[unit]) {
                Mask m = grid.candidates(cell);
                twice |= once & m;
                once |= m;
            }
            // The open cells' candidates are the digits the unit lacks, one
            // for each open cell, unless one of them has no place left.
            if (count(once) != grid.open_in(unit)) return false;
            for (Mask single = once & static_cast<Mask>(~twice); single != 0; single &= single - 1) {
                int digit = first_digit(single);
                for (std::uint8_t cell : kUnits[unit])
                    if (grid.has(cell, digit)) {
                        // An earlier placement may have taken the digit's
                        // only place: the next round finds the gap.
                        grid.place(cell, digit);
                        ++placed;
                        progress = true;
                        break;
                    }
            }
        }
    }
    return true;
}

// The step of a trial of digit in cell that took length links (see
// links() in techniques.h).
void trial_step(Step& step, int cell, int digit, int length) {
    step.reset(Technique::trial);
    step.cells.push_back(static_cast<std::uint8_t>(cell));
    step.digits = bit(digit);
    step.chain.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
    step.parts.push_back({static_cast<std::uint8_t>(length), 0});
}

}  // namespace

// Open cells by their number of candidates, fewest first, then in reading
// order; in a cell the digits from 1 up.
bool find_trial(const Candidates& grid, const Grid& solution, Step& step) {
    // Counting sort: the first cell of n candidates goes after all cells of
    // fewer.
    std::array<int, 11> start{};
    for (int cell = 0; cell < 81; ++cell) ++start[count(grid.candidates(cell)) + 1];
    for (int n = 1; n <= 10; ++n) start[n] += start[n - 1];
    std::array<std::uint8_t, 81> order{};
    for (int cell = 0; cell < 81; ++cell)
        order[start[count(grid.candidates(cell))]++] = static_cast<std::uint8_t>(cell);
    // Cells without candidates (the placed ones) come first: skip them.
    int first = start[0], open = 81 - first;
    if (open == 0) return false;
    // Digits that a try placed without running into a contradiction: trying
    // one of them places a part of the same digits, so it cannot either.
    std::array<Mask, 81> fits{};
    for (int k = first; k < 81; ++k) {
        int cell = order[k];
        for (Mask left = grid.candidates(cell) & static_cast<Mask>(~fits[cell]); left != 0; left &= left - 1) {
            int digit = first_digit(left);
            Candidates tried = grid;
            tried.place(cell, digit);
            int placed = 0;
            if (follow_singles(tried, placed)) {
                for (int c = 0; c < 81; ++c)
                    if (grid.value(c) == 0 && tried.value(c) != 0) fits[c] |= bit(tried.value(c));
                continue;
            }
            trial_step(step, cell, digit, placed);
            step.eliminations.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
            return true;
        }
    }
    int cell = order[first];
    int digit = solution[cell];
    // Every step before was sound, so the solution's digit is still a
    // candidate; if it is not, a finder is wrong.
    if (!grid.has(cell, digit)) throw std::logic_error("trial: the solution's digit is no candidate");
    trial_step(step, cell, digit, open);
    step.placements.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
    return true;
}

}  // namespace solver::logic
