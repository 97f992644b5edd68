// Wings: a pivot and two pincers that see it (XY-wing: three cells of two
// candidates {xy} {xz} {yz}; XYZ-wing: the pivot {xyz}, pincers {xz} {yz}),
// so one of the pincers holds z (or, for the XYZ-wing, the pivot does); and
// the W-wing: two cells {xy} that do not see each other, joined by a strong
// link on x whose ends see one of them each, so one of the two holds y.
#include <array>
#include <initializer_list>
#include <utility>

#include "solver/logic/cell_bits.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"

namespace solver::logic {

namespace {

bool wing_step(Step& step, Technique technique, Mask digits, int z, CellSet targets,
               std::initializer_list<int> cells) {
    if (targets.empty()) return false;
    step.reset(technique);
    for (int cell : cells) step.cells.push_back(static_cast<std::uint8_t>(cell));
    step.digits = digits;
    eliminate_all(step.eliminations, targets, z);
    return true;
}

}  // namespace

// Pivot, then the pincers in cell order.
bool find_xy_wing(const Candidates& grid, Step& step) {
    const GridFacts& facts = facts_of(grid);
    for (int pivot = 0; pivot < 81; ++pivot) {
        if (!facts.bivalue.has(pivot)) continue;
        Mask xy = grid.candidates(pivot);
        CellSet pincers = kPeerBits[pivot] & facts.bivalue;
        for (CellSet first = pincers; !first.empty(); first = first.without_first()) {
            int p1 = first.first();
            Mask xz = grid.candidates(p1);
            if (count(static_cast<Mask>(xz & xy)) != 1) continue;
            Mask z = xz & static_cast<Mask>(~xy);
            for (CellSet second = first.without_first(); !second.empty(); second = second.without_first()) {
                int p2 = second.first();
                if (grid.candidates(p2) != ((xy & ~xz) | z)) continue;
                int digit = first_digit(z);
                CellSet targets = common_peers(p1, p2) & facts.where[digit];
                if (wing_step(step, Technique::xy_wing, xy | z, digit, targets, {pivot, p1, p2})) return true;
            }
        }
    }
    return false;
}

// Pivot, then the pincers in cell order.
bool find_xyz_wing(const Candidates& grid, Step& step) {
    const GridFacts& facts = facts_of(grid);
    for (int pivot = 0; pivot < 81; ++pivot) {
        Mask xyz = grid.candidates(pivot);
        if (count(xyz) != 3) continue;
        CellSet pincers = kPeerBits[pivot] & facts.bivalue;
        for (CellSet first = pincers; !first.empty(); first = first.without_first()) {
            int p1 = first.first();
            Mask xz = grid.candidates(p1);
            if ((xz & ~xyz) != 0) continue;
            for (CellSet second = first.without_first(); !second.empty(); second = second.without_first()) {
                int p2 = second.first();
                Mask yz = grid.candidates(p2);
                if ((yz & ~xyz) != 0 || yz == xz) continue;
                int digit = first_digit(static_cast<Mask>(xz & yz));
                CellSet targets = common_peers(p1, p2) & kPeerBits[pivot] & facts.where[digit];
                if (wing_step(step, Technique::xyz_wing, xyz, digit, targets, {pivot, p1, p2})) return true;
            }
        }
    }
    return false;
}

// The first cell {xy}, the strong link's end it sees, the other end, the
// second cell; units: the strong link's unit; the chain through them. The
// link's digit x is the lower one first.
bool find_w_wing(const Candidates& grid, Step& step) {
    const GridFacts& facts = facts_of(grid);
    const DigitCells& where = facts.where;
    const DigitPairs& pairs = facts.pairs;
    std::array<int, 81> cells;  // the cells with two candidates, in order
    int n = 0;
    facts.bivalue.for_each([&](int cell) { cells[n++] = cell; });
    for (int i = 0; i < n; ++i) {
        int c1 = cells[i];
        Mask xy = grid.candidates(c1);
        for (int j = i + 1; j < n; ++j) {
            int c2 = cells[j];
            if (grid.candidates(c2) != xy || sees(c1, c2)) continue;
            for (int x : {first_digit(xy), first_digit(static_cast<Mask>(xy & (xy - 1)))}) {
                int y = first_digit(static_cast<Mask>(xy & ~bit(x)));
                CellSet targets = common_peers(c1, c2) & where[y];
                if (targets.empty()) continue;
                for (const ConjugatePair& link : pairs[x]) {
                    if (link.a == c1 || link.a == c2 || link.b == c1 || link.b == c2) continue;
                    int end1 = link.a, end2 = link.b;
                    if (!(sees(end1, c1) && sees(end2, c2))) std::swap(end1, end2);
                    if (!(sees(end1, c1) && sees(end2, c2))) continue;
                    wing_step(step, Technique::w_wing, xy, y, targets, {c1, end1, end2, c2});
                    step.units.push_back(link.unit);
                    // y = x in the first cell, x - x on the link's ends, x = y in the second.
                    for (auto [cell, digit] : {std::pair{c1, y}, {c1, x}, {end1, x}, {end2, x}, {c2, x}, {c2, y}})
                        step.chain.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit)});
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace solver::logic
