// Almost locked sets: n open cells of one unit with n + 1 candidates among
// them (a cell of two candidates is one). Remove one digit and the rest
// would be locked in them; so a digit that one of them cannot hold forces
// the other n digits into its cells.
//
// ALS-XZ: two sets A and B with a common digit x whose every place in A sees
// every place in B (a restricted common: x is in at most one of them). One
// of the two then lacks x and is locked, so any other common digit z is in
// A or in B: every cell that sees all of z's places in both loses z. With
// two restricted commons, each set lacks one of them (lacking another
// digit, it would hold both and leave the other set short of two): each
// common is in one of the sets, every other digit in its set, and a cell
// that sees all of a digit's places there loses it.
//
// ALS-XY-wing: a pivot set C, and pincer sets A and B, with a restricted
// common x of A and C and another, y, of B and C. C lacks at most one
// digit, so it holds x (and A lacks it) or y (and B lacks it): A or B is
// locked, and a digit z of both (not x or y) is in A or in B. Every cell
// that sees all of z's places in A and B loses z, a cell of the pivot too.
#include <algorithm>
#include <array>
#include <vector>

#include "solver/logic/cell_bits.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

struct Als {
    CellSet cells;
    Mask digits = 0;
    std::uint8_t unit = 0;
    std::uint8_t size = 0;
    // For each digit of the set (index 1 to 9): its places in the set, and
    // the cells outside the set that see all of them.
    std::array<CellSet, 10> where;
    std::array<CellSet, 10> seen;
};

// Every almost locked set of the grid, each once, smallest first, then in
// the order of their units (rows, columns, boxes) and cells. A cell alone
// counts in its row; two or more cells of a box that also share a row or
// column count in that line.
void almost_locked_sets(const Candidates& grid, std::vector<Als>& out) {
    out.clear();
    for (int unit = 0; unit < 27; ++unit) {
        std::array<std::uint8_t, 9> open;
        int n = 0;
        for (std::uint8_t cell : kUnits[unit])
            if (grid.value(cell) == 0) open[n++] = cell;
        // A set of all the unit's open cells holds exactly its digits.
        for (unsigned chosen = 1; chosen < (1u << n); ++chosen) {
            int size = std::popcount(chosen);
            if (size == n) continue;
            if (size == 1 && unit >= 9) continue;
            Mask digits = 0;
            CellSet cells;
            for (unsigned rest = chosen; rest != 0; rest &= rest - 1) {
                int cell = open[std::countr_zero(rest)];
                digits |= grid.candidates(cell);
                cells.add(cell);
            }
            if (count(digits) != size + 1) continue;
            if (unit >= 18 && size > 1) {
                int first = cells.first();
                bool one_row = true, one_column = true;
                cells.for_each([&](int cell) {
                    one_row = one_row && row_of(cell) == row_of(first);
                    one_column = one_column && column_of(cell) == column_of(first);
                });
                if (one_row || one_column) continue;
            }
            Als als;
            als.cells = cells;
            als.digits = digits;
            als.unit = static_cast<std::uint8_t>(unit);
            als.size = static_cast<std::uint8_t>(size);
            for (Mask rest = digits; rest != 0; rest &= static_cast<Mask>(rest - 1)) {
                int digit = first_digit(rest);
                CellSet seen = CellSet::all();
                cells.for_each([&](int cell) {
                    if (grid.has(cell, digit)) {
                        als.where[digit].add(cell);
                        seen &= kPeerBits[cell];
                    }
                });
                als.seen[digit] = seen - cells;
            }
            out.push_back(als);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Als& a, const Als& b) { return a.size < b.size; });
}

// The digits x of both sets (which must not share a cell) whose places in
// one see all those in the other.
Mask restricted_commons(const Als& a, const Als& b) {
    Mask common = 0;
    for (Mask rest = static_cast<Mask>(a.digits & b.digits); rest != 0; rest &= static_cast<Mask>(rest - 1)) {
        int x = first_digit(rest);
        if ((b.where[x] - a.seen[x]).empty()) common |= bit(x);
    }
    return common;
}

// The eliminations of a step, by digit: written out digit by digit, lowest
// cell first.
struct Targets {
    std::array<CellSet, 10> cells;
    bool empty() const {
        return std::all_of(cells.begin() + 1, cells.end(), [](const CellSet& c) { return c.empty(); });
    }
};

// What two sets with the restricted commons rcc rule out: see the top of the file.
Targets xz_targets(const Als& a, const Als& b, Mask rcc, const DigitCells& where) {
    Targets t;
    Mask common = a.digits & b.digits;
    if (count(rcc) == 1) {
        for (Mask rest = static_cast<Mask>(common & ~rcc); rest != 0; rest &= static_cast<Mask>(rest - 1)) {
            int z = first_digit(rest);
            t.cells[z] = a.seen[z] & b.seen[z] & where[z];
        }
        return t;
    }
    for (int d = 1; d <= 9; ++d) {
        if (rcc & bit(d)) {
            t.cells[d] = a.seen[d] & b.seen[d] & where[d];
            continue;
        }
        if (a.digits & bit(d)) t.cells[d] |= (a.seen[d] - b.cells) & where[d];
        if (b.digits & bit(d)) t.cells[d] |= (b.seen[d] - a.cells) & where[d];
    }
    return t;
}

