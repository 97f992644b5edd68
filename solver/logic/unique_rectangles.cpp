// Unique rectangles of types 2 to 6 and the hidden rectangle: four open
// cells at the corners of a rectangle in two rows, two columns and two
// boxes, all holding the same two candidates a and b. Were the four to hold
// only a and b, the two digits could swap in all four and the puzzle would
// have two solutions; on a puzzle with exactly one, something keeps them
// from it:
// - type 2 (two corners in a line) and type 5 (two opposite corners, or
//   three): the corners with more candidates have one more, x, the same in
//   each; one of them holds it, so a cell that sees them all loses x;
// - type 3: the two corners in a line with more candidates hold one of
//   those more (not both: they share a unit), so they act as one cell of
//   those digits in a naked subset of their unit;
// - type 4: the two corners in a line with more candidates are the only
//   places of a in a unit they share: one of them holds a, so neither may
//   hold b;
// - type 6: the corners of two opposite cells {ab} hold a in both rows (or
//   both columns) only in the rectangle: the other two corners lose a;
// - the hidden rectangle: a corner {ab}, and the opposite corner's row and
//   column hold a only in the rectangle: that corner loses b.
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

// Corners in reading order: 0 and 1 in the top row, 2 and 3 below; 0 and 3
// are opposite, as are 1 and 2.
struct Rectangle {
    std::array<int, 4> corner;
    Mask pair;
    std::array<Mask, 4> more;  // each corner's candidates besides the pair
};

constexpr int kOpposite[4] = {3, 2, 1, 0};

// Every rectangle of two boxes whose corners are open and share two
// candidates, and one corner of which holds only those two (each type
// asks for one such at least), top row first, then left column, then the
// pair's digits. The six finders ask one after another on the same grid:
// the list of the last grid is kept (one per thread).
const std::vector<Rectangle>& rectangles_of(const Candidates& grid) {
    thread_local Candidates last;
    thread_local std::vector<Rectangle> list;
    thread_local bool made = false;
    if (made && grid == last) return list;
    list.clear();
    for (int r1 = 0; r1 < 9; ++r1)
        for (int r2 = r1 + 1; r2 < 9; ++r2)
            for (int c1 = 0; c1 < 9; ++c1) {
                Mask top1 = grid.candidates(9 * r1 + c1), bottom1 = grid.candidates(9 * r2 + c1);
                Mask left = top1 & bottom1;
                if (count(left) < 2) continue;
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    // Two boxes: the rows in one band, or the columns in one stack, not both.
                    if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;
                    Mask common = left & grid.candidates(9 * r1 + c2) & grid.candidates(9 * r2 + c2);
                    if (count(common) < 2) continue;
                    Rectangle rect;
                    rect.corner = {9 * r1 + c1, 9 * r1 + c2, 9 * r2 + c1, 9 * r2 + c2};
                    for (Mask a = common; a != 0; a &= static_cast<Mask>(a - 1))
                        for (Mask b = static_cast<Mask>(a & (a - 1)); b != 0; b &= static_cast<Mask>(b - 1)) {
                            rect.pair = static_cast<Mask>((a & -a) | (b & -b));
                            bool floor = false;  // a corner of the pair alone
                            for (int k = 0; k < 4; ++k) {
                                rect.more[k] = grid.candidates(rect.corner[k]) & static_cast<Mask>(~rect.pair);
                                floor = floor || rect.more[k] == 0;
                            }
                            if (floor) list.push_back(rect);
                        }
                }
            }
    last = grid;
    made = true;
    return list;
}

// Calls found(rectangle) for every rectangle of the list, in order; stops
// when it returns true.
template <class Found>
bool for_each_rectangle(const Candidates& grid, Found&& found) {
    for (const Rectangle& rect : rectangles_of(grid))
        if (found(rect)) return true;
    return false;
}

