// Forcing nets: the forcing chains followed dynamically. Each assumption
// (a candidate taken as true) is carried out on a copy of the candidates,
// and what it brings about is followed further: the naked and hidden
// singles and the locked candidates its eliminations make, their
// placements and eliminations in turn, until nothing follows. A consequence
// may so rest on several earlier ones (a net, not a chain).
//
// A cell forcing net: every candidate of a cell leads to one conclusion (a
// placement or an elimination), so it holds; a unit forcing net the same
// for every place of a digit in a unit; a digit forcing net: one candidate
// leads to a contradiction (a cell without candidates, a unit without a
// place for a digit it lacks, a candidate both true and false), so it goes.
//
// Every consequence keeps the earlier ones it was drawn from; a branch as
// the explanation writes it is what its conclusion rests on, in the order
// it was drawn. Of the conclusions found, the step takes the one whose
// branches are shortest together; one whose branch rests on more than
// kLongest consequences is not taken. The branches of all candidates are
// followed once per grid and kept for the other two finders.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/logic/finders.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

// The most consequences a branch may take to its conclusion, its
// assumption counted.
constexpr int kLongest = 40;

constexpr int candidate(int cell, int digit) { return 9 * cell + digit - 1; }
// A fact: candidate k true (2k) or false (2k + 1).
constexpr int fact(int cell, int digit, bool is_true) { return 2 * candidate(cell, digit) + (is_true ? 0 : 1); }
constexpr int cell_of_fact(int f) { return f / 18; }
constexpr int digit_of_fact(int f) { return f / 2 % 9 + 1; }
constexpr bool true_fact(int f) { return f % 2 == 0; }

// A cell's place in each of its three units (row, column, box), as
// kUnits numbers them.
inline constexpr auto kPlaceIn = [] {
    std::array<std::array<std::uint8_t, 3>, 81> at{};
    for (int cell = 0; cell < 81; ++cell)
        at[cell] = {static_cast<std::uint8_t>(column_of(cell)), static_cast<std::uint8_t>(row_of(cell)),
                    static_cast<std::uint8_t>(row_of(cell) % 3 * 3 + column_of(cell) % 3)};
    return at;
}();

// For a box and a row or column that cross (either way round), the places
// of the first unit that lie in the second; 0 where they do not cross.
inline constexpr auto kCrossing = [] {
    std::array<std::array<std::uint16_t, 27>, 27> in{};
    for (int a = 0; a < 27; ++a)
        for (int b = 0; b < 27; ++b) {
            if ((a < 18) == (b < 18)) continue;
            for (int k = 0; k < 9; ++k) {
                int cell = kUnits[a][k];
                bool inside = b < 9 ? row_of(cell) == b : b < 18 ? column_of(cell) == b - 9 : box_unit(cell) == b;
                if (inside) in[a][b] |= static_cast<std::uint16_t>(1u << k);
            }
        }
    return in;
}();

// One branch: its consequences in the order drawn, each with the earlier
// ones it rests on; a contradiction is an entry of fact -1.
struct Branch {
    struct Entry {
        std::int16_t fact;
        std::int16_t first;  // its reasons: reasons[first, first + n)
        std::uint8_t n;
    };
    std::vector<Entry> log;
    std::vector<std::int16_t> reasons;
    int contradiction = -1;  // the log entry of the contradiction, or -1
    // The facts drawn, as a set of the 1458 (fact / 64, fact % 64).
    std::array<std::uint64_t, 23> drawn{};

    // The entry of a fact, or -1.
    int entry_of(int f) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].fact == f) return static_cast<int>(i);
        return -1;
    }
};

// The grid as every branch starts from: each cell's candidates, each
// unit's places of each digit and its digits placed.
struct Start {
    std::array<Mask, 81> cand;
    std::array<std::array<std::uint16_t, 9>, 27> places;
    std::array<Mask, 27> done;

