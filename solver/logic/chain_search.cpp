// The chain search: the candidates and their links as a graph, then a
// breadth-first search from every candidate in turn over the states
// "assumed false" and "assumed true", so the first end found is one of the
// shortest chains from that start. A later start only searches for shorter
// chains than the best so far.
#include "solver/logic/chain_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "solver/logic/cell_bits.h"
#include "solver/logic/links.h"

namespace solver::logic {

namespace {

int node_of(int cell, int digit) { return cell * 9 + digit - 1; }
int cell_of(int node) { return node / 9; }
int digit_of(int node) { return node % 9 + 1; }

// A candidate's links: a range of candidate numbers.
struct Links {
    const std::uint16_t* first;
    const std::uint16_t* last;
    const std::uint16_t* begin() const { return first; }
    const std::uint16_t* end() const { return last; }
};

// The candidates the chain may use, numbered 0 to size() - 1 in cell order,
// and each one's strong and weak links as lists of those numbers. A
// candidate has at most four strong links (three units, its cell) and 28
// weak ones (20 peers, eight other digits); its weak links are listed when
// first asked for, as most candidates are never reached from a strong link.
class Graph {
public:
    Graph(const Candidates& grid, const ChainKind& kind, const DigitCells& where) : grid_(grid), kind_(kind), where_(where) {
        index_.fill(-1);
        for (int cell = 0; cell < 81; ++cell) {
            Mask m = grid.candidates(cell);
            if (kind.bivalue_only && count(m) != 2) continue;
            for (int digit = 1; digit <= 9; ++digit)
                if (m & bit(digit)) {
                    index_[node_of(cell, digit)] = static_cast<std::int16_t>(size_);
                    weak_count_[size_] = -1;
                    node_[size_++] = static_cast<std::uint16_t>(node_of(cell, digit));
                }
        }
        strong_count_.fill(0);
        if (kind.strong_in_cells)
            for (int cell = 0; cell < 81; ++cell) {
                Mask m = grid.candidates(cell);
                if (count(m) == 2) link_strong(cell, first_digit(m), cell, first_digit(static_cast<Mask>(m & (m - 1))));
            }
        if (kind.strong_in_units)
            for (int digit = 1; digit <= 9; ++digit)
                for (const ConjugatePair& pair : conjugate_pairs(where[digit])) link_strong(pair.a, digit, pair.b, digit);
    }

    int size() const { return size_; }
    int node(int k) const { return node_[k]; }
    Links strong_of(int k) const { return {&strong_[4 * k], &strong_[4 * k] + strong_count_[k]}; }
    Links weak_of(int k) {
        if (weak_count_[k] < 0) list_weak(k);
        return {&weak_[28 * k], &weak_[28 * k] + weak_count_[k]};
    }

private:
    // Both ways, once: two cells of a row and a box are a pair of both units.
    void link_strong(int cell_a, int digit_a, int cell_b, int digit_b) {
        std::int16_t a = index_[node_of(cell_a, digit_a)], b = index_[node_of(cell_b, digit_b)];
        if (a < 0 || b < 0) return;
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            std::uint16_t* list = &strong_[4 * from];
            if (std::find(list, list + strong_count_[from], to) == list + strong_count_[from])
                list[strong_count_[from]++] = static_cast<std::uint16_t>(to);
        }
    }

    void list_weak(int k) {
        int cell = cell_of(node_[k]), digit = digit_of(node_[k]);
        std::uint16_t* list = &weak_[28 * k];
        int n = 0;
        auto add = [&](int other_cell, int other_digit) {
            std::int16_t other = index_[node_of(other_cell, other_digit)];
            if (other >= 0) list[n++] = static_cast<std::uint16_t>(other);
        };
        if (kind_.weak_in_cells)
            for (Mask rest = static_cast<Mask>(grid_.candidates(cell) & ~bit(digit)); rest != 0; rest &= static_cast<Mask>(rest - 1))
                add(cell, first_digit(rest));
        (kPeerBits[cell] & where_[digit]).for_each([&](int peer) { add(peer, digit); });
        weak_count_[k] = static_cast<std::int8_t>(n);
    }

    const Candidates& grid_;
    const ChainKind& kind_;
    const DigitCells& where_;
    int size_ = 0;
    std::array<std::int16_t, 729> index_;  // a candidate's number, -1 when not in the graph
    std::array<std::uint16_t, 729> node_;  // a number's candidate
    std::array<std::int8_t, 729> strong_count_, weak_count_;
    std::array<std::uint16_t, 729 * 4> strong_;
    std::array<std::uint16_t, 729 * 28> weak_;
};

// One breadth-first search from a start, and the step at the first end that
// eliminates something.
class Search {
public:
    Search(const Candidates& grid, const ChainKind& kind, Graph& graph, const DigitCells& where)
        : grid_(grid), kind_(kind), graph_(graph), where_(where), parent_on_(graph.size()), parent_off_(graph.size()) {}

