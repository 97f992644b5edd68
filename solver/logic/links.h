// A digit's strong links in units (conjugate pairs): the units where the
// digit has exactly two places, so one of the two cells holds it; listed,
// and as a graph of cells.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "solver/logic/cell_bits.h"

namespace solver::logic {

struct ConjugatePair {
    std::uint8_t unit;
    std::uint8_t a;  // the lower cell
    std::uint8_t b;
};

// At most one pair per unit, in unit order (rows, columns, boxes). Two cells
// in one row and one box are a pair of both units.
struct ConjugatePairs {
    std::array<ConjugatePair, 27> pair;
    int size = 0;
    int rows = 0, columns = 0;  // the pairs of rows, then those of columns

    const ConjugatePair* begin() const { return pair.data(); }
    const ConjugatePair* end() const { return pair.data() + size; }
    std::span<const ConjugatePair> in_rows() const { return {pair.data(), static_cast<std::size_t>(rows)}; }
    std::span<const ConjugatePair> in_columns() const {
        return {pair.data() + rows, static_cast<std::size_t>(columns)};
    }
};

// Every unit's places of every digit, as Candidates::all_places() gives
// them (unit, then digit - 1).
using UnitPlaces = std::array<std::array<std::uint16_t, 9>, 27>;

// Every digit's pairs (index 1 to 9).
using DigitPairs = std::array<ConjugatePairs, 10>;
DigitPairs conjugate_pairs(const UnitPlaces& places);

// One digit's conjugate pairs as a graph of cells: each cell's partners
// (at most three: one per unit).
struct Partners {
    std::array<std::array<std::uint8_t, 3>, 81> partner{};
    std::array<std::uint8_t, 81> degree{};

    Partners() = default;
    explicit Partners(const ConjugatePairs& pairs);
};

}  // namespace solver::logic
