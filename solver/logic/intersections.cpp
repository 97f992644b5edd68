// Locked candidates: a digit whose places in a box all lie in one row or
// column is gone from the rest of that line (pointing); a digit whose places
// in a row or column all lie in one box is gone from the rest of that box
// (claiming).
#include "solver/logic/finders.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

// The step once the digit's places in unit `from` (bits of its positions)
// are known to lie in unit `to`: digit goes from the cells of `to` outside
// `from`. Nothing when there are none.
std::optional<Step> locked(const Candidates& grid, Technique technique, int digit, int from, std::uint16_t places, int to) {
    Step step;
    for (std::uint8_t cell : kUnits[to]) {
        if (!grid.has(cell, digit)) continue;
        bool inside = technique == Technique::pointing ? box_unit(cell) == from
                                                       : (from < 9 ? row_unit(cell) : column_unit(cell)) == from;
        if (!inside) step.eliminations.push_back({cell, static_cast<std::uint8_t>(digit)});
    }
    if (step.eliminations.empty()) return std::nullopt;
    step.technique = technique;
    step.digits = bit(digit);
    step.units = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)};
    for (int k = 0; k < 9; ++k)
        if (places & (1u << k)) step.cells.push_back(kUnits[from][k]);
    return step;
}

constexpr std::uint16_t kTriple = 0b111;        // positions 0 to 2: a box's top row, a line's first box
constexpr std::uint16_t kStripe = 0b001001001;  // positions 0, 3, 6: a box's left column

}  // namespace

// Boxes in order, digits from 1, the row before the column.
std::optional<Step> find_pointing(const Candidates& grid) {
    for (int b = 0; b < 9; ++b) {
        int unit = 18 + b;
        const std::array<std::uint16_t, 9> all = grid.all_places(unit);
        for (int digit = 1; digit <= 9; ++digit) {
            std::uint16_t places = all[digit - 1];
            if (count(places) < 2) continue;
            int first = kUnits[unit][std::countr_zero(places)];
            for (int i = 0; i < 3; ++i) {
                if ((places & ~(kTriple << (3 * i))) == 0)
                    if (auto step = locked(grid, Technique::pointing, digit, unit, places, row_unit(first))) return step;
                if ((places & ~(kStripe << i)) == 0)
                    if (auto step = locked(grid, Technique::pointing, digit, unit, places, column_unit(first))) return step;
            }
        }
    }
    return std::nullopt;
}

// Rows, then columns, digits from 1.
std::optional<Step> find_claiming(const Candidates& grid) {
    for (int unit = 0; unit < 18; ++unit) {
        const std::array<std::uint16_t, 9> all = grid.all_places(unit);
        for (int digit = 1; digit <= 9; ++digit) {
            std::uint16_t places = all[digit - 1];
            if (count(places) < 2) continue;
            for (int i = 0; i < 3; ++i)
                if ((places & ~(kTriple << (3 * i))) == 0)
                    if (auto step = locked(grid, Technique::claiming, digit, unit, places,
                                           box_unit(kUnits[unit][std::countr_zero(places)])))
                        return step;
        }
    }
    return std::nullopt;
}

}  // namespace solver::logic
