// The random fill: a depth-first search that always fills the open cell with
// the fewest candidates next and tries its candidates in a shuffled order,
// over bit masks of the digits each row, column and box already holds.
#include "grid_fill.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace {

constexpr std::uint16_t all_digits = 0x1FF;

// A choice from 0 to k - 1 (k from 1 to 9) from one digit or more: digits
// above the largest multiple of k are drawn again.
int choose(int k, const std::function<int()>& draw) {
    if (k == 1) return 0;
    for (;;) {
        int d = draw();
        if (d >= 1 && d <= 9 - 9 % k) return (d - 1) % k;
    }
}

class Fill {
public:
    explicit Fill(const std::function<int()>& draw) : draw_(draw) {}

    solver::Grid grid() {
        // An empty grid always has a solution; a search that fails to find
        // one would be a fault of the masks.
        [[maybe_unused]] bool filled = fill();
        return grid_;
    }

private:
    static int box(int cell) { return cell / 27 * 3 + cell % 9 / 3; }

    std::uint16_t open_digits(int cell) const {
        return static_cast<std::uint16_t>(all_digits & ~(rows_[cell / 9] | columns_[cell % 9] | boxes_[box(cell)]));
    }

    void set(int cell, int digit) {
        const auto bit = static_cast<std::uint16_t>(1u << (digit - 1));
        grid_[cell] = static_cast<std::uint8_t>(digit);
        rows_[cell / 9] ^= bit;
        columns_[cell % 9] ^= bit;
        boxes_[box(cell)] ^= bit;
    }

    void clear(int cell) {
        set(cell, grid_[cell]);  // the same bits again: off
        grid_[cell] = 0;
    }

    bool fill() {
        int best = -1;
        int fewest = 10;
        for (int cell = 0; cell < 81 && fewest > 1; ++cell) {
            if (grid_[cell] != 0) continue;
            int n = std::popcount(open_digits(cell));
            if (n == 0) return false;
            if (n < fewest) {
                fewest = n;
                best = cell;
            }
        }
        if (best < 0) return true;
        std::array<int, 9> digits{};
        int n = 0;
        for (std::uint16_t mask = open_digits(best); mask != 0; mask &= static_cast<std::uint16_t>(mask - 1))
            digits[n++] = std::countr_zero(mask) + 1;
        for (int i = n - 1; i > 0; --i) std::swap(digits[i], digits[choose(i + 1, draw_)]);
        for (int i = 0; i < n; ++i) {
            set(best, digits[i]);
            if (fill()) return true;
            clear(best);
        }
        return false;
    }

    const std::function<int()>& draw_;
    solver::Grid grid_{};
    std::array<std::uint16_t, 9> rows_{}, columns_{}, boxes_{};
};

}  // namespace

solver::Grid random_filled_grid(const std::function<int()>& draw) {
    solver::Grid grid = Fill(draw).grid();
    relabel_grid(grid, draw);
    return grid;
}

void relabel_grid(solver::Grid& grid, const std::function<int()>& draw) {
    std::array<std::uint8_t, 10> name{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 9; i > 1; --i) std::swap(name[i], name[1 + choose(i, draw)]);
    for (std::uint8_t& cell : grid) cell = name[cell];
}
