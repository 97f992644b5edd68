// The hard and expert finders on a few hundred unique puzzles with known
// solutions: at every state reached by them (and by singles read from the
// pencil marks), every finder's step only removes candidates that are not
// the solution's (or places the solution's digit), changes the grid, and
// its pattern holds on the grid
// (a chain's strong and weak links really are such links).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "puzzle/batch_clock.h"
#include "puzzle/batch_puzzle.h"
#include "solver/logic/finders.h"
#include "solver/logic/techniques.h"
#include "solver/logic/units.h"
#include "solver/solver.h"
#include "solver/logic/logical_solver.h"
#include "tests/tools/grading_agreement.h"
#include "tests/unit/finder_step.h"

using namespace solver::logic;
using finder_step::step_of;

namespace {

struct Known {
    solver::Grid puzzle;
    solver::Grid solution;
};

// 36 unique puzzles at each of 55 to 61 free fields and 8 at 62 (which take
// longest to make), their solutions from the counting search.
const std::vector<Known>& known_puzzles() {
    static const std::vector<Known> puzzles = [] {
        std::vector<Known> out;
        ClockHost host(20240614);
        for (unsigned n = 55; n <= 62; ++n)
            for (int k = 0; k < (n < 62 ? 36 : 8); ++k) {
                PuzzleSearch search;
                search.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                std::optional<BatchPuzzle> p = make_puzzle(n, true, search);
                if (!p) continue;
                Known known{p->puzzle, {}};
                if (solver::count_solutions(known.puzzle, 2, &known.solution) == 1) out.push_back(known);
            }
        return out;
    }();
    return puzzles;
}

struct NamedFinder {
    const char* name;
    Finder find;
    bool rare = false;  // may find no step on these puzzles (the rating's replay below meets it)
};

// In the order of the technique table.
const NamedFinder kFinders[] = {
    {"skyscraper", find_skyscraper},
    {"two-string kite", find_two_string_kite},
    {"empty rectangle", find_empty_rectangle},
    {"XY-wing", find_xy_wing},
    {"XYZ-wing", find_xyz_wing},
    {"W-wing", find_w_wing},
    {"simple colouring", find_simple_colouring},
    {"finned X-wing", find_finned_x_wing},
    {"sashimi X-wing", find_sashimi_x_wing},
    {"finned swordfish", find_finned_swordfish},
    {"sashimi swordfish", find_sashimi_swordfish},
    {"finned jellyfish", find_finned_jellyfish},
    {"sashimi jellyfish", find_sashimi_jellyfish},
    {"unique rectangle", find_unique_rectangle_1},
    {"unique rectangle type 2", find_unique_rectangle_2},
    {"unique rectangle type 4", find_unique_rectangle_4},
    {"unique rectangle type 3", find_unique_rectangle_3},
    {"unique rectangle type 5", find_unique_rectangle_5, true},
    {"unique rectangle type 6", find_unique_rectangle_6},
    {"hidden rectangle", find_hidden_rectangle},
    {"unique loop type 1", find_unique_loop_1, true},
    {"unique loop type 2", find_unique_loop_2, true},
    {"unique loop type 4", find_unique_loop_4, true},
    {"unique loop type 3", find_unique_loop_3, true},
    {"BUG+1", find_bug_plus_1},
    {"Sue de Coq", find_sue_de_coq},
    {"X-chain", find_x_chain},
    {"XY-chain", find_xy_chain},
    {"AIC", find_alternating_chain},
    {"grouped X-chain", find_grouped_x_chain},
    {"grouped AIC", find_grouped_alternating_chain},
    {"ALS-XZ", find_als_xz},
    {"ALS-XY-wing", find_als_xy_wing},
    {"death blossom", find_death_blossom},
    {"cell forcing chain", find_cell_forcing_chain},
    {"unit forcing chain", find_unit_forcing_chain},
    {"cell forcing net", find_cell_forcing_net},
    {"unit forcing net", find_unit_forcing_net},
    {"digit forcing net", find_digit_forcing_net},
};

bool conjugate(const Candidates& grid, CellDigit a, CellDigit b) {
    if (a.digit != b.digit || !sees(a.cell, b.cell)) return false;
    for (int unit : {row_unit(a.cell), column_unit(a.cell), box_unit(a.cell)}) {
        std::uint16_t where = grid.places(unit, a.digit);
        bool has_b = std::find(kUnits[unit].begin(), kUnits[unit].end(), b.cell) != kUnits[unit].end();
        if (has_b && std::popcount(where) == 2) return true;
    }
    return false;
}
bool strong_link(const Candidates& grid, CellDigit a, CellDigit b) {
    if (a.cell == b.cell) return a.digit != b.digit && count(grid.candidates(a.cell)) == 2;
    return conjugate(grid, a, b);
}
bool weak_link(CellDigit a, CellDigit b) {
    return a.cell == b.cell ? a.digit != b.digit : a.digit == b.digit && sees(a.cell, b.cell);
}

// The chain's candidates are on the grid and its links alternate strong and
// weak from the first; a chain of simple colouring is all strong links.
void expect_links_hold(const Candidates& grid, const Step& step, const std::string& where) {
    for (const CellDigit& c : step.chain) EXPECT_TRUE(grid.has(c.cell, c.digit)) << where;
    for (std::size_t i = 0; i + 1 < step.chain.size(); ++i) {
        CellDigit a = step.chain[i], b = step.chain[i + 1];
        bool strong = i % 2 == 0 || step.technique == Technique::simple_colouring;
        EXPECT_TRUE(strong ? strong_link(grid, a, b) : weak_link(a, b)) << where << ": link " << i;
    }
}

bool in_unit(int unit, int cell) {
    return std::find(kUnits[unit].begin(), kUnits[unit].end(), cell) != kUnits[unit].end();
}

// A grouped chain: its nodes are its parts, each one candidate or a digit's
// places in one box and one line; links alternate strong and weak from the
// first. Strong: a cell's two candidates, or two nodes of one digit that
// are all its places in a unit. Weak: two candidates of a cell, or two
// nodes of one digit whose cells all see each other.
void expect_grouped_links_hold(const Candidates& grid, const Step& step, const std::string& where) {
    struct Node {
        std::vector<std::uint8_t> cells;
        int digit;
    };
    std::vector<Node> nodes;
    std::size_t from = 0;
    for (const Part& part : step.parts) {
        ASSERT_LE(from + part.size, step.chain.size()) << where;
        Node node{{}, step.chain[from].digit};
        EXPECT_EQ(part.digits, bit(node.digit)) << where;
        for (std::size_t k = from; k < from + part.size; ++k) {
            EXPECT_EQ(step.chain[k].digit, node.digit) << where;
            EXPECT_TRUE(grid.has(step.chain[k].cell, node.digit)) << where;
            node.cells.push_back(step.chain[k].cell);
        }
        for (std::uint8_t c : node.cells)
            EXPECT_TRUE(box_of(c) == box_of(node.cells[0]) &&
                        (row_of(c) == row_of(node.cells[0]) || column_of(c) == column_of(node.cells[0])))
                << where;
        if (node.cells.size() > 2) {
            EXPECT_TRUE(row_of(node.cells[0]) == row_of(node.cells[2]) ||
                        column_of(node.cells[0]) == column_of(node.cells[2]))
                << where;
        }
        nodes.push_back(node);
        from += part.size;
    }
    EXPECT_EQ(from, step.chain.size()) << where;
    ASSERT_EQ(nodes.size() % 2, 0u) << where;
    auto shared = [](const Node& a, const Node& b) {
        for (std::uint8_t x : a.cells)
            if (std::find(b.cells.begin(), b.cells.end(), x) != b.cells.end()) return true;
        return false;
    };
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const Node &a = nodes[i], &b = nodes[i + 1];
        bool singles_in_one_cell = a.cells.size() == 1 && b.cells.size() == 1 && a.cells[0] == b.cells[0];
        bool ok = false;
        if (i % 2 == 0) {
            if (singles_in_one_cell) {
                ok = a.digit != b.digit && count(grid.candidates(a.cells[0])) == 2;
            } else if (a.digit == b.digit && !shared(a, b)) {
                for (int unit = 0; unit < 27 && !ok; ++unit) {
                    bool all_in = true;
                    for (const Node* n : {&a, &b})
                        for (std::uint8_t c : n->cells) all_in = all_in && in_unit(unit, c);
                    ok = all_in && static_cast<std::size_t>(std::popcount(grid.places(unit, a.digit))) ==
                                       a.cells.size() + b.cells.size();
                }
            }
        } else if (singles_in_one_cell) {
            ok = a.digit != b.digit;
        } else if (a.digit == b.digit) {
            ok = true;
            for (std::uint8_t x : a.cells)
                for (std::uint8_t y : b.cells) ok = ok && sees(x, y);
        }
        EXPECT_TRUE(ok) << where << ": link " << i;
    }
}

