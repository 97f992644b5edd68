// Naked and hidden subsets in a unit: n cells whose candidates are n digits
// (naked: those digits go from the unit's other cells), or n digits whose
// places are n cells (hidden: the cells' other candidates go). Pairs,
// triples and quads share one search.
//
// In a unit with k open cells, a naked subset of n and the hidden subset of
// the other k - n cells and digits make the same eliminations. Only the
// smaller is reported (the table has it first; at equal size the naked one):
// a naked n in units of 2n open cells or more, a hidden n in units of more
// than 2n. Of k - n = 1, the hidden single comes before both.
#include "solver/logic/combinations.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

constexpr Technique kNaked[] = {Technique::naked_pair, Technique::naked_triple, Technique::naked_quad};
constexpr Technique kHidden[] = {Technique::hidden_pair, Technique::hidden_triple, Technique::hidden_quad};

void subset_step(Step& step, Technique technique, int unit, std::uint16_t positions, Mask digits) {
    step.reset(technique);
    step.digits = digits;
    step.units.push_back(static_cast<std::uint8_t>(unit));
    for (int k = 0; k < 9; ++k)
        if (positions & (1u << k)) step.cells.push_back(kUnits[unit][k]);
}

// Units in order (rows, columns, boxes); in a unit the first choice of
// cells, by their positions, that eliminates something.
bool find_naked(const Candidates& grid, int n, Step& step) {
    for (int unit = 0; unit < 27; ++unit) {
        if (grid.open_in(unit) < 2 * n) continue;
        Mask sets[9];
        std::uint8_t position[9];
        int m = 0;
        for (int k = 0; k < 9; ++k) {
            int c = count(grid.candidates(kUnits[unit][k]));
            if (c >= 2 && c <= n) {
                sets[m] = grid.candidates(kUnits[unit][k]);
                position[m++] = static_cast<std::uint8_t>(k);
            }
        }
        bool found = choose(sets, m, n, [&](std::uint16_t chosen, Mask digits) {
            std::uint16_t positions = 0;
            for (int i = 0; i < m; ++i)
                if (chosen & (1u << i)) positions |= static_cast<std::uint16_t>(1u << position[i]);
            Mask elsewhere = 0;
            for (int k = 0; k < 9; ++k)
                if (!(positions & (1u << k))) elsewhere |= grid.candidates(kUnits[unit][k]);
            if (!(elsewhere & digits)) return false;
            subset_step(step, kNaked[n - 2], unit, positions, digits);
            for (int k = 0; k < 9; ++k) {
                std::uint8_t cell = kUnits[unit][k];
                if (positions & (1u << k)) continue;
                for (Mask hit = grid.candidates(cell) & digits; hit != 0; hit &= hit - 1)
                    step.eliminations.push_back({cell, static_cast<std::uint8_t>(first_digit(hit))});
            }
            return true;
        });
        if (found) return true;
    }
    return false;
}

// Units in order; in a unit the first choice of digits, from 1, that
// eliminates something.
bool find_hidden(const Candidates& grid, int n, Step& step) {
    const UnitPlaces& places_in = places_of(grid);
    for (int unit = 0; unit < 27; ++unit) {
        if (grid.open_in(unit) <= 2 * n) continue;
        Mask sets[9];
        std::uint8_t digit[9];
        int m = 0;
        const std::array<std::uint16_t, 9>& all = places_in[unit];
        for (int d = 1; d <= 9; ++d) {
            std::uint16_t places = all[d - 1];
            if (count(places) >= 2 && count(places) <= n) {
                sets[m] = places;
                digit[m++] = static_cast<std::uint8_t>(d);
            }
        }
        bool found = choose(sets, m, n, [&](std::uint16_t chosen, Mask positions) {
            Mask digits = 0;
            for (int i = 0; i < m; ++i)
                if (chosen & (1u << i)) digits |= bit(digit[i]);
            Mask held = 0;
            for (int k = 0; k < 9; ++k)
                if (positions & (1u << k)) held |= grid.candidates(kUnits[unit][k]);
            if (!(held & static_cast<Mask>(~digits))) return false;
            subset_step(step, kHidden[n - 2], unit, positions, digits);
            for (std::uint8_t cell : step.cells)
                for (Mask other = grid.candidates(cell) & static_cast<Mask>(~digits); other != 0; other &= other - 1)
                    step.eliminations.push_back({cell, static_cast<std::uint8_t>(first_digit(other))});
            return true;
        });
        if (found) return true;
    }
    return false;
}

}  // namespace

bool find_naked_pair(const Candidates& grid, Step& step) { return find_naked(grid, 2, step); }
bool find_hidden_pair(const Candidates& grid, Step& step) { return find_hidden(grid, 2, step); }
bool find_naked_triple(const Candidates& grid, Step& step) { return find_naked(grid, 3, step); }
bool find_hidden_triple(const Candidates& grid, Step& step) { return find_hidden(grid, 3, step); }
bool find_naked_quad(const Candidates& grid, Step& step) { return find_naked(grid, 4, step); }
bool find_hidden_quad(const Candidates& grid, Step& step) { return find_hidden(grid, 4, step); }

}  // namespace solver::logic
