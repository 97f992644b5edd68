// Finding a digit's conjugate pairs, and their graph.
#include "solver/logic/links.h"

#include <bit>

namespace solver::logic {

// Units in order, so each digit's pairs are too.
DigitPairs conjugate_pairs(const UnitPlaces& places) {
    DigitPairs pairs;
    for (int unit = 0; unit < 27; ++unit) {
        for (int digit = 1; digit <= 9; ++digit) {
            std::uint16_t at = places[unit][digit - 1];
            if (count(at) != 2) continue;
            // The unit's cells are in cell order, so the first is the lower.
            ConjugatePairs& of = pairs[digit];
            of.pair[of.size++] = {static_cast<std::uint8_t>(unit), kUnits[unit][std::countr_zero(at)],
                                  kUnits[unit][std::countr_zero(static_cast<unsigned>(at & (at - 1)))]};
        }
        if (unit == 8)
            for (ConjugatePairs& of : pairs) of.rows = of.size;
        if (unit == 17)
            for (ConjugatePairs& of : pairs) of.columns = of.size - of.rows;
    }
    return pairs;
}

Partners::Partners(const ConjugatePairs& pairs) {
    auto link = [this](int from, int to) {
        for (int k = 0; k < degree[from]; ++k)
            if (partner[from][k] == to) return;  // a pair of a row (or column) and a box
        partner[from][degree[from]++] = static_cast<std::uint8_t>(to);
    };
    for (const ConjugatePair& p : pairs) {
        link(p.a, p.b);
        link(p.b, p.a);
    }
}

}  // namespace solver::logic