// A finned fish of n lines: its cells are every place of its digit in its
// base lines, each base line has one in a cover line, the fins (outside the
// cover lines) lie in one box, and every elimination is in a cover line and
// that box, outside the base lines; sashimi when a base line has one place
// in the cover lines.
void expect_finned_fish_holds(const Candidates& grid, const Step& step, std::size_t n, bool sashimi,
                              const std::string& where) {
    ASSERT_EQ(step.units.size(), 2 * n) << where;
    ASSERT_EQ(count(step.digits), 1) << where;
    int digit = first_digit(step.digits);
    auto in_any = [&](std::size_t from, int cell) {
        for (std::size_t k = from; k < from + n; ++k)
            if (in_unit(step.units[k], cell)) return true;
        return false;
    };
    std::size_t places = 0;
    for (std::size_t k = 0; k < n; ++k) places += static_cast<std::size_t>(std::popcount(grid.places(step.units[k], digit)));
    EXPECT_EQ(step.cells.size(), places) << where;
    int fin_box = -1;
    for (std::uint8_t cell : step.cells) {
        EXPECT_TRUE(grid.has(cell, digit) && in_any(0, cell)) << where;
        if (in_any(n, cell)) continue;
        if (fin_box < 0) fin_box = box_of(cell);
        EXPECT_EQ(box_of(cell), fin_box) << where << ": fins in two boxes";
    }
    ASSERT_GE(fin_box, 0) << where << ": no fin";
    bool one_in_cover = false;
    for (std::size_t k = 0; k < n; ++k) {
        int body = 0;
        for (std::uint8_t cell : step.cells) body += in_unit(step.units[k], cell) && in_any(n, cell);
        EXPECT_GE(body, 1) << where;
        one_in_cover = one_in_cover || body == 1;
    }
    EXPECT_EQ(one_in_cover, sashimi) << where;
    for (const CellDigit& e : step.eliminations)
        EXPECT_TRUE(e.digit == digit && in_any(n, e.cell) && !in_any(0, e.cell) && box_of(e.cell) == fin_box) << where;
}

