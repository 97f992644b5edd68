// The play mode's game state: placing, clearing and pencil marks (givens
// never change), undo and redo across every kind of change, the conflicts,
// the check against the solution and the solved board.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "play_test_support.h"

namespace {

using play::CellState;
using play::Change;
using play::Game;
using play_test::at;
using play_test::grid_of;
using play_test::kSolution;
using play_test::new_game;
using solver::logic::bit;

// Everything a change can touch: the cells and the facts.
struct Snapshot {
    std::vector<CellState> cells;
    std::vector<play::Mask> facts;
    bool operator==(const Snapshot&) const = default;
};
// The history, the redo list and the counters are left out, so a state reached by undo compares
// equal to the one before the change.
Snapshot snapshot(const Game& g) {
    Snapshot s;
    for (int cell = 0; cell < 81; ++cell) {
        s.cells.push_back(g.cell(cell));
        s.facts.push_back(g.facts(cell));
    }
    return s;
}

// A clear removes one layer at a time: first the digit, which uncovers the marks kept under it,
// then the marks, and after that it has nothing to do and returns false.
TEST(PlayGame, PlacesAndClearsTheDigitBeforeTheMarks) {
    Game g = new_game();
    int free = at(1, 3);
    ASSERT_TRUE(g.toggle_mark(free, 4));
    ASSERT_TRUE(g.place(free, 2));
    EXPECT_EQ(g.cell(free), (CellState{2, bit(4)}));
    EXPECT_EQ(g.board()[free], 2);
    EXPECT_FALSE(g.place(free, 2)) << "the same digit again changes nothing";
    EXPECT_TRUE(g.clear(free));
    EXPECT_EQ(g.cell(free), (CellState{0, bit(4)})) << "the marks stay while the digit goes";
    EXPECT_TRUE(g.clear(free));
    EXPECT_EQ(g.cell(free), CellState{});
    EXPECT_FALSE(g.clear(free));
    // The mark, the digit and the two clears. The two calls that changed nothing left no entry, so
    // an undo is never spent on them.
    EXPECT_EQ(g.history().size(), 4u);
}

TEST(PlayGame, GivensAndBadArgumentsChangeNothing) {
    Game g = new_game();
    int given = at(1, 1);
    EXPECT_FALSE(g.place(given, 4));
    EXPECT_FALSE(g.clear(given));
    EXPECT_FALSE(g.toggle_mark(given, 4));
    EXPECT_FALSE(g.place(at(1, 3), 0));
    EXPECT_FALSE(g.place(at(1, 3), 10));
    EXPECT_FALSE(g.toggle_mark(at(1, 3), 0));
    // Cells count from 0 to 80, so 81 is the first number outside the grid.
    EXPECT_FALSE(g.place(81, 1));
    EXPECT_EQ(g.cell(given).digit, 5);
    // A refused call leaves no entry behind for undo.
    EXPECT_TRUE(g.history().empty());
}

TEST(PlayGame, MarksToggleOnlyInCellsWithoutADigit) {
    Game g = new_game();
    int free = at(1, 3);
    EXPECT_TRUE(g.toggle_mark(free, 1));
    EXPECT_TRUE(g.toggle_mark(free, 9));
    // The marks are a mask with one bit for each digit.
    EXPECT_EQ(g.cell(free).marks, bit(1) | bit(9));
    EXPECT_TRUE(g.toggle_mark(free, 1));
    EXPECT_EQ(g.cell(free).marks, bit(9));
    ASSERT_TRUE(g.place(free, 4));
    EXPECT_FALSE(g.toggle_mark(free, 2));
}

TEST(PlayGame, PlacingTakesTheDigitOutOfThePeersMarksInOneStep) {
    Game g = new_game();
    // One cell for each way to be a peer of r1c3: by row, by box and by column. r5c5 shares none
    // of them.
    int row_peer = at(1, 9), box_peer = at(2, 3), column_peer = at(9, 3), stranger = at(5, 5);
    for (int cell : {row_peer, box_peer, column_peer, stranger}) ASSERT_TRUE(g.toggle_mark(cell, 4));
    // A second mark in the same cell shows that only the placed digit is taken out and not the
    // whole set.
    ASSERT_TRUE(g.toggle_mark(row_peer, 2));
    Snapshot before = snapshot(g);
    ASSERT_TRUE(g.place(at(1, 3), 4));
    EXPECT_EQ(g.cell(row_peer).marks, bit(2));
    EXPECT_EQ(g.cell(box_peer).marks, 0);
    EXPECT_EQ(g.cell(column_peer).marks, 0);
    EXPECT_EQ(g.cell(stranger).marks, bit(4)) << "not a peer";
    // A single undo brings back the digit and the marks of all the peers, so the whole placement
    // has to be one entry in the history.
    ASSERT_TRUE(g.undo());
    EXPECT_EQ(snapshot(g), before);
}

TEST(PlayGame, FillsTheMarksTheBoardAllows) {
    Game g = new_game();
    ASSERT_TRUE(g.place(at(1, 4), 6));
    ASSERT_TRUE(g.fill_marks());
    // r1c3: row 1 has 5, 3, 7 and the 6 just placed, column 3 an 8, box 1
    // also 6, 9, 8.
    EXPECT_EQ(g.cell(at(1, 3)).marks, bit(1) | bit(2) | bit(4));
    EXPECT_EQ(g.cell(at(1, 1)).marks, 0) << "a given gets none";
    EXPECT_EQ(g.cell(at(1, 4)), (CellState{6, 0})) << "nor a cell with a digit";
    // The 6 placed above is the right digit for r1c4, so the board still agrees with the solution
    // and each empty cell must keep its solution digit among its marks.
    for (int cell = 0; cell < 81; ++cell)
        if (!g.given(cell) && cell != at(1, 4)) {
            EXPECT_NE(g.cell(cell).marks & bit(g.solution()[cell]), 0) << cell;
        }
    EXPECT_FALSE(g.fill_marks()) << "again it changes nothing";
    ASSERT_TRUE(g.toggle_mark(at(1, 3), 1));
    EXPECT_TRUE(g.fill_marks()) << "a mark taken out comes back";
    EXPECT_EQ(g.cell(at(1, 3)).marks, bit(1) | bit(2) | bit(4));
}

TEST(PlayGame, UndoesAndRedoesEveryKindOfChange) {
    Game g = new_game();
    // It lives outside the lambda that fills it, which holds it by reference as it does the game.
    Change hint;  // as a hint carried out: a digit, a mark out, a fact
    // The order matters, as each step builds on the state left by the one before: the two clears
    // of r1c3 take first the 4 and then the marks.
    const std::vector<std::function<bool()>> changes = {
        [&] { return g.toggle_mark(at(1, 3), 2); },
        [&] { return g.fill_marks(); },
        [&] { return g.place(at(1, 3), 4); },
        [&] { return g.clear(at(1, 3)); },
        [&] { return g.clear(at(1, 3)); },
        [&] {
            // The change is built only when its turn comes, because apply compares each before
            // with the cell as it stands, and the marks of r9c1 are there only after fill_marks.
            // r9c1 is no peer of r1c4, so placing has not listed it already; a cell listed twice
            // would be refused.
            hint = g.placing(at(1, 4), 6);
            hint.cells.push_back({static_cast<std::uint8_t>(at(9, 1)), g.cell(at(9, 1)),
                                  CellState{0, static_cast<play::Mask>(g.cell(at(9, 1)).marks & ~bit(1))}});
            // A fact says that a digit does not belong in a cell. r9c1 is 3 in the solution, so
            // ruling out 1 is accepted.
            hint.facts.push_back({static_cast<std::uint8_t>(at(9, 1)), 1});
            return g.apply(hint);
        },
    };
    // states[k] is the game after k changes, and states[0] the start.
    std::vector<Snapshot> states = {snapshot(g)};
    for (const auto& change : changes) {
        ASSERT_TRUE(change());
        states.push_back(snapshot(g));
        // Two equal neighbours would let an undo that does nothing pass the comparison below.
        ASSERT_NE(states.back(), states[states.size() - 2]);
    }
    EXPECT_EQ(g.facts(at(9, 1)), bit(1));
    // Going down from the last change, undoing change k must give exactly the state before it,
    // facts included.
    for (std::size_t k = states.size() - 1; k > 0; --k) {
        ASSERT_TRUE(g.undo());
        EXPECT_EQ(snapshot(g), states[k - 1]) << "after undoing change " << k;
    }
    EXPECT_FALSE(g.undo());
    EXPECT_EQ(g.redo_depth(), changes.size());
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(g.redo());
        EXPECT_EQ(snapshot(g), states[k]) << "after redoing change " << k;
    }
    EXPECT_FALSE(g.redo());
    // Redo has moved the six changes back into the history, none lost and none doubled.
    EXPECT_EQ(g.history().size(), changes.size());
}

