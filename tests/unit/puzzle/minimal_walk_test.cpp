// The walk over minimal puzzles: every puzzle on its way is unique with the
// main field as its solution and minimal (each given needed, checked by the
// solver), a move never adds a given, the puzzle handed out has exactly the
// givens asked for, and a walk that goes no lower ends in a bounded number
// of steps.
#include <gtest/gtest.h>

#include "puzzle/batch_clock.h"
#include "puzzle/batch_puzzle.h"
#include "puzzle/minimal_walk.h"
#include "solver/solver.h"

namespace {

unsigned givens_of(const solver::Grid& puzzle) {
    unsigned n = 0;
    for (std::uint8_t d : puzzle) n += d != 0;
    return n;
}

// The puzzle's givens are the main field's, the main field is its only
// solution, and freeing any one given lets another solution in.
void expect_minimal(const solver::Grid& puzzle, const solver::Grid& main_field) {
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle[cell] == 0) continue;
        ASSERT_EQ(puzzle[cell], main_field[cell]) << "cell " << cell;
    }
    solver::Grid answer{};
    ASSERT_EQ(solver::count_solutions(puzzle, 2, &answer), 1);
    EXPECT_EQ(answer, main_field);
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle[cell] == 0) continue;
        solver::Grid fewer = puzzle;
        fewer[cell] = 0;
        EXPECT_EQ(solver::count_solutions(fewer, 2), 2) << "given " << cell << " is not needed";
    }
}

}  // namespace

TEST(MinimalWalk, EveryPuzzleOnTheWayIsMinimal) {
    ClockHost host(21);
    solver::Grid main_field = new_main_field();
    MinimalWalk walk(main_field);
    walk.start();
    SCOPED_TRACE("the start");
    expect_minimal(walk.puzzle(walk.givens()), main_field);
    for (int k = 1; k <= 40; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        unsigned before = walk.givens();
        bool moved = walk.step();
        EXPECT_LE(walk.givens(), before);
        expect_minimal(walk.puzzle(walk.givens()), main_field);
        if (!moved) walk.start();
    }
}

TEST(MinimalWalk, HandsOutExactlyTheGivensAskedFor) {
    ClockHost host(22);
    solver::Grid main_field = new_main_field();
    MinimalWalk walk(main_field);
    walk.start();
    for (unsigned n : {walk.givens(), walk.givens() + 1, 40u, 81u}) {
        SCOPED_TRACE("givens " + std::to_string(n));
        solver::Grid puzzle = walk.puzzle(n);
        EXPECT_EQ(givens_of(puzzle), n);
        for (int cell = 0; cell < 81; ++cell) {
            if (puzzle[cell] == 0) continue;
            EXPECT_EQ(puzzle[cell], main_field[cell]) << "cell " << cell;
        }
        EXPECT_EQ(solver::count_solutions(puzzle, 2), 1);
    }
}

// Each move either frees a given for good or is one of at most 200 sideways
// moves in a row, so a walk ends within 81 * 201 steps.
TEST(MinimalWalk, AWalkThatGoesNoLowerEnds) {
    ClockHost host(23);
    MinimalWalk walk(new_main_field());
    walk.start();
    int steps = 1;
    while (walk.step() && steps < 81 * 201) ++steps;
    EXPECT_LT(steps, 81 * 201);
    EXPECT_GE(walk.givens(), 17u);
}