// A unique rectangle's corners: four open cells in reading order, at the
// corners of a rectangle of two rows, two columns and two boxes, each with
// the pair; and what each type asks of the corners with more candidates
// (the roofs) and of the units it names.
void expect_rectangle_holds(const Candidates& grid, const Step& step, const std::string& where) {
    ASSERT_GE(step.cells.size(), 4u) << where;
    ASSERT_EQ(count(step.digits), 2) << where;
    const std::uint8_t* c = step.cells.data();
    EXPECT_TRUE(row_of(c[0]) == row_of(c[1]) && row_of(c[2]) == row_of(c[3]) && column_of(c[0]) == column_of(c[2]) &&
                column_of(c[1]) == column_of(c[3]) && c[0] < c[1] && c[1] < c[2] && c[2] < c[3])
        << where;
    int boxes = 1 + (box_of(c[1]) != box_of(c[0])) + (box_of(c[2]) != box_of(c[0])) +
                (box_of(c[3]) != box_of(c[1]) && box_of(c[3]) != box_of(c[2]));
    EXPECT_EQ(boxes, 2) << where;
    std::vector<std::uint8_t> roofs;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(grid.candidates(c[k]) & step.digits, step.digits) << where;
        if (grid.candidates(c[k]) != step.digits) roofs.push_back(c[k]);
    }
    auto only_in_corners = [&](int unit, int digit) {
        return std::popcount(grid.places(unit, digit)) == 2;
    };
    switch (step.technique) {
        case Technique::unique_rectangle_2:
        case Technique::unique_rectangle_5:
            // Every roof has one digit more, the same; the eliminations see them all.
            ASSERT_EQ(step.chain.size(), roofs.size()) << where;
            for (std::size_t k = 0; k < roofs.size(); ++k) {
                EXPECT_EQ(step.chain[k].cell, roofs[k]) << where;
                EXPECT_EQ(grid.candidates(roofs[k]), step.digits | bit(step.chain[k].digit)) << where;
            }
            for (const CellDigit& e : step.eliminations) {
                EXPECT_EQ(e.digit, step.chain[0].digit) << where;
                for (std::uint8_t roof : roofs) EXPECT_TRUE(sees(e.cell, roof)) << where;
            }
            break;
        case Technique::unique_rectangle_3: {
            // Two roofs in the unit; with the other cells, one digit more than cells.
            ASSERT_EQ(roofs.size(), 2u) << where;
            ASSERT_EQ(step.units.size(), 1u) << where;
            Mask together = 0;
            for (std::uint8_t roof : roofs) {
                EXPECT_TRUE(in_unit(step.units[0], roof)) << where;
                together |= grid.candidates(roof) & static_cast<Mask>(~step.digits);
            }
            for (std::size_t k = 4; k < step.cells.size(); ++k) {
                EXPECT_TRUE(in_unit(step.units[0], step.cells[k])) << where;
                together |= grid.candidates(step.cells[k]);
            }
            EXPECT_EQ(static_cast<std::size_t>(count(together)), step.cells.size() - 3) << where;
            for (const CellDigit& e : step.eliminations)
                EXPECT_TRUE(in_unit(step.units[0], e.cell) && (together & bit(e.digit))) << where;
            break;
        }
        case Technique::unique_rectangle_4:
            // The roofs are the only places of the pair's other digit in the unit.
            ASSERT_EQ(roofs.size(), 2u) << where;
            ASSERT_EQ(step.units.size(), 1u) << where;
            ASSERT_EQ(step.chain.size(), 2u) << where;
            EXPECT_TRUE(only_in_corners(step.units[0], step.chain[0].digit)) << where;
            for (const CellDigit& e : step.eliminations)
                EXPECT_TRUE(e.digit != step.chain[0].digit && (e.cell == roofs[0] || e.cell == roofs[1])) << where;
            break;
        case Technique::unique_rectangle_6:
        case Technique::hidden_rectangle: {
            // Both units hold the digit kept (type 6: the one eliminated) only in the corners.
            ASSERT_EQ(step.units.size(), 2u) << where;
            ASSERT_FALSE(step.eliminations.empty()) << where;
            int gone = step.eliminations[0].digit;
            int in_lines = step.technique == Technique::unique_rectangle_6
                               ? gone
                               : first_digit(static_cast<Mask>(step.digits & ~bit(gone)));
            for (std::uint8_t unit : step.units) EXPECT_TRUE(only_in_corners(unit, in_lines)) << where;
            EXPECT_TRUE(step.technique == Technique::hidden_rectangle ? roofs.size() <= 3 : roofs.size() == 2)
                << where;
            break;
        }
        default:
            break;
    }
}

// A unique loop: six or more cells (the first part), each holding the
// pair, each sharing a unit with the next; every unit holds none of them or
// two neighbours. The cells with more than the pair as each type asks.
void expect_loop_holds(const Candidates& grid, const Step& step, const std::string& where) {
    ASSERT_EQ(step.parts.size(), 1u) << where;
    const std::size_t n = step.parts[0].size;
    ASSERT_TRUE(n >= 6 && n % 2 == 0 && n <= step.cells.size()) << where;
    ASSERT_EQ(count(step.digits), 2) << where;
    std::vector<std::uint8_t> roofs;
    for (std::size_t k = 0; k < n; ++k) {
        int c = step.cells[k], next = step.cells[(k + 1) % n];
        EXPECT_EQ(grid.candidates(c) & step.digits, step.digits) << where;
        EXPECT_TRUE(sees(c, next)) << where;
        if (grid.candidates(c) != step.digits) roofs.push_back(step.cells[k]);
        for (int unit = 0; unit < 27; ++unit) {
            if (!in_unit(unit, c)) continue;
            int others = 0;
            for (std::size_t i = 0; i < n; ++i)
                if (i != k && in_unit(unit, step.cells[i])) {
                    ++others;
                    EXPECT_TRUE(i == (k + 1) % n || k == (i + 1) % n) << where << ": not neighbours";
                }
            EXPECT_EQ(others, 1) << where << ": " << cell_name(c);
        }
    }
    ASSERT_FALSE(roofs.empty()) << where;
    Mask more = 0;
    for (std::uint8_t roof : roofs) more |= grid.candidates(roof) & static_cast<Mask>(~step.digits);
    switch (step.technique) {
        case Technique::unique_loop_1:
            ASSERT_EQ(roofs.size(), 1u) << where;
            for (const CellDigit& e : step.eliminations)
                EXPECT_TRUE(e.cell == roofs[0] && (step.digits & bit(e.digit))) << where;
            break;
        case Technique::unique_loop_2:
            ASSERT_EQ(count(more), 1) << where;
            for (const CellDigit& e : step.eliminations) {
                EXPECT_EQ(bit(e.digit), more) << where;
                for (std::uint8_t roof : roofs) EXPECT_TRUE(sees(e.cell, roof)) << where;
            }
            break;
        case Technique::unique_loop_3: {
            ASSERT_EQ(roofs.size(), 2u) << where;
            ASSERT_EQ(step.units.size(), 1u) << where;
            Mask together = more;
            for (std::uint8_t roof : roofs) EXPECT_TRUE(in_unit(step.units[0], roof)) << where;
            for (std::size_t k = n; k < step.cells.size(); ++k) {
                EXPECT_TRUE(in_unit(step.units[0], step.cells[k])) << where;
                together |= grid.candidates(step.cells[k]);
            }
            EXPECT_EQ(static_cast<std::size_t>(count(together)), step.cells.size() - n + 1) << where;
            for (const CellDigit& e : step.eliminations)
                EXPECT_TRUE(in_unit(step.units[0], e.cell) && (together & bit(e.digit))) << where;
            break;
        }
        case Technique::unique_loop_4:
            ASSERT_EQ(roofs.size(), 2u) << where;
            ASSERT_EQ(step.units.size(), 1u) << where;
            ASSERT_EQ(step.chain.size(), 2u) << where;
            EXPECT_EQ(std::popcount(grid.places(step.units[0], step.chain[0].digit)), 2) << where;
            for (const CellDigit& e : step.eliminations)
                EXPECT_TRUE(e.digit != step.chain[0].digit && (e.cell == roofs[0] || e.cell == roofs[1])) << where;
            break;
        default:
            break;
    }
}

