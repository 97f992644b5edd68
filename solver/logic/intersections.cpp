// Locked candidates: a digit whose places in a box all lie in one row or
// column is gone from the rest of that line (pointing); a digit whose places
// in a row or column all lie in one box is gone from the rest of that box
// (claiming).
#include "solver/logic/finders.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

// The step once the digit's places in unit `from` (bits of its positions)
// are known to lie in unit `to`: digit goes from the cells of `to` outside
// `from`. False when there are none.
bool locked(const Candidates& grid, Step& step, Technique technique, int digit, int from, std::uint16_t places,
            int to) {
    step.reset(technique);
    for (std::uint8_t cell : kUnits[to]) {
        if (!grid.has(cell, digit)) continue;
        bool inside = technique == Technique::pointing ? box_unit(cell) == from
                                                       : (from < 9 ? row_unit(cell) : column_unit(cell)) == from;
        if (!inside) step.eliminations.push_back({cell, static_cast<std::uint8_t>(digit)});
    }
    if (step.eliminations.empty()) return false;
    step.digits = bit(digit);
    step.units.push_back(static_cast<std::uint8_t>(from));
    step.units.push_back(static_cast<std::uint8_t>(to));
    for (int k = 0; k < 9; ++k)
        if (places & (1u << k)) step.cells.push_back(kUnits[from][k]);
    return true;
}

// The candidates of the three cells where a line crosses a box, for every
// line (rows 0 to 8, columns 9 to 17) and each of its three boxes in order:
// digit places as masks, so that a pattern is seen without a pass per digit.
// Beside each segment, those of the rest of its line (the line's two other
// segments) and of the rest of its box (the segments of the two other lines
// of the same kind through that box).
struct Segments {
    Mask of[18][3] = {};
    Mask rest_of_line[18][3] = {};
    Mask rest_of_box[18][3] = {};
};

// The other two of three, by position.
constexpr int kOtherTwo[3][2] = {{1, 2}, {0, 2}, {0, 1}};

Segments segments_of(const Candidates& grid) {
    Segments s;
    for (int i = 0; i < 9; ++i)
        for (int k = 0; k < 3; ++k) {
            int row_start = 9 * i + 3 * k, column_start = 27 * k + i;
            s.of[i][k] = grid.candidates(row_start) | grid.candidates(row_start + 1) | grid.candidates(row_start + 2);
            s.of[9 + i][k] =
                grid.candidates(column_start) | grid.candidates(column_start + 9) | grid.candidates(column_start + 18);
        }
    for (int line = 0; line < 18; ++line) {
        int first = line - line % 3;  // of the three lines through the same boxes
        const int* others = kOtherTwo[line % 3];
        for (int k = 0; k < 3; ++k) {
            s.rest_of_line[line][k] = s.of[line][kOtherTwo[k][0]] | s.of[line][kOtherTwo[k][1]];
            s.rest_of_box[line][k] = s.of[first + others[0]][k] | s.of[first + others[1]][k];
        }
    }
    return s;
}

}  // namespace

// Boxes in order, digits from 1, the row before the column.
bool find_pointing(const Candidates& grid, Step& step) {
    const Segments s = segments_of(grid);
    for (int b = 0; b < 9; ++b) {
        int band = b / 3, stack = b % 3;
        // Digits of the box's j-th row (column) found nowhere else in the
        // box but elsewhere in that row (column).
        Mask row_hit[3], column_hit[3];
        for (int j = 0; j < 3; ++j) {
            int row = 3 * band + j, column = 9 + 3 * stack + j;
            row_hit[j] = s.of[row][stack] & static_cast<Mask>(~s.rest_of_box[row][stack]) & s.rest_of_line[row][stack];
            column_hit[j] =
                s.of[column][band] & static_cast<Mask>(~s.rest_of_box[column][band]) & s.rest_of_line[column][band];
        }
        Mask any = row_hit[0] | row_hit[1] | row_hit[2] | column_hit[0] | column_hit[1] | column_hit[2];
        for (; any != 0; any &= any - 1) {
            int digit = first_digit(any);
            std::uint16_t places = grid.places(18 + b, digit);
            if (count(places) < 2) continue;
            for (int j = 0; j < 3; ++j) {
                if (row_hit[j] & bit(digit))
                    return locked(grid, step, Technique::pointing, digit, 18 + b, places, 3 * band + j);
                if (column_hit[j] & bit(digit))
                    return locked(grid, step, Technique::pointing, digit, 18 + b, places, 9 + 3 * stack + j);
            }
        }
    }
    return false;
}

// Rows, then columns, digits from 1.
bool find_claiming(const Candidates& grid, Step& step) {
    const Segments s = segments_of(grid);
    for (int line = 0; line < 18; ++line) {
        // Digits of the line's k-th segment found nowhere else in the line
        // but elsewhere in that box.
        Mask hit[3];
        for (int k = 0; k < 3; ++k)
            hit[k] = s.of[line][k] & static_cast<Mask>(~s.rest_of_line[line][k]) & s.rest_of_box[line][k];
        for (Mask any = hit[0] | hit[1] | hit[2]; any != 0; any &= any - 1) {
            int digit = first_digit(any);
            std::uint16_t places = grid.places(line, digit);
            if (count(places) < 2) continue;
            int k = hit[0] & bit(digit) ? 0 : hit[1] & bit(digit) ? 1 : 2;
            int box = line < 9 ? line / 3 * 3 + k : k * 3 + (line - 9) / 3;
            return locked(grid, step, Technique::claiming, digit, line, places, 18 + box);
        }
    }
    return false;
}

}  // namespace solver::logic