    // The first chain from start with at most most strong links, and its
    // number of strong links.
    std::optional<Step> from(int start, int most, int& length) {
        std::fill(parent_on_.begin(), parent_on_.end(), -1);
        std::fill(parent_off_.begin(), parent_off_.end(), -1);
        parent_on_[start] = parent_off_[start] = static_cast<std::int16_t>(start);  // never reached again
        off_.assign(1, static_cast<std::uint16_t>(start));
        for (int links = 1; links <= most; ++links) {
            on_.clear();
            for (std::uint16_t u : off_)
                for (std::uint16_t v : graph_.strong_of(u))
                    if (parent_on_[v] < 0) {
                        parent_on_[v] = static_cast<std::int16_t>(u);
                        on_.push_back(v);
                    }
            if (links >= 2)
                for (std::uint16_t e : on_)
                    if (auto step = end_step(start, e)) {
                        length = links;
                        return step;
                    }
            if (links == most) break;
            off_.clear();
            for (std::uint16_t u : on_)
                for (std::uint16_t v : graph_.weak_of(u))
                    if (parent_off_[v] < 0) {
                        parent_off_[v] = static_cast<std::int16_t>(u);
                        off_.push_back(v);
                    }
            if (off_.empty()) break;
        }
        return std::nullopt;
    }

private:
    // The chain from start to e (assumed true), when it passes no candidate twice.
    std::optional<std::vector<CellDigit>> chain(int start, int e) const {
        std::vector<int> path{e};
        bool on = true;
        for (int k = e; !(k == start && !on); on = !on) {
            k = on ? parent_on_[k] : parent_off_[k];
            path.push_back(k);
        }
        std::vector<CellDigit> candidates;
        for (auto k = path.rbegin(); k != path.rend(); ++k) {
            for (auto other = k + 1; other != path.rend(); ++other)
                if (*other == *k) return std::nullopt;
            int node = graph_.node(*k);
            candidates.push_back({static_cast<std::uint8_t>(cell_of(node)), static_cast<std::uint8_t>(digit_of(node))});
        }
        return candidates;
    }

    std::optional<Step> end_step(int start, int e) const {
        int s_cell = cell_of(graph_.node(start)), s_digit = digit_of(graph_.node(start));
        int e_cell = cell_of(graph_.node(e)), e_digit = digit_of(graph_.node(e));
        // The candidates the ends rule out, before those on the chain are left out.
        std::vector<CellDigit> out;
        if (s_digit == e_digit) {
            eliminate_all(out, common_peers(s_cell, e_cell) & where_[s_digit], s_digit);
        } else if (kind_.mixed_ends && s_cell == e_cell) {
            Mask rest = static_cast<Mask>(grid_.candidates(s_cell) & ~(bit(s_digit) | bit(e_digit)));
            for (; rest != 0; rest &= static_cast<Mask>(rest - 1))
                out.push_back({static_cast<std::uint8_t>(s_cell), static_cast<std::uint8_t>(first_digit(rest))});
        } else if (kind_.mixed_ends && sees(s_cell, e_cell)) {
            if (grid_.has(s_cell, e_digit)) out.push_back({static_cast<std::uint8_t>(s_cell), static_cast<std::uint8_t>(e_digit)});
            if (grid_.has(e_cell, s_digit)) out.push_back({static_cast<std::uint8_t>(e_cell), static_cast<std::uint8_t>(s_digit)});
            if (out.size() == 2 && out[1].cell < out[0].cell) std::swap(out[0], out[1]);
        }
        if (out.empty()) return std::nullopt;
        std::optional<std::vector<CellDigit>> links = chain(start, e);
        if (!links) return std::nullopt;
        Step step;
        step.technique = kind_.technique;
        for (const CellDigit& c : out)
            if (std::find(links->begin(), links->end(), c) == links->end()) step.eliminations.push_back(c);
        if (step.eliminations.empty()) return std::nullopt;
        for (const CellDigit& c : *links) {
            if (std::find(step.cells.begin(), step.cells.end(), c.cell) == step.cells.end()) step.cells.push_back(c.cell);
            step.digits |= bit(c.digit);
        }
        step.chain = std::move(*links);
        return step;
    }

    const Candidates& grid_;
    const ChainKind& kind_;
    Graph& graph_;
    const DigitCells& where_;
    std::vector<std::int16_t> parent_on_, parent_off_;  // the candidate each state was reached from
    std::vector<std::uint16_t> off_, on_;               // the states of the level being searched
};

}  // namespace

std::optional<Step> find_chain(const Candidates& grid, const ChainKind& kind) {
    DigitCells where = digit_cells(grid);
    Graph graph(grid, kind, where);
    Search search(grid, kind, graph, where);
    std::optional<Step> best;
    int best_length = kMostStrongLinks + 1;
    for (int start = 0; start < graph.size() && best_length > 2; ++start) {
        if (graph.strong_of(start).begin() == graph.strong_of(start).end()) continue;
        int length = 0;
        if (auto step = search.from(start, best_length - 1, length)) {
            best = std::move(step);
            best_length = length;
        }
    }
    return best;
}

}  // namespace solver::logic