// One branch of a forcing net, fact by fact: each follows from the grid and
// the branch's earlier facts by one rule (a true candidate's cell and peers,
// a naked or hidden single, locked candidates). True when the facts end in
// a contradiction.
bool expect_branch_follows(const Candidates& grid, const std::vector<CellDigit>& facts,
                           const std::vector<bool>& is_false, const std::string& where) {
    std::set<std::pair<int, int>> on, off;
    auto gone = [&](int c, int d) { return !grid.has(c, d) || off.count({c, d}) > 0; };
    auto all_gone_but = [&](int unit, int d, int but_a, int but_b) {
        for (std::uint8_t c : kUnits[unit])
            if (c != but_a && c != but_b && !gone(c, d)) return false;
        return true;
    };
    auto in_unit = [](int c, int unit) {
        return std::find(kUnits[unit].begin(), kUnits[unit].end(), c) != kUnits[unit].end();
    };
    for (std::size_t i = 0; i < facts.size(); ++i) {
        int c = facts[i].cell, d = facts[i].digit;
        EXPECT_TRUE(grid.has(c, d)) << where << ": fact " << i;
        bool follows = i == 0 && !is_false[i];
        if (i > 0 && is_false[i]) {
            for (const auto& [tc, td] : on) follows = follows || (tc == c && td != d) || (td == d && sees(tc, c));
            // Locked candidates: d's places in a unit all in another that
            // holds c.
            for (int a = 0; a < 27 && !follows; ++a)
                for (int b = 0; b < 27 && !follows; ++b) {
                    if (a == b || in_unit(c, a) || !in_unit(c, b)) continue;
                    bool crosses = false, outside_gone = true;
                    for (std::uint8_t x : kUnits[a]) {
                        crosses = crosses || in_unit(x, b);
                        if (!in_unit(x, b) && !gone(x, d)) outside_gone = false;
                    }
                    follows = crosses && outside_gone;
                }
        } else if (i > 0) {
            bool naked = true;
            for (int e = 1; e <= 9; ++e) naked = naked && (e == d || gone(c, e));
            follows = naked;
            for (int unit : {row_unit(c), column_unit(c), box_unit(c)}) follows = follows || all_gone_but(unit, d, c, c);
        }
        EXPECT_TRUE(follows) << where << ": fact " << i << " " << cell_name(c) << (is_false[i] ? "<>" : "=") << d;
        (is_false[i] ? off : on).insert({c, d});
    }
    for (const auto& x : on)
        if (off.count(x)) return true;
    for (int cell = 0; cell < 81; ++cell) {
        if (grid.value(cell) != 0) continue;
        bool none = true;
        for (int d = 1; d <= 9; ++d) none = none && gone(cell, d);
        if (none) return true;
    }
    for (int unit = 0; unit < 27; ++unit)
        for (int d = 1; d <= 9; ++d) {
            bool placed = false;
            for (std::uint8_t x : kUnits[unit]) placed = placed || grid.value(x) == d;
            if (!placed && all_gone_but(unit, d, -1, -1)) return true;
        }
    return false;
}

