// The walk over minimal unique puzzles of one main field, for --unique with
// few givens: a minimal puzzle (no given can be freed) moves to one with a
// given less where one is near (two givens freed, one other cell given, the
// puzzle still unique), else sideways to another minimal puzzle with as many
// givens (one freed, one other cell given), and after each move frees what
// it can.
//
// It keeps what it learns of the main field: each other solution met, as
// the set of cells in which it differs from the main field. A unique puzzle
// gives a cell of every such set, so most candidate moves are ruled out by
// these sets alone, and the solver is asked only about the rest.
//
// With a symmetry the walk frees and gives whole orbits (symmetry.h), so
// every puzzle on its way has its pattern: a move to fewer givens frees two
// orbits and gives a smaller one, a move sideways frees one and gives one
// no larger.
//
// All random choices are draw_digit() (batch_clock.h).
#pragma once

#include <cstddef>
#include <vector>

#include "solver/cell_set.h"
#include "solver/solver.h"
#include "symmetry.h"

class MinimalWalk {
public:
    // The cells of kept_free (whole orbits) stay free all the way.
    explicit MinimalWalk(const solver::Grid& main_field, const Orbits& pattern = Orbits(), solver::CellSet kept_free = {});

    // Starts from every cell given but kept_free, the orbits freed in drawn
    // order while the puzzle stays unique: a fresh minimal puzzle.
    void start();
    // One move. False when the walk is stuck: no move is left, or it has
    // gone on long without reaching fewer givens; start() again then.
    bool step();

    unsigned givens() const { return static_cast<unsigned>(givens_.size()); }
    solver::CellSet given_cells() const { return givens_; }
    // Whether the walk's puzzle has n givens or fewer, and whole free orbits
    // outside kept_free make up the difference.
    bool reaches(unsigned n) const;
    // The walk's puzzle with the orbits of further drawn cells given until
    // it has n givens (reaches(n) must hold): still unique.
    solver::Grid puzzle(unsigned n) const;

private:
    // Where the known other solutions leave the present givens: for each
    // given, the cells that every one missing only that given differs in;
    // for each pair of givens, the same for those missing only the pair.
    struct Near;

    bool unique(solver::CellSet givens);
    bool unique_by_solver(solver::CellSet givens);
    void free_what_can_go();
    void learn(solver::CellSet differs);
    Near near() const;
    bool fewer(Near& near);
    bool sideways(Near& near);
    bool replace(Near& near, std::size_t i, std::size_t k);

    solver::Grid main_field_;
    Orbits pattern_;
    solver::CellSet kept_free_;
    solver::CellSet givens_;
    std::vector<solver::CellSet> others_;  // the orbits of the cells each known other solution differs in
    unsigned steps_without_fewer_ = 0;
};
