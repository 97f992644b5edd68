// The play mode's hints: a wrong entry is named first, then pencil marks
// that lack their cell's solution digit, then the logical solver's next
// step from the true candidates (never the player's marks); carried out, a
// hint is one undo step; the hints alone finish puzzles of every level,
// the famous hardest ones too; the texts in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "play/hint.h"
#include "play_test_support.h"
#include "solver/logic/logical_solver.h"

namespace {

using play::Game;
using play::Hint;
using play_test::at;
using play_test::grid_of;
using solver::logic::bit;
using solver::logic::Language;
using solver::logic::Level;
using solver::logic::Symbols;
using solver::logic::Technique;

// Three mistakes are planted and then worked off one hint at a time: a wrong digit in r9c1, a 4
// struck from r1c3's marks, and the 9 that the wrong digit takes from r7c1. Every next_hint()
// looks at the game as it stands, so each hint has to be applied before the next one is asked for.
TEST(PlayHint, AWrongEntryComesFirstThenMarksThatLackTheSolutionDigit) {
    Game g = play_test::new_game();
    ASSERT_TRUE(g.fill_marks());
    // The marks are filled first, so this toggle takes a digit out. On a cell without marks the
    // same call would write the 4 in.
    ASSERT_TRUE(g.toggle_mark(at(1, 3), 4));  // r1c3 is 4: now {1, 2}
    ASSERT_TRUE(g.place(at(9, 1), 9));        // r9c1 is 3; 9 leaves its peers' marks
    std::optional<Hint> h = play::next_hint(g);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->kind, Hint::Kind::wrong_entry);
    // r1c3 was spoilt first and comes earlier in the grid, yet r9c1 is named: the kind of mistake
    // decides the order, not the place or the time.
    EXPECT_EQ(h->cells, std::vector<int>{at(9, 1)});
    EXPECT_EQ(play::hint_where(*h, Language::english), "r9c1 holds a wrong digit");
    EXPECT_EQ(play::hint_where(*h, Language::german), "r9c1 enthält eine falsche Ziffer");
    EXPECT_EQ(play::hint_step(*h, Language::english), "r9c1 holds a wrong digit: the hint clears it");
    ASSERT_TRUE(g.apply(h->change));
    EXPECT_EQ(g.cell(at(9, 1)).digit, 0);

    h = play::next_hint(g);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->kind, Hint::Kind::wrong_elimination);
    // r7c1 lacks its 9 at this point too, but a hint names one cell only; r7c1 has its turn after
    // this one is applied.
    EXPECT_EQ(h->cells, std::vector<int>{at(1, 3)});
    EXPECT_EQ(play::hint_where(*h, Language::english), "r1c3: its pencil marks lack a digit it can hold");
    EXPECT_EQ(play::hint_where(*h, Language::german), "r1c3: den Notizen fehlt eine Ziffer, die dort stehen kann");
    EXPECT_EQ(play::hint_step(*h, Language::english),
              "r1c3: its pencil marks lack a digit it can hold; the hint puts back 4");
    // With letters the digits count from A, so 4 is written D. Cell names such as r1c3 keep their
    // numbers.
    EXPECT_EQ(play::hint_step(*h, Language::english, Symbols::letters),
              "r1c3: its pencil marks lack a digit it can hold; the hint puts back D");
    EXPECT_EQ(h->uses, (std::vector<play::CellDigit>{{static_cast<std::uint8_t>(at(1, 3)), 4}}))
        << "the second press shows the digit put back";
    ASSERT_TRUE(g.apply(h->change));
    EXPECT_EQ(g.cell(at(1, 3)).marks, bit(1) | bit(2) | bit(4));

    // The wrong 9 took the 9 out of r7c1's marks, and 9 is r7c1's digit.
    h = play::next_hint(g);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->kind, Hint::Kind::wrong_elimination);
    EXPECT_EQ(h->cells, std::vector<int>{at(7, 1)});
    ASSERT_TRUE(g.apply(h->change));
    // r7c3 also lost a 9 to the wrong entry, but its solution digit is 1, so that loss is no
    // mistake. With r1c3 and r7c1 mended, the solver's steps begin.
    EXPECT_EQ(play::next_hint(g)->kind, Hint::Kind::step);
}