// A forcing net: its branches start at the cell's candidates, the digit's
// places in the unit, or the one candidate it removes; each fact of a
// branch follows from the earlier ones; the branches of a cell or unit all
// end in the one conclusion, without a contradiction; a digit forcing
// net's one branch ends in a contradiction.
void expect_net_holds(const Candidates& grid, const Step& step, const std::string& where) {
    ASSERT_EQ(step.placements.size() + step.eliminations.size(), 1u) << where;
    ASSERT_EQ(step.chain_false.size(), step.chain.size()) << where;
    std::vector<CellDigit> starts;
    if (step.technique == Technique::unit_forcing_net) {
        ASSERT_EQ(step.units.size(), 1u) << where;
        ASSERT_EQ(count(step.digits), 1) << where;
        int d = first_digit(step.digits);
        for (std::uint8_t c : kUnits[step.units[0]])
            if (grid.has(c, d)) starts.push_back({c, static_cast<std::uint8_t>(d)});
    } else {
        ASSERT_EQ(step.cells.size(), 1u) << where;
        if (step.technique == Technique::cell_forcing_net) {
            EXPECT_EQ(step.digits, grid.candidates(step.cells[0])) << where;
        }
        for (int d = 1; d <= 9; ++d)
            if (step.digits & bit(d)) starts.push_back({step.cells[0], static_cast<std::uint8_t>(d)});
    }
    if (step.technique == Technique::digit_forcing_net) {
        ASSERT_EQ(starts.size(), 1u) << where;
        ASSERT_FALSE(step.eliminations.empty()) << where;
        EXPECT_EQ(step.eliminations[0], starts[0]) << where;
    }
    CellDigit conclusion = step.placements.empty() ? step.eliminations[0] : step.placements[0];
    ASSERT_EQ(step.parts.size(), starts.size()) << where;
    std::size_t from = 0;
    for (std::size_t b = 0; b < step.parts.size(); ++b) {
        std::size_t size = step.parts[b].size;
        ASSERT_LE(from + size, step.chain.size()) << where;
        ASSERT_GE(size, 1u) << where;
        EXPECT_EQ(step.chain[from], starts[b]) << where << ": branch " << b;
        std::vector<CellDigit> facts(step.chain.begin() + static_cast<std::ptrdiff_t>(from),
                                     step.chain.begin() + static_cast<std::ptrdiff_t>(from + size));
        std::vector<bool> is_false(step.chain_false.begin() + static_cast<std::ptrdiff_t>(from),
                                   step.chain_false.begin() + static_cast<std::ptrdiff_t>(from + size));
        bool contradiction = expect_branch_follows(grid, facts, is_false, where + ": branch " + std::to_string(b));
        if (step.technique == Technique::digit_forcing_net) {
            EXPECT_TRUE(contradiction) << where;
        } else {
            EXPECT_FALSE(contradiction) << where << ": branch " << b;
            EXPECT_EQ(facts.back(), conclusion) << where << ": branch " << b;
            EXPECT_EQ(is_false.back(), step.placements.empty()) << where << ": branch " << b;
        }
        from += size;
    }
    EXPECT_EQ(from, step.chain.size()) << where;
}

