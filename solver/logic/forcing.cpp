// Forcing chains: every candidate of a cell (cell forcing), or every place
// of a digit in a unit (unit forcing), assumed true in turn, leads along
// chains to the same conclusion, so it holds. The chains are static: from a
// true candidate the others of its cell and the digit's peers are false
// (weak links); from a false one, the other candidate of a cell of two, or
// the digit's other place in a unit of two, is true (strong links).
//
// Each assumption is followed breadth-first, all of its chains at once, as
// sets of the candidates reached true and false; a conclusion is a
// candidate false in all of a group's sets (eliminated) or true in all
// (placed). The step is the conclusion whose chains together are shortest,
// each chain from its assumption to the conclusion.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/logic/cell_bits.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

// A set of the 729 candidates (9 * cell + digit - 1).
struct Candidate729 {
    std::array<std::uint64_t, 12> word{};

    bool has(int k) const { return (word[k / 64] >> (k % 64) & 1) != 0; }
    void add(int k) { word[k / 64] |= std::uint64_t{1} << (k % 64); }
    bool empty() const {
        std::uint64_t any = 0;
        for (std::uint64_t w : word) any |= w;
        return any == 0;
    }
    template <class F>
    void for_each(F f) const {
        for (int w = 0; w < 12; ++w)
            for (std::uint64_t bits = word[w]; bits != 0; bits &= bits - 1) f(64 * w + std::countr_zero(bits));
    }
    Candidate729& operator|=(const Candidate729& o) {
        for (int w = 0; w < 12; ++w) word[w] |= o.word[w];
        return *this;
    }
    Candidate729& operator&=(const Candidate729& o) {
        for (int w = 0; w < 12; ++w) word[w] &= o.word[w];
        return *this;
    }
    Candidate729 operator-(const Candidate729& o) const {
        Candidate729 rest;
        for (int w = 0; w < 12; ++w) rest.word[w] = word[w] & ~o.word[w];
        return rest;
    }
};

constexpr int cell_of(int k) { return k / 9; }
constexpr int digit_of(int k) { return k % 9 + 1; }
constexpr int candidate(int cell, int digit) { return 9 * cell + digit - 1; }

// The links of a grid: for every candidate, the candidates its truth makes
// false, and the at most four its falsehood makes true.
struct Links {
    std::array<Candidate729, 729> weak;
    std::array<std::array<std::int16_t, 4>, 729> strong;
    std::array<std::uint8_t, 729> n_strong{};

    explicit Links(const Candidates& grid, const GridFacts& facts) {
        for (int cell = 0; cell < 81; ++cell) {
            Mask m = grid.candidates(cell);
            for (Mask rest = m; rest != 0; rest &= static_cast<Mask>(rest - 1)) {
                int d = first_digit(rest), k = candidate(cell, d);
                weak[k] = {};
                for (Mask other = static_cast<Mask>(m & ~bit(d)); other != 0; other &= static_cast<Mask>(other - 1))
                    weak[k].add(candidate(cell, first_digit(other)));
                (kPeerBits[cell] & facts.where[d]).for_each([&](int peer) { weak[k].add(candidate(peer, d)); });
                n_strong[k] = 0;
                if (count(m) == 2) add_strong(k, candidate(cell, first_digit(static_cast<Mask>(m & ~bit(d)))));
            }
        }
        for (int d = 1; d <= 9; ++d)
            for (const ConjugatePair& pair : facts.pairs[d]) {
                add_strong(candidate(pair.a, d), candidate(pair.b, d));
                add_strong(candidate(pair.b, d), candidate(pair.a, d));
            }
    }

    void add_strong(int from, int to) {
        for (int i = 0; i < n_strong[from]; ++i)
            if (strong[from][i] == to) return;
        strong[from][n_strong[from]++] = static_cast<std::int16_t>(to);
    }
};

// What one assumption leads to: the candidates reached true and false.
struct Reach {
    Candidate729 on, off;
    bool contradiction = false;
};

