// The chain search: the candidates and their links as a graph, then
// breadth-first searches from every candidate over the states "assumed
// false" and "assumed true", deepening one strong link at a time, so the
// first chain found is one of the shortest. The searches are bit-parallel:
// the candidates are numbered, a level of a search is a set of those
// numbers in a few words, and one link step ORs the link sets of the
// level's candidates.
#include "solver/logic/chain_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "solver/logic/cell_bits.h"
#include "solver/logic/grid_facts.h"

namespace solver::logic {

namespace {

constexpr int kMostWords = (729 + 63) / 64;
constexpr int kLevels = 2 * kMostStrongLinks;  // a chain's candidates

using Word = std::uint64_t;

// A set of candidate numbers in the graph's words.
using Set = std::array<Word, kMostWords>;

void add(Word* set, int k) { set[k / 64] |= Word{1} << (k % 64); }

// Calls f(k) for every number in the set, lowest first.
template <class F>
void for_each(const Word* set, int words, F f) {
    for (int w = 0; w < words; ++w)
        for (Word bits = set[w]; bits != 0; bits &= bits - 1) f(64 * w + std::countr_zero(bits));
}

// The candidates a chain of the kind may use that have a strong link (no
// chain goes through any other: it reaches a candidate by a strong link or
// goes on from it by one), numbered 0 to size() - 1 by cell, then digit, and
// each one's strong and weak links as sets of those numbers.
class Graph {
public:
    Graph(const Candidates& grid, const ChainKind& kind, const DigitPairs& pairs) {
        auto usable = [&](int cell) { return !kind.bivalue_only || count(grid.candidates(cell)) == 2; };
        // The strong links, as pairs of candidates (9 * cell + digit - 1).
        std::array<std::array<std::int16_t, 2>, 81 + 27 * 9> strong;
        int n_strong = 0;
        auto strong_link = [&](int cell_a, int digit_a, int cell_b, int digit_b) {
            if (!usable(cell_a) || !usable(cell_b)) return;
            strong[n_strong++] = {static_cast<std::int16_t>(9 * cell_a + digit_a - 1),
                                  static_cast<std::int16_t>(9 * cell_b + digit_b - 1)};
            linked_[digit_a].add(cell_a);
            linked_[digit_b].add(cell_b);
        };
        if (kind.strong_in_cells)
            for (int cell = 0; cell < 81; ++cell) {
                Mask m = grid.candidates(cell);
                if (count(m) == 2) strong_link(cell, first_digit(m), cell, first_digit(static_cast<Mask>(m & (m - 1))));
            }
        if (kind.strong_in_units)
            for (int digit = 1; digit <= 9; ++digit)
                for (const ConjugatePair& pair : pairs[digit]) strong_link(pair.a, digit, pair.b, digit);
        for (int cell = 0; cell < 81; ++cell)
            for (Mask rest = grid.candidates(cell); rest != 0; rest &= static_cast<Mask>(rest - 1)) {
                int digit = first_digit(rest);
                if (!linked_[digit].has(cell)) continue;
                index_[9 * cell + digit - 1] = static_cast<std::int16_t>(size_);
                node_[size_++] = {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)};
            }
        words_ = (size_ + 63) / 64;
        strong_.assign(static_cast<std::size_t>(size_) * words_, 0);
        weak_.assign(static_cast<std::size_t>(size_) * words_, 0);
        for (int k = 0; k < n_strong; ++k) {
            int a = index_[strong[k][0]], b = index_[strong[k][1]];
            add(&strong_[static_cast<std::size_t>(a) * words_], b);
            add(&strong_[static_cast<std::size_t>(b) * words_], a);
        }
        // A weak link goes only to a candidate with a strong link, as a
        // chain goes on from there by one.
        for (int k = 0; k < size_; ++k) {
            Word* set = &weak_[static_cast<std::size_t>(k) * words_];
            int cell = node_[k].cell, digit = node_[k].digit;
            auto link = [&](int other_cell, int other_digit) { add(set, index_[9 * other_cell + other_digit - 1]); };
            if (kind.weak_in_cells)
                for (Mask rest = static_cast<Mask>(grid.candidates(cell) & ~bit(digit)); rest != 0;
                     rest &= static_cast<Mask>(rest - 1))
                    if (linked_[first_digit(rest)].has(cell)) link(cell, first_digit(rest));
            (kPeerBits[cell] & linked_[digit]).for_each([&](int peer) { link(peer, digit); });
        }
    }

