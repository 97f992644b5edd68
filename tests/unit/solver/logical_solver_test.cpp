// The logical solver's loop and the whole solver: the cheapest step first,
// levels and scores that add up, the counting search only when a step needs
// the solution, the outcomes of puzzles without exactly one solution, the
// same rating every time, and on many puzzles the counting search's
// solution reached by steps that are all right.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "puzzle/batch_clock.h"
#include "puzzle/batch_puzzle.h"
#include "logic_test_support.h"
#include "solver/logic/finders.h"
#include "solver/logic/logical_solver.h"

using namespace logic_test;

namespace {

const char* const kEasy = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const char* const kInkala = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";

// Famous hard puzzles and their solutions (each checked to be the only one
// by the counting search in the test below).
struct Famous {
    const char* name;
    const char* puzzle;
    const char* solution;
};
const Famous kFamous[] = {
    {"Arto Inkala's 'world's hardest' (2012)", kInkala,
     "812753649943682175675491283154237896369845721287169534521974368438526917796318452"},
    {"AI Escargot", "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
     "162857493534129678789643521475312986913586742628794135356478219241935867897261354"},
    {"Easter Monster", "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
     "174385962293467158586192734451923876928674315367851249719548623635219487842736591"},
    {"Golden Nugget", ".......39.....1..5..3.5.8....8.9...6.7...2...1..4.......9.8..5..2....6..4..7.....",
     "751846239892371465643259871238197546974562318165438927319684752527913684486725193"},
    {"Platinum Blonde", ".......12........3..23..4....18....5.6..7.8.......9.....85.....9...4.5..47...6...",
     "839465712146782953752391486391824675564173829287659341628537194913248567475916238"},
};

// Replays the steps on the puzzle's pencil marks: each is the cheapest
// (no technique before it in the table finds a step there), each placement
// and elimination is of a candidate that is there and agrees with the
// solution, the weights add up to the score with the heaviest counted
// twice, and the level is the hardest step's, or one above when the
// weights add up past its band.
void expect_steps_agree(const solver::Grid& puzzle, const Rating& r, const solver::Grid& solution) {
    Candidates grid(puzzle);
    int score = 0, heaviest = 0;
    Level hardest = Level::easy;
    for (std::size_t k = 0; k < r.steps.size(); ++k) {
        const Step& step = r.steps[k];
        SCOPED_TRACE(std::string(info(step.technique).name) + ", step " + std::to_string(k));
        for (const TechniqueInfo& t : techniques()) {
            if (t.technique == step.technique) break;
            if (t.find) {
                EXPECT_FALSE(step_of(t.find, grid).has_value()) << t.name << " was cheaper";
            }
        }
        EXPECT_FALSE(step.placements.empty() && step.eliminations.empty()) << "a step without progress";
        for (const CellDigit& p : step.placements) {
            EXPECT_TRUE(grid.has(p.cell, p.digit)) << cell_name(p.cell) << " = " << int(p.digit) << " is no candidate";
            EXPECT_EQ(p.digit, solution[p.cell]) << cell_name(p.cell);
        }
        for (const CellDigit& e : step.eliminations) {
            EXPECT_TRUE(grid.has(e.cell, e.digit)) << cell_name(e.cell) << " <> " << int(e.digit) << " is no candidate";
            EXPECT_NE(e.digit, solution[e.cell]) << cell_name(e.cell) << " <> " << int(e.digit);
        }
        if (::testing::Test::HasFailure()) return;
        apply(step, grid);
        score += step_weight(info(step.technique), step);
        heaviest = std::max(heaviest, step_weight(info(step.technique), step));
        hardest = std::max(hardest, info(step.technique).level);
    }
    EXPECT_TRUE(grid.solved());
    EXPECT_EQ(grid.values(), solution);
    EXPECT_EQ(score + heaviest, r.score) << "the weights, the heaviest twice";
    EXPECT_EQ(r.level, score_level(score) > hardest && hardest < Level::extreme
                           ? static_cast<Level>(static_cast<int>(hardest) + 1)
                           : hardest);
    EXPECT_EQ(info(r.hardest).level, hardest);
}

}  // namespace

