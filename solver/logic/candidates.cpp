// The pencil-mark grid: made from givens or read from marks, kept by
// placements and eliminations.
#include "solver/logic/candidates.h"

#include <stdexcept>

#include "solver/logic/units.h"

namespace solver::logic {

// The digits each unit's givens use, then every open cell's candidates:
// those its three units leave. Givens that clash all stand; their units
// show the clash. Without a branch per cell, as givens and free fields
// follow each other in no order the processor could foretell.
Candidates::Candidates(const Grid& puzzle) {
    // Indexed by unit; bit d - 1 is set once a given d stands in that unit. The whole table must
    // be filled before any candidates are worked out, since a later given still limits earlier
    // cells.
    std::array<Mask, 27> used{};
    for (int cell = 0; cell < 81; ++cell) {
        int d = puzzle[cell];
        bool given = d >= 1 && d <= 9;
        // Any value outside 1 to 9 counts as a free field and leaves the masks and counters as
        // they were.
        Mask digit = given ? bit(d) : 0;
        values_[cell] = static_cast<std::uint8_t>(given ? d : 0);
        for (std::uint8_t unit : kCellUnits[cell]) {
            used[unit] |= digit;
            open_[unit] = static_cast<std::uint8_t>(open_[unit] - given);
        }
    }
    for (int cell = 0; cell < 81; ++cell) {
        const auto& units = kCellUnits[cell];
        // The complement also sets bits above the nine digits, so kAllDigits cuts them off. With
        // units using {1,2}, {2,3} and {9}, the digits 4 to 8 are left.
        Mask left = kAllDigits & static_cast<Mask>(~(used[units[0]] | used[units[1]] | used[units[2]]));
        candidates_[cell] = values_[cell] == 0 ? left : 0;
    }
    for (int unit = 0; unit < 27; ++unit) one_open_ |= static_cast<std::uint32_t>(open_[unit] == 1) << unit;
}

// Marks are taken as written: a placed digit goes through set_value, not place, so it strikes
// nothing from its peers' marks.
Candidates Candidates::from_marks(std::string_view text) {
    Candidates c;
    int cell = 0;
    for (std::size_t i = 0; i < text.size();) {
        char ch = text[i];
        if (ch == '{') {
            std::size_t end = text.find('}', i);
            if (end == std::string_view::npos || cell >= 81) throw std::invalid_argument("pencil marks: open brace");
            Mask m = 0;
            for (std::size_t k = i + 1; k < end; ++k) {
                if (text[k] < '1' || text[k] > '9') throw std::invalid_argument("pencil marks: not a digit in braces");
                m |= bit(text[k] - '0');
            }
            // "{5}" stays an open cell with one candidate, while a bare "5" is placed. "{}" gives
            // an open cell without candidates, which contradiction() reports.
            c.candidates_[cell++] = m;
            i = end + 1;
        } else if (ch >= '1' && ch <= '9') {
            // Digits that touch belong to one cell, so 81 digits without blanks between them read
            // as a single cell and fail the final count.
            std::size_t end = i;
            Mask m = 0;
            while (end < text.size() && text[end] >= '1' && text[end] <= '9') m |= bit(text[end++] - '0');
            if (cell >= 81) throw std::invalid_argument("pencil marks: more than 81 cells");
            if (end - i == 1) {
                c.set_value(cell, text[i] - '0');
                c.candidates_[cell] = 0;
            } else {
                c.candidates_[cell] = m;
            }
            ++cell;
            i = end;
        } else {
            ++i;  // blanks, bars, dashes, pluses, line ends
        }
    }
    if (cell != 81) throw std::invalid_argument("pencil marks: not 81 cells");
    return c;
}

// Candidates are put in braces even when there is just one, so from_marks reads the cell back as
// open.
std::string Candidates::marks() const {
    std::string out;
    for (int cell = 0; cell < 81; ++cell) {
        if (values_[cell] != 0) {
            out += static_cast<char>('0' + values_[cell]);
        } else {
            out += '{';
            for (int d = 1; d <= 9; ++d)
                if (has(cell, d)) out += static_cast<char>('0' + d);
            out += '}';
        }
        out += cell % 9 == 8 ? '\n' : ' ';
    }
    return out;
}

// Placed cells hold an empty mask and so never show up here.
std::uint16_t Candidates::places(int unit, int digit) const {
    std::uint16_t where = 0;
    Mask b = bit(digit);
    for (int k = 0; k < 9; ++k)
        if (candidates_[kUnits[unit][k]] & b) where |= static_cast<std::uint16_t>(1u << k);
    return where;
}

std::array<std::uint16_t, 9> Candidates::all_places(int unit) const {
    std::array<std::uint16_t, 9> where{};
    // One pass over the candidates that exist: a cell at position 3 with digits 1 and 5 sets bit 3
    // in elements 0 and 4.
    for (int k = 0; k < 9; ++k)
        for (Mask m = candidates_[kUnits[unit][k]]; m != 0; m &= m - 1)
            where[std::countr_zero(m)] |= static_cast<std::uint16_t>(1u << k);
    return where;
}

int Candidates::open_cells() const {
    int n = 0;
    // Units 0 to 8 are taken as the rows, which together hold each cell once.
    for (int row = 0; row < 9; ++row) n += open_[row];
    return n;
}

bool Candidates::contradiction() const {
    for (int cell = 0; cell < 81; ++cell)
        if (values_[cell] == 0 && candidates_[cell] == 0) return true;
    for (const auto& unit : kUnits) {
        Mask placed = 0, possible = 0;
        for (std::uint8_t cell : unit) {
            if (values_[cell] != 0) {
                if (placed & bit(values_[cell])) return true;
                placed |= bit(values_[cell]);
            } else {
                possible |= candidates_[cell];
            }
        }
        // A digit neither placed nor possible in the unit leaves a gap in the union.
        if ((placed | possible) != kAllDigits) return true;
    }
    return false;
}

// The cell must still be open, or its units would be counted down twice. A count going from 2 to 1
// sets the unit's bit in one_open_, and from 1 to 0 clears it.
void Candidates::set_value(int cell, int digit) {
    values_[cell] = static_cast<std::uint8_t>(digit);
    for (std::uint8_t unit : kCellUnits[cell]) {
        std::uint32_t b = std::uint32_t{1} << unit;
        one_open_ = (one_open_ & ~b) | (--open_[unit] == 1 ? b : 0);
    }
}

// The digit goes from the cell's row, column and box, the cell itself
// included (it has no candidates once placed): plain runs of cells rather
// than the list of peers.
void Candidates::place(int cell, int digit) {
    // The guard keeps the open counts right when the cell already has a digit.
    if (values_[cell] == 0) set_value(cell, digit);
    values_[cell] = static_cast<std::uint8_t>(digit);
    Mask clear = static_cast<Mask>(~bit(digit));
    int row = row_of(cell), column = column_of(cell);
    for (int k = 0; k < 9; ++k) candidates_[9 * row + k] &= clear;
    for (int k = 0; k < 9; ++k) candidates_[9 * k + column] &= clear;
    // The box's top left cell: cell 50 (row 5, column 5, from 0) gives 27 + 3 = 30.
    int corner = 27 * (row / 3) + 3 * (column / 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) candidates_[corner + 9 * r + c] &= clear;
    // The loops took away only the placed digit; the cell's other candidates go here.
    candidates_[cell] = 0;
}

// Taking the last candidate is allowed and leaves the cell open and empty; nothing is placed from
// here.
bool Candidates::eliminate(int cell, int digit) {
    if (!has(cell, digit)) return false;
    candidates_[cell] &= static_cast<Mask>(~bit(digit));
    return true;
}

std::string cell_name(int cell) {
    std::string name = "r1c1";
    name[1] = static_cast<char>('1' + row_of(cell));
    name[3] = static_cast<char>('1' + column_of(cell));
    return name;
}

}  // namespace solver::logic