    explicit Start(const Candidates& grid) {
        for (int cell = 0; cell < 81; ++cell) cand[cell] = grid.candidates(cell);
        for (int unit = 0; unit < 27; ++unit) {
            std::array<std::uint16_t, 9> where = grid.all_places(unit);
            std::copy(where.begin(), where.end(), places[unit].begin());
            done[unit] = 0;
            for (std::uint8_t c : kUnits[unit])
                if (grid.value(c) != 0) done[unit] |= bit(grid.value(c));
        }
    }
};

// Follows one assumption on a copy of the grid.
class Propagation {
public:
    Propagation(const Candidates& grid, const Start& start, Branch& branch)
        : grid_(grid), start_(start), branch_(branch), cand_(start.cand), places_(start.places), done_(start.done) {
        at_.fill(-1);
        branch_.log.reserve(512);
        branch_.reasons.reserve(1024);
        branch_.log.clear();
        branch_.reasons.clear();
        branch_.contradiction = -1;
    }

    void run(int start) {
        add(start, nullptr, 0);
        for (std::size_t i = 0; i < branch_.log.size() && branch_.contradiction < 0; ++i) {
            int f = branch_.log[i].fact;
            if (f < 0) break;
            if (true_fact(f))
                on_true(static_cast<int>(i), cell_of_fact(f), digit_of_fact(f));
            else
                on_false(cell_of_fact(f), digit_of_fact(f));
        }
        branch_.drawn.fill(0);
        for (const Branch::Entry& e : branch_.log)
            if (e.fact >= 0) branch_.drawn[static_cast<std::size_t>(e.fact / 64)] |= std::uint64_t{1} << (e.fact % 64);
    }

private:
    // Draws a fact from reasons (log entries); drawing its opposite as well
    // is a contradiction.
    void add(int f, const std::int16_t* reasons, int n) {
        if (branch_.contradiction >= 0 || at_[f] >= 0) return;
        int i = record(f, reasons, n);
        at_[f] = static_cast<std::int16_t>(i);
        if (at_[f ^ 1] >= 0) {
            std::int16_t both[2] = {at_[f ^ 1], static_cast<std::int16_t>(i)};
            branch_.contradiction = record(-1, both, 2);
            return;
        }
        int cell = cell_of_fact(f), digit = digit_of_fact(f);
        for (int k = 0; k < 3; ++k) {
            int unit = kCellUnits[cell][k];
            if (true_fact(f))
                done_[unit] |= bit(digit);
            else
                places_[unit][digit - 1] &= static_cast<std::uint16_t>(~(1u << kPlaceIn[cell][k]));
        }
        if (!true_fact(f)) cand_[cell] &= static_cast<Mask>(~bit(digit));
    }

    // The eliminations of digit (as reasons) at the grid's places in unit
    // among those of mask.
    int eliminated(int unit, int digit, std::uint16_t mask, std::int16_t* out) const {
        int n = 0;
        for (std::uint16_t m = start_.places[unit][digit - 1] & mask; m != 0; m &= static_cast<std::uint16_t>(m - 1)) {
            std::int16_t i = at_[fact(kUnits[unit][std::countr_zero(m)], digit, false)];
            if (i >= 0) out[n++] = i;
        }
        return n;
    }

    int record(int f, const std::int16_t* reasons, int n) {
        int i = static_cast<int>(branch_.log.size());
        branch_.log.push_back({static_cast<std::int16_t>(f), static_cast<std::int16_t>(branch_.reasons.size()),
                               static_cast<std::uint8_t>(n)});
        branch_.reasons.insert(branch_.reasons.end(), reasons, reasons + n);
        return i;
    }

    void contradiction(const std::int16_t* reasons, int n) {
        if (branch_.contradiction < 0) branch_.contradiction = record(-1, reasons, n);
    }

    void on_true(int i, int cell, int digit) {
        std::int16_t why = static_cast<std::int16_t>(i);
        for (Mask m = static_cast<Mask>(cand_[cell] & ~bit(digit)); m != 0; m &= static_cast<Mask>(m - 1))
            add(fact(cell, first_digit(m), false), &why, 1);
        for (std::uint8_t peer : kPeers[cell])
            if ((cand_[peer] & bit(digit)) != 0) add(fact(peer, digit, false), &why, 1);
    }

