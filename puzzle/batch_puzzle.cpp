// Making one batch puzzle: plain draws, redraws until unique, freeing the
// drawn cells (or orbits) one at a time while the puzzle stays unique, or
// the walk over minimal puzzles.
#include "batch_puzzle.h"

#include "batch_clock.h"
#include "grid_fill.h"
#include "grid_shuffle.h"
#include "minimal_walk.h"

using solver::CellSet;

namespace {

// Any two solutions of a grid differ in at least four cells, so a puzzle
// with three free fields or fewer is unique without asking the solver.
constexpr unsigned always_unique_free = 3;

bool unique(const solver::Grid& puzzle) { return solver::count_solutions(puzzle, 2) == 1; }

// The cells of grid in cells set to what from holds (0: freed).
void set_cells(solver::Grid& grid, CellSet cells, const solver::Grid& from) {
    for (int cell = 0; cell < 81; ++cell)
        if (cells.has(cell)) grid[cell] = from[cell];
}
constexpr solver::Grid no_digits{};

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

// The same for a whole orbit freed at once: one search for a solution other
// than the main field. Leaves the orbit free.
bool unique_without(solver::Grid& puzzle, CellSet orbit, const solver::Grid& main_field) {
    if (orbit.size() == 1) return unique_without(puzzle, orbit.first(), main_field[orbit.first()]);
    set_cells(puzzle, orbit, no_digits);
    solver::Grid other;
    return !solver::find_other_solution(puzzle, main_field, other);
}

// Frees the orbits of drawn cells in the distribution's order, keeping an
// orbit free only while the puzzle stays unique. An orbit that had to stay
// is never tried again (freeing more cells only adds solutions), and stays
// given to the end: once the orbits still open cannot make the rest of the
// n free fields, they are out of reach and the try gives up.
std::optional<solver::Grid> free_one_by_one(const solver::Grid& main_field, unsigned n, const Orbits& pattern) {
    solver::Grid puzzle = main_field;
    CellSet open = CellSet::all();  // neither freed nor kept
    unsigned made = 0;
    while (made < n) {
        if (!pattern.can_make(n - made, open)) return std::nullopt;
        int cell = draw_cell();
        if (!pattern.can_take(cell, n - made, open)) continue;
        CellSet orbit = pattern.orbit(cell);
        unsigned size = static_cast<unsigned>(orbit.size());
        open -= orbit;
        if (made + size <= always_unique_free || unique_without(puzzle, orbit, main_field)) {
            set_cells(puzzle, orbit, no_digits);
            made += size;
        } else {
            set_cells(puzzle, orbit, main_field);
        }
    }
    return puzzle;
}

// Walks from fresh minimal puzzles, each walk a try, until one reaches
// 81 - n givens or fewer (with the pattern's free cells for n free and room
// to give whole orbits up to 81 - n); given orbits are then added back.
// Without a pattern the walks of one main field reach that soon enough; the
// symmetric minimal puzzles of some main fields all have many more givens
// than others', so with a pattern each walk starts on a new main field.
std::optional<solver::Grid> walk_to(solver::Grid& main_field, unsigned n, PuzzleSearch& search, const Orbits& pattern) {
    const unsigned givens = 81 - n;
    std::optional<MinimalWalk> walk;
    while (!search.past()) {
        search.next_try();
        if (!walk || pattern.symmetry() != Symmetry::none) {
            if (walk) main_field = new_main_field();
            walk.emplace(main_field, pattern, pattern.free_for(n));
        }
        walk->start();
        while (!walk->reaches(givens) && !search.past() && walk->step()) {}
        if (walk->reaches(givens)) return walk->puzzle(givens);
    }
    return std::nullopt;
}

}  // namespace

bool PuzzleSearch::past() const { return std::chrono::steady_clock::now() >= deadline; }

void PuzzleSearch::next_try() {
    ++tries;
    if (on_try) on_try(tries);
}

solver::Grid new_main_field() {
    solver::Grid grid = random_filled_grid(draw_digit);
    shuffle_grid(grid, draw_digit);
    return grid;
}

int draw_cell() {
    int r = draw_digit();
    int c = draw_digit();
    return 9 * (r - 1) + c - 1;
}

unsigned draw_below(unsigned k) {
    unsigned span = 9, digits = 1;
    while (span < k) {
        span *= 9;
        ++digits;
    }
    for (;;) {
        unsigned value = 0;
        for (unsigned d = 0; d < digits; ++d) value = 9 * value + static_cast<unsigned>(draw_digit() - 1);
        if (value < span - span % k) return value % k;
    }
}

int draw_cell_of(CellSet cells) { return cells.nth(static_cast<int>(draw_below(static_cast<unsigned>(cells.size())))); }

solver::Grid with_givens(const solver::Grid& main_field, CellSet givens) {
    solver::Grid grid{};
    set_cells(grid, givens, main_field);
    return grid;
}

CellSet draw_orbits(const Orbits& orbits, CellSet available, unsigned count) {
    CellSet taken;
    for (unsigned made = 0; made < count;) {
        int cell = draw_cell();
        if (!orbits.can_take(cell, count - made, available)) continue;
        CellSet orbit = orbits.orbit(cell);
        taken |= orbit;
        available -= orbit;
        made += static_cast<unsigned>(orbit.size());
    }
    return taken;
}

solver::Grid distribute(const solver::Grid& main_field, unsigned n, const Orbits& pattern) {
    solver::Grid puzzle = main_field;
    set_cells(puzzle, draw_orbits(pattern, CellSet::all(), n), no_digits);
    return puzzle;
}

std::optional<BatchPuzzle> make_puzzle(unsigned n, bool unique_only, PuzzleSearch& search, const Orbits& pattern) {
    BatchPuzzle p;
    p.solution = new_main_field();
    if (!unique_only) {
        search.next_try();
        p.puzzle = distribute(p.solution, n, pattern);
        p.several = n > always_unique_free && !unique(p.puzzle);
        return p;
    }
    if (n > search.most_free_one_at_a_time) {
        std::optional<solver::Grid> puzzle = walk_to(p.solution, n, search, pattern);
        if (!puzzle) return std::nullopt;
        p.puzzle = *puzzle;
        return p;
    }
    for (;;) {
        if (search.past()) return std::nullopt;
        search.next_try();
        if (n <= search.most_free_for_redraw) {
            p.puzzle = distribute(p.solution, n, pattern);
            if (unique(p.puzzle)) return p;
        } else {
            if (std::optional<solver::Grid> puzzle = free_one_by_one(p.solution, n, pattern)) {
                p.puzzle = *puzzle;
                return p;
            }
            p.solution = new_main_field();
        }
    }
}
