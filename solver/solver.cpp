// The solution count: a depth-first search over the empty cells, most
// constrained cell first, with the used digits of every row, column and box
// as bit masks (bit d - 1 for digit d).
#include "solver/solver.h"

#include <bit>

namespace solver {

namespace {

constexpr std::uint16_t all_digits = 0x1FF;

constexpr int box_of(int cell) { return cell / 27 * 3 + cell % 9 / 3; }

class Search {
public:
    Search(int limit, Grid* first) : limit_(limit), first_(first) {}

    // Takes the givens; false when they clash.
    bool load(const Grid& puzzle) {
        cells_ = puzzle;
        for (int cell = 0; cell < 81; ++cell) {
            int d = cells_[cell];
            if (d == 0) {
                empty_[empties_++] = static_cast<std::uint8_t>(cell);
                continue;
            }
            if (d > 9) return false;
            auto bit = static_cast<std::uint16_t>(1u << (d - 1));
            if (used(cell) & bit) return false;
            mark(cell, bit);
        }
        return true;
    }

    int run() {
        descend(0);
        return found_;
    }

private:
    std::uint16_t used(int cell) const { return rows_[cell / 9] | columns_[cell % 9] | boxes_[box_of(cell)]; }

    void mark(int cell, std::uint16_t bit) {
        rows_[cell / 9] ^= bit;
        columns_[cell % 9] ^= bit;
        boxes_[box_of(cell)] ^= bit;
    }

    // empty_[0..depth) are filled; the rest are still open.
    void descend(int depth) {
        if (depth == empties_) {
            if (found_++ == 0 && first_) *first_ = cells_;
            return;
        }
        int best = depth;
        std::uint16_t best_candidates = 0;
        int fewest = 10;
        for (int k = depth; k < empties_; ++k) {
            auto candidates = static_cast<std::uint16_t>(~used(empty_[k]) & all_digits);
            int n = std::popcount(candidates);
            if (n < fewest) {
                fewest = n;
                best = k;
                best_candidates = candidates;
                if (n <= 1) break;
            }
        }
        if (fewest == 0) return;

        std::swap(empty_[depth], empty_[best]);
        int cell = empty_[depth];
        for (std::uint16_t left = best_candidates; left != 0 && found_ < limit_; left &= left - 1) {
            auto bit = static_cast<std::uint16_t>(left & -left);
            mark(cell, bit);
            cells_[cell] = static_cast<std::uint8_t>(std::countr_zero(bit) + 1);
            descend(depth + 1);
            mark(cell, bit);
        }
        cells_[cell] = 0;
    }

    int limit_;
    Grid* first_;
    int found_ = 0;
    Grid cells_{};
    std::uint16_t rows_[9]{}, columns_[9]{}, boxes_[9]{};
    std::uint8_t empty_[81]{};
    int empties_ = 0;
};

}  // namespace

int count_solutions(const Grid& puzzle, int limit, Grid* first) {
    if (limit <= 0) return 0;
    Search search(limit, first);
    if (!search.load(puzzle)) return 0;
    return search.run();
}

bool is_solved_grid(const Grid& grid) {
    for (std::uint8_t d : grid)
        if (d < 1 || d > 9) return false;
    return count_solutions(grid, 1) == 1;
}

}  // namespace solver
