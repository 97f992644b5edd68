// Unique loops: six or more open cells holding the same two candidates a
// and b, in a closed loop where each cell's row, column and box hold one
// other cell of the loop, one of its two neighbours. Were every cell of the
// loop a or b, the two would alternate along it, and swapping them in all
// of its cells would keep every unit whole: a second solution. On a puzzle
// with exactly one solution a cell of the loop holds another of its
// candidates (those beside the pair, its "more"), and as for the unique
// rectangles:
// - type 1: one cell has more candidates: it loses a and b;
// - type 2: the cells with more have one more, x, the same in each: a cell
//   that sees them all loses x;
// - type 3: two neighbours with more, in one unit: they act as one cell of
//   their more digits in a naked subset of that unit;
// - type 4: two neighbours with more are the only places of a in a unit
//   they share: one of them holds a, the other one of its more, so neither
//   holds b.
// The loop asks only on puzzles with exactly one solution.
#include <algorithm>
#include <array>
#include <vector>

#include "solver/logic/cell_bits.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/roof_subset.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

// Longer loops are rare and slow to look for.
constexpr int kLongest = 14;

struct Loop {
    std::array<int, kLongest> cell;
    int length = 0;
    Mask pair = 0;
    int roofs = 0;                 // cells with more candidates than the pair
    std::array<int, 2> roof_at{};  // the first two of them, their places in the loop
    int unlike = 0;                // cells whose more differ from the first one's
};

// What a finder asks of the cells with more, so that the search leaves out
// the loops it could not use: at most so many of them, and for type 2 one
// digit more each, the same.
struct Roofs {
    int most;
    bool one_same;
};

bool in_units_of(int unit, int cell) {
    const auto& units = kCellUnits[cell];
    return units[0] == unit || units[1] == unit || units[2] == unit;
}

// The search for loops of one pair, from its lowest cell. count: the loop's
// cells in each unit so far. A cell joins after the last one when every unit
// it shares with the last holds only the last, and each of its other units
// none (or only the first cell, which closes the loop); the last then has
// its two neighbours, and each of its units must hold two cells.
template <class Found>
struct LoopSearch {
    const Candidates& grid;
    CellSet cells;  // the open cells holding both digits of the pair
    Roofs roofs;
    Found& found;
    Loop loop;
    std::array<std::uint8_t, 27> count{};

    Mask more(int cell) const { return grid.candidates(cell) & static_cast<Mask>(~loop.pair); }
    bool unlike_first(int cell) const {
        return loop.roofs > 0 && more(cell) != more(loop.cell[loop.roof_at[0]]);
    }
    void add(int cell) {
        loop.cell[loop.length++] = cell;
        for (std::uint8_t u : kCellUnits[cell]) ++count[u];
        if (more(cell) != 0) {
            loop.unlike += unlike_first(cell);
            if (loop.roofs < 2) loop.roof_at[loop.roofs] = loop.length - 1;
            ++loop.roofs;
        }
    }
    void remove() {
        int cell = loop.cell[--loop.length];
        for (std::uint8_t u : kCellUnits[cell]) --count[u];
        if (more(cell) != 0) {
            --loop.roofs;
            loop.unlike -= unlike_first(cell);
        }
    }
    bool allowed() const { return loop.roofs <= roofs.most && (!roofs.one_same || loop.unlike == 0); }
    bool full(int cell) const {
        for (std::uint8_t u : kCellUnits[cell])
            if (count[u] != 2) return false;
        return true;
    }

    bool extend() {
        int last = loop.cell[loop.length - 1], first = loop.cell[0];
        CellSet next = cells & kPeerBits[last];
        bool stop = false;
        next.for_each([&](int cell) {
            if (stop || cell <= first) return;
            bool closes = false;
            for (std::uint8_t u : kCellUnits[cell]) {
                if (in_units_of(u, last)) {
                    if (count[u] != 1) return;
                } else if (count[u] != 0) {
                    if (count[u] != 1 || !in_units_of(u, first)) return;
                    closes = true;
                }
            }
            if (std::find(loop.cell.begin(), loop.cell.begin() + loop.length, cell) != loop.cell.begin() + loop.length)
                return;
            add(cell);
            if (allowed() && (loop.length == 2 || full(last))) {
                if (closes) {
                    if (loop.length >= 6 && loop.length % 2 == 0 && full(cell) && full(first)) stop = found(loop);
                } else if (loop.length < kLongest) {
                    stop = extend();
                }
            }
            remove();
        });
        return stop;
    }
};

