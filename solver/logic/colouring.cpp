// Simple colouring: the cells of one digit joined by conjugate pairs take
// two colours, one of which holds the digit throughout. Colour wrap: two
// cells of one colour share a unit, so that colour is false everywhere.
// Colour trap: a cell outside the cluster that sees cells of both colours
// loses the digit.
//
// The step names two cells of the cluster: for a wrap the two of one colour
// in one unit (units: that unit), for a trap a cell of each colour that the
// eliminated cells see. Its chain is the shortest path of conjugate pairs
// between them, so colours alternate along it: an even number of cells for
// a trap (a chain of strong and weak links whose ends hold the digit at
// least once), an odd number for a wrap (both ends of one colour).
#include <array>
#include <cstdint>
#include <vector>

#include "solver/logic/cell_bits.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/kept_steps.h"

namespace solver::logic {

namespace {

// The shortest path from one cell to another of its cluster, both included.
std::vector<std::uint8_t> shortest_path(const Partners& graph, int from, int to) {
    std::array<std::int8_t, 81> parent;
    parent.fill(-1);
    std::array<std::uint8_t, 81> queue;
    int head = 0, tail = 0;
    queue[tail++] = static_cast<std::uint8_t>(from);
    parent[from] = static_cast<std::int8_t>(from);
    while (head < tail && parent[to] < 0) {
        int cell = queue[head++];
        for (int k = 0; k < graph.degree[cell]; ++k) {
            int next = graph.partner[cell][k];
            if (parent[next] >= 0) continue;
            parent[next] = static_cast<std::int8_t>(cell);
            queue[tail++] = static_cast<std::uint8_t>(next);
        }
    }
    std::vector<std::uint8_t> cells;
    for (int cell = to; cell != from; cell = parent[cell]) cells.insert(cells.begin(), static_cast<std::uint8_t>(cell));
    cells.insert(cells.begin(), static_cast<std::uint8_t>(from));
    return cells;
}

// The two colours of the cluster of start.
std::array<CellSet, 2> colours_of(const Partners& graph, int start) {
    std::array<CellSet, 2> colours;
    std::array<std::uint8_t, 81> queue;
    std::array<std::uint8_t, 81> colour_of{};
    int head = 0, tail = 0;
    queue[tail++] = static_cast<std::uint8_t>(start);
    colours[0].add(start);
    while (head < tail) {
        int cell = queue[head++];
        for (int k = 0; k < graph.degree[cell]; ++k) {
            int next = graph.partner[cell][k];
            if ((colours[0] | colours[1]).has(next)) continue;
            colour_of[next] = static_cast<std::uint8_t>(1 - colour_of[cell]);
            colours[colour_of[next]].add(next);
            queue[tail++] = static_cast<std::uint8_t>(next);
        }
    }
    return colours;
}

void colouring_step(Step& step, const Partners& graph, int digit, int from, int to) {
    step.reset(Technique::simple_colouring);
    step.cells = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)};
    step.digits = bit(digit);
    for (std::uint8_t cell : shortest_path(graph, from, to))
        step.chain.push_back({cell, static_cast<std::uint8_t>(digit)});
}

// Two cells of one colour in one unit (the first cell, in cell order, that
// sees another of its colour): that colour loses the digit.
bool colour_wrap(Step& step, const Partners& graph, int digit, const std::array<CellSet, 2>& colours) {
    for (const CellSet& colour : colours)
        for (CellSet rest = colour; !rest.empty(); rest = rest.without_first()) {
            int first = rest.first();
            CellSet others = kPeerBits[first] & colour;
            if (others.empty()) continue;
            int second = others.first();
            colouring_step(step, graph, digit, first, second);
            for (int unit : {row_unit(first), column_unit(first), box_unit(first)})
                if (kUnitBits[unit].has(second)) {
                    step.units.push_back(static_cast<std::uint8_t>(unit));
                    break;
                }
            eliminate_all(step.eliminations, colour, digit);
            return true;
        }
    return false;
}

// The first cell that sees both colours, by the pair of its colour cells
// with the shortest path; every cell that sees that pair loses the digit.
bool colour_trap(Step& step, const Partners& graph, int digit, CellSet where,
                 const std::array<CellSet, 2>& colours) {
    CellSet outside = where - (colours[0] | colours[1]);
    std::array<CellSet, 2> seen;  // the cells that see a cell of each colour
    for (int k : {0, 1}) colours[k].for_each([&](int cell) { seen[k] = seen[k] | kPeerBits[cell]; });
    CellSet trapped = outside & seen[0] & seen[1];
    if (trapped.empty()) return false;
    int target = trapped.first();
    int best_from = -1, best_to = -1;
    std::size_t best = 82;
    (kPeerBits[target] & colours[0]).for_each([&](int from) {
        (kPeerBits[target] & colours[1]).for_each([&](int to) {
            std::size_t length = shortest_path(graph, from, to).size();
            if (length >= best) return;
            best = length;
            best_from = from;
            best_to = to;
        });
    });
    colouring_step(step, graph, digit, best_from, best_to);
    eliminate_all(step.eliminations, common_peers(best_from, best_to) & outside, digit);
    return true;
}

// The digit's clusters, each from its lowest cell, in cell order.
bool colouring_of_digit(const GridFacts& facts, int digit, Step& step) {
    const ConjugatePairs& pairs = facts.pairs[digit];
    if (pairs.size == 0) return false;
    Partners graph(pairs);
    CellSet uncoloured;
    for (const ConjugatePair& pair : pairs) {
        uncoloured.add(pair.a);
        uncoloured.add(pair.b);
    }
    while (!uncoloured.empty()) {
        std::array<CellSet, 2> colours = colours_of(graph, uncoloured.first());
        uncoloured = uncoloured - colours[0] - colours[1];
        if (colour_wrap(step, graph, digit, colours)) return true;
        if (colour_trap(step, graph, digit, facts.where[digit], colours)) return true;
    }
    return false;
}

}  // namespace

// Digits from 1, each kept while its places stay as they were.
bool find_simple_colouring(const Candidates& grid, Step& step) {
    thread_local KeptByDigit kept;
    return kept.first(
        places_of(grid), [&](int digit, Step& found) { return colouring_of_digit(facts_of(grid), digit, found); },
        step);
}

}  // namespace solver::logic