// The step's record as its technique fills it.
void expect_pattern_holds(const Candidates& grid, const Step& step, const std::string& where) {
    switch (step.technique) {
        case Technique::skyscraper:
        case Technique::two_string_kite:
            ASSERT_EQ(step.cells.size(), 4u) << where;
            ASSERT_EQ(count(step.digits), 1) << where;
            ASSERT_EQ(step.chain.size(), 4u) << where;
            for (int k = 0; k < 4; ++k) EXPECT_EQ(step.chain[k].cell, step.cells[k]) << where;
            expect_links_hold(grid, step, where);
            break;
        case Technique::empty_rectangle: {
            // The box's places in its row or column, not one alone; the
            // pair's near end in that row or column outside the box, and the
            // elimination where its far end's line crosses the box's other line.
            ASSERT_EQ(step.cells.size(), 2u) << where;
            ASSERT_EQ(step.units.size(), 4u) << where;
            ASSERT_EQ(step.eliminations.size(), 1u) << where;
            int digit = first_digit(step.digits), box = step.units[0], row = step.units[1], column = step.units[2];
            std::uint16_t places = grid.places(box, digit);
            int in_row = 0, in_column = 0, total = std::popcount(places);
            for (int k = 0; k < 9; ++k) {
                if (!(places & 1u << k)) continue;
                int cell = kUnits[box][k];
                EXPECT_TRUE(in_unit(row, cell) || in_unit(column, cell)) << where;
                in_row += in_unit(row, cell);
                in_column += in_unit(column, cell);
            }
            EXPECT_TRUE(in_row < total && in_column < total) << where;
            const auto d = static_cast<std::uint8_t>(digit);
            EXPECT_TRUE(conjugate(grid, {step.cells[0], d}, {step.cells[1], d})) << where;
            EXPECT_FALSE(in_unit(box, step.cells[0]) || in_unit(box, step.cells[1])) << where;
            bool near_in_row = in_unit(row, step.cells[0]), near_in_column = in_unit(column, step.cells[0]);
            EXPECT_TRUE(near_in_row != near_in_column) << where;
            int target = step.eliminations[0].cell;
            EXPECT_TRUE(sees(target, step.cells[1])) << where;
            EXPECT_TRUE(near_in_row ? in_unit(column, target) : in_unit(row, target)) << where;
            EXPECT_FALSE(in_unit(box, target)) << where;
            break;
        }
        case Technique::xy_wing:
        case Technique::xyz_wing:
            ASSERT_EQ(step.cells.size(), 3u) << where;
            EXPECT_EQ(count(grid.candidates(step.cells[0])), step.technique == Technique::xy_wing ? 2 : 3) << where;
            for (int k : {1, 2}) {
                EXPECT_TRUE(sees(step.cells[0], step.cells[k])) << where;
                EXPECT_EQ(count(grid.candidates(step.cells[k])), 2) << where;
            }
            EXPECT_EQ(grid.candidates(step.cells[0]) | grid.candidates(step.cells[1]) | grid.candidates(step.cells[2]),
                      step.digits)
                << where;
            break;
        case Technique::w_wing:
            ASSERT_EQ(step.cells.size(), 4u) << where;
            EXPECT_EQ(grid.candidates(step.cells[0]), step.digits) << where;
            EXPECT_EQ(grid.candidates(step.cells[3]), step.digits) << where;
            EXPECT_FALSE(sees(step.cells[0], step.cells[3])) << where;
            ASSERT_EQ(step.chain.size(), 6u) << where;
            expect_links_hold(grid, step, where);
            break;
        case Technique::unique_rectangle_1:
            ASSERT_EQ(step.cells.size(), 4u) << where;
            for (std::uint8_t cell : step.cells) EXPECT_EQ(grid.candidates(cell) & step.digits, step.digits) << where;
            break;
        case Technique::unique_rectangle_2:
        case Technique::unique_rectangle_3:
        case Technique::unique_rectangle_4:
        case Technique::unique_rectangle_5:
        case Technique::unique_rectangle_6:
        case Technique::hidden_rectangle:
            expect_rectangle_holds(grid, step, where);
            break;
        case Technique::unique_loop_1:
        case Technique::unique_loop_2:
        case Technique::unique_loop_3:
        case Technique::unique_loop_4:
            expect_loop_holds(grid, step, where);
            break;
        case Technique::bug_plus_1: {
            // One open cell of three candidates, the others of two; its
            // digit kept has three places in each of its units.
            ASSERT_EQ(step.cells.size(), 1u) << where;
            int three = step.cells[0], digit = first_digit(step.digits);
            for (int cell = 0; cell < 81; ++cell)
                if (grid.value(cell) == 0) {
                    EXPECT_EQ(count(grid.candidates(cell)), cell == three ? 3 : 2) << where;
                }
            for (int unit : {row_unit(three), column_unit(three), box_unit(three)})
                EXPECT_EQ(std::popcount(grid.places(unit, digit)), 3) << where;
            ASSERT_EQ(step.eliminations.size(), 2u) << where;
            for (const CellDigit& e : step.eliminations) EXPECT_TRUE(e.cell == three && e.digit != digit) << where;
            break;
        }
        case Technique::grouped_x_chain:
        case Technique::grouped_alternating_chain:
            ASSERT_FALSE(step.parts.empty()) << where;
            expect_grouped_links_hold(grid, step, where);
            break;
        case Technique::sue_de_coq: {
            // Two or three cells of the line in the box with two digits
            // more than cells; a set of the line outside the box and one of
            // the box outside the line, of no common digit, all together as
            // many digits as cells.
            ASSERT_EQ(step.parts.size(), 3u) << where;
            ASSERT_EQ(step.units.size(), 2u) << where;
            int line = step.units[0], box = step.units[1];
            EXPECT_TRUE(line < 18 && box >= 18) << where;
            std::size_t from = 0;
            Mask all = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                Mask digits = 0;
                for (std::size_t i = from; i < from + step.parts[k].size; ++i) {
                    int c = step.cells[i];
                    EXPECT_EQ(grid.value(c), 0) << where;
                    EXPECT_EQ(in_unit(line, c), k != 2) << where;
                    EXPECT_EQ(in_unit(box, c), k != 1) << where;
                    digits |= grid.candidates(c);
                }
                EXPECT_EQ(digits, step.parts[k].digits) << where;
                all |= digits;
                from += step.parts[k].size;
            }
            EXPECT_EQ(from, step.cells.size()) << where;
            EXPECT_GE(count(step.parts[0].digits), step.parts[0].size + 2) << where;
            EXPECT_EQ(step.parts[1].digits & step.parts[2].digits, 0) << where;
            EXPECT_EQ(static_cast<std::size_t>(count(all)), step.cells.size()) << where;
            for (const CellDigit& e : step.eliminations) {
                EXPECT_TRUE(in_unit(line, e.cell) || in_unit(box, e.cell)) << where;
                EXPECT_TRUE(all & bit(e.digit)) << where;
                EXPECT_EQ(std::find(step.cells.begin(), step.cells.end(), e.cell), step.cells.end()) << where;
            }
            break;
        }
        case Technique::simple_colouring:
        case Technique::x_chain:
        case Technique::xy_chain:
        case Technique::alternating_chain:
            ASSERT_GE(step.chain.size(), 2u) << where;
            expect_links_hold(grid, step, where);
            if (step.technique == Technique::simple_colouring) {
                // A wrap's ends have one colour (an odd number of cells), a trap's both.
                ASSERT_EQ(step.cells.size(), 2u) << where;
                EXPECT_EQ(step.chain.front().cell, step.cells[0]) << where;
                EXPECT_EQ(step.chain.back().cell, step.cells[1]) << where;
                EXPECT_EQ(step.chain.size() % 2, step.units.empty() ? 0u : 1u) << where;
            } else if (step.chain.size() % 2 == 1) {
                // A loop: the start again after the end, by a weak link.
                EXPECT_EQ(step.chain.front(), step.chain.back()) << where;
            }
            break;
        case Technique::als_xz:
        case Technique::als_xy_wing: {
            // Each part is n cells of its unit with n + 1 candidates, and the
            // parts share no cell; every linking digit is in the first part.
            ASSERT_EQ(step.parts.size(), step.technique == Technique::als_xz ? 2u : 3u) << where;
            ASSERT_EQ(step.units.size(), step.parts.size()) << where;
            std::size_t from = 0;
            for (std::size_t k = 0; k < step.parts.size(); ++k) {
                const Part& part = step.parts[k];
                ASSERT_LE(from + part.size, step.cells.size()) << where;
                Mask digits = 0;
                for (std::size_t i = from; i < from + part.size; ++i) {
                    int c = step.cells[i];
                    EXPECT_EQ(grid.value(c), 0) << where;
                    EXPECT_NE(std::find(kUnits[step.units[k]].begin(), kUnits[step.units[k]].end(), c),
                              kUnits[step.units[k]].end())
                        << where;
                    digits |= grid.candidates(c);
                }
                EXPECT_EQ(digits, part.digits) << where;
                EXPECT_EQ(count(digits), part.size + 1) << where;
                from += part.size;
            }
            EXPECT_EQ(from, step.cells.size()) << where;
            std::vector<std::uint8_t> cells = step.cells;
            std::sort(cells.begin(), cells.end());
            EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << where;
            EXPECT_EQ(step.digits & ~step.parts[0].digits, 0) << where;
            break;
        }
        case Technique::death_blossom: {
            // The stem, then a petal for each of its candidates: n cells of
            // its unit with n + 1 candidates, the digit's places in it all
            // seeing the stem; no two share a cell; each holds the digit
            // removed, and every cell losing it sees all its places there.
            ASSERT_GE(step.parts.size(), 3u) << where;
            int stem = step.cells[0];
            ASSERT_EQ(step.parts[0].size, 1u) << where;
            EXPECT_EQ(step.parts[0].digits, grid.candidates(stem)) << where;
            EXPECT_EQ(step.digits, grid.candidates(stem)) << where;
            ASSERT_EQ(static_cast<std::size_t>(count(step.digits)), step.parts.size() - 1) << where;
            ASSERT_EQ(step.units.size(), step.parts.size() - 1) << where;
            ASSERT_FALSE(step.eliminations.empty()) << where;
            int z = step.eliminations[0].digit;
            EXPECT_FALSE(step.digits & bit(z)) << where;
            std::size_t from = 1;
            Mask links = step.digits;
            for (std::size_t k = 1; k < step.parts.size(); ++k, links &= static_cast<Mask>(links - 1)) {
                int d = first_digit(links);
                Mask digits = 0;
                std::vector<std::uint8_t> petal(step.cells.begin() + static_cast<std::ptrdiff_t>(from),
                                                step.cells.begin() + static_cast<std::ptrdiff_t>(from + step.parts[k].size));
                for (std::uint8_t c : petal) {
                    EXPECT_TRUE(grid.value(c) == 0 && in_unit(step.units[k - 1], c)) << where;
                    digits |= grid.candidates(c);
                    if (grid.has(c, d)) {
                        EXPECT_TRUE(sees(c, stem)) << where;
                    }
                }
                EXPECT_EQ(digits, step.parts[k].digits) << where;
                EXPECT_EQ(count(digits), step.parts[k].size + 1) << where;
                EXPECT_TRUE((digits & bit(d)) && (digits & bit(z))) << where;
                for (const CellDigit& e : step.eliminations)
                    for (std::uint8_t c : petal)
                        if (grid.has(c, z)) {
                            EXPECT_TRUE(sees(e.cell, c)) << where;
                        }
                from += step.parts[k].size;
            }
            EXPECT_EQ(from, step.cells.size()) << where;
            std::vector<std::uint8_t> cells = step.cells;
            std::sort(cells.begin(), cells.end());
            EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << where;
            break;
        }
        case Technique::cell_forcing_chain:
        case Technique::unit_forcing_chain: {
            // Every branch starts at one of the cell's candidates or the
            // digit's places in the unit, each taken once, and goes by weak
            // and strong links in turn to the one conclusion.
            ASSERT_EQ(step.placements.size() + step.eliminations.size(), 1u) << where;
            CellDigit conclusion = step.placements.empty() ? step.eliminations[0] : step.placements[0];
            std::vector<CellDigit> starts;
            if (step.technique == Technique::cell_forcing_chain) {
                ASSERT_EQ(step.cells.size(), 1u) << where;
                EXPECT_EQ(step.digits, grid.candidates(step.cells[0])) << where;
                for (int d = 1; d <= 9; ++d)
                    if (step.digits & bit(d)) starts.push_back({step.cells[0], static_cast<std::uint8_t>(d)});
            } else {
                ASSERT_EQ(step.units.size(), 1u) << where;
                ASSERT_EQ(count(step.digits), 1) << where;
                int d = first_digit(step.digits);
                for (std::uint8_t c : kUnits[step.units[0]])
                    if (grid.has(c, d)) starts.push_back({c, static_cast<std::uint8_t>(d)});
            }
            ASSERT_EQ(step.parts.size(), starts.size()) << where;
            std::size_t from = 0;
            for (std::size_t b = 0; b < step.parts.size(); ++b) {
                std::size_t size = step.parts[b].size;
                ASSERT_LE(from + size, step.chain.size()) << where;
                EXPECT_EQ(step.chain[from], starts[b]) << where << ": branch " << b;
                EXPECT_EQ(step.chain[from + size - 1], conclusion) << where << ": branch " << b;
                // A placement ends on a true candidate, an elimination on a false one.
                EXPECT_EQ(size % 2, step.placements.empty() ? 0u : 1u) << where;
                for (std::size_t i = from; i + 1 < from + size; ++i) {
                    CellDigit a = step.chain[i], c = step.chain[i + 1];
                    EXPECT_TRUE(grid.has(a.cell, a.digit)) << where;
                    bool weak = (i - from) % 2 == 0;
                    EXPECT_TRUE(weak ? weak_link(a, c) : strong_link(grid, a, c)) << where << ": link " << i;
                }
                from += size;
            }
            EXPECT_EQ(from, step.chain.size()) << where;
            break;
        }
        case Technique::cell_forcing_net:
        case Technique::unit_forcing_net:
        case Technique::digit_forcing_net:
            expect_net_holds(grid, step, where);
            break;
        case Technique::finned_x_wing:
            expect_finned_fish_holds(grid, step, 2, false, where);
            break;
        case Technique::sashimi_x_wing:
            expect_finned_fish_holds(grid, step, 2, true, where);
            break;
        case Technique::finned_swordfish:
            expect_finned_fish_holds(grid, step, 3, false, where);
            break;
        case Technique::sashimi_swordfish:
            expect_finned_fish_holds(grid, step, 3, true, where);
            break;
        case Technique::finned_jellyfish:
            expect_finned_fish_holds(grid, step, 4, false, where);
            break;
        case Technique::sashimi_jellyfish:
            expect_finned_fish_holds(grid, step, 4, true, where);
            break;
        default:
            ADD_FAILURE() << where << ": a technique of another finder";
    }
}