TEST(PlayGame, ANewChangeAfterUndoDropsTheRedoList) {
    Game g = new_game();
    ASSERT_TRUE(g.place(at(1, 3), 4));
    ASSERT_TRUE(g.place(at(1, 4), 6));
    ASSERT_TRUE(g.undo());
    ASSERT_TRUE(g.undo());
    EXPECT_EQ(g.redo_depth(), 2u);
    // The new change touches neither of the undone cells; any new change drops the whole redo
    // list.
    ASSERT_TRUE(g.toggle_mark(at(5, 5), 5));
    EXPECT_EQ(g.redo_depth(), 0u);
    EXPECT_FALSE(g.redo());
    EXPECT_EQ(g.cell(at(1, 3)).digit, 0);
}

TEST(PlayGame, ApplyRefusesAChangeThatDoesNotFit) {
    Game g = new_game();
    ASSERT_TRUE(g.toggle_mark(at(1, 3), 2));
    // Builds a change of one cell with a before of the test's choosing, so that a row can also
    // claim a before that is not true.
    auto one = [](int cell, CellState before, CellState after) {
        Change c;
        c.cells.push_back({static_cast<std::uint8_t>(cell), before, after});
        return c;
    };
    // A sound change on its own; the same entry a second time is what makes it unfit.
    Change twice = one(at(1, 4), {}, {6, 0});
    twice.cells.push_back(twice.cells[0]);
    Change false_fact;
    false_fact.facts.push_back({static_cast<std::uint8_t>(at(1, 3)), 4});  // r1c3 is 4
    struct Case {
        const char* what;
        Change change;
    };
    const std::vector<Case> cases = {
        {"a given", one(at(1, 1), {5, 0}, {4, 0})},
        {"the before is not the cell as it stands", one(at(1, 3), {}, {4, 0})},
        {"a cell twice", twice},
        {"a digit above 9", one(at(1, 4), {}, {10, 0})},
        {"marks beyond 9", one(at(1, 4), {}, {0, 0x200})},
        {"a cell beyond the grid", one(81, {}, {1, 0})},
        {"a fact against the solution", false_fact},
        {"nothing at all", Change{}},
        {"no cell changes", one(at(1, 4), {}, {})},
    };
    Snapshot before = snapshot(g);
    for (const Case& c : cases) {
        EXPECT_FALSE(g.apply(c.change)) << c.what;
        // A refused change must leave no part of itself behind, which is why the whole game is
        // compared and not just the cell named.
        EXPECT_EQ(snapshot(g), before) << c.what;
    }
    // The one entry is the mark set at the beginning.
    EXPECT_EQ(g.history().size(), 1u);
}

