// The finders' fixture tests: a pencil-mark grid, the finder, and the step
// it must return as the next step of the technique table, written as people write steps: cells "r2c5 r2c3", digits
// "25", units "row 2, column 3", a chain "r3c5:5 r1c4:5 ..." (cell:digit,
// links strong and weak in turn), eliminations "r3c6<>5 r5c5<>5".
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "solver/logic/finders.h"
#include "solver/logic/techniques.h"
#include "solver/logic/units.h"
#include "tests/unit/finder_step.h"

namespace finder_case {

using namespace solver::logic;
using finder_step::step_of;

struct Case {
    const char* name;
    Finder find;
    Technique technique;
    const char* marks;
    const char* cells;
    const char* digits;
    const char* units;
    const char* chain;
    const char* eliminations;
};

inline std::string join(const std::string& text, const std::string& more, const char* between = " ") {
    return text.empty() ? more : text + between + more;
}

inline std::string cells_text(const Step& step) {
    std::string out;
    for (std::uint8_t cell : step.cells) out = join(out, cell_name(cell));
    return out;
}

inline std::string digits_text(const Step& step) {
    std::string out;
    for (int d = 1; d <= 9; ++d)
        if (step.digits & bit(d)) out += static_cast<char>('0' + d);
    return out;
}

inline std::string unit_name(int unit) {
    static const char* const kinds[] = {"row ", "column ", "box "};
    return kinds[unit / 9] + std::to_string(unit % 9 + 1);
}

inline std::string units_text(const Step& step) {
    std::string out;
    for (std::uint8_t unit : step.units) out = join(out, unit_name(unit), ", ");
    return out;
}

inline std::string candidates_text(const std::vector<CellDigit>& list, const char* between) {
    std::string out;
    for (const CellDigit& c : list) out = join(out, cell_name(c.cell) + between + std::to_string(c.digit));
    return out;
}

constexpr int cell(int row, int column) { return 9 * (row - 1) + column - 1; }

// An open grid with every candidate, except that digit is left in each
// listed unit only in the cells given for it.
inline Candidates open_grid_with(int digit,
                                 std::initializer_list<std::pair<int, std::initializer_list<int>>> units_and_cells) {
    Candidates grid{solver::Grid{}};
    for (auto [unit, keep] : units_and_cells)
        for (std::uint8_t c : kUnits[unit])
            if (std::find(keep.begin(), keep.end(), c) == keep.end()) grid.eliminate(c, digit);
    return grid;
}

// An open grid where the listed cells hold only the digits given.
inline Candidates with_marks(std::initializer_list<std::pair<int, const char*>> marks) {
    Candidates grid{solver::Grid{}};
    for (auto [c, digits] : marks)
        for (int d = 1; d <= 9; ++d)
            if (std::string(digits).find(static_cast<char>('0' + d)) == std::string::npos) grid.eliminate(c, d);
    return grid;
}

// The case's finder on its grid returns exactly the step the case lists,
// and no technique before it in the table finds a step there: it is the
// next step.
inline void expect_step(const Case& c) {
    SCOPED_TRACE(c.name);
    const Candidates grid = Candidates::from_marks(c.marks);
    for (const TechniqueInfo& t : techniques()) {
        if (t.technique == c.technique) break;
        if (t.find) {
            EXPECT_FALSE(step_of(t.find, grid)) << t.name << " comes first";
        }
    }
    std::optional<Step> step = step_of(c.find, grid);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, c.technique);
    EXPECT_EQ(cells_text(*step), c.cells);
    EXPECT_EQ(digits_text(*step), c.digits);
    EXPECT_EQ(units_text(*step), c.units);
    EXPECT_EQ(candidates_text(step->chain, ":"), c.chain);
    EXPECT_TRUE(step->placements.empty());
    EXPECT_EQ(candidates_text(step->eliminations, "<>"), c.eliminations);
}

}  // namespace finder_case
