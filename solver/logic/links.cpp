// Finding a digit's conjugate pairs.
#include "solver/logic/links.h"

namespace solver::logic {

ConjugatePairs conjugate_pairs(CellBits where) {
    ConjugatePairs pairs;
    for (int unit = 0; unit < 27; ++unit) {
        CellBits places = kUnitBits[unit] & where;
        if (!places.two()) continue;
        int a = places.first();
        places.remove(a);
        pairs.pair[pairs.size++] = {static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(places.first())};
    }
    return pairs;
}

}  // namespace solver::logic
