// A set of the 81 cells of a grid (cell 9 * (r - 1) + c - 1) as two words
// of bits: for the logical solver's pattern finders (the cells that see a
// cell, where a digit is a candidate), and for the batch mode's search over
// minimal puzzles (givens, the cells in which another solution differs) and
// the orbits of a symmetry.
#pragma once

#include <bit>
#include <cstdint>

namespace solver {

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
    // The set without its lowest cell (the empty set stays empty).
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

    constexpr CellSet operator&(const CellSet& o) const { return {low & o.low, high & o.high}; }
    constexpr CellSet operator|(const CellSet& o) const { return {low | o.low, high | o.high}; }
    constexpr CellSet operator-(const CellSet& o) const { return {low & ~o.low, high & ~o.high}; }
    constexpr CellSet& operator&=(const CellSet& o) { return *this = *this & o; }
    constexpr CellSet& operator|=(const CellSet& o) { return *this = *this | o; }
    constexpr CellSet& operator-=(const CellSet& o) { return *this = *this - o; }
    constexpr bool operator==(const CellSet&) const = default;
};

}  // namespace solver
