// The geometry of the grid for the logical solver: cell r, c (0-based) is
// 9 * r + c; the 27 units are the rows (0 to 8), the columns (9 to 17) and
// the boxes (18 to 26, row after row); every cell has 20 peers.
#pragma once

#include <array>
#include <cstdint>

namespace solver::logic {

constexpr int row_of(int cell) { return cell / 9; }
constexpr int column_of(int cell) { return cell % 9; }
// Every cell's box, from a table, as the finders ask for it in their inner
// loops.
inline constexpr std::array<std::uint8_t, 81> kBoxOf = [] {
    std::array<std::uint8_t, 81> box{};
    for (int cell = 0; cell < 81; ++cell) box[cell] = static_cast<std::uint8_t>(cell / 27 * 3 + cell % 9 / 3);
    return box;
}();
constexpr int box_of(int cell) { return kBoxOf[cell]; }

// The unit numbers of a cell's row, column and box.
constexpr int row_unit(int cell) { return row_of(cell); }
constexpr int column_unit(int cell) { return 9 + column_of(cell); }
constexpr int box_unit(int cell) { return 18 + box_of(cell); }

inline constexpr std::array<std::array<std::uint8_t, 9>, 27> kUnits = [] {
    std::array<std::array<std::uint8_t, 9>, 27> u{};
    for (int i = 0; i < 9; ++i)
        for (int k = 0; k < 9; ++k) {
            u[i][k] = static_cast<std::uint8_t>(9 * i + k);
            u[9 + i][k] = static_cast<std::uint8_t>(9 * k + i);
            u[18 + i][k] = static_cast<std::uint8_t>(9 * (i / 3 * 3 + k / 3) + i % 3 * 3 + k % 3);
        }
    return u;
}();

// Every cell's row, column and box unit.
inline constexpr std::array<std::array<std::uint8_t, 3>, 81> kCellUnits = [] {
    std::array<std::array<std::uint8_t, 3>, 81> u{};
    for (int cell = 0; cell < 81; ++cell)
        u[cell] = {static_cast<std::uint8_t>(row_unit(cell)), static_cast<std::uint8_t>(column_unit(cell)),
                   static_cast<std::uint8_t>(box_unit(cell))};
    return u;
}();

inline constexpr std::array<std::array<std::uint8_t, 20>, 81> kPeers = [] {
    std::array<std::array<std::uint8_t, 20>, 81> p{};
    for (int cell = 0; cell < 81; ++cell) {
        int n = 0;
        for (int other = 0; other < 81; ++other) {
            if (other == cell) continue;
            if (row_of(other) == row_of(cell) || column_of(other) == column_of(cell) || box_of(other) == box_of(cell))
                p[cell][n++] = static_cast<std::uint8_t>(other);
        }
    }
    return p;
}();

constexpr bool sees(int a, int b) {
    return a != b && (row_of(a) == row_of(b) || column_of(a) == column_of(b) || box_of(a) == box_of(b));
}

}  // namespace solver::logic