// The corners with more candidates than the pair, as bits 0 to 3.
unsigned roofs(const Rectangle& rect) {
    unsigned roof = 0;
    for (int k = 0; k < 4; ++k)
        if (rect.more[k] != 0) roof |= 1u << k;
    return roof;
}

// Two corners in a line: 0 and 1, 2 and 3, 0 and 2, 1 and 3.
bool in_a_line(unsigned two) { return two == 0b0011 || two == 0b1100 || two == 0b0101 || two == 0b1010; }

// The units two cells share (a line, and maybe a box).
int shared_units(int a, int b, std::array<int, 2>& units) {
    int n = 0;
    if (row_of(a) == row_of(b)) units[n++] = row_unit(a);
    if (column_of(a) == column_of(b)) units[n++] = column_unit(a);
    if (box_of(a) == box_of(b)) units[n++] = box_unit(a);
    return n;
}

void start(Step& step, Technique technique, const Rectangle& rect) {
    step.reset(technique);
    for (int cell : rect.corner) step.cells.push_back(static_cast<std::uint8_t>(cell));
    step.digits = rect.pair;
}

void guard(Step& step, int cell, Mask digits) {
    for (Mask m = digits; m != 0; m &= static_cast<Mask>(m - 1))
        step.chain.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(first_digit(m))});
}

// Types 2 and 5: every roof has the one digit more, x.
bool find_one_more(const Candidates& grid, Technique technique, Step& step) {
    const GridFacts& facts = facts_of(grid);
    return for_each_rectangle(grid, [&](const Rectangle& rect) {
        unsigned roof = roofs(rect);
        int n = std::popcount(roof);
        if (n < 2 || n > 3) return false;
        bool two = n == 2 && in_a_line(roof);
        if ((technique == Technique::unique_rectangle_2) != two) return false;
        Mask x = 0;
        for (int k = 0; k < 4; ++k)
            if (roof & 1u << k) {
                if (count(rect.more[k]) != 1 || (x != 0 && rect.more[k] != x)) return false;
                x = rect.more[k];
            }
        int digit = first_digit(x);
        CellSet targets = facts.where[digit];
        for (int k = 0; k < 4; ++k)
            if (roof & 1u << k) targets &= kPeerBits[rect.corner[k]];
        if (targets.empty()) return false;
        start(step, technique, rect);
        for (int k = 0; k < 4; ++k)
            if (roof & 1u << k) guard(step, rect.corner[k], x);
        eliminate_all(step.eliminations, targets, digit);
        return true;
    });
}

// The two roofs in a line, their corner numbers.
bool line_roofs(const Rectangle& rect, int& first, int& second) {
    unsigned roof = roofs(rect);
    if (std::popcount(roof) != 2 || !in_a_line(roof)) return false;
    first = std::countr_zero(roof);
    second = std::countr_zero(roof & (roof - 1));
    return true;
}

}  // namespace

bool find_unique_rectangle_2(const Candidates& grid, Step& step) {
    return find_one_more(grid, Technique::unique_rectangle_2, step);
}

bool find_unique_rectangle_5(const Candidates& grid, Step& step) {
    return find_one_more(grid, Technique::unique_rectangle_5, step);
}

// The roofs' more digits with one to three other cells of a unit they share
// hold as many digits as cells (the roofs counted as one): those digits go
// from the unit's other cells. Cells: the corners, then those other cells;
// units: the unit.
bool find_unique_rectangle_3(const Candidates& grid, Step& step) {
    return for_each_rectangle(grid, [&](const Rectangle& rect) {
        int f, s;
        if (!line_roofs(rect, f, s)) return false;
        int r1 = rect.corner[f], r2 = rect.corner[s];
        std::array<int, 2> units;
        int n = shared_units(r1, r2, units);
        RoofSubset subset;
        for (int u = 0; u < n; ++u) {
            if (!find_roof_subset(grid, r1, r2, rect.more[f] | rect.more[s], units[u], subset)) continue;
            start(step, Technique::unique_rectangle_3, rect);
            step.cells.insert(step.cells.end(), subset.cells.begin(), subset.cells.end());
            step.units.push_back(static_cast<std::uint8_t>(units[u]));
            guard(step, r1, rect.more[f]);
            guard(step, r2, rect.more[s]);
            step.eliminations = std::move(subset.eliminations);
            return true;
        }
        return false;
    });
}

