// The chain search: the candidates and their links as a graph, then
// breadth-first searches from every candidate over the states "assumed
// false" and "assumed true", deepening one strong link at a time, so the
// chains come shortest first. The searches are bit-parallel:
// the candidates are numbered, a level of a search is a set of those
// numbers in a few words (as few as the graph needs, fixed when the code is
// compiled so that their loops unroll), and one link step ORs the link sets
// of the level's candidates.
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

constexpr int kLevels = 2 * kMostStrongLinks;  // a chain's candidates

using Word = std::uint64_t;

// A set of candidate numbers, in Words words of bits.
template <int Words>
struct Set {
    std::array<Word, Words> word{};

    bool has(int k) const { return (word[k / 64] >> (k % 64) & 1) != 0; }
    void add(int k) { word[k / 64] |= Word{1} << (k % 64); }
    void remove(int k) { word[k / 64] &= ~(Word{1} << (k % 64)); }
    bool empty() const {
        Word any = 0;
        for (Word w : word) any |= w;
        return any == 0;
    }
    // Calls f(k) for every number in the set, lowest first.
    template <class F>
    void for_each(F f) const {
        for (int w = 0; w < Words; ++w)
            for (Word bits = word[w]; bits != 0; bits &= bits - 1) f(64 * w + std::countr_zero(bits));
    }
    Set& operator|=(const Set& o) {
        for (int w = 0; w < Words; ++w) word[w] |= o.word[w];
        return *this;
    }
    // The numbers of the set that are not in o.
    Set operator-(const Set& o) const {
        Set rest;
        for (int w = 0; w < Words; ++w) rest.word[w] = word[w] & ~o.word[w];
        return rest;
    }
    Set operator&(const Set& o) const {
        Set both;
        for (int w = 0; w < Words; ++w) both.word[w] = word[w] & o.word[w];
        return both;
    }
};

// The groups: a digit's places in the cells where a box and a line cross,
// by box and by the line's place in the box (rows 0 to 2, columns 3 to 5).
// Keyed after the candidates (9 * cell + digit - 1).
constexpr int kCandidateKeys = 729;
constexpr int kGroupKeys = 9 * 9 * 6;
constexpr int group_key(int digit, int box, int line) { return kCandidateKeys + ((digit - 1) * 9 + box) * 6 + line; }
inline constexpr std::array<std::array<CellSet, 6>, 9> kGroupArea = [] {
    std::array<std::array<CellSet, 6>, 9> area{};
    for (int box = 0; box < 9; ++box)
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j) {
                area[box][k].add(9 * (box / 3 * 3 + k) + box % 3 * 3 + j);
                area[box][3 + k].add(9 * (box / 3 * 3 + j) + box % 3 * 3 + k);
            }
    return area;
}();

