// The grid shuffle: each reordering of three is a Fisher-Yates shuffle whose
// choices come from digits 1 to 9.
#include "grid_shuffle.h"

#include <array>
#include <utility>

namespace {

using Order = std::array<int, 3>;

// A choice from 0 to k - 1 (k is 2 or 3): digits above the largest multiple
// of k are drawn again, so each choice is as likely as the digits allow.
int choose(int k, const std::function<int()>& draw) {
    for (;;) {
        int d = draw();
        if (d >= 1 && d <= 9 - 9 % k) return (d - 1) % k;
    }
}

Order shuffled_three(const std::function<int()>& draw) {
    Order order{0, 1, 2};
    std::swap(order[2], order[choose(3, draw)]);
    std::swap(order[1], order[choose(2, draw)]);
    return order;
}

// Where each of the nine lines comes from: the lines of each group of three
// reordered, then the groups.
std::array<int, 9> line_order(const std::function<int()>& draw) {
    std::array<Order, 3> within;
    for (Order& o : within) o = shuffled_three(draw);
    Order groups = shuffled_three(draw);
    std::array<int, 9> from;
    for (int i = 0; i < 9; ++i) {
        int group = groups[i / 3];
        from[i] = 3 * group + within[group][i % 3];
    }
    return from;
}

}  // namespace

void shuffle_grid(solver::Grid& grid, const std::function<int()>& draw) {
    std::array<int, 9> rows = line_order(draw);
    std::array<int, 9> columns = line_order(draw);
    bool transpose = choose(2, draw) == 1;

    solver::Grid out;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            int from = 9 * rows[r] + columns[c];
            int to = transpose ? 9 * c + r : 9 * r + c;
            out[to] = grid[from];
        }
    grid = out;
}
