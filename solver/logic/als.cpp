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
//
// Death blossom: a stem cell of two or three candidates, and for each of
// them a set (a petal) whose places of it all see the stem, the petals
// sharing no cell. The stem holds one of its digits, so the petal of that
// digit lacks it and is locked: a digit z of every petal, none of the
// stem's, is in one of them, and a cell that sees all of z's places in the
// petals loses z.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "solver/logic/cell_bits.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

// Each cell's three units as bits 0 to 26.
inline constexpr std::array<std::uint32_t, 81> kUnitsOf = [] {
    std::array<std::uint32_t, 81> u{};
    for (int cell = 0; cell < 81; ++cell)
        for (std::uint8_t unit : kCellUnits[cell]) u[cell] |= std::uint32_t{1} << unit;
    return u;
}();

// Sets of up to four cells: patterns of larger ones are rare, hard to see,
// and cost the search most (on a grid of many open cells there are hundreds
// of them).
constexpr int kMostCells = 4;

struct Als {
    CellSet cells;
    Mask digits = 0;
    std::uint8_t unit = 0;
    std::uint8_t size = 0;
    // For each digit of the set (index d - 1): the units that hold all its
    // places in the set. Cells that all see each other lie in one unit, so
    // a digit's places in two sets see each other when their units meet.
    std::array<std::uint32_t, 9> units{};
    // ... and the cells outside the set that see all those places.
    std::array<CellSet, 9> seen;
    // The digits for which such a cell has the digit: the only ones of the
    // set whose candidates a pattern with it can remove.
    Mask attacks = 0;
};

// Every almost locked set of the grid, each once, smallest first, then in
// the order of their units (rows, columns, boxes) and cells. A cell alone
// counts in its row; two or more cells of a box that also share a row or
// column count in that line.
void almost_locked_sets(const Candidates& grid, std::vector<Als>& out) {
    const DigitCells& where = facts_of(grid).where;
    std::array<std::vector<Als>, 9> by_size;
    for (std::vector<Als>& sets : by_size) sets.clear();
    for (int unit = 0; unit < 27; ++unit) {
        std::array<std::uint8_t, 9> open;
        int n = 0;
        for (std::uint8_t cell : kUnits[unit])
            if (grid.value(cell) == 0) open[n++] = cell;
        // The digits of every choice of the open cells, each from a smaller
        // one; a set of all of them holds exactly the unit's missing digits.
        std::array<Mask, 512> digits_of;
        digits_of[0] = 0;
        for (unsigned chosen = 1; chosen < (1u << n); ++chosen) {
            Mask digits = digits_of[chosen] = static_cast<Mask>(
                digits_of[chosen & (chosen - 1)] | grid.candidates(open[std::countr_zero(chosen)]));
            int size = std::popcount(chosen);
            if (count(digits) != size + 1 || size == n || size > kMostCells || (size == 1 && unit >= 9)) continue;
            Als als;
            std::uint32_t rows = 0, columns = 0;
            for (unsigned rest = chosen; rest != 0; rest &= rest - 1) {
                int cell = open[std::countr_zero(rest)];
                als.cells.add(cell);
                rows |= 1u << row_of(cell);
                columns |= 1u << column_of(cell);
            }
            if (unit >= 18 && size > 1 && (std::popcount(rows) == 1 || std::popcount(columns) == 1)) continue;
            als.digits = digits;
            als.unit = static_cast<std::uint8_t>(unit);
            als.size = static_cast<std::uint8_t>(size);
            als.units.fill((std::uint32_t{1} << 27) - 1);
            als.seen.fill(CellSet::all() - als.cells);
            als.cells.for_each([&](int cell) {
                for (Mask m = grid.candidates(cell); m != 0; m &= static_cast<Mask>(m - 1)) {
                    als.units[first_digit(m) - 1] &= kUnitsOf[cell];
                    als.seen[first_digit(m) - 1] &= kPeerBits[cell];
                }
            });
            for (Mask m = digits; m != 0; m &= static_cast<Mask>(m - 1))
                if (!(als.seen[first_digit(m) - 1] & where[first_digit(m)]).empty()) als.attacks |= m & -m;
            by_size[size].push_back(als);
        }
    }
    out.clear();
    for (const std::vector<Als>& sets : by_size) out.insert(out.end(), sets.begin(), sets.end());
}