TEST(LogicalSolver, AnEasyPuzzleTakesSinglesOnlyAndNeedsNoCount) {
    solver::Grid puzzle = grid_of(kEasy);
    solver::Grid solution;
    ASSERT_EQ(solver::count_solutions(puzzle, 2, &solution), 1);
    Rating r = rate(puzzle, true);
    ASSERT_EQ(r.outcome, Rating::Outcome::solved);
    EXPECT_EQ(r.level, Level::easy);
    EXPECT_FALSE(r.counted) << "finished by singles, so unique without a count";
    EXPECT_EQ(r.steps.size(), 51u) << "one placement per step";
    EXPECT_EQ(r.solution, solution);
    expect_steps_agree(puzzle, r, solution);
    Technique hardest = Technique::full_house;
    for (const Step& s : r.steps) hardest = std::max(hardest, s.technique);
    EXPECT_EQ(r.hardest, hardest);

    Rating full = rate(solution, true);
    EXPECT_EQ(full.outcome, Rating::Outcome::solved) << "a full grid needs no step";
    EXPECT_EQ(full.level, Level::easy);
    EXPECT_EQ(full.score, 0);
    EXPECT_TRUE(full.steps.empty());
    EXPECT_EQ(full.solution, solution);
}

// The table is cheapest first: weights and levels never fall along it, so
// the loop's first technique that makes progress is the cheapest and the
// latest step is the hardest; every level has techniques, and the trial,
// which needs no finder, is last.
TEST(TechniqueTable, CheapestFirstLevelByLevel) {
    std::span<const TechniqueInfo> table = techniques();
    ASSERT_FALSE(table.empty());
    int levels[kLevels] = {};
    for (std::size_t k = 0; k < table.size(); ++k) {
        SCOPED_TRACE(table[k].name);
        ++levels[static_cast<int>(table[k].level)];
        EXPECT_EQ(table[k].find == nullptr, k + 1 == table.size());
        if (k == 0) continue;
        EXPECT_GE(table[k].weight, table[k - 1].weight);
        EXPECT_GE(table[k].level, table[k - 1].level);
    }
    for (int level = 0; level < kLevels; ++level) EXPECT_GT(levels[level], 0) << level;
    EXPECT_EQ(table.back().technique, Technique::trial);
}

// At the start of this puzzle a naked pair and singles apply: the single
// goes first.
TEST(LogicalSolver, TheCheapestTechniqueGoesFirst) {
    solver::Grid puzzle = grid_of("92...75.8..1.4..3...32.96.16.8.53..2.1..62.....5.7438.45...1..3...695.24..2.38795");
    ASSERT_TRUE(step_of(find_naked_pair, Candidates(puzzle)).has_value());
    Rating r = rate(puzzle, true);
    ASSERT_FALSE(r.steps.empty());
    EXPECT_LE(r.steps[0].technique, Technique::hidden_single);
    std::optional<Step> first = step_of(find_full_house, Candidates(puzzle));
    if (!first) first = step_of(find_naked_single, Candidates(puzzle));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(r.steps[0].technique, first->technique);
    EXPECT_EQ(r.steps[0].placements, first->placements);
}

TEST(LogicalSolver, FamousHardPuzzlesAreExpertOrExtreme) {
    for (const Famous& f : kFamous) {
        SCOPED_TRACE(f.name);
        solver::Grid puzzle = grid_of(f.puzzle), solution;
        ASSERT_EQ(solver::count_solutions(puzzle, 2, &solution), 1);
        ASSERT_EQ(text_of(solution), f.solution);
        Rating r = rate(puzzle, true);
        ASSERT_EQ(r.outcome, Rating::Outcome::solved);
        EXPECT_EQ(text_of(r.solution), f.solution);
        EXPECT_GE(r.level, Level::expert);
        expect_steps_agree(puzzle, r, solution);
    }
}

// A table in which the hidden single needs a unique puzzle: its first step
// runs the count, and a puzzle with several solutions stops there.
TEST(LogicalSolver, AStepThatNeedsUniquenessRunsTheCountOnce) {
    const TechniqueInfo table[] = {
        {Technique::hidden_single, Level::hard, 20, "hidden single", find_hidden_single, true},
        {Technique::naked_single, Level::easy, 5, "naked single", find_naked_single, false},
        {Technique::trial, Level::extreme, 1000, "trial", nullptr, true},
    };
    solver::Grid puzzle = grid_of(kEasy);
    Rating plain = rate(puzzle);
    EXPECT_FALSE(plain.counted);
    Rating r = rate(puzzle, table, true);
    EXPECT_TRUE(r.counted);
    ASSERT_EQ(r.outcome, Rating::Outcome::solved);
    EXPECT_EQ(r.solution, plain.solution);
    EXPECT_EQ(r.level, Level::hard);
    EXPECT_EQ(r.hardest, Technique::hidden_single);
    int score = 0, heaviest = 0;
    for (const Step& s : r.steps) {
        int weight = s.technique == Technique::hidden_single ? 20 : 5;
        score += weight;
        heaviest = std::max(heaviest, weight);
    }
    EXPECT_EQ(r.score, score + heaviest);

    // kEasy without two givens of rows 1 and 2 has several solutions, and
    // the first hidden single is enough to find out.
    solver::Grid loose = puzzle;
    loose[0] = loose[1] = loose[9] = 0;
    ASSERT_EQ(solver::count_solutions(loose, 2), 2);
    Rating several = rate(loose, table, true);
    EXPECT_EQ(several.outcome, Rating::Outcome::several_solutions);
    EXPECT_TRUE(several.counted);
    EXPECT_TRUE(several.steps.empty());
    EXPECT_EQ(several.score, 0);
}

