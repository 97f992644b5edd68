// A set of the 81 cells of a grid (cell 9 * (r - 1) + c - 1) as two words
// of bits, for the search over minimal puzzles: givens, and the cells in
// which another solution differs from the main field; and for the orbits of
// a symmetry (symmetry.h).
#pragma once

#include <bit>
#include <cstdint>

struct CellSet {
    std::uint64_t low = 0;   // cells 0 to 63
    std::uint64_t high = 0;  // cells 64 to 80

    static constexpr CellSet all() { return {~std::uint64_t{0}, (std::uint64_t{1} << 17) - 1}; }

    constexpr bool has(int cell) const { return cell < 64 ? (low >> cell & 1) != 0 : (high >> (cell - 64) & 1) != 0; }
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
    // The lowest cell; the set must not be empty.
    constexpr int first() const { return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high); }
    // The set without its lowest cell.
    constexpr CellSet without_first() const {
        return low != 0 ? CellSet{low & (low - 1), high} : CellSet{0, high & (high - 1)};
    }
    constexpr int size() const { return std::popcount(low) + std::popcount(high); }
    // The k-th lowest cell (k from 0); k must be below size().
    constexpr int nth(int k) const {
        CellSet s = *this;
        for (; k > 0; --k) s = s.without_first();
        return s.first();
    }

    constexpr CellSet operator&(const CellSet& o) const { return {low & o.low, high & o.high}; }
    constexpr CellSet operator|(const CellSet& o) const { return {low | o.low, high | o.high}; }
    constexpr CellSet operator-(const CellSet& o) const { return {low & ~o.low, high & ~o.high}; }
    constexpr CellSet& operator&=(const CellSet& o) { return *this = *this & o; }
    constexpr CellSet& operator|=(const CellSet& o) { return *this = *this | o; }
    constexpr CellSet& operator-=(const CellSet& o) { return *this = *this - o; }
    constexpr bool operator==(const CellSet&) const = default;
};
