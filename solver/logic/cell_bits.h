// The pattern finders' sets of cells (solver/cell_set.h): the cells that
// see a cell, the cells where a digit is a candidate, and what two such
// sets share.
#pragma once

#include <array>
#include <vector>

#include "solver/cell_set.h"
#include "solver/logic/step.h"
#include "solver/logic/units.h"

namespace solver::logic {

// The 20 peers of every cell.
inline constexpr std::array<CellSet, 81> kPeerBits = [] {
    std::array<CellSet, 81> p{};
    for (int cell = 0; cell < 81; ++cell)
        for (std::uint8_t peer : kPeers[cell]) p[cell].add(peer);
    return p;
}();

// The nine cells of every unit.
inline constexpr std::array<CellSet, 27> kUnitBits = [] {
    std::array<CellSet, 27> u{};
    for (int unit = 0; unit < 27; ++unit)
        for (std::uint8_t cell : kUnits[unit]) u[unit].add(cell);
    return u;
}();

// The cells that see both a and b (neither of them).
constexpr CellSet common_peers(int a, int b) { return kPeerBits[a] & kPeerBits[b]; }

// For every digit (index 1 to 9), the open cells where it is a candidate.
using DigitCells = std::array<CellSet, 10>;
inline DigitCells digit_cells(const Candidates& grid) {
    DigitCells where;
    for (int cell = 0; cell < 81; ++cell)
        for (Mask m = grid.candidates(cell); m != 0; m &= static_cast<Mask>(m - 1)) where[first_digit(m)].add(cell);
    return where;
}

// The step's eliminations of digit from every cell of targets, lowest cell first.
inline void eliminate_all(std::vector<CellDigit>& eliminations, CellSet targets, int digit) {
    targets.for_each([&](int cell) {
        eliminations.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
    });
}

}  // namespace solver::logic