// Places what the pencil marks alone force: a cell with one candidate, a
// digit with one place in a unit. True when it placed one.
bool place_a_single(Candidates& grid, const solver::Grid& solution) {
    for (int cell = 0; cell < 81; ++cell)
        if (grid.value(cell) == 0 && count(grid.candidates(cell)) == 1) {
            int digit = first_digit(grid.candidates(cell));
            EXPECT_EQ(digit, solution[cell]) << cell_name(cell);
            grid.place(cell, digit);
            return true;
        }
    for (int unit = 0; unit < 27; ++unit)
        for (int digit = 1; digit <= 9; ++digit) {
            std::uint16_t where = grid.places(unit, digit);
            if (std::popcount(where) != 1) continue;
            int cell = kUnits[unit][std::countr_zero(where)];
            EXPECT_EQ(digit, solution[cell]) << cell_name(cell);
            grid.place(cell, digit);
            return true;
        }
    return false;
}

}  // namespace

TEST(AdvancedFindersSoundness, EveryStepKeepsTheSolutionAndChangesTheGrid) {
    const std::vector<Known>& puzzles = known_puzzles();
    ASSERT_GE(puzzles.size(), 200u);
    std::array<int, std::size(kFinders)> steps{};
    for (std::size_t p = 0; p < puzzles.size(); ++p) {
        const Known& known = puzzles[p];
        Candidates grid(known.puzzle);
        for (int round = 0; round < 400; ++round) {
            if (place_a_single(grid, known.solution)) continue;
            std::optional<Step> first;
            for (std::size_t f = 0; f < std::size(kFinders); ++f) {
                std::optional<Step> step = step_of(kFinders[f].find, grid);
                if (!step) continue;
                std::string where = "puzzle " + std::to_string(p) + ", " + kFinders[f].name + "\n" + grid.marks();
                ++steps[f];
                // Only a forcing chain may place a digit, the solution's.
                bool forcing = step->technique == Technique::cell_forcing_chain ||
                               step->technique == Technique::unit_forcing_chain ||
                               step->technique == Technique::cell_forcing_net ||
                               step->technique == Technique::unit_forcing_net;
                if (!forcing) {
                    EXPECT_TRUE(step->placements.empty()) << where;
                }
                ASSERT_FALSE(step->eliminations.empty() && step->placements.empty()) << where;
                for (const CellDigit& c : step->placements) {
                    EXPECT_TRUE(grid.has(c.cell, c.digit)) << where << cell_name(c.cell) << " has no " << int{c.digit};
                    ASSERT_EQ(c.digit, known.solution[c.cell]) << where << cell_name(c.cell) << " = " << int{c.digit};
                }
                for (const CellDigit& e : step->eliminations) {
                    EXPECT_TRUE(grid.has(e.cell, e.digit)) << where << cell_name(e.cell) << " has no " << int{e.digit};
                    ASSERT_NE(e.digit, known.solution[e.cell]) << where << cell_name(e.cell) << " <> " << int{e.digit};
                }
                expect_pattern_holds(grid, *step, where);
                if (!first) first = step;
            }
            if (!first) break;
            apply(*first, grid);
        }
    }
    for (std::size_t f = 0; f < std::size(kFinders); ++f)
        if (!kFinders[f].rare) {
            EXPECT_GT(steps[f], 0) << kFinders[f].name << " never found a step";
        }
}

