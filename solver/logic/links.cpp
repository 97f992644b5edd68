// Finding a digit's conjugate pairs, and their graph.
#include "solver/logic/links.h"

#include <bit>

namespace solver::logic {

DigitPairs conjugate_pairs(const DigitCells& where) {
    DigitPairs pairs;
    for (int digit = 1; digit <= 9; ++digit) {
        ConjugatePairs& of = pairs[digit];
        auto pair = [&of](int unit, int a, int b) {
            of.pair[of.size++] = {static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(a),
                                  static_cast<std::uint8_t>(b)};
        };
        auto second = [](unsigned bits) { return std::countr_zero(bits & (bits - 1)); };
        std::array<unsigned, 9> row;
        for (int r = 0; r < 9; ++r) {
            row[r] = where[digit].row_bits(r);
            if (count(static_cast<Mask>(row[r])) == 2) pair(r, 9 * r + std::countr_zero(row[r]), 9 * r + second(row[r]));
        }
        of.rows = of.size;
        // The columns with two places: counted over the rows, bit by bit.
        unsigned once = 0, twice = 0, more = 0;
        for (unsigned bits : row) {
            more |= twice & bits;
            twice |= once & bits;
            once |= bits;
        }
        for (unsigned columns = twice & ~more; columns != 0; columns &= columns - 1) {
            int c = std::countr_zero(columns), n = 0;
            std::array<int, 2> at{};
            for (int r = 0; r < 9 && n < 2; ++r)
                if (row[r] >> c & 1) at[n++] = 9 * r + c;
            pair(9 + c, at[0], at[1]);
        }
        of.columns = of.size - of.rows;
        for (int box = 0; box < 9; ++box) {
            int top = box / 3 * 3, left = box % 3 * 3;
            unsigned bits = (row[top] >> left & 7) | (row[top + 1] >> left & 7) << 3 | (row[top + 2] >> left & 7) << 6;
            if (count(static_cast<Mask>(bits)) != 2) continue;
            auto cell = [&](int k) { return 9 * (top + k / 3) + left + k % 3; };
            pair(18 + box, cell(std::countr_zero(bits)), cell(second(bits)));
        }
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