// The counterpart of the test before: marks count as wrong only when they are there and lack the
// solution digit. Cells without marks, as nearly all are here, must not be reported, or a player
// who uses no marks would never get a real step.
TEST(PlayHint, MarksThatKeepTheSolutionDigitOrAreEmptyAreNotNamed) {
    Game g = play_test::new_game();
    ASSERT_TRUE(g.toggle_mark(at(1, 3), 4));  // only the solution digit: a sound elimination
    // r1c4 ends up with the marks 5 and 6. Its digit 6 is among them, so the needless 5, which
    // r1c1 already rules out, does no harm.
    ASSERT_TRUE(g.toggle_mark(at(1, 4), 6));
    ASSERT_TRUE(g.toggle_mark(at(1, 4), 5));  // a digit that is no candidate: not a lost one
    std::optional<Hint> h = play::next_hint(g);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->kind, Hint::Kind::step);
}

TEST(PlayHint, TheStepComesFromTheTrueCandidatesNotFromTheMarks) {
    Game plain = play_test::new_game();
    Game marked = play_test::new_game();
    ASSERT_TRUE(marked.fill_marks());
    // Marks that would make r1c3 a naked single if the hints read them.
    for (int d : {1, 2}) ASSERT_TRUE(marked.toggle_mark(at(1, 3), d));
    // One game has no marks at all, the other has full marks with only the 4 left in r1c3. Equal
    // hints from both show that the marks do not steer the solver; a hint read from them would
    // name r1c3 in box 1.
    std::optional<Hint> a = play::next_hint(plain), b = play::next_hint(marked);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(play::hint_step(*b, Language::english), play::hint_step(*a, Language::english));
    EXPECT_EQ(play::hint_where(*a, Language::english), "there is a naked single in box 5");
    EXPECT_EQ(play::hint_where(*a, Language::german), "nächster Schritt: ein nackter Einer in Block 5");
    // Row 5 holds 1, 3, 4 and 8, and column 5 holds 1, 2, 6, 7, 8 and 9. Together they rule out
    // everything but 5 in r5c5.
    EXPECT_EQ(play::hint_step(*a, Language::english), "naked single: r5c5 = 5 (only candidate left in the cell)");
    EXPECT_EQ(play::hint_step(*a, Language::german), "nackter Einer: r5c5 = 5 (einziger Kandidat des Feldes)");
    EXPECT_EQ(play::hint_step(*a, Language::english, Symbols::letters),
              "naked single: r5c5 = E (only candidate left in the cell)");
    EXPECT_EQ(a->cells, std::vector<int>{at(5, 5)});
    EXPECT_EQ(a->targets, std::vector<int>{at(5, 5)});
    // Its candidate shows at the second press, with or without marks.
    const std::vector<play::CellDigit> five = {{static_cast<std::uint8_t>(at(5, 5)), 5}};
    EXPECT_EQ(a->uses, five);
    EXPECT_EQ(b->uses, five);
    // A placement strikes no candidates of its own, so there is nothing to show as removed.
    EXPECT_TRUE(a->removes.empty());
}