// Calls found(loop) for every unique loop whose cells with more are as
// roofs asks, pair by pair, from its lowest cell; stops when it returns
// true. A pair is searched only when it has six cells that may take part,
// and enough of them without more.
template <class Found>
bool for_each_loop(const Candidates& grid, Roofs roofs, Found&& found) {
    const GridFacts& facts = facts_of(grid);
    // The cells a pair's loop may take: with type 2's one digit more, only
    // cells of two or three candidates.
    CellSet usable = CellSet::all();
    if (roofs.one_same) {
        usable = facts.bivalue;
        for (int cell = 0; cell < 81; ++cell)
            if (count(grid.candidates(cell)) == 3) usable.add(cell);
    }
    for (int a = 1; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b) {
            CellSet both = facts.where[a] & facts.where[b];
            CellSet cells = both & usable, bare = both & facts.bivalue;
            if (cells.size() < 6 || bare.size() < 6 - roofs.most) continue;
            LoopSearch<Found> search{grid, cells, roofs, found, {}, {}};
            search.loop.pair = static_cast<Mask>(bit(a) | bit(b));
            bool stop = false;
            cells.for_each([&](int start) {
                if (stop) return;
                search.add(start);
                if (search.allowed()) stop = search.extend();
                search.remove();
            });
            if (stop) return true;
        }
    return false;
}

// The loops with at most two cells with more, in the search's order: types
// 1, 4 and 3 ask for those (type 1 for one of them), one after another on
// the same grid, so the list of the last grid is kept (one per thread). A
// search for at most one such cell finds the same loops of one in the same
// order, as the cells with more only grow along a loop.
const std::vector<Loop>& loops_of_two_roofs(const Candidates& grid) {
    thread_local Candidates last;
    thread_local std::vector<Loop> list;
    thread_local bool made = false;
    if (made && grid == last) return list;
    list.clear();
    for_each_loop(grid, {2, false}, [&](const Loop& loop) {
        list.push_back(loop);
        return false;
    });
    last = grid;
    made = true;
    return list;
}

template <class Found>
bool for_each_loop_of_two_roofs(const Candidates& grid, Found&& found) {
    for (const Loop& loop : loops_of_two_roofs(grid))
        if (found(loop)) return true;
    return false;
}

Mask more_of(const Candidates& grid, const Loop& loop, int k) {
    return grid.candidates(loop.cell[k]) & static_cast<Mask>(~loop.pair);
}

// Cells: the loop's, in its order; parts: one, the loop's length and pair.
void start(Step& step, Technique technique, const Loop& loop) {
    step.reset(technique);
    for (int k = 0; k < loop.length; ++k) step.cells.push_back(static_cast<std::uint8_t>(loop.cell[k]));
    step.digits = loop.pair;
    step.parts.push_back({static_cast<std::uint8_t>(loop.length), loop.pair});
}

void guard(Step& step, int cell, Mask digits) {
    for (Mask m = digits; m != 0; m &= static_cast<Mask>(m - 1))
        step.chain.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(first_digit(m))});
}

// The two cells with more share a unit (they are neighbours): its number,
// the line when they share a line and a box.
bool two_roofs_in_a_unit(const Loop& loop, int& r1, int& r2, std::array<int, 2>& units, int& n) {
    if (loop.roofs != 2) return false;
    r1 = loop.cell[loop.roof_at[0]];
    r2 = loop.cell[loop.roof_at[1]];
    n = 0;
    if (row_of(r1) == row_of(r2)) units[n++] = row_unit(r1);
    if (column_of(r1) == column_of(r2)) units[n++] = column_unit(r1);
    if (box_of(r1) == box_of(r2)) units[n++] = box_unit(r1);
    return n > 0;
}

}  // namespace