    int size() const { return size_; }
    int words() const { return words_; }
    CellDigit node(int k) const { return node_[k]; }
    const Word* strong(int k) const { return &strong_[static_cast<std::size_t>(k) * words_]; }
    const Word* weak(int k) const { return &weak_[static_cast<std::size_t>(k) * words_]; }

private:
    int size_ = 0, words_ = 0;
    // A candidate's number (by 9 * cell + digit - 1), set only for the
    // candidates in the graph.
    std::array<std::int16_t, 729> index_;
    std::array<CellDigit, 729> node_;  // a number's candidate
    std::vector<Word> strong_, weak_;
    DigitCells linked_;  // the candidates with a strong link
};

// Breadth-first searches from a start, and the step at the first end that
// eliminates something.
class Search {
public:
    Search(const Candidates& grid, const ChainKind& kind, const Graph& graph, const DigitCells& where)
        : grid_(grid), kind_(kind), graph_(graph), where_(where), words_(graph.words()) {}

    // The first chain from start with exactly links strong links that
    // eliminates something, its levels kept for finding the chain.
    bool from(int start, int links, Step& step) {
        // Level 2k - 1: the candidates first reached true after k strong
        // links; level 2k: those first reached false after k weak ones.
        Set reached_true, reached_false;
        for (Set* set : {&reached_true, &reached_false, &level_[0]}) {
            set->fill(0);
            add(set->data(), start);  // the start is never reached again
        }
        for (int link = 1; link <= links; ++link) {
            if (!advance(level_[2 * link - 2].data(), level_[2 * link - 1].data(), reached_true.data(), true))
                return false;
            if (link == links) break;
            if (!advance(level_[2 * link - 1].data(), level_[2 * link].data(), reached_false.data(), false))
                return false;
        }
        bool found = false;
        for_each(level_[2 * links - 1].data(), words_, [&](int end) {
            if (!found) found = end_step(start, end, links, step);
        });
        return found;
    }

    // One link step from a level to the next: the candidates linked to it
    // and not reached before. False when there are none.
    bool advance(const Word* from, Word* to, Word* reached, bool strong) {
        std::array<const Word*, 729> links;
        int n = 0;
        for_each(from, words_, [&](int k) { links[n++] = strong ? graph_.strong(k) : graph_.weak(k); });
        Word any = 0;
        for (int w = 0; w < words_; ++w) {
            Word linked = 0;
            for (int i = 0; i < n; ++i) linked |= links[i][w];
            to[w] = linked & ~reached[w];
            reached[w] |= to[w];
            any |= to[w];
        }
        return any != 0;
    }

    // What the ends rule out, chain or not: a digit in the cells that see
    // both ends, or a few candidates of the ends' cells.
    struct RuledOut {
        CellBits targets;
        std::array<CellDigit, 8> few;
        int n_few = 0;
        bool empty() const { return targets.empty() && n_few == 0; }
    };
    RuledOut ruled_out(int start, int end) const {
        CellDigit s = graph_.node(start), e = graph_.node(end);
        RuledOut out;
        auto rule_out = [&](int cell, int digit) {
            out.few[out.n_few++] = {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)};
        };
        if (s.digit == e.digit) {
            out.targets = common_peers(s.cell, e.cell) & where_[s.digit];
        } else if (kind_.mixed_ends && s.cell == e.cell) {
            for (Mask rest = static_cast<Mask>(grid_.candidates(s.cell) & ~(bit(s.digit) | bit(e.digit))); rest != 0;
                 rest &= static_cast<Mask>(rest - 1))
                rule_out(s.cell, first_digit(rest));
        } else if (kind_.mixed_ends && sees(s.cell, e.cell)) {
            CellDigit first = s.cell < e.cell ? s : e, second = s.cell < e.cell ? e : s;
            if (grid_.has(first.cell, second.digit)) rule_out(first.cell, second.digit);
            if (grid_.has(second.cell, first.digit)) rule_out(second.cell, first.digit);
        }
        return out;
    }

