// The search for a puzzle of one level (--difficulty), as the logical
// solver rates it. Levels are searched for: the walk over minimal puzzles
// (minimal_walk.h) offers minimal unique puzzles, each rated; one that is
// too easy makes the walk move on to other removals (fewer givens, or other
// ones), one that is too hard gets givens back, each where the solver got
// stuck, until it is of the level. With a number of free fields the puzzle
// must also have exactly that many: givens are added while the level holds,
// in cells the solver fills before its first step of the level, so that
// the steps that make the level stay.
//
// With a symmetry, givens come and go as whole orbits (symmetry.h). All
// random choices are draw_digit() (batch_clock.h), so the same seed gives
// the same puzzles.
#pragma once

#include <optional>

#include "batch_puzzle.h"
#include "solver/logic/step.h"
#include "symmetry.h"

// A puzzle with exactly one solution that rate() puts at level, with n free
// fields (0: as many as the search reaches) in the pattern, its rating
// with it. Each puzzle rated is a try. Nothing when the deadline passed
// before one was found.
std::optional<BatchPuzzle> make_level_puzzle(solver::logic::Level level, unsigned n, PuzzleSearch& search,
                                             const Orbits& pattern = Orbits());

// What --technique asks of a puzzle: that its solving path needs the
// technique, as its hardest step, or with anywhere as one of its steps.
struct PractisedTechnique {
    solver::logic::Technique technique;
    bool anywhere = false;
};

// A puzzle like make_level_puzzle's whose solving path needs technique: at
// the technique's level, its hardest step; with a level (at or above the
// technique's), one of the steps of a puzzle of that level.
std::optional<BatchPuzzle> make_technique_puzzle(solver::logic::Technique technique,
                                                 std::optional<solver::logic::Level> level, unsigned n,
                                                 PuzzleSearch& search, const Orbits& pattern = Orbits());
