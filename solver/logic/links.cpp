// Finding a digit's conjugate pairs.
#include "solver/logic/links.h"

#include <bit>

#include "solver/logic/units.h"

namespace solver::logic {

ConjugatePairs conjugate_pairs(const Candidates& grid, int digit) {
    ConjugatePairs pairs;
    for (int unit = 0; unit < 27; ++unit) {
        std::uint16_t where = grid.places(unit, digit);
        if (std::popcount(where) != 2) continue;
        int first = std::countr_zero(where);
        int second = std::countr_zero(static_cast<std::uint16_t>(where & (where - 1)));
        pairs.pair[pairs.size++] = {static_cast<std::uint8_t>(unit), kUnits[unit][first], kUnits[unit][second]};
    }
    return pairs;
}

}  // namespace solver::logic
