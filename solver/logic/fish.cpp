// Basic fish of one digit: n rows whose places of the digit lie in n
// columns (X-wing 2, swordfish 3, jellyfish 4): the digit goes from the
// rest of those columns; the same with columns as base and rows as cover.
//
// Of k lines that still lack the digit, a fish of n rows and the fish of
// the other k - n columns make the same eliminations. Only the smaller is
// reported (the table has it first; at equal size the one on rows): a fish
// of n where the digit lacks in 2n lines or more. A fish of one line is a
// hidden single, which comes before.
#include <algorithm>

#include "solver/logic/combinations.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

constexpr Technique kFish[] = {Technique::x_wing, Technique::swordfish, Technique::jellyfish};

// Digits from 1; for each, rows as base before columns; then the first
// choice of base lines, by their numbers, that eliminates something.
bool find_fish(const Candidates& grid, int n, Step& step) {
    const UnitPlaces& all = places_of(grid);  // every line's places of every digit
    for (int digit = 1; digit <= 9; ++digit)
        for (int base = 0; base < 18; base += 9) {
            int cover = 9 - base;  // the first unit of the other kind
            Mask sets[9];
            std::uint8_t line[9];
            int m = 0, lacking = 0;
            for (int i = 0; i < 9; ++i) lacking += all[base + i][digit - 1] != 0;
            if (lacking < 2 * n) continue;
            for (int i = 0; i < 9; ++i) {
                std::uint16_t places = all[base + i][digit - 1];
                if (count(places) >= 2 && count(places) <= n) {
                    sets[m] = places;
                    line[m++] = static_cast<std::uint8_t>(i);
                }
            }
            bool found = choose(sets, m, n, [&](std::uint16_t chosen, Mask covered) {
                std::uint16_t lines = 0;
                for (int i = 0; i < m; ++i)
                    if (chosen & (1u << i)) lines |= static_cast<std::uint16_t>(1u << line[i]);
                // Any of the digit's places in the cover lines outside the base?
                bool outside = false;
                for (int j = 0; j < 9 && !outside; ++j)
                    if (covered & (1u << j)) outside = (all[cover + j][digit - 1] & ~lines) != 0;
                if (!outside) return false;
                step.reset(kFish[n - 2]);
                for (int j = 0; j < 9; ++j) {
                    if (!(covered & (1u << j))) continue;
                    // Cover line j crosses base line i at position i.
                    for (int i = 0; i < 9; ++i) {
                        std::uint8_t cell = kUnits[cover + j][i];
                        if (!grid.has(cell, digit)) continue;
                        if (lines & (1u << i))
                            step.cells.push_back(cell);
                        else
                            step.eliminations.push_back({cell, static_cast<std::uint8_t>(digit)});
                    }
                }
                step.digits = bit(digit);
                for (int i = 0; i < 9; ++i)
                    if (lines & (1u << i)) step.units.push_back(static_cast<std::uint8_t>(base + i));
                for (int j = 0; j < 9; ++j)
                    if (covered & (1u << j)) step.units.push_back(static_cast<std::uint8_t>(cover + j));
                std::sort(step.cells.begin(), step.cells.end());
                std::sort(step.eliminations.begin(), step.eliminations.end(),
                          [](const CellDigit& a, const CellDigit& b) { return a.cell < b.cell; });
                return true;
            });
            if (found) return true;
        }
    return false;
}

}  // namespace

bool find_x_wing(const Candidates& grid, Step& step) { return find_fish(grid, 2, step); }
bool find_swordfish(const Candidates& grid, Step& step) { return find_fish(grid, 3, step); }
bool find_jellyfish(const Candidates& grid, Step& step) { return find_fish(grid, 4, step); }

}  // namespace solver::logic