// The same easy puzzle (51 singles) with the singles weighing more: weights
// adding up past the easy band make it medium, and however far past, no
// more. The score counts one single more: the heaviest step twice.
TEST(LogicalSolver, AScorePastTheBandRaisesTheLevelByOne) {
    struct Case {
        int weight;
        Level level;
    };
    const Case cases[] = {{15, Level::easy}, {16, Level::medium}, {40, Level::medium}, {100, Level::medium}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        const TechniqueInfo table[] = {
            {Technique::full_house, Level::easy, c.weight, "full house", find_full_house, false},
            {Technique::naked_single, Level::easy, c.weight, "naked single", find_naked_single, false},
            {Technique::hidden_single, Level::easy, c.weight, "hidden single", find_hidden_single, false},
            {Technique::trial, Level::extreme, 1000, "trial", nullptr, true},
        };
        Rating r = rate(grid_of(kEasy), table, false);
        ASSERT_EQ(r.outcome, Rating::Outcome::solved);
        EXPECT_EQ(r.score, 52 * c.weight);
        EXPECT_EQ(r.level, c.level);
        EXPECT_EQ(info(r.hardest).level, Level::easy);
    }
}

// The bands of the score: each level's highest score, extreme above.
TEST(LogicalSolver, ScoreBands) {
    struct Case {
        int score;
        Level level;
    };
    const Case cases[] = {{0, Level::easy},      {800, Level::easy},    {801, Level::medium}, {1000, Level::medium},
                          {1001, Level::hard},   {1600, Level::hard},   {1601, Level::expert}, {1800, Level::expert},
                          {1801, Level::extreme}, {100000, Level::extreme}};
    for (const Case& c : cases) EXPECT_EQ(score_level(c.score), c.level) << c.score;
}

TEST(LogicalSolver, PuzzlesWithoutExactlyOneSolution) {
    struct Case {
        const char* name;
        std::string puzzle;
        Rating::Outcome outcome;
        bool counted;
    };
    const Case cases[] = {
        {"two 5s in row 1", std::string("55") + std::string(79, '.'), Rating::Outcome::no_solution, false},
        {"r1c9 has no candidate from the start: no step, the count finds no solution",
         "12345678.........9" + std::string(63, '.'), Rating::Outcome::no_solution, true},
        {"r1c3 = 2: the singles leave a cell without candidates, the loop runs out of steps",
         "532.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
         Rating::Outcome::no_solution, true},
        {"r1c2 = 2 in Inkala's puzzle: the singles get stuck, the count finds no solution",
         "82.........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
         Rating::Outcome::no_solution, true},
        {"the empty grid", std::string(81, '.'), Rating::Outcome::several_solutions, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rating r = rate(grid_of(c.puzzle), true);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.counted, c.counted);
        EXPECT_TRUE(r.steps.empty());
        EXPECT_EQ(r.score, 0);
    }
    solver::Grid above_nine{};
    above_nine[40] = 10;
    EXPECT_EQ(rate(above_nine).outcome, Rating::Outcome::no_solution);
}