// The candidates (and for a grouped kind the groups) a chain of the kind
// may use that have a strong link (no chain goes through any other: it
// reaches a node by a strong link or goes on from it by one), numbered 0 to
// size - 1 by cell, then digit, the groups after them; and the strong links
// between them.
struct Numbering {
    Numbering(const Candidates& grid, const ChainKind& kind, const DigitPairs& pairs, const DigitCells& where) {
        auto usable = [&](int cell) { return !kind.bivalue_only || count(grid.candidates(cell)) == 2; };
        auto mark = [&](int key) {
            if (key >= kCandidateKeys) {
                group_linked[key - kCandidateKeys] = true;
                return;
            }
            linked[key % 9 + 1].add(key / 9);
            linked_digits[key / 9] |= bit(key % 9 + 1);
        };
        auto strong_keys = [&](int a, int b) {
            strong[n_strong++] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
            mark(a);
            mark(b);
        };
        // The strong links by key until numbered.
        auto strong_link = [&](int cell_a, int digit_a, int cell_b, int digit_b) {
            if (!usable(cell_a) || !usable(cell_b)) return;
            strong_keys(9 * cell_a + digit_a - 1, 9 * cell_b + digit_b - 1);
        };
        if (kind.strong_in_cells)
            for (int cell = 0; cell < 81; ++cell) {
                Mask m = grid.candidates(cell);
                if (count(m) == 2) strong_link(cell, first_digit(m), cell, first_digit(static_cast<Mask>(m & (m - 1))));
            }
        if (kind.strong_in_units)
            for (int digit = 1; digit <= 9; ++digit)
                if (kind.digit == 0 || digit == kind.digit)
                    for (const ConjugatePair& pair : pairs[digit]) strong_link(pair.a, digit, pair.b, digit);
        if (kind.grouped && kind.strong_in_units) group_links(where, strong_keys);
        for (int cell = 0; cell < 81; ++cell)
            for (Mask rest = linked_digits[cell]; rest != 0; rest &= static_cast<Mask>(rest - 1)) {
                int digit = first_digit(rest);
                index[9 * cell + digit - 1] = static_cast<std::int16_t>(size);
                node[size++] = {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)};
            }
        first_group = size;
        groups_of.fill({size, size});
        if (kind.grouped)
            for (int g = 0; g < kGroupKeys; ++g) {
                if (!group_linked[g]) continue;
                int digit = g / 54 + 1;
                if (groups_of[digit][0] == groups_of[digit][1]) groups_of[digit][0] = size;
                groups_of[digit][1] = size + 1;
                CellSet cells = where[digit] & kGroupArea[g / 6 % 9][g % 6];
                index[kCandidateKeys + g] = static_cast<std::int16_t>(size);
                node[size++] = {static_cast<std::uint8_t>(cells.first()), static_cast<std::uint8_t>(digit)};
                group_cells.push_back(cells);
                CellSet seen = kPeerBits[cells.first()];
                cells.for_each([&](int c) { seen &= kPeerBits[c]; });
                group_seen.push_back(seen);
            }
        for (int k = 0; k < n_strong; ++k)
            for (std::int16_t& end : strong[k]) end = index[end];
    }

    // The strong links a group takes part in: a unit's places of a digit,
    // three or more, in two boxes of a line or in two lines of a box, the
    // places in each one cell or a group.
    template <class Link>
    void group_links(const DigitCells& where, Link& strong_keys) {
        for (int digit = 1; digit <= 9; ++digit)
            for (int unit = 0; unit < 27; ++unit) {
                CellSet places = where[digit] & kUnitBits[unit];
                if (places.size() < 3) continue;
                // The parts: by box for a line; by row, then by column for a box.
                for (int split = 0; split < (unit < 18 ? 1 : 2); ++split) {
                    std::array<int, 3> key;
                    int parts = 0;
                    for (int k = 0; k < 3 && parts <= 2; ++k) {
                        int box, line;
                        if (unit < 9) {
                            box = unit / 3 * 3 + k, line = unit % 3;
                        } else if (unit < 18) {
                            box = k * 3 + (unit - 9) / 3, line = 3 + (unit - 9) % 3;
                        } else {
                            box = unit - 18, line = 3 * split + k;
                        }
                        CellSet part = places & kGroupArea[box][line];
                        if (part.empty()) continue;
                        if (parts < 2)
                            key[parts] = part.size() == 1 ? 9 * part.first() + digit - 1 : group_key(digit, box, line);
                        ++parts;
                    }
                    if (parts == 2) strong_keys(key[0], key[1]);
                }
            }
    }

    bool single(int k) const { return k < first_group; }
    // A node's cells, and the cells that see all of them.
    CellSet cells(int k) const {
        if (single(k)) {
            CellSet one;
            one.add(node[k].cell);
            return one;
        }
        return group_cells[static_cast<std::size_t>(k - first_group)];
    }
    const CellSet& seen(int k) const {
        return single(k) ? kPeerBits[node[k].cell] : group_seen[static_cast<std::size_t>(k - first_group)];
    }

    int size = 0;
    int first_group = 0;  // the groups' numbers follow the candidates'
    std::array<std::array<int, 2>, 10> groups_of;  // each digit's groups: from, to
    // A node's number by its key, set only for the nodes numbered.
    std::array<std::int16_t, kCandidateKeys + kGroupKeys> index;
    std::array<CellDigit, kCandidateKeys + kGroupKeys> node;  // a number's candidate, a group's first cell
    DigitCells linked;                // the candidates with a strong link
    std::array<Mask, 81> linked_digits{};  // the same by cell
    std::array<bool, kGroupKeys> group_linked{};
    std::vector<CellSet> group_cells, group_seen;
    std::array<std::array<std::int16_t, 2>, 81 + 27 * 9 * 3> strong;  // pairs of numbers
    int n_strong = 0;
};

