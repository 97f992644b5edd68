// The level search: for every level from easy to expert that the technique
// table can reach, the puzzles made have exactly one solution (their main
// field), the logical solver rates them at that level, the rating handed
// out is the solver's own, and with a number of free fields they have
// exactly that many; with a symmetry their free fields form its pattern;
// the same seed gives the same puzzles, every try is reported, and a search
// that cannot succeed ends at its deadline.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "puzzle/batch_clock.h"
#include "puzzle/level_search.h"
#include "gridwright/random/random.h"
#include "solver/logic/logical_solver.h"
#include "solver/logic/techniques.h"
#include "solver/solver.h"

using solver::CellSet;

namespace {

using solver::logic::Level;
using solver::logic::Rating;

// The levels of easy to expert that some technique of the table has: the
// others cannot be rated, so no search can find them.
std::vector<Level> reachable_levels() {
    std::set<Level> levels;
    for (const solver::logic::TechniqueInfo& t : solver::logic::techniques())
        if (t.level <= Level::expert) levels.insert(t.level);
    return {levels.begin(), levels.end()};
}

std::string name(Level level) { return solver::logic::level_name(level); }

unsigned free_fields(const solver::Grid& puzzle) {
    unsigned n = 0;
    for (std::uint8_t d : puzzle) n += d == 0;
    return n;
}

PuzzleSearch bounded_search() {
    PuzzleSearch search;
    search.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    return search;
}

BatchPuzzle made(Level level, unsigned n, const Orbits& pattern = Orbits()) {
    PuzzleSearch search = bounded_search();
    std::optional<BatchPuzzle> p = make_level_puzzle(level, n, search, pattern);
    EXPECT_TRUE(p.has_value());
    EXPECT_GE(search.tries, 1u);
    return p.value_or(BatchPuzzle{});
}

// Unique with its main field as the answer, the givens the main field's,
// rated at level by the solver itself, and the rating it carries the same.
void expect_of_level(const BatchPuzzle& p, Level level) {
    ASSERT_TRUE(solver::is_solved_grid(p.solution));
    for (int cell = 0; cell < 81; ++cell)
        EXPECT_TRUE(p.puzzle[cell] == 0 || p.puzzle[cell] == p.solution[cell]) << "cell " << cell;
    solver::Grid answer{};
    EXPECT_EQ(solver::count_solutions(p.puzzle, 2, &answer), 1);
    EXPECT_EQ(answer, p.solution);
    Rating r = solver::logic::rate(p.puzzle);
    ASSERT_EQ(r.outcome, Rating::Outcome::solved);
    EXPECT_EQ(name(r.level), name(level));
    ASSERT_TRUE(p.rating.has_value());
    EXPECT_EQ(p.rating->outcome, Rating::Outcome::solved);
    EXPECT_EQ(p.rating->level, r.level);
    EXPECT_EQ(p.rating->score, r.score);
    EXPECT_EQ(p.rating->solution, p.solution);
}

}  // namespace

TEST(LevelSearch, EasyIsAlwaysAmongTheLevels) {
    ASSERT_FALSE(reachable_levels().empty());
    EXPECT_EQ(reachable_levels().front(), Level::easy);
}

TEST(LevelSearch, EveryPuzzleIsUniqueAndOfTheLevelAskedFor) {
    ClockHost host(41);
    for (Level level : reachable_levels())
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(name(level) + ", puzzle " + std::to_string(k));
            BatchPuzzle p = made(level, 0);
            expect_of_level(p, level);
            EXPECT_LE(free_fields(p.puzzle), 64u);
        }
}

// With --free N both hold. Easy puzzles come with many givens and with as
// few as 23; the harder levels at the counts their puzzles have.
TEST(LevelSearch, WithANumberOfFreeFieldsBothHold) {
    struct Case {
        Level level;
        std::vector<unsigned> free;
    };
    const Case cases[] = {
        {Level::easy, {1, 20, 45, 55, 58}},
        {Level::medium, {50, 56}},
        {Level::hard, {54, 57}},
        {Level::expert, {55, 58}},
    };
    const std::vector<Level> levels = reachable_levels();
    ClockHost host(42);
    for (const Case& c : cases) {
        if (std::find(levels.begin(), levels.end(), c.level) == levels.end()) continue;
        for (unsigned n : c.free)
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(name(c.level) + ", N = " + std::to_string(n));
                BatchPuzzle p = made(c.level, n);
                EXPECT_EQ(free_fields(p.puzzle), n);
                expect_of_level(p, c.level);
            }
    }
}