// Cells: the corners; units: the unit where a is only in the roofs; chain:
// the roofs' a, a strong link.
bool find_unique_rectangle_4(const Candidates& grid, Step& step) {
    return for_each_rectangle(grid, [&](const Rectangle& rect) {
        int f, s;
        if (!line_roofs(rect, f, s)) return false;
        int r1 = rect.corner[f], r2 = rect.corner[s];
        std::array<int, 2> units;
        int n = shared_units(r1, r2, units);
        for (int u = 0; u < n; ++u)
            for (Mask a = rect.pair; a != 0; a &= static_cast<Mask>(a - 1)) {
                int kept = first_digit(a), gone = first_digit(static_cast<Mask>(rect.pair & ~(a & -a)));
                if (std::popcount(grid.places(units[u], kept)) != 2) continue;
                start(step, Technique::unique_rectangle_4, rect);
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

// Two opposite corners {ab}. Cells: the corners; units: the two rows or
// the two columns that hold a only in the rectangle.
bool find_unique_rectangle_6(const Candidates& grid, Step& step) {
    return for_each_rectangle(grid, [&](const Rectangle& rect) {
        unsigned roof = roofs(rect);
        if (roof != 0b0110 && roof != 0b1001) return false;
        int top = rect.corner[0], bottom = rect.corner[3];
        for (Mask a = rect.pair; a != 0; a &= static_cast<Mask>(a - 1)) {
            int digit = first_digit(a);
            for (bool rows : {true, false}) {
                int u1 = rows ? row_unit(top) : column_unit(top), u2 = rows ? row_unit(bottom) : column_unit(bottom);
                if (std::popcount(grid.places(u1, digit)) != 2 || std::popcount(grid.places(u2, digit)) != 2)
                    continue;
                start(step, Technique::unique_rectangle_6, rect);
                step.units = {static_cast<std::uint8_t>(u1), static_cast<std::uint8_t>(u2)};
                for (int k = 0; k < 4; ++k)
                    if (roof & 1u << k)
                        step.eliminations.push_back(
                            {static_cast<std::uint8_t>(rect.corner[k]), static_cast<std::uint8_t>(digit)});
                return true;
            }
        }
        return false;
    });
}

// A corner {ab}; the opposite corner's row and column hold a only in the
// rectangle. Cells: the corners; units: that row and column.
bool find_hidden_rectangle(const Candidates& grid, Step& step) {
    return for_each_rectangle(grid, [&](const Rectangle& rect) {
        for (int k = 0; k < 4; ++k) {
            if (rect.more[k] != 0) continue;
            int far = rect.corner[kOpposite[k]];
            for (Mask a = rect.pair; a != 0; a &= static_cast<Mask>(a - 1)) {
                int kept = first_digit(a), gone = first_digit(static_cast<Mask>(rect.pair & ~(a & -a)));
                if (std::popcount(grid.places(row_unit(far), kept)) != 2 ||
                    std::popcount(grid.places(column_unit(far), kept)) != 2)
                    continue;
                // With three corners {ab} it is type 1, with two in a line
                // type 4, with two opposite type 6; the hidden rectangle
                // asks nothing of the others.
                start(step, Technique::hidden_rectangle, rect);
                step.units = {static_cast<std::uint8_t>(row_unit(far)), static_cast<std::uint8_t>(column_unit(far))};
                step.eliminations.push_back({static_cast<std::uint8_t>(far), static_cast<std::uint8_t>(gone)});
                return true;
            }
        }
        return false;
    });
}

}  // namespace solver::logic
