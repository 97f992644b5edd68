// One puzzle of the batch mode: a main field drawn from all solution grids
// (grid_fill.h), shuffled, and its free fields drawn by the dialog's distribution rule;
// with "unique", only a puzzle with exactly one solution: by redrawing, by
// freeing drawn cells one at a time, or, for the fewest givens, by the walk
// over minimal puzzles (minimal_walk.h). With a symmetry (symmetry.h) each
// of these frees and gives whole orbits, so the free fields form its
// pattern.
//
// All random choices are draw_digit() (batch_clock.h): zuf of the platform
// clock, which the batch mode's host makes a virtual clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "solver/cell_set.h"
#include "solver/logic/logical_solver.h"
#include "solver/solver.h"
#include "symmetry.h"

struct BatchPuzzle {
    solver::Grid solution;  // the main field, digits 1 to 9
    solver::Grid puzzle;    // its givens; 0 for a free field
    // How the logical solver rates it, where that was asked for (a sheet of
    // a level, --solve, --rate). A puzzle rated without exactly one
    // solution shows no solution.
    std::optional<solver::logic::Rating> rating{};
    // Written in letters whatever the sheet's symbols are (a puzzle read in
    // letters).
    bool letters = false;
    // The technique its solving path was made to need (--technique).
    std::optional<solver::logic::Technique> practised{};
    // A made puzzle with more than one solution (made without unique); its
    // solution is one of them.
    bool several = false;
};

// A new main field: a random fill, relabelled at random and shuffled (the
// dialog's own main field stays the base pattern relabelled).
solver::Grid new_main_field();

// One cell of the distribution, 0 to 80: the row from one draw, the column
// from the next.
int draw_cell();

// A choice from 0 to k - 1 (k from 1 to 729) made of one to three digits
// read in base 9; values at or above the largest multiple of k are drawn
// again, so each choice is as likely as the digits allow.
unsigned draw_below(unsigned k);
// A drawn cell of cells (not empty), each as likely.
int draw_cell_of(solver::CellSet cells);

// The grid with the main field's digits in givens, the rest free.
solver::Grid with_givens(const solver::Grid& main_field, solver::CellSet givens);

// Whole orbits of drawn cells of available until they make count cells
// (which whole orbits of available must be able to make): each drawn cell's
// orbit is taken when it can be one of them (Orbits::can_take). Without a
// symmetry, count different drawn cells of available.
solver::CellSet draw_orbits(const Orbits& orbits, solver::CellSet available, unsigned count);

// The main field with n different drawn cells (1 to 79) free, whole orbits
// of the pattern (n must fit it).
solver::Grid distribute(const solver::Grid& main_field, unsigned n, const Orbits& pattern = Orbits());

// The search for one puzzle.
struct PuzzleSearch {
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    // Called before every try with its number (1, 2, ...).
    std::function<void(std::uint64_t)> on_try;
    // Up to this many free fields a unique puzzle is found by drawing all
    // free fields anew until the puzzle is unique; above it, by freeing the
    // drawn cells one at a time while the puzzle stays unique.
    unsigned most_free_for_redraw = 50;
    // Above this many free fields, by the walk over minimal puzzles, each
    // walk from a fresh minimal puzzle a try.
    unsigned most_free_one_at_a_time = 57;
    std::uint64_t tries = 0;  // tries made

    bool past() const;  // the deadline has come
    void next_try();    // counts a try and reports it
};

// A puzzle with n free fields in the pattern (n must fit it); with unique,
// one with exactly one solution (the search ends only at the deadline where
// there is none). Nothing when the deadline passed before one was found.
// Without unique the first try always gives the puzzle, marked when it has
// several solutions.
std::optional<BatchPuzzle> make_puzzle(unsigned n, bool unique, PuzzleSearch& search,
                                       const Orbits& pattern = Orbits());