Reach follow(const Links& links, int start) {
    Reach r;
    r.on.add(start);
    Candidate729 frontier = r.on;
    while (!frontier.empty()) {
        Candidate729 off;
        frontier.for_each([&](int k) { off |= links.weak[k]; });
        off = off - r.off;
        r.off |= off;
        Candidate729 on;
        off.for_each([&](int k) {
            for (int i = 0; i < links.n_strong[k]; ++i) on.add(links.strong[k][i]);
        });
        frontier = on - r.on;
        r.on |= frontier;
    }
    Candidate729 both = r.on;
    both &= r.off;
    r.contradiction = !both.empty();
    return r;
}

// Every state reached from start by the fewest links (state 2k: candidate
// k true, 2k + 1: false), each with the state it came from and the number
// of candidates from the start to it.
struct Paths {
    std::array<std::int16_t, 2 * 729> came;
    std::array<std::uint8_t, 2 * 729> length;

    void from(const Links& links, int start) {
        came.fill(-1);
        std::array<std::int16_t, 2 * 729> queue;
        int n = 0;
        queue[n++] = static_cast<std::int16_t>(2 * start);
        came[2 * start] = static_cast<std::int16_t>(2 * start);
        length[2 * start] = 1;
        for (int q = 0; q < n; ++q) {
            int state = queue[q], k = state / 2;
            auto reach = [&](int next) {
                if (came[next] >= 0) return;
                came[next] = static_cast<std::int16_t>(state);
                length[next] = static_cast<std::uint8_t>(std::min(255, length[state] + 1));
                queue[n++] = static_cast<std::int16_t>(next);
            };
            if (state % 2 == 0)
                links.weak[k].for_each([&](int other) { reach(2 * other + 1); });
            else
                for (int i = 0; i < links.n_strong[k]; ++i) reach(2 * links.strong[k][i]);
        }
    }

    // The chain from the start to the state, candidate by candidate.
    std::vector<CellDigit> chain(int state) const {
        std::vector<CellDigit> out;
        for (;; state = came[state]) {
            out.push_back({static_cast<std::uint8_t>(cell_of(state / 2)), static_cast<std::uint8_t>(digit_of(state / 2))});
            if (came[state] == state) break;
        }
        return {out.rbegin(), out.rend()};
    }
};

// The best conclusion found so far: a group of assumptions and the
// candidate they all make false (or true), with the chains' total length.
struct Conclusion {
    std::vector<int> starts;
    int target = -1;
    bool placed = false;
    int length = 0;
    int unit = -1;  // unit forcing: the unit
    std::vector<std::vector<CellDigit>> chains;
};

// The conclusions of a group of assumptions: each candidate false in all
// their reaches (and on the grid), and each true in all; the one of the
// shortest chains replaces best when shorter.
void conclude(const Candidates& grid, const Links& links, const std::vector<int>& starts,
              const std::vector<Reach>& reach, int unit, Conclusion& best) {
    Candidate729 off = reach[0].off, on = reach[0].on;
    for (std::size_t i = 1; i < reach.size(); ++i) {
        off &= reach[i].off;
        on &= reach[i].on;
    }
    Candidate729 open;
    for (int cell = 0; cell < 81; ++cell)
        for (Mask m = grid.candidates(cell); m != 0; m &= static_cast<Mask>(m - 1))
            open.add(candidate(cell, first_digit(m)));
    off &= open;
    on &= open;
    if (off.empty() && on.empty()) return;
    thread_local std::vector<Paths> paths;
    paths.resize(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) paths[i].from(links, starts[i]);
    auto consider = [&](int target, bool placed) {
        int state = 2 * target + (placed ? 0 : 1), length = 0;
        for (const Paths& p : paths) length += p.length[state];
        if (best.target >= 0 && length >= best.length) return;
        best = {starts, target, placed, length, unit, {}};
        best.chains.clear();
        for (const Paths& p : paths) best.chains.push_back(p.chain(state));
    };
    // Placements first: of equally short chains, one that places a digit.
    on.for_each([&](int target) { consider(target, true); });
    off.for_each([&](int target) { consider(target, false); });
}