// Puzzles whose solving path meets a rare technique (unique rectangle type
// 5, unique loop type 3, and in Easter Monster, a puzzle known among the
// hardest, the trial, where no forcing net of short branches is left).
const char* const kRare[] = {
    ".6........51.9..239....4...3.94..7....65....9..7....1...5...36.....6...8...351..7",
    ".3.4...1.6...3...84........3.....84....2...3..287.......5..7...9......6....5.2...",
    "........353.491.....65......6....48.3...8..9...8.47....4....5......35..8975...3..",
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
};

// The rating of the graders' 2,200 puzzles and the rare ones, replayed: every
// step of every technique places the solution's digits and removes only
// candidates that are not, the pattern of every step from the skyscraper on
// holds, and every technique of the table is met.
TEST(AdvancedFindersSoundness, EveryStepOfTheRatingKeepsTheSolution) {
    std::vector<solver::Grid> puzzles;
    for (const grading::Reference& r : grading::read_references(GRIDWRIGHT_GRADING_REFERENCE)) puzzles.push_back(r.puzzle);
    for (const char* text : kRare) {
        solver::Grid g{};
        for (int i = 0; i < 81; ++i) g[i] = text[i] == '.' ? 0 : static_cast<std::uint8_t>(text[i] - '0');
        puzzles.push_back(g);
    }
    std::array<int, kTechniques> used{};
    for (const solver::Grid& puzzle : puzzles) {
        solver::Grid solution;
        ASSERT_EQ(solver::count_solutions(puzzle, 2, &solution), 1);
        Rating rating = rate(puzzle, true);
        ASSERT_EQ(rating.outcome, Rating::Outcome::solved);
        Candidates grid(puzzle);
        for (const Step& step : rating.steps) {
            std::string where = std::string(info(step.technique).name) + "\n" + grid.marks();
            for (const CellDigit& p : step.placements)
                ASSERT_TRUE(grid.value(p.cell) == 0 && p.digit == solution[p.cell]) << where << cell_name(p.cell);
            for (const CellDigit& e : step.eliminations)
                ASSERT_TRUE(grid.has(e.cell, e.digit) && e.digit != solution[e.cell]) << where << cell_name(e.cell);
            if (step.technique >= Technique::skyscraper && step.technique != Technique::trial)
                expect_pattern_holds(grid, step, where);
            ++used[static_cast<int>(step.technique)];
            apply(step, grid);
        }
        EXPECT_EQ(grid.values(), solution);
    }
    for (const TechniqueInfo& t : techniques()) EXPECT_GT(used[static_cast<int>(t.technique)], 0) << t.name;
}
