// Making one batch puzzle: plain draws, redraws until unique, freeing the
// drawn cells one at a time while the puzzle stays unique, or the walk over
// minimal puzzles.
#include "batch_puzzle.h"

#include <bitset>

#include "batch_clock.h"
#include "grid_shuffle.h"
#include "generator/main_field.h"
#include "minimal_walk.h"

namespace {

// Any two solutions of a grid differ in at least four cells, so a puzzle
// with three free fields or fewer is unique without asking the solver.
constexpr unsigned always_unique_free = 3;

bool unique(const solver::Grid& puzzle) { return solver::count_solutions(puzzle, 2) == 1; }

// Whether a unique puzzle stays unique with cell (holding value) freed: its
// one solution stays, so it does unless another digit there leads to a
// solution. Searching for one such solution skips the branch that holds the
// known one. Leaves the cell free.
bool unique_without(solver::Grid& puzzle, int cell, std::uint8_t value) {
    bool other = false;
    for (std::uint8_t d = 1; d <= 9 && !other; ++d) {
        if (d == value) continue;
        puzzle[cell] = d;
        other = solver::count_solutions(puzzle, 1) > 0;
    }
    puzzle[cell] = 0;
    return !other;
}

bool past(const PuzzleSearch& search) { return std::chrono::steady_clock::now() >= search.deadline; }

void next_try(PuzzleSearch& search) {
    ++search.tries;
    if (search.on_try) search.on_try(search.tries);
}

// Frees drawn cells in the distribution's order, keeping a cell free only
// while the puzzle stays unique. A cell that had to stay is never tried
// again (freeing more cells only adds solutions), and stays a given to the
// end: once more than 81 - n cells had to stay, n free fields are out of
// reach and the try gives up.
std::optional<solver::Grid> free_one_by_one(const solver::Grid& main_field, unsigned n) {
    solver::Grid puzzle = main_field;
    std::bitset<81> kept;
    unsigned made = 0;
    while (made < n) {
        if (kept.count() > 81 - n) return std::nullopt;
        int cell = draw_cell();
        if (puzzle[cell] == 0 || kept[cell]) continue;
        if (made < always_unique_free || unique_without(puzzle, cell, main_field[cell])) {
            puzzle[cell] = 0;
            ++made;
        } else {
            puzzle[cell] = main_field[cell];
            kept.set(cell);
        }
    }
    return puzzle;
}

// Walks from fresh minimal puzzles, each walk a try, until one reaches
// 81 - n givens or fewer; given cells are then added back up to 81 - n.
std::optional<solver::Grid> walk_to(const solver::Grid& main_field, unsigned n, PuzzleSearch& search) {
    const unsigned givens = 81 - n;
    MinimalWalk walk(main_field);
    while (!past(search)) {
        next_try(search);
        walk.start();
        while (walk.givens() > givens && !past(search) && walk.step()) {}
        if (walk.givens() <= givens) return walk.puzzle(givens);
    }
    return std::nullopt;
}

}  // namespace

solver::Grid new_main_field() {
    make_main_field(false);
    solver::Grid grid;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) grid[9 * r + c] = f[r][c];
    shuffle_grid(grid, draw_digit);
    return grid;
}

int draw_cell() {
    int r = draw_digit();
    int c = draw_digit();
    return 9 * (r - 1) + c - 1;
}

solver::Grid distribute(const solver::Grid& main_field, unsigned n) {
    solver::Grid puzzle = main_field;
    for (unsigned made = 0; made < n;) {
        std::uint8_t& cell = puzzle[draw_cell()];
        if (cell != 0) ++made;
        cell = 0;
    }
    return puzzle;
}

std::optional<BatchPuzzle> make_puzzle(unsigned n, bool unique_only, PuzzleSearch& search) {
    BatchPuzzle p;
    p.solution = new_main_field();
    if (!unique_only) {
        next_try(search);
        p.puzzle = distribute(p.solution, n);
        return p;
    }
    if (n > search.most_free_one_at_a_time) {
        std::optional<solver::Grid> puzzle = walk_to(p.solution, n, search);
        if (!puzzle) return std::nullopt;
        p.puzzle = *puzzle;
        return p;
    }
    for (;;) {
        if (past(search)) return std::nullopt;
        next_try(search);
        if (n <= search.most_free_for_redraw) {
            p.puzzle = distribute(p.solution, n);
            if (unique(p.puzzle)) return p;
        } else {
            if (std::optional<solver::Grid> puzzle = free_one_by_one(p.solution, n)) {
                p.puzzle = *puzzle;
                return p;
            }
            p.solution = new_main_field();
        }
    }
}