    // Whether any of the ends rules something out (as ruled_out() would
    // find), asked of every level a search reaches, so without making the
    // list.
    bool any_rules_out(int start, const Word* ends) const {
        CellDigit s = graph_.node(start);
        for (int w = 0; w < words_; ++w)
            for (Word bits = ends[w]; bits != 0; bits &= bits - 1) {
                CellDigit e = graph_.node(64 * w + std::countr_zero(bits));
                if (s.digit == e.digit) {
                    if (!(common_peers(s.cell, e.cell) & where_[s.digit]).empty()) return true;
                } else if (kind_.mixed_ends && s.cell == e.cell) {
                    if (count(grid_.candidates(s.cell)) > 2) return true;
                } else if (kind_.mixed_ends && sees(s.cell, e.cell)) {
                    if (grid_.has(s.cell, e.digit) || grid_.has(e.cell, s.digit)) return true;
                }
            }
        return false;
    }

private:
    // The chain of 2 * links candidates from the start to end (assumed
    // true): from each candidate back to the lowest of the level before
    // that links to it and is not on the chain yet. False when there is none.
    bool chain(int end, int links, std::array<int, kLevels>& path) {
        int n = 2 * links;
        path[n - 1] = end;
        for (int k = n - 1; k > 0; --k) {
            // A true candidate came by a strong link, a false one by a weak link.
            const Word* linked = k % 2 == 1 ? graph_.strong(path[k]) : graph_.weak(path[k]);
            int previous = -1;
            for (int w = 0; w < words_ && previous < 0; ++w)
                for (Word bits = linked[w] & level_[k - 1][w]; bits != 0 && previous < 0; bits &= bits - 1) {
                    int candidate = 64 * w + std::countr_zero(bits);
                    if (std::find(path.begin() + k, path.begin() + n, candidate) == path.begin() + n)
                        previous = candidate;
                }
            if (previous < 0) return false;
            path[k - 1] = previous;
        }
        return true;
    }

    bool end_step(int start, int end, int links, Step& step) {
        RuledOut out = ruled_out(start, end);
        if (out.empty()) return false;
        CellDigit s = graph_.node(start);
        std::array<int, kLevels> path;
        if (!chain(end, links, path)) return false;
        std::array<CellDigit, kLevels> candidates;
        for (int k = 0; k < 2 * links; ++k) candidates[k] = graph_.node(path[k]);
        auto on_chain = [&](CellDigit c) {
            return std::find(candidates.begin(), candidates.begin() + 2 * links, c) != candidates.begin() + 2 * links;
        };
        // Nothing on the chain itself.
        for (int k = 0; k < 2 * links; ++k)
            if (candidates[k].digit == s.digit) out.targets.remove(candidates[k].cell);
        int kept = 0;
        for (int k = 0; k < out.n_few; ++k)
            if (!on_chain(out.few[k])) out.few[kept++] = out.few[k];
        out.n_few = kept;
        if (out.empty()) return false;
        step.reset(kind_.technique);
        step.chain.assign(candidates.begin(), candidates.begin() + 2 * links);
        eliminate_all(step.eliminations, out.targets, s.digit);
        step.eliminations.insert(step.eliminations.end(), out.few.begin(), out.few.begin() + out.n_few);
        for (const CellDigit& c : step.chain) {
            if (std::find(step.cells.begin(), step.cells.end(), c.cell) == step.cells.end())
                step.cells.push_back(c.cell);
            step.digits |= bit(c.digit);
        }
        return true;
    }

    const Candidates& grid_;
    const ChainKind& kind_;
    const Graph& graph_;
    const DigitCells& where_;
    int words_;
    std::array<Set, kLevels> level_;
};

}  // namespace

// The searches from all starts at once, one strong link at a time, each
// with its own sets of candidates reached; from the first start whose new
// level holds an end that rules something out, its search is run again
// with its levels kept, to find the chain.
bool find_chain(const Candidates& grid, const ChainKind& kind, Step& step) {
    const GridFacts& facts = facts_of(grid);
    const DigitCells& where = facts.where;
    Graph graph(grid, kind, facts.pairs);
    Search search(grid, kind, graph, where);
    const int words = graph.words();
    // Every candidate of the graph has a strong link, so each is a start.
    const int starts = graph.size();
    // For each start: the candidates reached true, reached false, and the
    // level it searches from.
    std::vector<Word> state(3 * static_cast<std::size_t>(starts) * words, 0);
    for (int i = 0; i < starts; ++i)
        for (int j = 0; j < 3; ++j) add(&state[static_cast<std::size_t>(3 * i + j) * words], i);
    std::vector<char> alive(starts, 1);
    Set on;
    for (int links = 1; links <= kMostStrongLinks; ++links) {
        bool any = false;
        for (int i = 0; i < starts; ++i) {
            if (!alive[i]) continue;
            Word *reached_true = &state[static_cast<std::size_t>(3 * i) * words], *reached_false = reached_true + words,
                 *level = reached_false + words;
            alive[i] = search.advance(level, on.data(), reached_true, true);
            if (!alive[i]) continue;
            if (links >= 2 && search.any_rules_out(i, on.data()))
                if (search.from(i, links, step)) return true;
            alive[i] = links < kMostStrongLinks && search.advance(on.data(), level, reached_false, false);
            any = any || alive[i];
        }
        if (!any) break;
    }
    return false;
}

}  // namespace solver::logic
