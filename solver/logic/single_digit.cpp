// Patterns of one digit made of two strong links joined by a weak link:
// the skyscraper (two rows' or two columns' conjugate pairs with one end
// each in a common column or row) and the two-string kite (a row's and a
// column's pairs with one end each in a common box). One of the two far
// ends holds the digit, so a cell that sees both loses it.
#include <initializer_list>
#include <span>

#include "solver/logic/cell_bits.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"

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

}  // namespace

bool find_skyscraper(const Candidates& grid, Step& step) {
    const GridFacts& facts = facts_of(grid);
    for (int digit = 1; digit <= 9; ++digit) {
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
    }
    return false;
}

bool find_two_string_kite(const Candidates& grid, Step& step) {
    const GridFacts& facts = facts_of(grid);
    for (int digit = 1; digit <= 9; ++digit) {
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
    }
    return false;
}

}  // namespace solver::logic