TEST(PlayGame, AFactKnownAlreadyStaysWhenALaterChangeIsUndone) {
    Game g = new_game();
    Change fact;
    fact.facts.push_back({static_cast<std::uint8_t>(at(1, 3)), 1});
    ASSERT_TRUE(g.apply(fact));
    EXPECT_FALSE(g.apply(fact)) << "known already: nothing new";
    Change again = g.placing(at(1, 4), 6);
    // The known fact alone would be refused as nothing new; together with a new digit the change
    // is accepted.
    again.facts = fact.facts;
    ASSERT_TRUE(g.apply(again));
    ASSERT_TRUE(g.undo());
    // Undo takes back only what its own change added. The fact came with the first change, which
    // still stands, so it has to survive.
    EXPECT_EQ(g.facts(at(1, 3)), bit(1));
}

TEST(PlayGame, ConflictsNameEveryCellOfAClashGivensToo) {
    Game g = new_game();
    EXPECT_TRUE(g.conflicts().empty());
    ASSERT_TRUE(g.place(at(1, 3), 5));  // row 1 and box 1 have a given 5 in r1c1
    // The cells come in ascending order, and the given is named along with the entry that clashes
    // with it.
    EXPECT_EQ(g.conflicts(), (std::vector<int>{at(1, 1), at(1, 3)}));
    ASSERT_TRUE(g.place(at(9, 1), 5));  // column 1 too
    // r1c1 now clashes with both entries but is listed once.
    EXPECT_EQ(g.conflicts(), (std::vector<int>{at(1, 1), at(1, 3), at(9, 1)}));
    ASSERT_TRUE(g.clear(at(1, 3)));
    // r1c1 stays in the list because its clash with r9c1 remains.
    EXPECT_EQ(g.conflicts(), (std::vector<int>{at(1, 1), at(9, 1)}));
}

