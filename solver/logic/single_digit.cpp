// Patterns of one digit made of two strong links joined by a weak link:
// the skyscraper (two rows' or two columns' conjugate pairs with one end
// each in a common column or row) and the two-string kite (a row's and a
// column's pairs with one end each in a common box). One of the two far
// ends holds the digit, so a cell that sees both loses it.
//
// The empty rectangle: a box whose places of the digit all lie in one row
// and one column of it (and not in one of them alone), and a conjugate pair
// in a column outside the box with one end in that row. Were the pair's
// other end's row to hold the digit in the box's column, the box would
// hold it in its row, so the pair's first end would not, and its other end
// would: the cell there loses the digit. The same with rows and columns
// swapped.
#include <initializer_list>
#include <span>

#include "solver/logic/cell_bits.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/kept_steps.h"

namespace solver::logic {

namespace {

// The step of the chain end1 = base1 - base2 = end2 on digit, when a cell
// outside it sees both ends. Cells: the four in that order, also as the
// chain; units: the strong links' units, then the weak link's.
bool two_link_step(Step& step, Technique technique, int digit, CellSet where, int end1, int base1, int base2,
                   int end2, std::initializer_list<int> units) {
    CellSet targets = common_peers(end1, end2) & where;
    for (int cell : {base1, base2}) targets.remove(cell);
    if (targets.empty()) return false;
    step.reset(technique);
    for (int cell : {end1, base1, base2, end2}) {
        step.cells.push_back(static_cast<std::uint8_t>(cell));
        step.chain.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
    }
    step.digits = bit(digit);
    for (int unit : units) step.units.push_back(static_cast<std::uint8_t>(unit));
    eliminate_all(step.eliminations, targets, digit);
    return true;
}

int other_end(const ConjugatePair& pair, int cell) { return pair.a == cell ? pair.b : pair.a; }

bool skyscraper_of_digit(const GridFacts& facts, int digit, Step& step) {
    const ConjugatePairs& pairs = facts.pairs[digit];
    // Strong links in two rows whose bases share a column, then in two
    // columns whose bases share a row.
    for (bool in_rows : {true, false}) {
        auto across = [&](int cell) { return in_rows ? column_of(cell) : row_of(cell); };
        std::span<const ConjugatePair> lines = in_rows ? pairs.in_rows() : pairs.in_columns();
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                const ConjugatePair &p = lines[i], &q = lines[j];
                for (int base1 : {p.a, p.b})
                    for (int base2 : {q.a, q.b}) {
                        if (across(base1) != across(base2)) continue;
                        int end1 = other_end(p, base1), end2 = other_end(q, base2);
                        if (across(end1) == across(end2)) continue;  // an X-wing
                        int base_unit = in_rows ? column_unit(base1) : row_unit(base1);
                        if (two_link_step(step, Technique::skyscraper, digit, facts.where[digit], end1, base1,
                                          base2, end2, {p.unit, q.unit, base_unit}))
                            return true;
                    }
            }
    }
    return false;
}

// Box, then its row and column, then the pairs in columns, then in rows.
// Cells: the pair's end in the box's row or column, then its other end;
// units: the box, its row and column, the pair's unit.
bool empty_rectangle_of_digit(const Candidates& grid, const GridFacts& facts, int digit, Step& step) {
    const ConjugatePairs& pairs = facts.pairs[digit];
    for (int box = 0; box < 9; ++box) {
        CellSet in_box = facts.where[digit] & kUnitBits[18 + box];
        if (in_box.size() < 2) continue;
        int band = box / 3, stack = box % 3;
        for (int r = 3 * band; r < 3 * band + 3; ++r)
            for (int c = 3 * stack; c < 3 * stack + 3; ++c) {
                CellSet in_row = in_box & kUnitBits[r], in_column = in_box & kUnitBits[9 + c];
                if ((in_row | in_column) != in_box || in_row == in_box || in_column == in_box) continue;
                auto record = [&](const ConjugatePair& pair, int near, int target) {
                    if (!grid.has(target, digit)) return false;
                    step.reset(Technique::empty_rectangle);
                    step.cells = {static_cast<std::uint8_t>(near),
                                  static_cast<std::uint8_t>(other_end(pair, near))};
                    step.digits = bit(digit);
                    step.units = {static_cast<std::uint8_t>(18 + box), static_cast<std::uint8_t>(r),
                                  static_cast<std::uint8_t>(9 + c), pair.unit};
                    step.eliminations.push_back(
                        {static_cast<std::uint8_t>(target), static_cast<std::uint8_t>(digit)});
                    return true;
                };
                // A pair in a column outside the box's stack, one end in row r.
                for (const ConjugatePair& pair : pairs.in_columns()) {
                    if (column_of(pair.a) / 3 == stack) continue;
                    for (int near : {pair.a, pair.b}) {
                        int far = other_end(pair, near);
                        if (row_of(near) != r || row_of(far) / 3 == band) continue;
                        if (record(pair, near, 9 * row_of(far) + c)) return true;
                    }
                }
                // A pair in a row outside the box's band, one end in column c.
                for (const ConjugatePair& pair : pairs.in_rows()) {
                    if (row_of(pair.a) / 3 == band) continue;
                    for (int near : {pair.a, pair.b}) {
                        int far = other_end(pair, near);
                        if (column_of(near) != c || column_of(far) / 3 == stack) continue;
                        if (record(pair, near, 9 * r + column_of(far))) return true;
                    }
                }
            }
    }
    return false;
}

bool two_string_kite_of_digit(const GridFacts& facts, int digit, Step& step) {
    const ConjugatePairs& pairs = facts.pairs[digit];
    for (const ConjugatePair& row : pairs.in_rows())
        for (const ConjugatePair& column : pairs.in_columns())
            for (int row_base : {row.a, row.b})
                for (int column_base : {column.a, column.b}) {
                    int box = box_of(row_base);
                    if (row_base == column_base || box_of(column_base) != box) continue;
                    int row_end = other_end(row, row_base), column_end = other_end(column, column_base);
                    if (box_of(row_end) == box || box_of(column_end) == box) continue;
                    if (two_link_step(step, Technique::two_string_kite, digit, facts.where[digit], row_end,
                                      row_base, column_base, column_end, {row.unit, column.unit, 18 + box}))
                        return true;
                }
    return false;
}

}  // namespace

// Digits from 1, each kept while its places stay as they were; the
// grid's facts are made only for a digit searched.
bool find_skyscraper(const Candidates& grid, Step& step) {
    thread_local KeptByDigit kept;
    return kept.first(
        places_of(grid), [&](int digit, Step& found) { return skyscraper_of_digit(facts_of(grid), digit, found); },
        step);
}

bool find_empty_rectangle(const Candidates& grid, Step& step) {
    thread_local KeptByDigit kept;
    return kept.first(
        places_of(grid),
        [&](int digit, Step& found) { return empty_rectangle_of_digit(grid, facts_of(grid), digit, found); }, step);
}

bool find_two_string_kite(const Candidates& grid, Step& step) {
    thread_local KeptByDigit kept;
    return kept.first(
        places_of(grid), [&](int digit, Step& found) { return two_string_kite_of_digit(facts_of(grid), digit, found); },
        step);
}

}  // namespace solver::logic