TEST(PlayHint, CarriedOutAHintIsOneUndoStepAndComesAgainAfterUndo) {
    // An Inkala puzzle's hints soon eliminate in several cells at once.
    Game g(grid_of("8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4.."),
           grid_of("812753649943682175675491283154237896369845721287169534521974368438526917796318452"), false);
    ASSERT_TRUE(g.fill_marks());
    std::optional<Hint> h;
    // Plays hints until one only eliminates and does so in two or more cells: the test needs one
    // target to wipe and another to watch. The loop stops before applying that hint, so it is
    // still to come. The limit of 200 only keeps the search finite.
    for (int k = 0; k < 200; ++k) {
        h = play::next_hint(g);
        ASSERT_TRUE(h.has_value());
        if (h->step.placements.empty() && h->targets.size() >= 2) break;
        ASSERT_TRUE(g.apply(h->change));
    }
    // Catches a loop that ran to its limit without finding such a hint; the two targets read next
    // would otherwise be out of range.
    ASSERT_GE(h->targets.size(), 2u);
    // The player wipes the marks of one target: the step stays the same,
    // and its elimination there only goes into the facts.
    int wiped = h->targets[0], shown = h->targets[1];
    ASSERT_TRUE(g.clear(wiped));
    std::optional<Hint> again = play::next_hint(g);
    ASSERT_TRUE(again.has_value());
    std::string text = play::hint_step(*again, Language::english);
    EXPECT_EQ(text, play::hint_step(*h, Language::english));
    // Counted after the clear, so that the difference below is the hint's own entry alone, however
    // many cells it changes.
    std::size_t done = g.history().size();
    ASSERT_TRUE(g.apply(again->change));
    EXPECT_EQ(g.history().size(), done + 1);
    // The hint must not write marks into a cell the player has emptied.
    EXPECT_EQ(g.cell(wiped).marks, 0);
    for (const play::CellDigit& e : again->step.eliminations) {
        // The facts keep every elimination of the step, in the wiped cell too. Without them the
        // solver would find the same step again, since the digits on the board have not changed.
        EXPECT_NE(g.facts(e.cell) & bit(e.digit), 0);
        if (e.cell == shown) {
            EXPECT_EQ(g.cell(shown).marks & bit(e.digit), 0);
        }
    }
    std::optional<Hint> next = play::next_hint(g);
    ASSERT_TRUE(next.has_value());
    EXPECT_NE(play::hint_step(*next, Language::english), text) << "a step carried out is not offered again";
    ASSERT_TRUE(g.undo());
    // One undo takes back the facts along with the marks. The 0 holds only while no earlier hint
    // of the loop eliminated in this cell, so a change in the solver's order of steps can upset
    // this line.
    EXPECT_EQ(g.facts(shown), 0);
    EXPECT_EQ(play::hint_step(*play::next_hint(g), Language::english), text);
}

TEST(PlayHint, TheWhereLineNamesTheTechniqueInASentenceAndTheUnit) {
    struct Case {
        Technique technique;
        std::vector<std::uint8_t> units;
        std::vector<std::uint8_t> cells;
        const char* english;
        const char* german;
    };
    // Units are numbered 0 to 8 for rows, 9 to 17 for columns and 18 to 26 for boxes, so 23 is box
    // 6. The first unit is the one named: pointing with {24, 2} says box 7, not row 3. Without
    // units it is the box of the first cell: 40 is r5c5, hence box 5. The unit forcing net has
    // both, and there the unit wins over the cells.
    const std::vector<Case> cases = {
        {Technique::hidden_single, {23}, {}, "there is a hidden single in box 6",
         "nächster Schritt: ein versteckter Einer in Block 6"},
        {Technique::pointing, {24, 2}, {}, "there are locked candidates (pointing) in box 7",
         "nächster Schritt: gesperrte Kandidaten (Pointing) in Block 7"},
        {Technique::claiming, {2, 18}, {}, "there are locked candidates (claiming) in row 3",
         "nächster Schritt: gesperrte Kandidaten (Claiming) in Zeile 3"},
        {Technique::x_wing, {1, 6, 10, 15}, {}, "there is an X-wing in row 2",
         "nächster Schritt: ein X-Wing in Zeile 2"},
        {Technique::xy_wing, {}, {40, 4, 44}, "there is an XY-wing in box 5",
         "nächster Schritt: ein XY-Wing in Block 5"},
        {Technique::naked_pair, {2}, {}, "there is a naked pair in row 3",
         "nächster Schritt: ein nacktes Paar in Zeile 3"},
        {Technique::unique_rectangle_1, {}, {0, 1, 9, 10}, "there is a unique rectangle in box 1",
         "nächster Schritt: ein eindeutiges Rechteck in Block 1"},
        {Technique::jellyfish, {9}, {}, "there is a jellyfish in column 1",
         "nächster Schritt: eine Qualle in Spalte 1"},
        {Technique::cell_forcing_net, {}, {40}, "there is a cell forcing net in box 5",
         "nächster Schritt: ein Feld-Erzwingungsnetz in Block 5"},
        {Technique::unit_forcing_net, {9}, {0, 9}, "there is a unit forcing net in column 1",
         "nächster Schritt: ein Einheiten-Erzwingungsnetz in Spalte 1"},
        {Technique::digit_forcing_net, {}, {80}, "there is a digit forcing net in box 9",
         "nächster Schritt: ein Ziffern-Erzwingungsnetz in Block 9"},
        {Technique::trial, {}, {80}, "nothing simpler helps: a trial in box 9", "nichts Einfacheres hilft: ein Versuch in Block 9"},
    };
    for (const Case& c : cases) {
        // Built by hand with only the step filled in; the sentence needs neither a game nor a real
        // position.
        Hint h;
        h.step.technique = c.technique;
        h.step.units = c.units;
        h.step.cells = c.cells;
        EXPECT_EQ(play::hint_where(h, Language::english), c.english);
        EXPECT_EQ(play::hint_where(h, Language::german), c.german);
    }
    // Every technique has its line in both tables, ending in the unit.
    for (int k = 0; k < solver::logic::kTechniques; ++k) {
        Hint h;
        h.step.technique = static_cast<Technique>(k);
        // Unit 20 is the third box, so the English lines must end in " in box 3".
        h.step.units = {20};
        for (Language language : {Language::english, Language::german}) {
            std::string line = play::hint_where(h, language);
            std::string unit = solver::logic::unit_name(20, language);
            // This has to stop the test before the substr() below: with a shorter line the
            // unsigned subtraction would wrap round and substr() would throw. The 4 is the length
            // of " in ".
            ASSERT_GT(line.size(), unit.size() + 4) << k;
            EXPECT_EQ(line.substr(line.size() - unit.size() - 4), " in " + unit) << k << ": " << line;
            // A placeholder left in the text would mean that the unit was never filled in.
            EXPECT_EQ(line.find("{}"), std::string::npos) << line;
        }
    }
}