void als_step(Step& step, Technique technique, std::initializer_list<const Als*> sets, Mask links,
              const Targets& targets) {
    step.reset(technique);
    for (const Als* s : sets) {
        s->cells.for_each([&](int cell) { step.cells.push_back(static_cast<std::uint8_t>(cell)); });
        step.units.push_back(s->unit);
        step.parts.push_back({s->size, s->digits});
    }
    step.digits = links;
    for (int d = 1; d <= 9; ++d) eliminate_all(step.eliminations, targets.cells[d], d);
}

std::vector<Als>& sets_of(const Candidates& grid) {
    thread_local std::vector<Als> sets;
    almost_locked_sets(grid, sets);
    return sets;
}

}  // namespace

// The pair of fewest cells, then the first by the order of the sets.
bool find_als_xz(const Candidates& grid, Step& step) {
    const DigitCells& where = facts_of(grid).where;
    const std::vector<Als>& sets = sets_of(grid);
    int n = static_cast<int>(sets.size());
    int best = 99, best_i = -1, best_j = -1;
    Mask best_rcc = 0;
    for (int i = 0; i + 1 < n && sets[i].size + sets[i + 1].size < best; ++i)
        for (int j = i + 1; j < n && sets[i].size + sets[j].size < best; ++j) {
            const Als &a = sets[i], &b = sets[j];
            if (count(static_cast<Mask>(a.digits & b.digits)) < 2 || !(a.cells & b.cells).empty()) continue;
            Mask rcc = restricted_commons(a, b);
            if (rcc == 0 || xz_targets(a, b, rcc, where).empty()) continue;
            best = a.size + b.size;
            best_i = i;
            best_j = j;
            best_rcc = rcc;
        }
    if (best_i < 0) return false;
    const Als &a = sets[best_i], &b = sets[best_j];
    als_step(step, Technique::als_xz, {&a, &b}, best_rcc, xz_targets(a, b, best_rcc, where));
    return true;
}

// The wing of fewest cells, then the first by the order of the sets (pivot,
// then pincers).
bool find_als_xy_wing(const Candidates& grid, Step& step) {
    const DigitCells& where = facts_of(grid).where;
    const std::vector<Als>& sets = sets_of(grid);
    int n = static_cast<int>(sets.size());
    struct Linked {
        int set;
        Mask rcc;
    };
    std::vector<Linked> linked;
    int best = 99;
    std::array<int, 3> best_sets{};
    Mask best_links = 0;
    bool found = false;
    for (int c = 0; c < n && 3 * sets[c].size < best; ++c) {
        const Als& pivot = sets[c];
        linked.clear();
        for (int k = 0; k < n; ++k) {
            if (k == c || !(sets[k].cells & pivot.cells).empty()) continue;
            Mask rcc = restricted_commons(pivot, sets[k]);
            if (rcc != 0) linked.push_back({k, rcc});
        }
        for (std::size_t i = 0; i < linked.size(); ++i)
            for (std::size_t j = i + 1; j < linked.size(); ++j) {
                const Als &a = sets[linked[i].set], &b = sets[linked[j].set];
                if (pivot.size + a.size + b.size >= best || !(a.cells & b.cells).empty()) continue;
                // x links A to the pivot, y links B, x and y differ.
                for (Mask xs = linked[i].rcc; xs != 0; xs &= static_cast<Mask>(xs - 1))
                    for (Mask ys = static_cast<Mask>(linked[j].rcc & ~(xs & -xs)); ys != 0;
                         ys &= static_cast<Mask>(ys - 1)) {
                        Mask xy = static_cast<Mask>((xs & -xs) | (ys & -ys));
                        for (Mask zs = static_cast<Mask>(a.digits & b.digits & ~xy); zs != 0;
                             zs &= static_cast<Mask>(zs - 1)) {
                            int z = first_digit(zs);
                            CellSet targets = a.seen[z] & b.seen[z] & where[z];
                            if (targets.empty() || pivot.size + a.size + b.size >= best) continue;
                            best = pivot.size + a.size + b.size;
                            best_sets = {c, linked[i].set, linked[j].set};
                            best_links = xy;
                            found = true;
                        }
                    }
            }
    }
    if (!found) return false;
    const Als &pivot = sets[best_sets[0]], &a = sets[best_sets[1]], &b = sets[best_sets[2]];
    Targets targets;
    for (Mask zs = static_cast<Mask>(a.digits & b.digits & ~best_links); zs != 0; zs &= static_cast<Mask>(zs - 1))
        targets.cells[first_digit(zs)] = a.seen[first_digit(zs)] & b.seen[first_digit(zs)] & where[first_digit(zs)];
    als_step(step, Technique::als_xy_wing, {&pivot, &a, &b}, best_links, targets);
    return true;
}

}  // namespace solver::logic
