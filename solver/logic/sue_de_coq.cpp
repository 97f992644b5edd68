// Sue de Coq: two or three open cells C where a box and a line cross, with
// candidates V, at least two more than cells; open cells L of the line
// outside the box, with candidates VL, and B of the box outside the line,
// with VB, VL and VB sharing no digit, and all of them together as many
// cells as digits (V, VL and VB). A digit of VL lies in the line's cells
// of the pattern only, one of VB in the box's only, one of V alone in C
// only: each at most once, so with as many digits as cells each is there
// once. The rest of the line then loses VL and the digits of V not in VB;
// the rest of the box VB and those of V not in VL.
#include <algorithm>
#include <array>
#include <bit>

#include "solver/logic/finders.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

struct Cells {
    std::array<int, 9> cell;
    int n = 0;
    void add(int c) { cell[n++] = c; }
};

// The digits of every choice (bits of places in cells) of the cells.
void digits_of(const Candidates& grid, const Cells& cells, std::array<Mask, 64>& digits) {
    digits[0] = 0;
    for (unsigned chosen = 1; chosen < (1u << cells.n); ++chosen)
        digits[chosen] = static_cast<Mask>(digits[chosen & (chosen - 1)] |
                                           grid.candidates(cells.cell[std::countr_zero(chosen)]));
}

void push_cells(Step& step, const Cells& cells, unsigned chosen) {
    for (int k = 0; k < cells.n; ++k)
        if (chosen & 1u << k) step.cells.push_back(static_cast<std::uint8_t>(cells.cell[k]));
}

// Removes digits from the cells of the unit's list that are not chosen.
void eliminate(Step& step, const Candidates& grid, const Cells& cells, unsigned chosen, Mask digits) {
    for (int k = 0; k < cells.n; ++k)
        if (!(chosen & 1u << k))
            for (Mask m = grid.candidates(cells.cell[k]) & digits; m != 0; m &= static_cast<Mask>(m - 1))
                step.eliminations.push_back(
                    {static_cast<std::uint8_t>(cells.cell[k]), static_cast<std::uint8_t>(first_digit(m))});
}

}  // namespace

// The first by box, then line (rows, then columns), then the choices of C,
// L and B in the order of their cells. Cells: C, then L, then B; parts:
// those three with their digits; units: the line, then the box; digits: V.
bool find_sue_de_coq(const Candidates& grid, Step& step) {
    for (int box = 0; box < 9; ++box)
        for (int k = 0; k < 6; ++k) {
            int line = k < 3 ? box / 3 * 3 + k : 9 + box % 3 * 3 + k - 3;
            Cells cross, rest_of_line, rest_of_box;
            Mask in_all = 0;
            for (std::uint8_t cell : kUnits[line]) {
                if (grid.value(cell) != 0) continue;
                (box_of(cell) == box ? cross : rest_of_line).add(cell);
                if (box_of(cell) == box) in_all |= grid.candidates(cell);
            }
            // Two cells at least, with four digits at least.
            if (cross.n < 2 || rest_of_line.n == 0 || count(in_all) < 4) continue;
            for (std::uint8_t cell : kUnits[18 + box])
                if (grid.value(cell) == 0 && (k < 3 ? row_of(cell) != line : column_of(cell) != line - 9))
                    rest_of_box.add(cell);
            if (rest_of_box.n == 0) continue;
            std::array<Mask, 64> in_cross, in_line, in_box;
            digits_of(grid, cross, in_cross);
            digits_of(grid, rest_of_line, in_line);
            digits_of(grid, rest_of_box, in_box);
            for (unsigned c = 1; c < (1u << cross.n); ++c) {
                int size = std::popcount(c);
                Mask v = in_cross[c];
                if (size < 2 || count(v) < size + 2) continue;
                // Each of L and B takes net digits of V: its cells less its
                // digits outside V; together they take all of V's surplus.
                auto net = [&](unsigned chosen, Mask digits) {
                    return std::popcount(chosen) - count(static_cast<Mask>(digits & ~v));
                };
                int surplus = count(v) - size;
                // The choices of B by what they take, in order.
                std::array<std::array<std::uint8_t, 64>, 7> by_net;
                std::array<int, 7> n_by_net{};
                for (unsigned b = 1; b < (1u << rest_of_box.n); ++b) {
                    int net_b = net(b, in_box[b]);
                    if (net_b >= 1 && net_b < surplus) by_net[net_b][n_by_net[net_b]++] = static_cast<std::uint8_t>(b);
                }
                for (unsigned l = 1; l < (1u << rest_of_line.n); ++l) {
                    int net_l = net(l, in_line[l]);
                    if (net_l < 1 || net_l >= surplus) continue;
                    for (int i = 0; i < n_by_net[surplus - net_l]; ++i) {
                        unsigned b = by_net[surplus - net_l][i];
                        if ((in_line[l] & in_box[b]) != 0) continue;
                        Mask line_digits = static_cast<Mask>(in_line[l] | (v & ~in_box[b]));
                        Mask box_digits = static_cast<Mask>(in_box[b] | (v & ~in_line[l]));
                        step.reset(Technique::sue_de_coq);
                        push_cells(step, cross, c);
                        push_cells(step, rest_of_line, l);
                        push_cells(step, rest_of_box, b);
                        step.parts = {{static_cast<std::uint8_t>(size), v},
                                      {static_cast<std::uint8_t>(std::popcount(l)), in_line[l]},
                                      {static_cast<std::uint8_t>(std::popcount(b)), in_box[b]}};
                        step.units = {static_cast<std::uint8_t>(line), static_cast<std::uint8_t>(18 + box)};
                        step.digits = v;
                        // The crossing's cells outside C are in both units.
                        eliminate(step, grid, cross, c, static_cast<Mask>(line_digits | box_digits));
                        eliminate(step, grid, rest_of_line, l, line_digits);
                        eliminate(step, grid, rest_of_box, b, box_digits);
                        if (!step.eliminations.empty()) {
                            std::sort(step.eliminations.begin(), step.eliminations.end(),
                                      [](const CellDigit& x, const CellDigit& y) {
                                          return x.cell != y.cell ? x.cell < y.cell : x.digit < y.digit;
                                      });
                            return true;
                        }
                    }
                }
            }
        }
    return false;
}

}  // namespace solver::logic