// The numbered candidates with each one's strong and weak links as sets of
// numbers.
template <int Words>
class Graph {
public:
    Graph(const Candidates& grid, const ChainKind& kind, const Numbering& nodes)
        : nodes_(nodes), strong_(nodes.size), weak_(nodes.size) {
        for (int k = 0; k < nodes.n_strong; ++k) {
            int a = nodes.strong[k][0], b = nodes.strong[k][1];
            strong_[a].add(b);
            strong_[b].add(a);
        }
        // A weak link goes only to a node with a strong link, as a chain
        // goes on from there by one: to the digit in the cells that see all
        // of the node's cells, and the groups of those cells; from a single
        // candidate also to the cell's others.
        for (int k = 0; k < nodes.size; ++k) {
            int cell = nodes.node[k].cell, digit = nodes.node[k].digit;
            auto link = [&](int other_cell, int other_digit) {
                weak_[k].add(nodes.index[9 * other_cell + other_digit - 1]);
            };
            if (kind.weak_in_cells && nodes.single(k))
                for (Mask rest = static_cast<Mask>(grid.candidates(cell) & ~bit(digit)); rest != 0;
                     rest &= static_cast<Mask>(rest - 1))
                    if (nodes.linked[first_digit(rest)].has(cell)) link(cell, first_digit(rest));
            const CellSet& seen = nodes.seen(k);
            (seen & nodes.linked[digit]).for_each([&](int peer) { link(peer, digit); });
            for (int g = nodes.groups_of[digit][0]; g < nodes.groups_of[digit][1]; ++g)
                if ((nodes.cells(g) - seen).empty()) weak_[k].add(g);
        }
    }

    int size() const { return nodes_.size; }
    CellDigit node(int k) const { return nodes_.node[k]; }
    bool single(int k) const { return nodes_.single(k); }
    CellSet cells(int k) const { return nodes_.cells(k); }
    const CellSet& seen(int k) const { return nodes_.seen(k); }
    const Set<Words>& strong(int k) const { return strong_[k]; }
    const Set<Words>& weak(int k) const { return weak_[k]; }

private:
    const Numbering& nodes_;
    std::vector<Set<Words>> strong_, weak_;
};

// Breadth-first searches from a start, and the step at the end that
// eliminates the most.
template <int Words>
class Search {
public:
    using Level = Set<Words>;

    Search(const Candidates& grid, const ChainKind& kind, const Graph<Words>& graph, const DigitCells& where)
        : grid_(grid), kind_(kind), graph_(graph), where_(where) {}

    // The chain from start with exactly links strong links that eliminates
    // the most (the first of those), its levels kept for finding the chain.
    bool from(int start, int links, Step& step) {
        // Level 2k - 1: the candidates first reached true after k strong
        // links; level 2k: those first reached false after k weak ones.
        Level reached_true, reached_false;
        level_[0] = Level{};
        for (Level* set : {&reached_true, &reached_false, &level_[0]})
            set->add(start);  // the start is never reached again
        for (int link = 1; link <= links; ++link) {
            if (!advance(level_[2 * link - 2], level_[2 * link - 1], reached_true, true)) return false;
            if (link == links) break;
            if (!advance(level_[2 * link - 1], level_[2 * link], reached_false, false)) return false;
        }
        // Of the ends, the one that rules out the most, the first of those.
        bool found = false;
        level_[2 * links - 1].for_each([&](int end) {
            if (!end_step(start, end, links, trying_)) return;
            if (!found || trying_.eliminations.size() > step.eliminations.size()) std::swap(step, trying_);
            found = true;
        });
        return found;
    }

    // One link step from a level to the next: the candidates linked to it
    // and not reached before. False when there are none.
    bool advance(const Level& from, Level& to, Level& reached, bool strong) const {
        Level linked;
        from.for_each([&](int k) { linked |= strong ? graph_.strong(k) : graph_.weak(k); });
        to = linked - reached;
        reached |= to;
        return !to.empty();
    }