    void on_false(int cell, int digit) {
        std::int16_t why[9];
        // The cell: one candidate left is true, none a contradiction.
        Mask m = cand_[cell];
        if (m == 0 || (count(m) == 1 && at_[fact(cell, first_digit(m), true)] < 0)) {
            int n = 0;
            for (Mask all = grid_.candidates(cell); all != 0; all &= static_cast<Mask>(all - 1))
                if (at_[fact(cell, first_digit(all), false)] >= 0) why[n++] = at_[fact(cell, first_digit(all), false)];
            if (m == 0) return contradiction(why, n);
            add(fact(cell, first_digit(m), true), why, n);
            if (branch_.contradiction >= 0) return;
        }
        for (std::uint8_t unit : kCellUnits[cell]) {
            if (done_[unit] & bit(digit)) continue;
            std::uint16_t where = places_[unit][digit - 1];
            if (where == 0) return contradiction(why, eliminated(unit, digit, 0x1FF, why));
            if ((where & (where - 1)) == 0) {
                int n = eliminated(unit, digit, 0x1FF, why);
                add(fact(kUnits[unit][std::countr_zero(where)], digit, true), why, n);
                if (branch_.contradiction >= 0) return;
            }
        }
        locked(cell, digit);
    }

    // Locked candidates made by the elimination of digit in cell: the box's
    // places of digit all in a row or column that misses cell (pointing),
    // or the row's or column's places all in a box that misses cell
    // (claiming).
    void locked(int cell, int digit) {
        int box = box_unit(cell), top = row_of(kUnits[box][0]), left = column_of(kUnits[box][0]);
        for (int k = 0; k < 3; ++k) {
            if (top + k != row_of(cell)) confine(box, top + k, digit);
            if (left + k != column_of(cell)) confine(box, 9 + left + k, digit);
        }
        for (int line : {row_unit(cell), column_unit(cell)})
            for (int b = 18; b < 27; ++b)
                if (b != box && kCrossing[line][b] != 0) confine(line, b, digit);
    }

    // When digit's places in from all lie in to, it goes from to's other
    // cells.
    void confine(int from, int to, int digit) {
        if (branch_.contradiction >= 0 || (done_[from] & bit(digit))) return;
        std::uint16_t where = places_[from][digit - 1], inside = kCrossing[from][to];
        if (where == 0 || (where & ~inside) != 0) return;  // no place: the unit's check finds it
        std::uint16_t gone = places_[to][digit - 1] & static_cast<std::uint16_t>(~kCrossing[to][from]);
        if (gone == 0) return;
        std::int16_t why[9];
        int n = eliminated(from, digit, static_cast<std::uint16_t>(~inside & 0x1FF), why);
        for (; gone != 0; gone &= static_cast<std::uint16_t>(gone - 1))
            add(fact(kUnits[to][std::countr_zero(gone)], digit, false), why, n);
    }

    const Candidates& grid_;
    const Start& start_;
    Branch& branch_;
    std::array<Mask, 81> cand_;
    std::array<std::array<std::uint16_t, 9>, 27> places_;  // each unit's places of each digit
    std::array<Mask, 27> done_;                            // each unit's digits placed
    std::array<std::int16_t, 2 * 729> at_;                 // each fact's log entry, or -1
};