// The digits x of both sets (which must not share a cell) whose places in
// one see all those in the other.
Mask restricted_commons(const Als& a, const Als& b) {
    Mask common = 0;
    for (Mask rest = static_cast<Mask>(a.digits & b.digits); rest != 0; rest &= static_cast<Mask>(rest - 1)) {
        int x = first_digit(rest);
        if ((a.units[x - 1] & b.units[x - 1]) != 0) common |= bit(x);
    }
    return common;
}

// The cells outside both sets that see all of the digit's places in them.
CellSet seeing_both(const Als& a, const Als& b, int digit) { return a.seen[digit - 1] & b.seen[digit - 1]; }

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
            t.cells[z] = seeing_both(a, b, z) & where[z];
        }
        return t;
    }
    for (int d = 1; d <= 9; ++d) {
        if (rcc & bit(d)) {
            t.cells[d] = seeing_both(a, b, d) & where[d];
            continue;
        }
        if (a.digits & bit(d)) t.cells[d] |= (a.seen[d - 1] - b.cells) & where[d];
        if (b.digits & bit(d)) t.cells[d] |= (b.seen[d - 1] - a.cells) & where[d];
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

// The sets of a grid, and for every digit and unit the sets whose places
// of the digit all lie in the unit: two sets of one such list (that share
// no cell) have the digit as a restricted common.
struct AlsIndex {
    std::vector<Als> sets;
    // Index (digit - 1) * 27 + unit: the sets of other units, then (from
    // home[index] on) those of the unit itself.
    std::array<std::vector<std::uint16_t>, 9 * 27> with;
    std::array<std::uint16_t, 9 * 27> home{};

    void make(const Candidates& grid) {
        almost_locked_sets(grid, sets);
        for (std::vector<std::uint16_t>& list : with) list.clear();
        for (bool own : {false, true}) {
            for (std::size_t k = 0; k < sets.size(); ++k)
                for (Mask rest = sets[k].digits; rest != 0; rest &= static_cast<Mask>(rest - 1)) {
                    int d = first_digit(rest);
                    for (std::uint32_t units = sets[k].units[d - 1]; units != 0; units &= units - 1) {
                        int unit = std::countr_zero(units);
                        if ((unit == sets[k].unit) == own)
                            with[(d - 1) * 27 + unit].push_back(static_cast<std::uint16_t>(k));
                    }
                }
            if (!own)
                for (std::size_t i = 0; i < with.size(); ++i) home[i] = static_cast<std::uint16_t>(with[i].size());
        }
    }

    // The sets (other than k, sharing no cell with it) with a restricted
    // common with set k, each once, in order, and those commons (added to
    // rcc, which the caller clears). With other_units, only the sets of
    // other units than k's.
    void linked_to(int k, bool other_units, std::vector<std::uint16_t>& out, std::vector<Mask>& rcc) const {
        const Als& a = sets[k];
        out.clear();
        for (Mask rest = a.digits; rest != 0; rest &= static_cast<Mask>(rest - 1)) {
            int d = first_digit(rest);
            for (std::uint32_t units = a.units[d - 1]; units != 0; units &= units - 1) {
                int unit = std::countr_zero(units);
                const std::vector<std::uint16_t>& list = with[(d - 1) * 27 + unit];
                std::size_t end = other_units && unit == a.unit ? home[(d - 1) * 27 + unit] : list.size();
                for (std::size_t i = 0; i < end; ++i) {
                    std::uint16_t other = list[i];
                    if (other == k || (rcc[other] & bit(d)) || !(sets[other].cells & a.cells).empty()) continue;
                    if (other_units && sets[other].unit == a.unit) continue;
                    if (rcc[other] == 0) out.push_back(other);
                    rcc[other] |= bit(d);
                }
            }
        }
        std::sort(out.begin(), out.end());
    }
};

// The index of the last grid asked about, kept for the next finder.
const AlsIndex& index_of(const Candidates& grid) {
    thread_local Candidates last;
    // On the heap, made at the first set: thread-local storage is zeroed,
    // and so resident, at every start of the program.
    thread_local std::unique_ptr<AlsIndex> kept;
    thread_local bool made = false;
    if (!kept) kept = std::make_unique<AlsIndex>();
    AlsIndex& index = *kept;
    if (!made || !(grid == last)) {
        last = grid;
        index.make(grid);
        made = true;
    }
    return index;
}

}  // namespace

