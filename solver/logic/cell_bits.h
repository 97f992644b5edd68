// Sets of the 81 cells as two words of bits, for the pattern finders: the
// cells that see a cell, the cells where a digit is a candidate, and what
// two such sets share.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "solver/logic/step.h"
#include "solver/logic/units.h"

namespace solver::logic {

struct CellBits {
    std::uint64_t low = 0;   // cells 0 to 63
    std::uint64_t high = 0;  // cells 64 to 80

    constexpr bool has(int cell) const { return ((cell < 64 ? low >> cell : high >> (cell - 64)) & 1) != 0; }
    constexpr void add(int cell) {
        if (cell < 64)
            low |= std::uint64_t{1} << cell;
        else
            high |= std::uint64_t{1} << (cell - 64);
    }
    constexpr void remove(int cell) {
        if (cell < 64)
            low &= ~(std::uint64_t{1} << cell);
        else
            high &= ~(std::uint64_t{1} << (cell - 64));
    }
    constexpr bool empty() const { return (low | high) == 0; }
    // The set without its lowest cell (the empty set stays empty).
    constexpr CellBits without_first() const {
        return low != 0 ? CellBits{low & (low - 1), high} : CellBits{0, high & (high - 1)};
    }
    // The lowest cell; the set must not be empty.
    constexpr int first() const { return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high); }

    // Row r's cells as bits 0 to 8, by column (row 7 straddles the words).
    constexpr unsigned row_bits(int r) const {
        int first = 9 * r;
        std::uint64_t bits = first >= 64       ? high >> (first - 64)
                             : first + 9 <= 64 ? low >> first
                                               : low >> first | high << (64 - first);
        return static_cast<unsigned>(bits & 0x1FF);
    }

    // Calls f(cell) for every cell, lowest first.
    template <class F>
    constexpr void for_each(F f) const {
        for (std::uint64_t w = low; w != 0; w &= w - 1) f(std::countr_zero(w));
        for (std::uint64_t w = high; w != 0; w &= w - 1) f(64 + std::countr_zero(w));
    }

    constexpr CellBits operator&(const CellBits& o) const { return {low & o.low, high & o.high}; }
    constexpr CellBits operator|(const CellBits& o) const { return {low | o.low, high | o.high}; }
    constexpr CellBits operator-(const CellBits& o) const { return {low & ~o.low, high & ~o.high}; }
};

// The 20 peers of every cell.
inline constexpr std::array<CellBits, 81> kPeerBits = [] {
    std::array<CellBits, 81> p{};
    for (int cell = 0; cell < 81; ++cell)
        for (std::uint8_t peer : kPeers[cell]) p[cell].add(peer);
    return p;
}();

// The nine cells of every unit.
inline constexpr std::array<CellBits, 27> kUnitBits = [] {
    std::array<CellBits, 27> u{};
    for (int unit = 0; unit < 27; ++unit)
        for (std::uint8_t cell : kUnits[unit]) u[unit].add(cell);
    return u;
}();

// The cells that see both a and b (neither of them).
constexpr CellBits common_peers(int a, int b) { return kPeerBits[a] & kPeerBits[b]; }

// For every digit (index 1 to 9), the open cells where it is a candidate.
using DigitCells = std::array<CellBits, 10>;
inline DigitCells digit_cells(const Candidates& grid) {
    DigitCells where;
    for (int cell = 0; cell < 81; ++cell)
        for (Mask m = grid.candidates(cell); m != 0; m &= static_cast<Mask>(m - 1)) where[first_digit(m)].add(cell);
    return where;
}

// The step's eliminations of digit from every cell of targets, lowest cell first.
inline void eliminate_all(std::vector<CellDigit>& eliminations, CellBits targets, int digit) {
    targets.for_each([&](int cell) {
        eliminations.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
    });
}

}  // namespace solver::logic
