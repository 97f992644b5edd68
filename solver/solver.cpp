// The solution count: a depth-first search over the empty cells, most
// constrained cell first (a digit with one place left in a unit before a
// cell with several candidates), with the used digits of every row, column
// and box as bit masks (bit d - 1 for digit d).
#include "solver/solver.h"

#include <bit>
#include <utility>

#include "solver/logic/candidates.h"
#include "solver/logic/units.h"

namespace solver {

namespace {

using logic::box_of;
using logic::kAllDigits;

class Search {
public:
    // Counts up to limit solutions; one equal to *skip (when not null) is
    // passed over.
    Search(int limit, Grid* first, const Grid* skip = nullptr) : limit_(limit), first_(first), skip_(skip) {
        allowed_.fill(kAllDigits);
    }

    // Open cells may hold only these digits.
    void allow(const std::array<std::uint16_t, 81>& allowed) {
        for (int cell = 0; cell < 81; ++cell) allowed_[cell] = allowed[cell] & kAllDigits;
    }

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

    // empty_[0..depth) are filled; the rest are still open. Branches on the
    // open cell with the fewest candidates; when that has two or more, a
    // digit with only one place left in a row, column or box goes first,
    // and a digit with no place left ends the branch.
    void descend(int depth) {
        if (depth == empties_) {
            if (skip_ && cells_ == *skip_) return;
            if (found_++ == 0 && first_) *first_ = cells_;
            return;
        }
        std::uint16_t candidates[81] = {};
        int best = depth;
        int fewest = 10;
        for (int k = depth; k < empties_; ++k) {
            int cell = empty_[k];
            candidates[cell] = static_cast<std::uint16_t>(~used(cell) & allowed_[cell]);
            int n = logic::count(candidates[cell]);
            if (n < fewest) {
                fewest = n;
                best = k;
                if (n <= 1) break;
            }
        }
        if (fewest == 0) return;
        int cell = empty_[best];
        std::uint16_t branches = candidates[cell];
        if (fewest > 1 && !hidden_single(candidates, cell, branches)) return;

        int at = depth;
        while (empty_[at] != cell) ++at;
        std::swap(empty_[depth], empty_[at]);
        for (std::uint16_t left = branches; left != 0 && found_ < limit_; left &= left - 1) {
            auto bit = static_cast<std::uint16_t>(left & -left);
            mark(cell, bit);
            cells_[cell] = static_cast<std::uint8_t>(std::countr_zero(bit) + 1);
            descend(depth + 1);
            mark(cell, bit);
        }
        cells_[cell] = 0;
    }

    // Looks for a digit that has exactly one open cell left in some row,
    // column or box: sets cell and branches to it. False when a digit has
    // no cell left in some unit (no solution down this branch).
    bool hidden_single(const std::uint16_t (&candidates)[81], int& cell, std::uint16_t& branches) const {
        for (const auto& unit : logic::kUnits) {
            std::uint16_t once = 0, twice = 0, placed = 0;
            for (std::uint8_t c : unit) {
                twice |= once & candidates[c];
                once |= candidates[c];
                if (cells_[c] != 0) placed |= static_cast<std::uint16_t>(1u << (cells_[c] - 1));
            }
            if ((once | placed) != kAllDigits) return false;
            auto single = static_cast<std::uint16_t>(once & ~twice);
            if (single == 0) continue;
            auto bit = static_cast<std::uint16_t>(single & -single);
            for (std::uint8_t c : unit)
                if (candidates[c] & bit) {
                    cell = c;
                    branches = bit;
                    return true;
                }
        }
        return true;
    }

    int limit_;
    Grid* first_;
    const Grid* skip_;
    int found_ = 0;
    Grid cells_{};
    std::uint16_t rows_[9]{}, columns_[9]{}, boxes_[9]{};
    std::uint8_t empty_[81]{};
    int empties_ = 0;
    std::array<std::uint16_t, 81> allowed_;
};

}  // namespace

int count_solutions(const Grid& puzzle, int limit, Grid* first) {
    if (limit <= 0) return 0;
    Search search(limit, first);
    if (!search.load(puzzle)) return 0;
    return search.run();
}

int count_solutions(const Grid& puzzle, const std::array<std::uint16_t, 81>& allowed, int limit, Grid* first) {
    if (limit <= 0) return 0;
    Search search(limit, first);
    search.allow(allowed);
    if (!search.load(puzzle)) return 0;
    return search.run();
}

bool find_other_solution(const Grid& puzzle, const Grid& known, Grid& other) {
    Search search(1, &other, &known);
    return search.load(puzzle) && search.run() == 1;
}

bool is_solved_grid(const Grid& grid) {
    for (std::uint8_t d : grid)
        if (d < 1 || d > 9) return false;
    return count_solutions(grid, 1) == 1;
}

}  // namespace solver