// The pair of fewest cells, then the first by the order of the sets. Two
// sets of one unit are left out: with two common digits their cells hold no
// more digits than cells, a locked set that the subsets find first.
bool find_als_xz(const Candidates& grid, Step& step) {
    const DigitCells& where = facts_of(grid).where;
    const AlsIndex& index = index_of(grid);
    const std::vector<Als>& sets = index.sets;
    int n = static_cast<int>(sets.size());
    thread_local std::vector<std::uint16_t> linked;
    thread_local std::vector<Mask> rcc;
    rcc.assign(sets.size(), 0);
    int best = 99, best_i = -1, best_j = -1;
    // A pair removes nothing unless one of its sets attacks a digit: the
    // search goes from those, to every set linked to them, and keeps the
    // pair of fewest cells, then of the lowest first and second set.
    auto better = [&](int size, int i, int j) {
        return size < best || (size == best && (std::min(i, j) < std::min(best_i, best_j) ||
                                                (std::min(i, j) == std::min(best_i, best_j) &&
                                                 std::max(i, j) < std::max(best_i, best_j))));
    };
    for (int i = 0; i < n && sets[i].size + 1 <= best; ++i) {
        if (sets[i].attacks == 0) continue;
        index.linked_to(i, true, linked, rcc);
        for (std::uint16_t j : linked) {
            const Als &a = sets[i], &b = sets[j];
            Mask common = rcc[j];
            rcc[j] = 0;
            // A pair of two attacking sets is taken from the lower one.
            if ((j < i && b.attacks != 0) || !better(a.size + b.size, i, j)) continue;
            if (count(static_cast<Mask>(a.digits & b.digits)) < 2) continue;
            if (count(common) == 1 && (a.attacks & b.attacks & ~common) == 0) continue;
            if (xz_targets(a, b, common, where).empty()) continue;
            best = a.size + b.size;
            best_i = std::min<int>(i, j);
            best_j = std::max<int>(i, j);
        }
    }
    if (best_i < 0) return false;
    const Als &a = sets[best_i], &b = sets[best_j];
    Mask common = restricted_commons(a, b);
    als_step(step, Technique::als_xz, {&a, &b}, common, xz_targets(a, b, common, where));
    return true;
}

// The wing of fewest cells, then the first by the order of the sets (pivot,
// then pincers).
bool find_als_xy_wing(const Candidates& grid, Step& step) {
    const DigitCells& where = facts_of(grid).where;
    const AlsIndex& index = index_of(grid);
    const std::vector<Als>& sets = index.sets;
    int n = static_cast<int>(sets.size());
    thread_local std::vector<std::uint16_t> linked;
    thread_local std::vector<Mask> rcc, linked_rcc;
    rcc.assign(sets.size(), 0);
    int best = 99;
    std::array<int, 3> best_sets{};
    Mask best_links = 0;
    for (int c = 0; c < n && 3 * sets[c].size < best; ++c) {
        const Als& pivot = sets[c];
        index.linked_to(c, false, linked, rcc);
        linked_rcc.clear();
        // The pincers both attack the digit they remove.
        std::size_t kept = 0;
        for (std::uint16_t k : linked) {
            if (sets[k].attacks != 0) {
                linked[kept++] = k;
                linked_rcc.push_back(rcc[k]);
            }
            rcc[k] = 0;
        }
        linked.resize(kept);
        for (std::size_t i = 0; i < linked.size(); ++i)
            for (std::size_t j = i + 1; j < linked.size(); ++j) {
                const Als &a = sets[linked[i]], &b = sets[linked[j]];
                if (pivot.size + a.size + b.size >= best || !(a.cells & b.cells).empty()) continue;
                Mask zs_all = a.attacks & b.attacks;
                if (zs_all == 0) continue;
                // x links A to the pivot, y links B, x and y differ.
                for (Mask xs = linked_rcc[i]; xs != 0; xs &= static_cast<Mask>(xs - 1))
                    for (Mask ys = static_cast<Mask>(linked_rcc[j] & ~(xs & -xs)); ys != 0;
                         ys &= static_cast<Mask>(ys - 1)) {
                        Mask xy = static_cast<Mask>((xs & -xs) | (ys & -ys));
                        for (Mask zs = static_cast<Mask>(zs_all & ~xy); zs != 0; zs &= static_cast<Mask>(zs - 1)) {
                            int z = first_digit(zs);
                            if (pivot.size + a.size + b.size >= best) break;
                            if ((seeing_both(a, b, z) & where[z]).empty()) continue;
                            best = pivot.size + a.size + b.size;
                            best_sets = {c, linked[i], linked[j]};
                            best_links = xy;
                        }
                    }
            }
    }
    if (best == 99) return false;
    const Als &pivot = sets[best_sets[0]], &a = sets[best_sets[1]], &b = sets[best_sets[2]];
    Targets targets;
    for (Mask zs = static_cast<Mask>(a.digits & b.digits & ~best_links); zs != 0; zs &= static_cast<Mask>(zs - 1)) {
        int z = first_digit(zs);
        targets.cells[z] = seeing_both(a, b, z) & where[z];
    }
    als_step(step, Technique::als_xy_wing, {&pivot, &a, &b}, best_links, targets);
    return true;
}

