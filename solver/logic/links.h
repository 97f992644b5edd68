// A digit's strong links in units (conjugate pairs): the units where the
// digit has exactly two places, so one of the two cells holds it.
#pragma once

#include <array>
#include <cstdint>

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

    const ConjugatePair* begin() const { return pair.data(); }
    const ConjugatePair* end() const { return pair.data() + size; }
};

// The pairs of a digit whose open cells are where.
ConjugatePairs conjugate_pairs(CellBits where);

}  // namespace solver::logic