TEST(LevelSearch, WithASymmetryTheFreeFieldsFormItsPattern) {
    ClockHost host(43);
    for (Level level : reachable_levels())
        for (Symmetry symmetry : {Symmetry::rotate180, Symmetry::rotate90, Symmetry::diagonal})
            for (unsigned n : {0u, 53u}) {
                SCOPED_TRACE(name(level) + ", " + std::string(symmetry_name(symmetry)) + ", N = " + std::to_string(n));
                Orbits pattern(symmetry);
                BatchPuzzle p = made(level, n, pattern);
                expect_of_level(p, level);
                if (n != 0) {
                    EXPECT_EQ(free_fields(p.puzzle), n);
                }
                for (int cell = 0; cell < 81; ++cell) {
                    CellSet o = pattern.orbit(cell);
                    for (int other = 0; other < 81; ++other)
                        EXPECT_TRUE(!o.has(other) || (p.puzzle[cell] == 0) == (p.puzzle[other] == 0)) << cell << ", " << other;
                }
            }
}

TEST(LevelSearch, TheSameSeedGivesTheSamePuzzles) {
    auto sheet = [](std::uint64_t seed) {
        ClockHost host(seed);
        j = 0;
        std::vector<solver::Grid> out;
        for (Level level : reachable_levels()) {
            out.push_back(made(level, 0).puzzle);
            out.push_back(made(level, 54).puzzle);
        }
        return out;
    };
    EXPECT_EQ(sheet(7), sheet(7));
    EXPECT_NE(sheet(7), sheet(8));
}

// The progress line counts every puzzle rated as a try, as the other
// searches count theirs.
TEST(LevelSearch, EveryTryIsCountedAndReported) {
    ClockHost host(45);
    for (Level level : reachable_levels()) {
        SCOPED_TRACE(name(level));
        PuzzleSearch search = bounded_search();
        std::vector<std::uint64_t> reported;
        search.on_try = [&](std::uint64_t t) { reported.push_back(t); };
        ASSERT_TRUE(make_level_puzzle(level, 0, search).has_value());
        ASSERT_EQ(reported.size(), search.tries);
        ASSERT_FALSE(reported.empty());
        for (std::size_t k = 0; k < reported.size(); ++k) EXPECT_EQ(reported[k], k + 1);
    }
}

// No hard puzzle has only 10 free fields (the solver gets stuck before its
// first hard step with many more cells open): the search gives up at its
// deadline, having tried, and a deadline already past gives up before the
// first try.
TEST(LevelSearch, TheSearchGivesUpAtItsDeadline) {
    ClockHost host(44);
    PuzzleSearch search;
    search.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    EXPECT_FALSE(make_level_puzzle(Level::hard, 10, search).has_value());
    EXPECT_GE(search.tries, 1u);

    PuzzleSearch past;
    past.deadline = std::chrono::steady_clock::now();
    EXPECT_FALSE(make_level_puzzle(Level::easy, 0, past).has_value());
    EXPECT_EQ(past.tries, 0u);
}

// --technique: the solver's own path through the puzzle needs the technique
// asked for, as its hardest step, or with a level as one of its steps; the
// puzzle is unique and of the level, and says which technique it was made for.
TEST(TechniqueSearch, ThePuzzlesSolvingPathNeedsTheTechnique) {
    using solver::logic::Technique;
    struct Case {
        Technique technique;
        std::optional<Level> level;
    };
    const Case cases[] = {
        {Technique::hidden_single, std::nullopt}, {Technique::naked_pair, std::nullopt},
        {Technique::x_wing, std::nullopt},        {Technique::xy_wing, std::nullopt},
        {Technique::pointing, Level::hard},       {Technique::skyscraper, Level::expert},
    };
    ClockHost host(44);
    for (const Case& c : cases) {
        SCOPED_TRACE(solver::logic::info(c.technique).name);
        PuzzleSearch search = bounded_search();
        std::optional<BatchPuzzle> p = make_technique_puzzle(c.technique, c.level, 0, search);
        ASSERT_TRUE(p.has_value());
        Level level = c.level.value_or(solver::logic::info(c.technique).level);
        expect_of_level(*p, level);
        EXPECT_EQ(p->practised, c.technique);
        Rating r = solver::logic::rate(p->puzzle, true);
        if (!c.level) {
            EXPECT_EQ(r.hardest, c.technique);
        } else {
            bool used = std::any_of(r.steps.begin(), r.steps.end(),
                                    [&](const solver::logic::Step& s) { return s.technique == c.technique; });
            EXPECT_TRUE(used);
        }
    }
}

TEST(TechniqueSearch, TheSameSeedGivesTheSamePuzzles) {
    auto puzzles = [] {
        ClockHost host(45);
        j = 0;
        std::vector<solver::Grid> made;
        for (int k = 0; k < 2; ++k) {
            PuzzleSearch search = bounded_search();
            made.push_back(make_technique_puzzle(solver::logic::Technique::x_wing, std::nullopt, 0, search).value().puzzle);
        }
        return made;
    };
    EXPECT_EQ(puzzles(), puzzles());
}