// The blossom of fewest cells, then the first by stem cell and the order
// of its petals. Cells: the stem, then each petal's; parts: the stem (one
// cell, its candidates), then the petals; units: the petals' units;
// digits: the stem's candidates.
bool find_death_blossom(const Candidates& grid, Step& step) {
    const DigitCells& where = facts_of(grid).where;
    const AlsIndex& index = index_of(grid);
    const std::vector<Als>& sets = index.sets;
    thread_local std::array<std::vector<std::uint16_t>, 3> petals;
    int best = 99, best_stem = -1, best_z = 0;
    std::array<int, 3> best_petals{};
    for (int stem = 0; stem < 81; ++stem) {
        Mask digits = grid.candidates(stem);
        int k = count(digits);
        if (k < 2 || k > 3 || 1 + k >= best) continue;
        // Each digit's petals: sets without the stem that attack a digit
        // not the stem's, whose places of the digit all see the stem.
        std::array<int, 3> digit_of{};
        bool every = true;
        int i = 0;
        for (Mask m = digits; m != 0; m &= static_cast<Mask>(m - 1), ++i) {
            int d = first_digit(m);
            digit_of[i] = d;
            petals[i].clear();
            for (std::size_t s = 0; s < sets.size(); ++s) {
                const Als& p = sets[s];
                if ((p.digits & bit(d)) && (p.attacks & ~digits) != 0 && !p.cells.has(stem) &&
                    p.seen[d - 1].has(stem))
                    petals[i].push_back(static_cast<std::uint16_t>(s));
            }
            every = every && !petals[i].empty();
        }
        if (!every) continue;
        // The petals in turn, each sharing no cell with those before and
        // some digit z with them whose cells seeing all its places hold z.
        auto targets = [&](const std::array<int, 3>& chosen, int n, int z) {
            CellSet t = where[z];
            for (int j = 0; j < n; ++j) t &= sets[chosen[j]].seen[z - 1];
            return t;
        };
        std::array<int, 3> chosen{};
        auto grow = [&](auto&& self, int n, CellSet used, Mask zs, int cells) -> void {
            if (cells >= best) return;
            if (n == k) {
                for (Mask m = zs; m != 0; m &= static_cast<Mask>(m - 1)) {
                    int z = first_digit(m);
                    if (targets(chosen, n, z).empty()) continue;
                    best = cells;
                    best_stem = stem;
                    best_z = z;
                    best_petals = chosen;
                    return;
                }
                return;
            }
            for (std::uint16_t s : petals[n]) {
                const Als& p = sets[s];
                if (!(p.cells & used).empty()) continue;
                Mask more = static_cast<Mask>(zs & p.digits & p.attacks);
                chosen[n] = s;
                for (Mask m = more; m != 0; m &= static_cast<Mask>(m - 1))
                    if (targets(chosen, n + 1, first_digit(m)).empty()) more &= static_cast<Mask>(~(m & -m));
                if (more == 0) continue;
                self(self, n + 1, used | p.cells, more, cells + p.size);
                if (cells + p.size >= best) break;  // the petals come smallest first
            }
        };
        grow(grow, 0, CellSet{}, static_cast<Mask>(kAllDigits & ~digits), 1);
    }
    if (best_stem < 0) return false;
    Mask digits = grid.candidates(best_stem);
    int k = count(digits);
    step.reset(Technique::death_blossom);
    step.cells.push_back(static_cast<std::uint8_t>(best_stem));
    step.parts.push_back({1, digits});
    for (int j = 0; j < k; ++j) {
        const Als& p = sets[best_petals[j]];
        p.cells.for_each([&](int cell) { step.cells.push_back(static_cast<std::uint8_t>(cell)); });
        step.units.push_back(p.unit);
        step.parts.push_back({p.size, p.digits});
    }
    step.digits = digits;
    CellSet t = where[best_z];
    for (int j = 0; j < k; ++j) t &= sets[best_petals[j]].seen[best_z - 1];
    eliminate_all(step.eliminations, t, best_z);
    return true;
}

}  // namespace solver::logic
