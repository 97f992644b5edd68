// Helpers of the logical solver's tests: grids from text, cells and units
// named as people name them, and the check that a finder's step is the one
// expected and the next step the loop would take.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/logic/candidates.h"
#include "solver/logic/step.h"
#include "solver/logic/techniques.h"
#include "solver/solver.h"
#include "tests/unit/finder_step.h"

namespace logic_test {

using namespace solver::logic;
using finder_step::step_of;

// 81 characters: a digit is a given, anything else a free field.
inline solver::Grid grid_of(const std::string& text) {
    solver::Grid g{};
    for (std::size_t i = 0; i < 81 && i < text.size(); ++i)
        g[i] = text[i] >= '1' && text[i] <= '9' ? static_cast<std::uint8_t>(text[i] - '0') : 0;
    return g;
}

inline std::string text_of(const solver::Grid& g) {
    std::string s;
    for (std::uint8_t d : g) s += d == 0 ? '.' : static_cast<char>('0' + d);
    return s;
}

// Row r, column c and box b counted from 1, as in "r4c7" and "box 6".
inline std::uint8_t cell(int r, int c) { return static_cast<std::uint8_t>(9 * (r - 1) + c - 1); }
inline CellDigit at(int r, int c, int digit) { return {cell(r, c), static_cast<std::uint8_t>(digit)}; }
inline std::uint8_t row(int r) { return static_cast<std::uint8_t>(r - 1); }
inline std::uint8_t column(int c) { return static_cast<std::uint8_t>(8 + c); }
inline std::uint8_t box(int b) { return static_cast<std::uint8_t>(17 + b); }

// The givens of a puzzle with some candidates taken out: a fixture that is
// a real pencil-mark grid.
inline Candidates with_eliminations(const std::string& puzzle, const std::vector<CellDigit>& out) {
    Candidates c(grid_of(puzzle));
    for (const CellDigit& e : out) c.eliminate(e.cell, e.digit);
    return c;
}

// Every cell open with every candidate, except the listed cells, which
// keep only the digits given ("12"): a fixture with nothing but its pattern.
struct Marks {
    std::uint8_t cell;
    const char* digits;
};
inline Candidates marked(std::initializer_list<Marks> marks) {
    Candidates c(solver::Grid{});
    for (const Marks& m : marks)
        for (int d = 1; d <= 9; ++d)
            if (std::string(m.digits).find(static_cast<char>('0' + d)) == std::string::npos) c.eliminate(m.cell, d);
    return c;
}

// Every cell open with every candidate, but digit only where the picture of
// nine rows has an 'x'.
inline Candidates places_of(int digit, std::initializer_list<const char*> picture) {
    Candidates c(solver::Grid{});
    int r = 0;
    for (const char* line : picture) {
        for (int col = 0; col < 9; ++col)
            if (line[col] != 'x') c.eliminate(9 * r + col, digit);
        ++r;
    }
    return c;
}

inline std::string names(const std::vector<CellDigit>& v) {
    std::string s;
    for (const CellDigit& x : v) s += cell_name(x.cell) + "/" + std::to_string(x.digit) + " ";
    return s;
}

// What a finder should find in a fixture; empty cells, units or digits are
// not checked.
struct FinderCase {
    const char* name;
    Technique technique;
    Candidates grid;
    std::vector<CellDigit> placements;
    std::vector<CellDigit> eliminations;
    std::vector<std::uint8_t> units = {};
    std::vector<std::uint8_t> cells = {};
    Mask digits = 0;
};

// The finder of the case's technique finds the expected step, and every
// technique before it in the table finds nothing: it is the next step.
inline void expect_next_step(const FinderCase& c) {
    SCOPED_TRACE(c.name);
    for (const TechniqueInfo& t : techniques()) {
        if (t.technique == c.technique) {
            std::optional<Step> step = step_of(t.find, c.grid);
            ASSERT_TRUE(step.has_value());
            EXPECT_EQ(step->technique, c.technique);
            EXPECT_EQ(step->placements, c.placements) << names(step->placements);
            EXPECT_EQ(step->eliminations, c.eliminations) << names(step->eliminations);
            if (!c.units.empty()) {
                EXPECT_EQ(step->units, c.units);
            }
            if (!c.cells.empty()) {
                EXPECT_EQ(step->cells, c.cells);
            }
            if (c.digits != 0) {
                EXPECT_EQ(step->digits, c.digits);
            }
            return;
        }
        if (t.find) {
            EXPECT_FALSE(step_of(t.find, c.grid).has_value()) << t.name << " comes first";
        }
    }
    ADD_FAILURE() << "not in the table";
}

}  // namespace logic_test