// Chain: the cell's more candidates.
bool find_unique_loop_1(const Candidates& grid, Step& step) {
    return for_each_loop_of_two_roofs(grid, [&](const Loop& loop) {
        if (loop.roofs != 1) return false;
        int roof = loop.cell[loop.roof_at[0]];
        start(step, Technique::unique_loop_1, loop);
        guard(step, roof, more_of(grid, loop, loop.roof_at[0]));
        for (Mask m = loop.pair; m != 0; m &= static_cast<Mask>(m - 1))
            step.eliminations.push_back({static_cast<std::uint8_t>(roof), static_cast<std::uint8_t>(first_digit(m))});
        return true;
    });
}

// Chain: each cell with more, its one more digit.
bool find_unique_loop_2(const Candidates& grid, Step& step) {
    const GridFacts& facts = facts_of(grid);
    return for_each_loop(grid, {kLongest, true}, [&](const Loop& loop) {
        if (loop.roofs < 2) return false;
        Mask x = 0;
        CellSet targets;
        for (int k = 0; k < loop.length; ++k) {
            Mask more = more_of(grid, loop, k);
            if (more == 0) continue;
            if (count(more) != 1 || (x != 0 && more != x)) return false;
            if (x == 0) targets = facts.where[first_digit(more)];
            x = more;
            targets &= kPeerBits[loop.cell[k]];
        }
        if (targets.empty()) return false;
        start(step, Technique::unique_loop_2, loop);
        for (int k = 0; k < loop.length; ++k)
            if (more_of(grid, loop, k) != 0) guard(step, loop.cell[k], x);
        eliminate_all(step.eliminations, targets, first_digit(x));
        return true;
    });
}

// The two neighbours' more digits with one to three other cells of a unit
// they share hold as many digits as cells (the two counted as one): those
// digits go from the unit's other cells. Cells: the loop's, then those
// other cells; units: the unit; chain: the two cells' more candidates.
bool find_unique_loop_3(const Candidates& grid, Step& step) {
    return for_each_loop_of_two_roofs(grid, [&](const Loop& loop) {
        int r1, r2, n;
        std::array<int, 2> units;
        if (!two_roofs_in_a_unit(loop, r1, r2, units, n)) return false;
        Mask more = static_cast<Mask>((grid.candidates(r1) | grid.candidates(r2)) & ~loop.pair);
        RoofSubset subset;
        for (int u = 0; u < n; ++u) {
            if (!find_roof_subset(grid, r1, r2, more, units[u], subset)) continue;
            start(step, Technique::unique_loop_3, loop);
            step.cells.insert(step.cells.end(), subset.cells.begin(), subset.cells.end());
            step.units.push_back(static_cast<std::uint8_t>(units[u]));
            guard(step, r1, static_cast<Mask>(grid.candidates(r1) & ~loop.pair));
            guard(step, r2, static_cast<Mask>(grid.candidates(r2) & ~loop.pair));
            step.eliminations = std::move(subset.eliminations);
            return true;
        }
        return false;
    });
}

// Units: the unit where a is only in the two cells; chain: their a, a
// strong link.
bool find_unique_loop_4(const Candidates& grid, Step& step) {
    return for_each_loop_of_two_roofs(grid, [&](const Loop& loop) {
        int r1, r2, n;
        std::array<int, 2> units;
        if (!two_roofs_in_a_unit(loop, r1, r2, units, n)) return false;
        for (int u = 0; u < n; ++u)
            for (Mask a = loop.pair; a != 0; a &= static_cast<Mask>(a - 1)) {
                int kept = first_digit(a), gone = first_digit(static_cast<Mask>(loop.pair & ~(a & -a)));
                if (std::popcount(grid.places(units[u], kept)) != 2) continue;
                start(step, Technique::unique_loop_4, loop);
                step.units.push_back(static_cast<std::uint8_t>(units[u]));
                step.chain = {{static_cast<std::uint8_t>(r1), static_cast<std::uint8_t>(kept)},
                              {static_cast<std::uint8_t>(r2), static_cast<std::uint8_t>(kept)}};
                for (int cell : {r1, r2})
                    step.eliminations.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(gone)});
                return true;
            }
        return false;
    });
}

}  // namespace solver::logic