// Puzzles of every level (the batch mode's, seed 11, and one of the
// graders' file that both graders and we call expert) and the famous
// hardest ones.
struct LevelPuzzle {
    Level level;
    const char* puzzle;
};
// The last test picks entries 2, 7 and 8 by index, so new puzzles belong at the end. The first
// easy and the first hard one differ in a single given: without the 3 in the last cell the easy
// puzzle becomes hard.
const LevelPuzzle kPuzzles[] = {
    {Level::easy, "8....72...6.8......1..25.4.....42.5....19....7.......9.........3.256...1.9....523"},
    {Level::easy, "1...4.8..9....5...3....9.64..4.6.1..5..41..8...75...2.....74....8..56.3..3......2"},
    {Level::medium, "8....7.3..6.8.....9....5.4.....426....5.9....7.......9.........3...6...1.9....52."},
    {Level::medium, "..5...2.86..9.5......3.867...86........1.9.54...........1.........4.376..3....1.9"},
    {Level::hard, "8....72...6.8......1..25.4.....42.5....19....7.......9.........3.256...1.9....52."},
    {Level::hard, "7..2......9.7.4..2..4.9....1.....96..3.8.9.4.2.............6.5.48...36...1.9.27.."},
    {Level::expert, "7....13......4...69.............7.5.....84..159....2.....1.379...8.5............3"},
    {Level::expert, "...58.94.......6..57.6.921..1....7..9....4.....7....5.25.3....9.9..16......2..43."},
    {Level::expert, "8....72...6.8......1..25.4.....42.....519....7.......9.........3.2.6...1.9....52."},
    {Level::extreme, "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4.."},
    {Level::extreme, "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3.."},
    {Level::extreme, "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1"},
    {Level::extreme, ".......39.....1..5..3.5.8....8.9...6.7...2...1..4.......9.8..5..2....6..4..7....."},
    {Level::extreme, ".......12........3..23..4....18....5.6..7.8.......9.....85.....9...4.5..47...6..."},
};