// The trial on the empty grid finds no contradiction anywhere and places
// the solution's digit in the first cell. In Inkala's puzzle, once the
// singles are done, no digit runs into a contradiction by singles either,
// so the first bivalue cell gets its solution's digit; after that and the
// singles it brings, a digit that runs into a contradiction goes.
TEST(LogicalSolver, TheTrialEliminatesWhatContradictsElseFollowsTheSolution) {
    solver::Grid solution = grid_of(kFamous[0].solution);
    Step guess;
    ASSERT_TRUE(find_trial(Candidates(solver::Grid{}), solution, guess));
    EXPECT_EQ(guess.technique, Technique::trial);
    EXPECT_EQ(guess.placements, (std::vector<CellDigit>{at(1, 1, 8)}));
    EXPECT_TRUE(guess.eliminations.empty());
    EXPECT_EQ(guess.chain, guess.placements);
    EXPECT_EQ(links(guess), 81) << "a guess counts the open cells it leaves to the solution";

    Candidates grid(grid_of(kInkala));
    auto singles = [&grid] {
        for (Step single; find_naked_single(grid, single) || find_hidden_single(grid, single);) apply(single, grid);
    };
    singles();
    ASSERT_TRUE(find_trial(grid, solution, guess));
    EXPECT_EQ(guess.placements, (std::vector<CellDigit>{at(8, 7, 9)}));
    EXPECT_EQ(count(grid.candidates(cell(8, 7))), 2);
    apply(guess, grid);
    singles();
    Step step;
    ASSERT_TRUE(find_trial(grid, solution, step));
    EXPECT_EQ(step.eliminations, (std::vector<CellDigit>{at(7, 6, 3)}));
    EXPECT_TRUE(step.placements.empty());
    EXPECT_EQ(step.chain, step.eliminations) << "the digit tried";
    EXPECT_EQ(step.cells, (std::vector<std::uint8_t>{cell(7, 6)}));
    // It counts the singles that led to the contradiction: some, fewer
    // than the open cells, so it weighs less than the guess before it.
    EXPECT_GT(links(step), 0);
    EXPECT_LT(links(step), grid.open_cells());
    EXPECT_LT(step_weight(info(Technique::trial), step), step_weight(info(Technique::trial), guess));
    // Sound: with that digit the puzzle has no solution.
    solver::Grid with = grid.values();
    with[cell(7, 6)] = 3;
    EXPECT_EQ(solver::count_solutions(with, 1), 0);
}

TEST(LogicalSolver, TheSameRatingEveryTimeWithOrWithoutTheSteps) {
    for (const char* p : {kEasy, kInkala}) {
        Rating a = rate(grid_of(p), true), b = rate(grid_of(p), true), c = rate(grid_of(p));
        ASSERT_EQ(a.steps.size(), b.steps.size());
        for (std::size_t k = 0; k < a.steps.size(); ++k) {
            EXPECT_EQ(a.steps[k].technique, b.steps[k].technique);
            EXPECT_EQ(a.steps[k].placements, b.steps[k].placements);
            EXPECT_EQ(a.steps[k].eliminations, b.steps[k].eliminations);
        }
        EXPECT_TRUE(c.steps.empty());
        EXPECT_EQ(a.score, c.score);
        EXPECT_EQ(a.level, c.level);
        EXPECT_EQ(a.hardest, c.hardest);
        EXPECT_EQ(a.solution, c.solution);
    }
}

// Puzzles of the batch mode's generator, unique ones at one count of free
// fields per test and, with fewer givens, ones that may have several
// solutions: the rating agrees with the counting search, and every step of
// every solved puzzle is right.
class GeneratedPuzzles : public ::testing::TestWithParam<unsigned> {};

TEST_P(GeneratedPuzzles, AgreeWithTheCountingSearch) {
    const unsigned free = GetParam();
    ClockHost host(1000 + free);
    for (int k = 0; k < 40; ++k) {
        PuzzleSearch search;
        search.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool unique = free != 0;
        std::optional<BatchPuzzle> made = make_puzzle(unique ? free : 40 + static_cast<unsigned>(k), unique, search);
        ASSERT_TRUE(made.has_value());
        SCOPED_TRACE(text_of(made->puzzle));
        solver::Grid solution;
        int n = solver::count_solutions(made->puzzle, 2, &solution);
        Rating r = rate(made->puzzle, true);
        if (n != 1) {
            EXPECT_EQ(r.outcome, Rating::Outcome::several_solutions);
            continue;
        }
        ASSERT_EQ(r.outcome, Rating::Outcome::solved);
        EXPECT_EQ(r.solution, solution);
        expect_steps_agree(made->puzzle, r, solution);
        if (HasFailure()) return;
    }
}

// 30 to 62: unique puzzles with that many free fields; 0: 40 to 79 free
// fields without --unique, mostly with several solutions.
INSTANTIATE_TEST_SUITE_P(FreeFields, GeneratedPuzzles, ::testing::Values(30u, 38u, 46u, 52u, 56u, 58u, 60u, 62u, 0u));
