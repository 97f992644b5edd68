// The walk over minimal unique puzzles: moves to fewer givens where the
// known other solutions leave room for one, sideways otherwise, the solver
// asked only about moves that no known other solution rules out.
#include "minimal_walk.h"

#include <array>

#include "batch_clock.h"
#include "batch_puzzle.h"

using solver::CellSet;

namespace {

// Sideways moves in a row before the walk counts as stuck: long enough to
// leave the neighbourhood of its start, short enough that a walk caught
// among puzzles with no way down soon starts afresh.
constexpr unsigned most_steps_without_fewer = 200;

// Known other solutions kept at most; past that the older half goes, so that
// a step's pass over them stays short in a long search.
constexpr std::size_t most_others = 20000;

// The cells of a set in drawn order (a Fisher-Yates shuffle).
std::vector<int> drawn_order(CellSet cells) {
    std::vector<int> order;
    for (; !cells.empty(); cells = cells.without_first()) order.push_back(cells.first());
    for (std::size_t k = order.size(); k > 1; --k) std::swap(order[k - 1], order[draw_below(static_cast<unsigned>(k))]);
    return order;
}

CellSet differing_cells(const solver::Grid& a, const solver::Grid& b) {
    CellSet cells;
    for (int cell = 0; cell < 81; ++cell)
        if (a[cell] != b[cell]) cells.add(cell);
    return cells;
}

}  // namespace

// The givens here are whole orbits, each named by its lowest cell (without
// a symmetry, every cell is an orbit of its own).
struct MinimalWalk::Near {
    const Orbits* pattern = nullptr;
    std::vector<int> order;       // the given orbits in drawn order
    std::array<int, 81> place{};  // a given orbit's place in order, at each of its cells
    std::vector<CellSet> one;     // [i]: what the other solutions missing only order[i] all differ in
    std::vector<CellSet> two;     // [i * n + k]: the same for those missing only order[i] and order[k]

    // Another solution whose differing cells hit the givens in one or two
    // orbits narrows that orbit's or that pair's entry; one that hits more
    // plays no part in a move that frees at most two.
    void note(CellSet differs, CellSet givens) {
        CellSet hit = differs & givens;
        if (hit.empty()) return;
        CellSet rest = hit - pattern->orbit(hit.first());
        std::size_t x = static_cast<std::size_t>(place[hit.first()]);
        if (rest.empty()) {
            one[x] &= differs;
        } else if ((rest - pattern->orbit(rest.first())).empty()) {
            std::size_t y = static_cast<std::size_t>(place[rest.first()]);
            two[x * order.size() + y] &= differs;
            two[y * order.size() + x] &= differs;
        }
    }
};

MinimalWalk::MinimalWalk(const solver::Grid& main_field, const Orbits& pattern, CellSet kept_free)
    : main_field_(main_field), pattern_(pattern), kept_free_(kept_free) {}

void MinimalWalk::start() {
    givens_ = CellSet::all() - kept_free_;
    steps_without_fewer_ = 0;
    free_what_can_go();
}

bool MinimalWalk::step() {
    Near n = near();
    if (fewer(n)) {
        steps_without_fewer_ = 0;
        return true;
    }
    return sideways(n) && ++steps_without_fewer_ <= most_steps_without_fewer;
}

bool MinimalWalk::reaches(unsigned n) const {
    return givens() <= n && pattern_.can_make(n - givens(), CellSet::all() - givens_ - kept_free_);
}

solver::Grid MinimalWalk::puzzle(unsigned n) const {
    CellSet added = draw_orbits(pattern_, CellSet::all() - givens_ - kept_free_, n - givens());
    return with_givens(main_field_, givens_ | added);
}

bool MinimalWalk::unique(CellSet givens) {
    for (const CellSet& other : others_)
        if ((other & givens).empty()) return false;
    return unique_by_solver(givens);
}

bool MinimalWalk::unique_by_solver(CellSet givens) {
    solver::Grid other;
    if (!solver::find_other_solution(with_givens(main_field_, givens), main_field_, other)) return true;
    learn(pattern_.closure(differing_cells(other, main_field_)));
    return false;
}

void MinimalWalk::learn(CellSet differs) {
    if (others_.size() >= most_others) others_.erase(others_.begin(), others_.begin() + others_.size() / 2);
    others_.push_back(differs);
}

void MinimalWalk::free_what_can_go() {
    for (int cell : drawn_order(givens_ & pattern_.representatives())) {
        CellSet fewer = givens_ - pattern_.orbit(cell);
        if (unique(fewer)) givens_ = fewer;
    }
}

MinimalWalk::Near MinimalWalk::near() const {
    Near near;
    near.pattern = &pattern_;
    near.order = drawn_order(givens_ & pattern_.representatives());
    std::size_t n = near.order.size();
    for (std::size_t i = 0; i < n; ++i)
        for (CellSet o = pattern_.orbit(near.order[i]); !o.empty(); o = o.without_first())
            near.place[o.first()] = static_cast<int>(i);
    near.one.assign(n, CellSet::all());
    near.two.assign(n * n, CellSet::all());
    for (const CellSet& other : others_) near.note(other, givens_);
    return near;
}

// Two given orbits freed and one other orbit given instead.
bool MinimalWalk::fewer(Near& near) {
    for (std::size_t i = 0; i < near.order.size(); ++i)
        for (std::size_t k = i + 1; k < near.order.size(); ++k)
            if (replace(near, i, k)) return true;
    return false;
}

// One given orbit freed and one other orbit, no larger, given instead.
bool MinimalWalk::sideways(Near& near) {
    for (std::size_t i = 0; i < near.order.size(); ++i)
        if (replace(near, i, i)) return true;
    return false;
}

// Frees the orbits order[i] and order[k] (one orbit when k is i) and gives
// instead the orbit of a drawn cell that every known other solution missing
// only those differs in (the known solutions' cells are whole orbits, so
// the orbit meets each), an orbit smaller than the two freed or no larger
// than the one. Each orbit the solver turns down is a new other solution,
// which narrows the cells further, until one is taken or none is left.
bool MinimalWalk::replace(Near& near, std::size_t i, std::size_t k) {
    CellSet out = pattern_.orbit(near.order[i]) | pattern_.orbit(near.order[k]);
    CellSet freed = givens_ - out;
    CellSet small = pattern_.in_orbits_up_to(i == k ? out.size() : out.size() - 1);
    for (;;) {
        CellSet pair = i == k ? CellSet::all() : near.two[i * near.order.size() + k];
        CellSet cells = (near.one[i] & near.one[k] & pair & small) - givens_ - kept_free_;
        if (cells.empty()) return false;
        CellSet moved = freed | pattern_.orbit(draw_cell_of(cells));
        if (unique_by_solver(moved)) {
            givens_ = moved;
            free_what_can_go();
            return true;
        }
        near.note(others_.back(), givens_);
    }
}