// The links of the last grid asked about, and what each assumption there
// leads to once followed: kept for the other finder, and for the unit
// forcing chains, which follow every candidate once for each of its three
// units, after the cell forcing chains followed it on the same grid.
class KeptLinks {
public:
    const Links& links() const { return *links_; }

    // Made anew for another grid.
    void use(const Candidates& grid) {
        if (links_ && grid == last_) return;
        last_ = grid;
        links_ = std::make_unique<Links>(grid, facts_of(grid));
        if (!reach_) reach_ = std::make_unique<std::array<Reach, 729>>();
        followed_ = {};
    }

    const Reach& follow_from(int start) {
        if (!followed_.has(start)) {
            (*reach_)[start] = follow(*links_, start);
            followed_.add(start);
        }
        return (*reach_)[start];
    }

private:
    Candidates last_;
    std::unique_ptr<Links> links_;
    std::unique_ptr<std::array<Reach, 729>> reach_;
    Candidate729 followed_;
};

KeptLinks& links_of(const Candidates& grid) {
    thread_local KeptLinks kept;
    kept.use(grid);
    return kept;
}

// Runs the search over the groups of one kind: cells (unit < 0) or the
// places of each digit in each unit.
bool forcing_chain(const Candidates& grid, bool by_unit, Step& step) {
    thread_local std::vector<Reach> reach;
    KeptLinks& kept = links_of(grid);
    const Links& links = kept.links();
    Conclusion best;
    std::vector<int> starts;
    auto group = [&](int unit) {
        if (starts.size() < 2) return;
        reach.clear();
        for (int start : starts) {
            reach.push_back(kept.follow_from(start));
            // An assumption that contradicts itself is the trial's.
            if (reach.back().contradiction) return;
        }
        conclude(grid, links, starts, reach, unit, best);
    };
    if (!by_unit) {
        for (int cell = 0; cell < 81; ++cell) {
            starts.clear();
            for (Mask m = grid.candidates(cell); m != 0; m &= static_cast<Mask>(m - 1))
                starts.push_back(candidate(cell, first_digit(m)));
            group(-1);
        }
    } else {
        for (int unit = 0; unit < 27; ++unit)
            for (int d = 1; d <= 9; ++d) {
                starts.clear();
                for (std::uint8_t cell : kUnits[unit])
                    if (grid.has(cell, d)) starts.push_back(candidate(cell, d));
                group(unit);
            }
    }
    if (best.target < 0) return false;
    step.reset(by_unit ? Technique::unit_forcing_chain : Technique::cell_forcing_chain);
    if (by_unit)
        for (int start : best.starts) step.cells.push_back(static_cast<std::uint8_t>(cell_of(start)));
    else
        step.cells.push_back(static_cast<std::uint8_t>(cell_of(best.starts[0])));
    if (by_unit) {
        step.units.push_back(static_cast<std::uint8_t>(best.unit));
        step.digits = bit(digit_of(best.starts[0]));
    } else {
        step.digits = grid.candidates(cell_of(best.starts[0]));
    }
    for (const std::vector<CellDigit>& chain : best.chains) {
        step.chain.insert(step.chain.end(), chain.begin(), chain.end());
        step.parts.push_back({static_cast<std::uint8_t>(chain.size()), 0});
    }
    CellDigit target{static_cast<std::uint8_t>(cell_of(best.target)), static_cast<std::uint8_t>(digit_of(best.target))};
    (best.placed ? step.placements : step.eliminations).push_back(target);
    return true;
}

}  // namespace

bool find_cell_forcing_chain(const Candidates& grid, Step& step) { return forcing_chain(grid, false, step); }

bool find_unit_forcing_chain(const Candidates& grid, Step& step) { return forcing_chain(grid, true, step); }

}  // namespace solver::logic
