// The pencil-mark grid of the logical solver: every cell's digit (0 while
// it is open) and, for an open cell, its candidates as a mask (bit d - 1 for
// digit d), and the number of open cells of every unit. Placing a digit
// removes it from the candidates of the cell's 20 peers; eliminations remove
// one candidate. Also the units with one open cell left. Plain data, cheap
// to copy.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "solver/solver.h"

namespace solver::logic {

using Mask = std::uint16_t;
inline constexpr Mask kAllDigits = 0x1FF;
constexpr Mask bit(int digit) { return static_cast<Mask>(1u << (digit - 1)); }
// The number of digits in a mask (bits 0 to 8), from a table: the baseline
// x86-64 has no popcount instruction, and the library call costs more than
// the finders' work around it.
inline constexpr auto kDigitCount = [] {
    std::array<std::uint8_t, 512> n{};
    for (int m = 1; m < 512; ++m) n[m] = static_cast<std::uint8_t>(n[m >> 1] + (m & 1));
    return n;
}();
constexpr int count(Mask m) { return kDigitCount[m & kAllDigits]; }
// The lowest digit of a mask that is not 0.
constexpr int first_digit(Mask m) { return std::countr_zero(m) + 1; }

class Candidates {
public:
    Candidates() = default;
    // The givens placed and every open cell's candidates those givens allow.
    // Givens that clash leave a grid whose contradiction() is true.
    explicit Candidates(const Grid& puzzle);

    // A pencil-mark grid as people write it: 81 cells in reading order,
    // separated by blanks (bars, dashes, pluses and line ends are ignored).
    // A cell is one digit (placed), or its candidates in braces "{145}"
    // (also a single candidate "{5}"), or two or more digits "145". Throws
    // std::invalid_argument for text that is not 81 cells. For tests and
    // for reading pencil-mark grids.
    static Candidates from_marks(std::string_view text);
    // The grid in that form, nine cells to a line.
    std::string marks() const;

    std::uint8_t value(int cell) const { return values_[cell]; }
    Mask candidates(int cell) const { return candidates_[cell]; }
    // Every cell's candidates, in cell order.
    const std::array<Mask, 81>& all_candidates() const { return candidates_; }
    bool has(int cell, int digit) const { return (candidates_[cell] & bit(digit)) != 0; }
    const Grid& values() const { return values_; }

    // The unit's cells (as bits 0 to 8 of their positions in kUnits[unit])
    // where digit is a candidate.
    std::uint16_t places(int unit, int digit) const;
    // The same for every digit at once: element d - 1 for digit d.
    std::array<std::uint16_t, 9> all_places(int unit) const;

    int open_cells() const;
    bool solved() const { return open_cells() == 0; }
    // The number of open cells in a unit.
    int open_in(int unit) const { return open_[unit]; }
    // The units with exactly one open cell, as bits 0 to 26: the full
    // houses' units, kept as cells are set so none has to look for them.
    std::uint32_t units_with_one_open() const { return one_open_; }
    // An open cell without candidates, a digit with no place left in a
    // unit that lacks it, or two equal digits in a unit.
    bool contradiction() const;

    // Sets cell to digit and removes digit from its peers' candidates.
    void place(int cell, int digit);
    // Removes digit from cell's candidates; true when it was one.
    bool eliminate(int cell, int digit);

    bool operator==(const Candidates&) const = default;

private:
    // Sets the cell's digit and counts it in its units.
    void set_value(int cell, int digit);

    Grid values_{};
    std::array<Mask, 81> candidates_{};
    std::array<std::uint8_t, 27> open_ = [] {
        std::array<std::uint8_t, 27> nine{};
        nine.fill(9);
        return nine;
    }();
    std::uint32_t one_open_ = 0;
};

// "r4c7": a cell as people name it, row and column from 1.
std::string cell_name(int cell);

}  // namespace solver::logic