    // What the ends rule out, chain or not: a digit in the cells that see
    // both ends, or a few candidates of the ends' cells.
    struct RuledOut {
        CellSet targets;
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
        // Ends of two digits rule out only when both are single candidates.
        bool mixed = kind_.mixed_ends && graph_.single(start) && graph_.single(end);
        if (s.digit == e.digit) {
            out.targets = graph_.seen(start) & graph_.seen(end) & where_[s.digit];
        } else if (mixed && s.cell == e.cell) {
            for (Mask rest = static_cast<Mask>(grid_.candidates(s.cell) & ~(bit(s.digit) | bit(e.digit))); rest != 0;
                 rest &= static_cast<Mask>(rest - 1))
                rule_out(s.cell, first_digit(rest));
        } else if (mixed && sees(s.cell, e.cell)) {
            CellDigit first = s.cell < e.cell ? s : e, second = s.cell < e.cell ? e : s;
            if (grid_.has(first.cell, second.digit)) rule_out(first.cell, second.digit);
            if (grid_.has(second.cell, first.digit)) rule_out(second.cell, first.digit);
        }
        return out;
    }

    // Whether any of the ends rules something out (as ruled_out() would
    // find), asked of every level a search reaches, so without making the
    // list.
    bool any_rules_out(int start, const Level& ends) const {
        CellDigit s = graph_.node(start);
        bool any = false;
        ends.for_each([&](int end) {
            if (any) return;
            CellDigit e = graph_.node(end);
            if (s.digit == e.digit)
                any = !(graph_.seen(start) & graph_.seen(end) & where_[s.digit]).empty();
            else if (!graph_.single(start) || !graph_.single(end))
                any = false;
            else if (kind_.mixed_ends && s.cell == e.cell)
                any = count(grid_.candidates(s.cell)) > 2;
            else if (kind_.mixed_ends && sees(s.cell, e.cell))
                any = grid_.has(s.cell, e.digit) || grid_.has(e.cell, s.digit);
        });
        return any;
    }

private:
    // The chain of 2 * links candidates from the start to end (assumed
    // true): from each candidate back to the lowest of the level before
    // that links to it and is not on the chain yet. False when there is none.
    bool chain(int end, int links, std::array<int, kLevels>& path) const {
        int n = 2 * links;
        path[n - 1] = end;
        for (int k = n - 1; k > 0; --k) {
            // A true candidate came by a strong link, a false one by a weak link.
            const Level& linked = k % 2 == 1 ? graph_.strong(path[k]) : graph_.weak(path[k]);
            int previous = -1;
            (linked & level_[k - 1]).for_each([&](int candidate) {
                if (previous < 0 && std::find(path.begin() + k, path.begin() + n, candidate) == path.begin() + n)
                    previous = candidate;
            });
            if (previous < 0) return false;
            path[k - 1] = previous;
        }
        return true;
    }

    // Whether the chain closes into a loop: its end, true, rules out its
    // start by a weak link. Chains without groups only.
    bool closes(const std::array<int, kLevels>& path, int links) const {
        return !kind_.grouped && graph_.weak(path[2 * links - 1]).has(path[0]);
    }

    // A loop: the start follows the end on the chain again, and as either
    // way round the loop holds, of the two candidates of every weak link
    // exactly one is true, so the weak link rules out as an end would: of
    // one digit, the digit where a cell sees both; in one cell, the
    // cell's other candidates.
    template <class OnChain>
    void loop_eliminations(const std::array<int, kLevels>& path, int links, const OnChain& on_chain,
                           Step& step) const {
        step.chain.push_back(step.chain.front());
        auto rule_out = [&](int cell, int digit) {
            CellDigit c{static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)};
            if (!on_chain(c) && std::find(step.eliminations.begin(), step.eliminations.end(), c) == step.eliminations.end())
                step.eliminations.push_back(c);
        };
        for (int k = 1; k < 2 * links; k += 2) {
            CellDigit a = graph_.node(path[k]), b = graph_.node(path[(k + 1) % (2 * links)]);
            if (a.digit == b.digit)
                (kPeerBits[a.cell] & kPeerBits[b.cell] & where_[a.digit]).for_each([&](int c) { rule_out(c, a.digit); });
            else
                for (Mask rest = static_cast<Mask>(grid_.candidates(a.cell) & ~(bit(a.digit) | bit(b.digit))); rest != 0;
                     rest &= static_cast<Mask>(rest - 1))
                    rule_out(a.cell, first_digit(rest));
        }
    }

    bool end_step(int start, int end, int links, Step& step) {
        RuledOut out = ruled_out(start, end);
        if (out.empty()) return false;
        CellDigit s = graph_.node(start);
        std::array<int, kLevels> path;
        if (!chain(end, links, path)) return false;
        auto on_chain = [&](CellDigit c) {
            for (int k = 0; k < 2 * links; ++k)
                if (graph_.node(path[k]).digit == c.digit && graph_.cells(path[k]).has(c.cell)) return true;
            return false;
        };
        // Nothing on the chain itself.
        for (int k = 0; k < 2 * links; ++k)
            if (graph_.node(path[k]).digit == s.digit) out.targets -= graph_.cells(path[k]);
        int kept = 0;
        for (int k = 0; k < out.n_few; ++k)
            if (!on_chain(out.few[k])) out.few[kept++] = out.few[k];
        out.n_few = kept;
        if (out.empty()) return false;
        step.reset(kind_.technique);
        for (int k = 0; k < 2 * links; ++k) {
            CellSet cells = graph_.cells(path[k]);
            auto digit = graph_.node(path[k]).digit;
            cells.for_each([&](int c) { step.chain.push_back({static_cast<std::uint8_t>(c), digit}); });
            if (kind_.grouped) step.parts.push_back({static_cast<std::uint8_t>(cells.size()), bit(digit)});
        }
        eliminate_all(step.eliminations, out.targets, s.digit);
        step.eliminations.insert(step.eliminations.end(), out.few.begin(), out.few.begin() + out.n_few);
        if (closes(path, links)) loop_eliminations(path, links, on_chain, step);
        for (const CellDigit& c : step.chain) {
            if (std::find(step.cells.begin(), step.cells.end(), c.cell) == step.cells.end())
                step.cells.push_back(c.cell);
            step.digits |= bit(c.digit);
        }
        return true;
    }

    const Candidates& grid_;
    const ChainKind& kind_;
    const Graph<Words>& graph_;
    const DigitCells& where_;
    std::array<Level, kLevels> level_;
    Step trying_;  // a chain beside the best one so far
};