// What a conclusion rests on in a branch: the entries it was drawn from,
// and theirs, in the order drawn. Empty when more than limit.
std::vector<int> rests_on(const Branch& branch, int entry, int limit = kLongest) {
    thread_local std::vector<std::uint8_t> seen;
    seen.assign(branch.log.size(), 0);
    std::vector<int> stack{entry}, out;
    seen[static_cast<std::size_t>(entry)] = 1;
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        if (branch.log[static_cast<std::size_t>(i)].fact >= 0) {
            out.push_back(i);
            if (static_cast<int>(out.size()) > limit) return {};
        }
        const Branch::Entry& e = branch.log[static_cast<std::size_t>(i)];
        for (int r = e.first; r < e.first + e.n; ++r) {
            int j = branch.reasons[static_cast<std::size_t>(r)];
            if (!seen[static_cast<std::size_t>(j)]) {
                seen[static_cast<std::size_t>(j)] = 1;
                stack.push_back(j);
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every candidate's branch, for the last grid asked about.
struct Branches {
    Candidates grid;
    bool valid = false;
    std::array<Branch, 729> of;
};

// Kept on the heap, made at the first net: in thread-local storage it would
// be zeroed, and so resident, at every start of the program.
const Branches& branches_of(const Candidates& grid) {
    thread_local std::unique_ptr<Branches> kept;
    if (!kept) kept = std::make_unique<Branches>();
    Branches& all = *kept;
    if (!all.valid || !(grid == all.grid)) {
        all.grid = grid;
        all.valid = true;
        const Start start(grid);
        for (int cell = 0; cell < 81; ++cell)
            for (Mask m = grid.candidates(cell); m != 0; m &= static_cast<Mask>(m - 1)) {
                int d = first_digit(m);
                Propagation(grid, start, all.of[candidate(cell, d)]).run(fact(cell, d, true));
            }
    }
    return all;
}

// The best conclusion so far: its assumptions, its target fact and each
// branch as it rests on it.
struct Net {
    std::vector<int> starts;
    int target = -1;
    int unit = -1;
    int length = 0;
    std::vector<std::vector<int>> branches;
};

// Writes the branches into the step: each branch's consequences in chain,
// its length in parts, and which of them are false.
void write_branches(const Branches& all, const Net& net, Step& step) {
    for (std::size_t b = 0; b < net.starts.size(); ++b) {
        const Branch& branch = all.of[static_cast<std::size_t>(net.starts[b])];
        for (int i : net.branches[b]) {
            int f = branch.log[static_cast<std::size_t>(i)].fact;
            step.chain.push_back({static_cast<std::uint8_t>(cell_of_fact(f)), static_cast<std::uint8_t>(digit_of_fact(f))});
            step.chain_false.push_back(!true_fact(f));
        }
        step.parts.push_back({static_cast<std::uint8_t>(net.branches[b].size()), 0});
    }
}

// The conclusions of a group of assumptions (each candidate's true
// assumption): the facts all their branches draw, on candidates still
// open; the shortest replaces best when shorter.
void conclude(const Candidates& grid, const Branches& all, const std::vector<int>& starts, int unit, Net& best) {
    std::array<std::uint64_t, 23> common;
    common.fill(~std::uint64_t{0});
    for (int k : starts) {
        const Branch& branch = all.of[static_cast<std::size_t>(k)];
        if (branch.contradiction >= 0) return;  // the digit forcing net's
        for (std::size_t w = 0; w < common.size(); ++w) common[w] &= branch.drawn[w];
    }
    std::vector<std::vector<int>> rest(starts.size());
    // Placements first: of equally short nets, one that places a digit.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t w = 0; w < common.size(); ++w)
            for (std::uint64_t bits = common[w]; bits != 0; bits &= bits - 1) {
                int f = static_cast<int>(64 * w) + std::countr_zero(bits);
                if (true_fact(f) != (pass == 0)) continue;
                int cell = cell_of_fact(f), digit = digit_of_fact(f);
                if (!grid.has(cell, digit) || (true_fact(f) && count(grid.candidates(cell)) == 1)) continue;
                int length = 0;
                bool all_lead = true;
                for (std::size_t b = 0; b < starts.size() && all_lead; ++b) {
                    const Branch& branch = all.of[static_cast<std::size_t>(starts[b])];
                    // Each later branch takes one at least.
                    int limit = kLongest;
                    if (best.target >= 0)
                        limit = std::min(limit, best.length - 1 - length - static_cast<int>(starts.size() - b - 1));
                    if (limit < 1) {
                        all_lead = false;
                        break;
                    }
                    rest[b] = rests_on(branch, branch.entry_of(f), limit);
                    length += static_cast<int>(rest[b].size());
                    all_lead = !rest[b].empty() && (best.target < 0 || length < best.length);
                }
                if (all_lead) best = {starts, f, unit, length, rest};
            }
}

bool cell_net(const Candidates& grid, Step& step) {
    const Branches& all = branches_of(grid);
    Net best;
    std::vector<int> starts;
    for (int cell = 0; cell < 81; ++cell) {
        if (count(grid.candidates(cell)) < 2) continue;
        starts.clear();
        for (Mask m = grid.candidates(cell); m != 0; m &= static_cast<Mask>(m - 1))
            starts.push_back(candidate(cell, first_digit(m)));
        conclude(grid, all, starts, -1, best);
    }
    if (best.target < 0) return false;
    step.reset(Technique::cell_forcing_net);
    int cell = best.starts[0] / 9;
    step.cells.push_back(static_cast<std::uint8_t>(cell));
    step.digits = grid.candidates(cell);
    write_branches(all, best, step);
    CellDigit target{static_cast<std::uint8_t>(cell_of_fact(best.target)),
                     static_cast<std::uint8_t>(digit_of_fact(best.target))};
    (true_fact(best.target) ? step.placements : step.eliminations).push_back(target);
    return true;
}

bool unit_net(const Candidates& grid, Step& step) {
    const Branches& all = branches_of(grid);
    Net best;
    std::vector<int> starts;
    for (int unit = 0; unit < 27; ++unit)
        for (int d = 1; d <= 9; ++d) {
            starts.clear();
            for (std::uint8_t cell : kUnits[unit])
                if (grid.has(cell, d)) starts.push_back(candidate(cell, d));
            if (starts.size() >= 2) conclude(grid, all, starts, unit, best);
        }
    if (best.target < 0) return false;
    step.reset(Technique::unit_forcing_net);
    for (int start : best.starts) step.cells.push_back(static_cast<std::uint8_t>(start / 9));
    step.units.push_back(static_cast<std::uint8_t>(best.unit));
    step.digits = bit(best.starts[0] % 9 + 1);
    write_branches(all, best, step);
    CellDigit target{static_cast<std::uint8_t>(cell_of_fact(best.target)),
                     static_cast<std::uint8_t>(digit_of_fact(best.target))};
    (true_fact(best.target) ? step.placements : step.eliminations).push_back(target);
    return true;
}

bool digit_net(const Candidates& grid, Step& step) {
    const Branches& all = branches_of(grid);
    Net best;
    for (int k = 0; k < 729; ++k) {
        if (!grid.has(k / 9, k % 9 + 1)) continue;
        const Branch& branch = all.of[static_cast<std::size_t>(k)];
        if (branch.contradiction < 0) continue;
        std::vector<int> rest =
            rests_on(branch, branch.contradiction, best.target < 0 ? kLongest : std::min(kLongest, best.length - 1));
        if (rest.empty()) continue;
        int length = static_cast<int>(rest.size());
        if (best.target >= 0 && length >= best.length) continue;
        best = {{k}, 2 * k + 1, -1, length, {rest}};
    }
    if (best.target < 0) return false;
    step.reset(Technique::digit_forcing_net);
    int cell = best.starts[0] / 9, digit = best.starts[0] % 9 + 1;
    step.cells.push_back(static_cast<std::uint8_t>(cell));
    step.digits = bit(digit);
    write_branches(all, best, step);
    step.eliminations.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
    return true;
}

}  // namespace

bool find_cell_forcing_net(const Candidates& grid, Step& step) { return cell_net(grid, step); }

bool find_unit_forcing_net(const Candidates& grid, Step& step) { return unit_net(grid, step); }

bool find_digit_forcing_net(const Candidates& grid, Step& step) { return digit_net(grid, step); }

}  // namespace solver::logic