TEST(PlayHint, TheHintsAloneFinishPuzzlesOfEveryLevel) {
    for (const LevelPuzzle& p : kPuzzles) {
        SCOPED_TRACE(p.puzzle);
        solver::logic::Rating rating = solver::logic::rate(grid_of(p.puzzle));
        // The game below takes its solution from this rating, so nothing after it makes sense
        // unless the solver finished.
        ASSERT_EQ(rating.outcome, solver::logic::Rating::Outcome::solved);
        EXPECT_EQ(rating.level, p.level) << "the fixture is of its level";
        // Played once without marks and once with all of them, since applying a hint also has to
        // keep the player's marks right.
        for (bool marks : {false, true}) {
            Game g(grid_of(p.puzzle), rating.solution, false);
            if (marks) {
                ASSERT_TRUE(g.fill_marks());
            }
            int hints = 0;
            for (std::optional<Hint> h = play::next_hint(g); h; h = play::next_hint(g)) {
                // Nobody but the hints plays here, so a hint about a mistake would mean that an
                // earlier hint placed a wrong digit or struck a right one.
                ASSERT_EQ(h->kind, Hint::Kind::step) << play::hint_where(*h, Language::english);
                ASSERT_FALSE(play::hint_where(*h, Language::english).empty());
                ASSERT_FALSE(play::hint_step(*h, Language::german).empty());
                // The candidates shown: true ones in the step's cells, the
                // removed ones its eliminations, none of them both.
                EXPECT_EQ(h->removes, h->step.eliminations);
                EXPECT_FALSE(h->uses.empty() && h->removes.empty());
                // The true candidates are those the board allows less the eliminations kept as
                // facts. The board alone would still allow digits that earlier hints have ruled
                // out.
                solver::logic::Candidates truth(g.board());
                for (int cell = 0; cell < 81; ++cell)
                    for (int d = 1; d <= 9; ++d)
                        if (g.facts(cell) & bit(d)) truth.eliminate(cell, d);
                for (const play::CellDigit& u : h->uses) {
                    ASSERT_TRUE(truth.has(u.cell, u.digit)) << int(u.cell) << " " << int(u.digit);
                    ASSERT_NE(std::find(h->cells.begin(), h->cells.end(), u.cell), h->cells.end());
                    ASSERT_EQ(std::find(h->removes.begin(), h->removes.end(), u), h->removes.end());
                }
                ASSERT_TRUE(g.apply(h->change)) << "hint " << hints << " changes something";
                // The count goes up inside this check, and the history check below relies on it.
                // Filling 81 cells and striking 729 candidates one by one would take 810 hints, so
                // 1000 is out of reach while each hint makes progress.
                ASSERT_LT(++hints, 1000) << "the hints do not go round in circles";
            }
            EXPECT_TRUE(g.solved());
            // Each hint is one entry, and filling the marks is one more: the bool adds 1 in the
            // second round and 0 in the first.
            EXPECT_EQ(g.history().size(), static_cast<std::size_t>(hints + marks));
        }
    }
}

// The hints take the solver's loop's own choice: step by step, next_step()
// gives the steps rate() keeps.
TEST(PlayHint, NextStepIsTheStepTheSolversLoopTakes) {
    for (const LevelPuzzle& p : {kPuzzles[2], kPuzzles[7], kPuzzles[8]}) {
        SCOPED_TRACE(p.puzzle);
        solver::logic::Rating rating = solver::logic::rate(grid_of(p.puzzle), true);
        ASSERT_EQ(rating.outcome, solver::logic::Rating::Outcome::solved);
        solver::logic::Candidates grid(grid_of(p.puzzle));
        for (const solver::logic::Step& expected : rating.steps) {
            // The grid starts from the givens and changes only by the steps applied below, so both
            // sides are compared at the same position. That is why a difference ends the test at
            // once: later steps would start from different grids.
            std::optional<solver::logic::Step> step = solver::logic::next_step(grid, rating.solution);
            ASSERT_TRUE(step.has_value());
            ASSERT_EQ(step->technique, expected.technique);
            ASSERT_EQ(step->placements, expected.placements);
            ASSERT_EQ(step->eliminations, expected.eliminations);
            solver::logic::apply(*step, grid);
        }
        // Also fails if rate() kept no steps, in which case the loop above would have compared
        // nothing.
        EXPECT_TRUE(grid.solved());
        // A solved grid has no further step, so next_step() must not go on where the solver's list
        // ends.
        EXPECT_FALSE(solver::logic::next_step(grid, rating.solution).has_value());
    }
}

}  // namespace