// The searches from all starts at once, one strong link at a time, each
// with its own sets of candidates reached; from every start whose new
// level holds an end that rules something out, its search is run again
// with its levels kept, to find the chain.
template <int Words>
bool search_all(const Candidates& grid, const ChainKind& kind, const Numbering& nodes, const DigitCells& where,
                Step& step) {
    using Level = Set<Words>;
    Graph<Words> graph(grid, kind, nodes);
    Search<Words> search(grid, kind, graph, where);
    // Every candidate of the graph has a strong link, so each is a start.
    // For each: the candidates reached true, reached false, and the level
    // it searches from; and the starts whose searches go on.
    struct State {
        Level reached_true, reached_false, level;
    };
    std::vector<State> state(graph.size());
    Level live;
    for (int i = 0; i < graph.size(); ++i) {
        for (Level* set : {&state[i].reached_true, &state[i].reached_false, &state[i].level}) set->add(i);
        live.add(i);
    }
    Level on;
    // Of all chains up to the longest, the one that rules out the most, of
    // those the shortest: the step a solver takes is the one that does the
    // most, and a longer chain is worth it only when it does more.
    Step trying;
    bool found = false;
    for (int links = 1; links <= kMostStrongLinks && !live.empty(); ++links) {
        Level searching = live;
        searching.for_each([&](int i) {
            State& s = state[i];
            bool goes_on = search.advance(s.level, on, s.reached_true, true);
            if (goes_on && links >= 2 && search.any_rules_out(i, on) && search.from(i, links, trying)) {
                if (!found || trying.eliminations.size() > step.eliminations.size()) std::swap(step, trying);
                found = true;
            }
            if (!goes_on || links == kMostStrongLinks || !search.advance(on, s.level, s.reached_false, false))
                live.remove(i);
        });
    }
    return found;
}

}  // namespace

// As few words to a set as the graph's candidates need.
bool find_chain(const Candidates& grid, const ChainKind& kind, Step& step) {
    const GridFacts& facts = facts_of(grid);
    const Numbering nodes(grid, kind, facts.pairs, facts.where);
    if (nodes.size <= 64) return search_all<1>(grid, kind, nodes, facts.where, step);
    if (nodes.size <= 128) return search_all<2>(grid, kind, nodes, facts.where, step);
    if (nodes.size <= 256) return search_all<4>(grid, kind, nodes, facts.where, step);
    if (nodes.size <= kCandidateKeys) return search_all<(kCandidateKeys + 63) / 64>(grid, kind, nodes, facts.where, step);
    return search_all<(kCandidateKeys + kGroupKeys + 63) / 64>(grid, kind, nodes, facts.where, step);
}

}  // namespace solver::logic