TEST(PlayGame, CheckNamesTheWrongEntriesAndCountsEachCheck) {
    Game g = new_game();
    // Empty cells are not wrong. This check finds nothing and is still counted, which makes two in
    // the end.
    EXPECT_TRUE(g.check().empty());
    ASSERT_TRUE(g.place(at(1, 3), 4));  // right
    ASSERT_TRUE(g.place(at(1, 4), 9));  // wrong: 6
    ASSERT_TRUE(g.place(at(9, 1), 1));  // wrong: 3
    EXPECT_EQ(g.check(), (std::vector<int>{at(1, 4), at(9, 1)}));
    EXPECT_EQ(g.checks(), 2u);
}

TEST(PlayGame, SolvedWhenTheBoardIsTheSolution) {
    Game g = new_game();
    solver::Grid solution = grid_of(kSolution);
    int last = -1;
    for (int cell = 0; cell < 81; ++cell)
        if (!g.given(cell)) {
            // Asked before each placement, so the game must not count as solved while even one
            // cell is empty.
            EXPECT_FALSE(g.solved());
            ASSERT_TRUE(g.place(cell, solution[cell]));
            last = cell;
        }
    EXPECT_TRUE(g.solved());
    // Gives the next digit, with 9 going round to 1, so it is a valid digit and never the right
    // one. It replaces the digit in the cell without a clear in between.
    ASSERT_TRUE(g.place(last, solution[last] % 9 + 1));
    EXPECT_FALSE(g.solved()) << "a full board with a wrong digit";
}

TEST(PlayGame, CountsTimeHintsAndChecks) {
    Game g = new_game();
    g.add_time(1500);
    g.add_time(500);
    g.count_hint();
    EXPECT_EQ(g.played_ms(), 2000u);
    EXPECT_EQ(g.hints(), 1u);
    // The order is time, hints, checks. The values replace the counts and are not added to them:
    // 2000 ms become 7.
    g.restore_counts(7, 3, 2);
    EXPECT_EQ(g.played_ms(), 7u);
    EXPECT_EQ(g.hints(), 3u);
    EXPECT_EQ(g.checks(), 2u);
}

}  // namespace
