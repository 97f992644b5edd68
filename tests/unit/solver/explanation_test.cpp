// The explanations: every technique's line in English and German, written
// from a step record filled as step.h says, and the names of techniques
// and levels in both languages.
#include <gtest/gtest.h>

#include "finder_grids.h"
#include "logic_test_support.h"
#include "solver/logic/explanation.h"
#include "solver/logic/finders.h"

using namespace logic_test;

namespace {

// Assembles a record from its seven leading fields, so a table row reads as technique, cells,
// digits, units, chain, placements, eliminations. The order inside a list carries meaning: a fish
// gives its base lines first and its cover lines after them, and an XY-wing or XYZ-wing gives its
// pivot before the pincers. The finder tests further down call a two-argument step_of instead,
// which runs a finder on a grid; the arguments decide which of the two is meant.
Step step_of(Technique t, std::vector<std::uint8_t> cells, Mask digits, std::vector<std::uint8_t> units,
             std::vector<CellDigit> chain, std::vector<CellDigit> placements, std::vector<CellDigit> eliminations) {
    // The braces fill Step by position, so this list has to keep the order of its fields. The two
    // {} at the end leave the last fields empty; rows that need parts or chain_false add them
    // through with_parts or with_net. The vectors come in by value and are moved on, so a row's
    // lists are not copied a second time here.
    return Step{t, std::move(cells), digits, std::move(units), std::move(chain), std::move(placements),
                std::move(eliminations), {}, {}};
}

// Adds the parts that cut a flat list into groups. Each part has a length and a digit mask, and
// the lengths are counted off from the front. In the grouped X-chain 1, 1, 1, 2, 2, 1 cut eight
// candidates into six nodes, so r1c3 and r2c3 print as r12c3. In the almost locked set rows the
// lengths cut the cells, and in the forcing rows they cut the chain into branches.
Step with_parts(Step step, std::vector<Part> parts) {
    step.parts = std::move(parts);
    return step;
}

// A forcing net's record: its branches' lengths, and which candidates of
// its chain are false.
Step with_net(Step step, std::vector<Part> parts, std::vector<bool> chain_false) {
    // For a net the lengths have to add up to the length of the chain: the cell forcing net has
    // nine candidates in branches of 5 and 4. The masks are 0 there, as a branch is not tied to
    // one set of digits.
    step.parts = std::move(parts);
    // One flag for each chain candidate, in chain order across all branches; true prints as <> and
    // false as =. The flags false, true, true, false, true of the cell forcing net's first branch
    // give r4c9=4, r4c5<>4, r4c7<>4, r5c8=4, r5c3<>4. A net needs them because two false
    // candidates can follow each other, whereas the forcing chains leave the list empty and
    // alternate from the start of each branch.
    step.chain_false = std::move(chain_false);
    return step;
}

// A record with the whole line expected for it in each language. The texts are string literals,
// which live as long as the program, so plain pointers are enough.
struct Line {
    Step step;
    const char* english;
    const char* german;
};

}  // namespace

// The records are written by hand, so the wording is tested apart from the finders, and no grid
// has to contain the step. What a field means depends on the technique. In the unique rectangle
// rows digits holds the two digits of the rectangle and chain is no chain at all: it lists the
// extra candidates in types 2, 3 and 5, and the places of the confined digit in type 4. Cells
// after the first four, as in type 3, are the partners in the naked subset.
TEST(Explanation, EveryTechniqueInBothLanguages) {
    // The mask of the digits 1 and 2. Digit d has the bit at position d - 1, so d12 is 0b11 and
    // d12 << 1 is the mask of 2/3. The quad rows use the same layout with plain numbers: 0xF is
    // 1/2/3/4 and 0x1E0 is 6/7/8/9.
    const Mask d12 = bit(1) | bit(2);
    // Some words of a line are not stored as such but follow from the record. The finned X-wing
    // lists all five cells of rows 3 and 4, and only r3c9, outside columns 2 and 8, is named as
    // the fin. Unique rectangle type 6 and the hidden rectangle both name one of their two digits
    // as confined to the corners: in type 6 it is the eliminated digit, 7, and in the hidden
    // rectangle the one that is not eliminated, 2.
    const Line lines[] = {
        {step_of(Technique::full_house, {}, bit(9), {row(1)}, {}, {at(1, 9, 9)}, {}),
         "full house: r1c9 = 9 (last free cell in row 1)", "Full House: r1c9 = 9 (letztes freies Feld in Zeile 1)"},
        {step_of(Technique::naked_single, {}, bit(9), {}, {}, {at(1, 8, 9)}, {}),
         "naked single: r1c8 = 9 (only candidate left in the cell)",
         "nackter Einer: r1c8 = 9 (einziger Kandidat des Feldes)"},
        {step_of(Technique::hidden_single, {}, bit(5), {box(6)}, {}, {at(4, 7, 5)}, {}),
         "hidden single: r4c7 = 5 (only place in box 6)", "versteckter Einer: r4c7 = 5 (einziger Platz in Block 6)"},
        {step_of(Technique::pointing, {cell(1, 1), cell(1, 2)}, bit(5), {box(1), row(1)}, {}, {},
                 {at(1, 8, 5), at(1, 9, 5)}),
         "pointing: 5 in box 1 lies only in row 1, so r1c8 <> 5, r1c9 <> 5",
         "gesperrte Kandidaten im Block: 5 in Block 1 liegt nur in Zeile 1, also r1c8 <> 5, r1c9 <> 5"},
        {step_of(Technique::claiming, {cell(7, 9), cell(9, 9)}, bit(7), {column(9), box(9)}, {}, {}, {at(8, 7, 7)}),
         "claiming: 7 in column 9 lies only in box 9, so r8c7 <> 7",
         "gesperrte Kandidaten in der Reihe: 7 in Spalte 9 liegt nur in Block 9, also r8c7 <> 7"},
        {step_of(Technique::naked_pair, {cell(1, 1), cell(1, 5)}, d12, {row(1)}, {}, {}, {at(1, 8, 1), at(1, 9, 2)}),
         "naked pair: r1c1, r1c5 hold only 1/2 in row 1, so r1c8 <> 1, r1c9 <> 2",
         "nacktes Paar: r1c1, r1c5 enthalten nur 1/2 in Zeile 1, also r1c8 <> 1, r1c9 <> 2"},
        {step_of(Technique::hidden_pair, {cell(2, 1), cell(8, 1)}, bit(6) | bit(7), {column(1)}, {}, {},
                 {at(2, 1, 1), at(8, 1, 4)}),
         "hidden pair: 6/7 only in r2c1, r8c1 in column 1, so r2c1 <> 1, r8c1 <> 4",
         "verstecktes Paar: 6/7 nur in r2c1, r8c1 in Spalte 1, also r2c1 <> 1, r8c1 <> 4"},
        {step_of(Technique::naked_triple, {cell(5, 1), cell(5, 2), cell(5, 9)}, d12 | bit(3), {row(5)}, {}, {},
                 {at(5, 4, 3)}),
         "naked triple: r5c1, r5c2, r5c9 hold only 1/2/3 in row 5, so r5c4 <> 3",
         "nackter Dreier: r5c1, r5c2, r5c9 enthalten nur 1/2/3 in Zeile 5, also r5c4 <> 3"},
        {step_of(Technique::hidden_triple, {cell(7, 7), cell(8, 8), cell(9, 9)}, d12 | bit(3), {box(9)}, {}, {},
                 {at(7, 7, 4)}),
         "hidden triple: 1/2/3 only in r7c7, r8c8, r9c9 in box 9, so r7c7 <> 4",
         "versteckter Dreier: 1/2/3 nur in r7c7, r8c8, r9c9 in Block 9, also r7c7 <> 4"},
        {step_of(Technique::naked_quad, {cell(9, 1), cell(9, 2), cell(9, 3), cell(9, 4)}, 0xF, {row(9)}, {}, {},
                 {at(9, 5, 1)}),
         "naked quad: r9c1, r9c2, r9c3, r9c4 hold only 1/2/3/4 in row 9, so r9c5 <> 1",
         "nackter Vierer: r9c1, r9c2, r9c3, r9c4 enthalten nur 1/2/3/4 in Zeile 9, also r9c5 <> 1"},
        {step_of(Technique::hidden_quad, {cell(1, 5), cell(3, 5), cell(6, 5), cell(9, 5)}, 0x1E0, {column(5)}, {}, {},
                 {at(1, 5, 1)}),
         "hidden quad: 6/7/8/9 only in r1c5, r3c5, r6c5, r9c5 in column 5, so r1c5 <> 1",
         "versteckter Vierer: 6/7/8/9 nur in r1c5, r3c5, r6c5, r9c5 in Spalte 5, also r1c5 <> 1"},
        {step_of(Technique::x_wing, {cell(2, 3), cell(2, 8), cell(7, 3), cell(7, 8)}, bit(4),
                 {row(2), row(7), column(3), column(8)}, {}, {}, {at(5, 3, 4), at(5, 8, 4)}),
         "X-wing: 4 in rows 2, 7 lies only in columns 3, 8, so r5c3 <> 4, r5c8 <> 4",
         "X-Wing: 4 in Zeilen 2, 7 liegt nur in Spalten 3, 8, also r5c3 <> 4, r5c8 <> 4"},
        {step_of(Technique::swordfish, {}, bit(7), {column(2), column(5), column(8), row(1), row(5), row(9)}, {}, {},
                 {at(3, 5, 7)}),
         "swordfish: 7 in columns 2, 5, 8 lies only in rows 1, 5, 9, so r3c5 <> 7",
         "Schwertfisch: 7 in Spalten 2, 5, 8 liegt nur in Zeilen 1, 5, 9, also r3c5 <> 7"},
        {step_of(Technique::jellyfish, {}, bit(3),
                 {row(1), row(4), row(5), row(7), column(1), column(4), column(6), column(9)}, {}, {}, {at(9, 6, 3)}),
         "jellyfish: 3 in rows 1, 4, 5, 7 lies only in columns 1, 4, 6, 9, so r9c6 <> 3",
         "Qualle: 3 in Zeilen 1, 4, 5, 7 liegt nur in Spalten 1, 4, 6, 9, also r9c6 <> 3"},
        // The finned fish: their fins are the cells outside the cover units.
        {step_of(Technique::finned_x_wing, {cell(3, 2), cell(3, 8), cell(3, 9), cell(4, 2), cell(4, 8)}, bit(6),
                 {row(3), row(4), column(2), column(8)}, {}, {}, {at(1, 8, 6)}),
         "finned X-wing: 6 in rows 3, 4 lies only in columns 2, 8 or in r3c9, so r1c8 <> 6",
         "X-Wing mit Flosse: 6 in Zeilen 3, 4 liegt nur in Spalten 2, 8 oder in r3c9, also r1c8 <> 6"},
        {step_of(Technique::sashimi_x_wing, {cell(6, 1), cell(6, 7), cell(6, 9), cell(8, 1), cell(8, 8)}, bit(3),
                 {row(6), row(8), column(1), column(8)}, {}, {}, {at(5, 8, 3)}),
         "sashimi X-wing: 3 in rows 6, 8 lies only in columns 1, 8 or in r6c7, r6c9, so r5c8 <> 3",
         "Sashimi-X-Wing: 3 in Zeilen 6, 8 liegt nur in Spalten 1, 8 oder in r6c7, r6c9, also r5c8 <> 3"},
        {step_of(Technique::finned_swordfish,
                 {cell(3, 1), cell(3, 2), cell(5, 1), cell(5, 6), cell(8, 1), cell(8, 2), cell(8, 3), cell(8, 6)},
                 bit(1), {row(3), row(5), row(8), column(1), column(2), column(6)}, {}, {}, {at(9, 2, 1)}),
         "finned swordfish: 1 in rows 3, 5, 8 lies only in columns 1, 2, 6 or in r8c3, so r9c2 <> 1",
         "Schwertfisch mit Flosse: 1 in Zeilen 3, 5, 8 liegt nur in Spalten 1, 2, 6 oder in r8c3, also r9c2 <> 1"},
        {step_of(Technique::sashimi_swordfish,
                 {cell(3, 7), cell(3, 8), cell(4, 2), cell(4, 7), cell(7, 7), cell(7, 8), cell(8, 2), cell(9, 2)},
                 bit(7), {column(2), column(7), column(8), row(3), row(4), row(7)}, {}, {}, {at(7, 3, 7)}),
         "sashimi swordfish: 7 in columns 2, 7, 8 lies only in rows 3, 4, 7 or in r8c2, r9c2, so r7c3 <> 7",
         "Sashimi-Schwertfisch: 7 in Spalten 2, 7, 8 liegt nur in Zeilen 3, 4, 7 oder in r8c2, r9c2, also "
         "r7c3 <> 7"},
        {step_of(Technique::finned_jellyfish,
                 {cell(1, 6), cell(1, 7), cell(1, 9), cell(4, 7), cell(4, 8), cell(6, 3), cell(6, 6), cell(8, 3),
                  cell(8, 8)},
                 bit(5), {row(1), row(4), row(6), row(8), column(3), column(6), column(7), column(8)}, {}, {},
                 {at(2, 7, 5)}),
         "finned jellyfish: 5 in rows 1, 4, 6, 8 lies only in columns 3, 6, 7, 8 or in r1c9, so r2c7 <> 5",
         "Qualle mit Flosse: 5 in Zeilen 1, 4, 6, 8 liegt nur in Spalten 3, 6, 7, 8 oder in r1c9, also r2c7 <> 5"},
        {step_of(Technique::sashimi_jellyfish,
                 {cell(2, 3), cell(2, 6), cell(2, 8), cell(3, 3), cell(3, 5), cell(5, 1), cell(5, 6), cell(5, 8),
                  cell(6, 1), cell(6, 6), cell(6, 8)},
                 bit(1), {row(2), row(3), row(5), row(6), column(1), column(3), column(6), column(8)}, {}, {},
                 {at(1, 6, 1)}),
         "sashimi jellyfish: 1 in rows 2, 3, 5, 6 lies only in columns 1, 3, 6, 8 or in r3c5, so r1c6 <> 1",
         "Sashimi-Qualle: 1 in Zeilen 2, 3, 5, 6 liegt nur in Spalten 1, 3, 6, 8 oder in r3c5, also r1c6 <> 1"},
        {step_of(Technique::skyscraper, {cell(1, 2), cell(6, 2), cell(1, 7), cell(5, 7)}, bit(4), {}, {}, {},
                 {at(5, 1, 4)}),
         "skyscraper: 4 on r1c2, r6c2, r1c7, r5c7, so r5c1 <> 4",
         "Wolkenkratzer: 4 auf r1c2, r6c2, r1c7, r5c7, also r5c1 <> 4"},
        {step_of(Technique::two_string_kite, {}, bit(8), {},
                 {at(1, 5, 8), at(1, 2, 8), at(2, 1, 8), at(7, 1, 8)}, {}, {at(7, 5, 8)}),
         "two-string kite: 8 on (8)r1c5=r1c2-r2c1=r7c1, so r7c5 <> 8",
         "Drachen: 8 auf (8)r1c5=r1c2-r2c1=r7c1, also r7c5 <> 8"},
        {step_of(Technique::empty_rectangle, {cell(6, 1), cell(6, 8)}, bit(4), {box(1), row(2), column(1), row(6)}, {},
                 {}, {at(2, 8, 4)}),
         "empty rectangle: 4 in box 1 lies only in row 2 or column 1, in row 6 only in r6c1, r6c8, so r2c8 <> 4",
         "leeres Rechteck: 4 in Block 1 liegt nur in Zeile 2 oder Spalte 1, in Zeile 6 nur in r6c1, r6c8, also "
         "r2c8 <> 4"},
        {step_of(Technique::xy_wing, {cell(1, 1), cell(1, 5), cell(4, 1)}, d12 | bit(3), {}, {}, {}, {at(4, 5, 3)}),
         "XY-wing: pivot r1c1, pincers r1c5, r4c1 with 1/2/3, so r4c5 <> 3",
         "XY-Wing: Angelpunkt r1c1, Zangen r1c5, r4c1 mit 1/2/3, also r4c5 <> 3"},
        {step_of(Technique::xyz_wing, {cell(2, 2), cell(2, 8), cell(3, 1)}, d12 | bit(3), {}, {}, {}, {at(2, 1, 3)}),
         "XYZ-wing: pivot r2c2, pincers r2c8, r3c1 with 1/2/3, so r2c1 <> 3",
         "XYZ-Wing: Angelpunkt r2c2, Zangen r2c8, r3c1 mit 1/2/3, also r2c1 <> 3"},
        {step_of(Technique::w_wing, {cell(1, 1), cell(5, 9), cell(3, 1), cell(3, 9)}, d12, {}, {}, {}, {at(1, 9, 2)}),
         "W-wing: 1/2 on r1c1, r5c9, r3c1, r3c9, so r1c9 <> 2",
         "W-Wing: 1/2 auf r1c1, r5c9, r3c1, r3c9, also r1c9 <> 2"},
        {step_of(Technique::simple_colouring, {}, bit(6), {}, {at(1, 1, 6), at(1, 4, 6), at(5, 4, 6), at(5, 8, 6)}, {},
                 {at(1, 8, 6)}),
         "simple colouring: 6 on (6)r1c1=r1c4-r5c4=r5c8, so r1c8 <> 6",
         "einfaches Färben: 6 auf (6)r1c1=r1c4-r5c4=r5c8, also r1c8 <> 6"},
        // A colour wrap: the two cells of one colour, the unit they share.
        {step_of(Technique::simple_colouring, {cell(1, 2), cell(1, 7)}, bit(4), {row(1)},
                 {at(1, 2, 4), at(5, 2, 4), at(5, 7, 4), at(1, 7, 4)}, {}, {at(1, 2, 4), at(1, 7, 4), at(5, 2, 4)}),
         "simple colouring: 4 in r1c2 and r1c7 have the same colour (along r1c2=r5c2=r5c7=r1c7) and share row 1, so "
         "that colour is false: r1c2 <> 4, r1c7 <> 4, r5c2 <> 4",
         "einfaches Färben: 4 in r1c2 und r1c7 haben dieselbe Farbe (entlang r1c2=r5c2=r5c7=r1c7) und beide liegen in "
         "Zeile 1, also ist diese Farbe falsch: r1c2 <> 4, r1c7 <> 4, r5c2 <> 4"},
        {step_of(Technique::unique_rectangle_1, {cell(1, 1), cell(1, 5), cell(4, 1), cell(4, 5)}, d12, {}, {}, {},
                 {at(4, 5, 1), at(4, 5, 2)}),
         "unique rectangle type 1: r1c1, r1c5, r4c1, r4c5 with 1/2 would have two solutions, so r4c5 <> 1, r4c5 <> 2",
         "eindeutiges Rechteck Typ 1: r1c1, r1c5, r4c1, r4c5 mit 1/2 hätten zwei Lösungen, also r4c5 <> 1, "
         "r4c5 <> 2"},
        {step_of(Technique::unique_rectangle_2, {cell(5, 1), cell(5, 3), cell(7, 1), cell(7, 3)}, bit(5) | bit(8), {},
                 {at(5, 1, 4), at(7, 1, 4)}, {}, {at(4, 1, 4), at(9, 1, 4)}),
         "unique rectangle type 2: r5c1, r5c3, r7c1, r7c3 with 5/8 would have two solutions unless 4 is in one of "
         "r5c1, r7c1, so r4c1 <> 4, r9c1 <> 4",
         "eindeutiges Rechteck Typ 2: r5c1, r5c3, r7c1, r7c3 mit 5/8 hätten zwei Lösungen, es sei denn, 4 steht in "
         "einem von r5c1, r7c1, also r4c1 <> 4, r9c1 <> 4"},
        {step_of(Technique::unique_rectangle_4, {cell(1, 2), cell(1, 5), cell(3, 2), cell(3, 5)}, d12 << 1,
                 {column(2)}, {at(1, 2, 2), at(3, 2, 2)}, {}, {at(1, 2, 3), at(3, 2, 3)}),
         "unique rectangle type 4: r1c2, r1c5, r3c2, r3c5 with 2/3 would have two solutions; 2 lies in column 2 only "
         "in r1c2, r3c2, so neither holds 3: r1c2 <> 3, r3c2 <> 3",
         "eindeutiges Rechteck Typ 4: r1c2, r1c5, r3c2, r3c5 mit 2/3 hätten zwei Lösungen; 2 liegt in Spalte 2 nur "
         "in r1c2, r3c2, also enthält keines 3: r1c2 <> 3, r3c2 <> 3"},
        {step_of(Technique::unique_rectangle_3,
                 {cell(3, 4), cell(3, 5), cell(5, 4), cell(5, 5), cell(5, 3), cell(5, 6)}, bit(4) | bit(9), {row(5)},
                 {at(5, 4, 1), at(5, 4, 7), at(5, 5, 1), at(5, 5, 5), at(5, 5, 7)}, {}, {at(5, 1, 5)}),
         "unique rectangle type 3: r3c4, r3c5, r5c4, r5c5 with 4/9 would have two solutions unless r5c4, r5c5 hold "
         "one of 1/5/7: with r5c3, r5c6 they form a naked subset in row 5, so r5c1 <> 5",
         "eindeutiges Rechteck Typ 3: r3c4, r3c5, r5c4, r5c5 mit 4/9 hätten zwei Lösungen, es sei denn, r5c4, r5c5 "
         "enthalten eine von 1/5/7: mit r5c3, r5c6 bilden sie eine nackte Teilmenge in Zeile 5, also r5c1 <> 5"},
        {step_of(Technique::unique_rectangle_5, {cell(1, 3), cell(1, 5), cell(3, 3), cell(3, 5)}, d12 << 1, {},
                 {at(1, 3, 8), at(3, 3, 8), at(3, 5, 8)}, {}, {at(3, 2, 8)}),
         "unique rectangle type 5: r1c3, r1c5, r3c3, r3c5 with 2/3 would have two solutions unless 8 is in one of "
         "r1c3, r3c3, r3c5, so r3c2 <> 8",
         "eindeutiges Rechteck Typ 5: r1c3, r1c5, r3c3, r3c5 mit 2/3 hätten zwei Lösungen, es sei denn, 8 steht in "
         "einem von r1c3, r3c3, r3c5, also r3c2 <> 8"},
        {step_of(Technique::unique_rectangle_6, {cell(4, 4), cell(4, 6), cell(7, 4), cell(7, 6)}, bit(4) | bit(7),
                 {row(4), row(7)}, {}, {}, {at(4, 4, 7), at(7, 6, 7)}),
         "unique rectangle type 6: r4c4, r4c6, r7c4, r7c6 with 4/7 would have two solutions; 7 lies in row 4 and "
         "row 7 only in the corners, so r4c4 <> 7, r7c6 <> 7",
         "eindeutiges Rechteck Typ 6: r4c4, r4c6, r7c4, r7c6 mit 4/7 hätten zwei Lösungen; 7 liegt in Zeile 4 und "
         "Zeile 7 nur in den Ecken, also r4c4 <> 7, r7c6 <> 7"},
        {step_of(Technique::hidden_rectangle, {cell(4, 2), cell(4, 8), cell(5, 2), cell(5, 8)}, bit(2) | bit(6),
                 {row(4), column(8)}, {}, {}, {at(4, 8, 6)}),
         "hidden rectangle: r4c2, r4c8, r5c2, r5c8 with 2/6 would have two solutions; 2 lies in row 4 and column 8 "
         "only in the corners, so r4c8 <> 6",
         "verstecktes Rechteck: r4c2, r4c8, r5c2, r5c8 mit 2/6 hätten zwei Lösungen; 2 liegt in Zeile 4 und "
         "Spalte 8 nur in den Ecken, also r4c8 <> 6"},
        {with_parts(step_of(Technique::unique_loop_1, {cell(1, 8), cell(1, 9), cell(4, 9), cell(4, 7), cell(8, 7), cell(8, 8)}, bit(2) | bit(8), {}, {at(1, 9, 7)}, {},
                            {at(1, 9, 2), at(1, 9, 8)}),
                    {{6, bit(2) | bit(8)}}),
         "unique loop type 1: the loop r1c8-r1c9-r4c9-r4c7-r8c7-r8c8 with 2/8 would have two solutions unless r1c9 "
         "holds another digit, so r1c9 <> 2, r1c9 <> 8",
         "eindeutige Schleife Typ 1: die Schleife r1c8-r1c9-r4c9-r4c7-r8c7-r8c8 mit 2/8 hätte zwei Lösungen, es sei "
         "denn, r1c9 enthält eine andere Ziffer, also r1c9 <> 2, r1c9 <> 8"},
        {with_parts(step_of(Technique::unique_loop_2, {cell(1, 8), cell(1, 9), cell(4, 9), cell(4, 7), cell(8, 7), cell(8, 8)}, bit(2) | bit(8), {}, {at(1, 9, 7), at(8, 7, 7)}, {},
                            {at(2, 7, 7)}),
                    {{6, bit(2) | bit(8)}}),
         "unique loop type 2: the loop r1c8-r1c9-r4c9-r4c7-r8c7-r8c8 with 2/8 would have two solutions unless 7 is "
         "in one of r1c9, r8c7, so r2c7 <> 7",
         "eindeutige Schleife Typ 2: die Schleife r1c8-r1c9-r4c9-r4c7-r8c7-r8c8 mit 2/8 hätte zwei Lösungen, es sei "
         "denn, 7 steht in einem von r1c9, r8c7, also r2c7 <> 7"},
        {with_parts(step_of(Technique::unique_loop_4, {cell(1, 8), cell(1, 9), cell(4, 9), cell(4, 7), cell(8, 7), cell(8, 8)}, bit(2) | bit(8), {row(4)}, {at(4, 9, 2), at(4, 7, 2)}, {},
                            {at(4, 9, 8), at(4, 7, 8)}),
                    {{6, bit(2) | bit(8)}}),
         "unique loop type 4: the loop r1c8-r1c9-r4c9-r4c7-r8c7-r8c8 with 2/8 would have two solutions; 2 lies in "
         "row 4 only in r4c9, r4c7, so neither holds 8: r4c9 <> 8, r4c7 <> 8",
         "eindeutige Schleife Typ 4: die Schleife r1c8-r1c9-r4c9-r4c7-r8c7-r8c8 mit 2/8 hätte zwei Lösungen; 2 liegt "
         "in Zeile 4 nur in r4c9, r4c7, also enthält keines 8: r4c9 <> 8, r4c7 <> 8"},
        {with_parts(step_of(Technique::unique_loop_3,
                            {cell(1, 8), cell(1, 9), cell(4, 9), cell(4, 7), cell(8, 7), cell(8, 8), cell(4, 1)},
                            bit(2) | bit(8), {row(4)}, {at(4, 9, 5), at(4, 7, 6)}, {}, {at(4, 3, 5)}),
                    {{6, bit(2) | bit(8)}}),
         "unique loop type 3: the loop r1c8-r1c9-r4c9-r4c7-r8c7-r8c8 with 2/8 would have two solutions unless r4c9, "
         "r4c7 hold one of 5/6: with r4c1 they form a naked subset in row 4, so r4c3 <> 5",
         "eindeutige Schleife Typ 3: die Schleife r1c8-r1c9-r4c9-r4c7-r8c7-r8c8 mit 2/8 hätte zwei Lösungen, es sei "
         "denn, r4c9, r4c7 enthalten eine von 5/6: mit r4c1 bilden sie eine nackte Teilmenge in Zeile 4, also "
         "r4c3 <> 5"},
        {step_of(Technique::bug_plus_1, {cell(8, 7)}, bit(4), {}, {}, {}, {at(8, 7, 5), at(8, 7, 6)}),
         "BUG+1: every open cell but r8c7 has two candidates, and every digit two places in each unit but 4 in those "
         "of r8c7; without it there the puzzle would not have exactly one solution, so r8c7 <> 5, r8c7 <> 6",
         "BUG+1: jedes offene Feld außer r8c7 hat zwei Kandidaten und jede Ziffer zwei Plätze in jeder Einheit außer 4 "
         "in denen von r8c7; ohne sie dort hätte das Rätsel nicht genau eine Lösung, also r8c7 <> 5, r8c7 <> 6"},
        {with_parts(step_of(Technique::sue_de_coq, {cell(7, 5), cell(7, 6), cell(7, 1), cell(8, 4)},
                            bit(3) | bit(4) | bit(7) | bit(9), {row(7), box(8)}, {}, {}, {at(8, 6, 4)}),
                    {{2, static_cast<Mask>(bit(3) | bit(4) | bit(7) | bit(9))}, {1, static_cast<Mask>(bit(7) | bit(9))},
                     {1, static_cast<Mask>(bit(3) | bit(4))}}),
         "Sue de Coq: r7c5, r7c6 (3/4/7/9), r7c1 (7/9) and r8c4 (3/4) in row 7 and box 8 hold as many digits as "
         "cells, each digit once, so r8c6 <> 4",
         "Sue de Coq: r7c5, r7c6 (3/4/7/9), r7c1 (7/9) und r8c4 (3/4) in Zeile 7 und Block 8 enthalten so viele "
         "Ziffern wie Felder, jede Ziffer einmal, also r8c6 <> 4"},
        {step_of(Technique::x_chain, {}, bit(5), {}, {at(1, 2, 5), at(1, 7, 5), at(3, 9, 5), at(6, 9, 5)}, {},
                 {at(6, 2, 5)}),
         "X-chain: (5)r1c2=r1c7-r3c9=r6c9, so r6c2 <> 5", "X-Kette: (5)r1c2=r1c7-r3c9=r6c9, also r6c2 <> 5"},
        {step_of(Technique::xy_chain, {}, d12 | bit(3), {}, {at(1, 1, 1), at(1, 1, 2), at(1, 5, 2), at(1, 5, 3)}, {},
                 {at(1, 9, 1)}),
         "XY-chain: (1)r1c1=(2)r1c1-r1c5=(3)r1c5, so r1c9 <> 1",
         "XY-Kette: (1)r1c1=(2)r1c1-r1c5=(3)r1c5, also r1c9 <> 1"},
        {step_of(Technique::alternating_chain, {}, 0, {}, {at(2, 2, 4), at(2, 6, 4), at(2, 6, 7), at(8, 6, 7)},
                 {at(2, 2, 4)}, {at(8, 2, 7)}),
         "alternating inference chain: (4)r2c2=r2c6-(7)r2c6=r8c6, so r2c2 = 4, r8c2 <> 7",
         "alternierende Kette: (4)r2c2=r2c6-(7)r2c6=r8c6, also r2c2 = 4, r8c2 <> 7"},
        {with_parts(step_of(Technique::grouped_x_chain, {}, bit(7), {},
                            {at(2, 4, 7), at(9, 4, 7), at(9, 3, 7), at(1, 3, 7), at(2, 3, 7), at(3, 1, 7),
                             at(3, 2, 7), at(3, 7, 7)},
                            {}, {at(2, 7, 7)}),
                    {{1, bit(7)}, {1, bit(7)}, {1, bit(7)}, {2, bit(7)}, {2, bit(7)}, {1, bit(7)}}),
         "grouped X-chain: (7)r2c4=r9c4-r9c3=r12c3-r3c12=r3c7, so r2c7 <> 7",
         "gruppierte X-Kette: (7)r2c4=r9c4-r9c3=r12c3-r3c12=r3c7, also r2c7 <> 7"},
        {with_parts(step_of(Technique::grouped_alternating_chain, {}, bit(4) | bit(5), {},
                            {at(9, 4, 4), at(9, 4, 5), at(9, 7, 5), at(8, 7, 5), at(8, 7, 4), at(8, 2, 4),
                             at(8, 3, 4)},
                            {}, {at(9, 2, 4), at(9, 3, 4)}),
                    {{1, bit(4)}, {1, bit(5)}, {1, bit(5)}, {1, bit(5)}, {1, bit(4)}, {2, bit(4)}}),
         "grouped alternating inference chain: (4)r9c4=(5)r9c4-r9c7=r8c7-(4)r8c7=r8c23, so r9c2 <> 4, r9c3 <> 4",
         "gruppierte alternierende Kette: (4)r9c4=(5)r9c4-r9c7=r8c7-(4)r8c7=r8c23, also r9c2 <> 4, r9c3 <> 4"},
        {with_parts(step_of(Technique::als_xz, {cell(3, 3), cell(9, 3), cell(2, 3), cell(2, 6)}, bit(7),
                            {column(3), row(2)}, {}, {}, {at(2, 2, 4)}),
                    {{2, bit(4) | bit(5) | bit(7)}, {2, bit(2) | bit(4) | bit(7)}}),
         "ALS-XZ: almost locked sets r3c3, r9c3 (4/5/7) and r2c3, r2c6 (2/4/7); 7 in at most one of them, so "
         "r2c2 <> 4",
         "ALS-XZ: fast gesperrte Mengen r3c3, r9c3 (4/5/7) und r2c3, r2c6 (2/4/7); 7 in höchstens einer davon, also "
         "r2c2 <> 4"},
        {with_parts(step_of(Technique::als_xy_wing, {cell(1, 1), cell(5, 1), cell(5, 2), cell(1, 5), cell(2, 5)},
                            d12, {row(1), row(5), column(5)}, {}, {}, {at(2, 2, 3)}),
                    {{1, d12}, {2, bit(2) | bit(3) | bit(5)}, {2, bit(1) | bit(3) | bit(4)}}),
         "ALS-XY-wing: almost locked sets r1c1 (1/2), r5c1, r5c2 (2/3/5) and r1c5, r2c5 (1/3/4); the first shares "
         "1/2 with the others, each in at most one of the two, so r2c2 <> 3",
         "ALS-XY-Wing: fast gesperrte Mengen r1c1 (1/2), r5c1, r5c2 (2/3/5) und r1c5, r2c5 (1/3/4); die erste teilt "
         "1/2 mit den anderen, jeweils in höchstens einer der beiden, also r2c2 <> 3"},
        {with_parts(step_of(Technique::death_blossom, {cell(5, 5), cell(1, 5), cell(5, 1), cell(2, 2), cell(2, 5)},
                            d12 | bit(3), {column(5), row(5), row(2)}, {}, {}, {at(1, 1, 4)}),
                    {{1, d12 | bit(3)}, {1, bit(1) | bit(4)}, {1, bit(2) | bit(4)}, {2, bit(3) | bit(4) | bit(5)}}),
         "death blossom: stem r5c5 and almost locked sets r1c5 (1/4), r5c1 (2/4) and r2c2, r2c5 (3/4/5), each with "
         "one digit of the stem only in cells that see it: one set is locked, and each holds 4, so r1c1 <> 4",
         "Todesblüte: Stamm r5c5 und fast gesperrte Mengen r1c5 (1/4), r5c1 (2/4) und r2c2, r2c5 (3/4/5), jede mit "
         "einer Ziffer des Stamms nur in Feldern, die ihn sehen: eine Menge ist gesperrt, und jede enthält 4, also "
         "r1c1 <> 4"},
        // Each branch from its assumption, true and false in turn.
        {with_parts(step_of(Technique::cell_forcing_chain, {cell(4, 9)}, bit(4) | bit(8), {},
                            {at(4, 9, 4), at(4, 5, 4), at(4, 5, 8), at(4, 3, 8), at(4, 9, 8), at(4, 3, 8)}, {},
                            {at(4, 3, 8)}),
                    {{4, 0}, {2, 0}}),
         "cell forcing chain: each digit of r4c9 leads to r4c3 <> 8: r4c9=4 -> r4c5<>4 -> r4c5=8 -> r4c3<>8; "
         "r4c9=8 -> r4c3<>8",
         "Feld-Erzwingungskette: jede Ziffer von r4c9 führt zu r4c3 <> 8: r4c9=4 -> r4c5<>4 -> r4c5=8 -> r4c3<>8; "
         "r4c9=8 -> r4c3<>8"},
        {with_parts(step_of(Technique::unit_forcing_chain, {cell(2, 4), cell(5, 4)}, bit(3), {column(4)},
                            {at(2, 4, 3), at(2, 5, 3), at(5, 4, 3), at(5, 2, 3), at(2, 2, 3), at(2, 5, 3)}, {},
                            {at(2, 5, 3)}),
                    {{2, 0}, {4, 0}}),
         "unit forcing chain: each place of 3 in column 4 leads to r2c5 <> 3: r2c4=3 -> r2c5<>3; r5c4=3 -> "
         "r5c2<>3 -> r2c2=3 -> r2c5<>3",
         "Einheiten-Erzwingungskette: jeder Platz der 3 in Spalte 4 führt zu r2c5 <> 3: r2c4=3 -> r2c5<>3; "
         "r5c4=3 -> r5c2<>3 -> r2c2=3 -> r2c5<>3"},
        // A net's branch in the order drawn, each candidate true or false
        // as its record says.
        {with_net(step_of(Technique::cell_forcing_net, {cell(4, 9)}, bit(4) | bit(8), {},
                          {at(4, 9, 4), at(4, 5, 4), at(4, 7, 4), at(5, 8, 4), at(5, 3, 4), at(4, 9, 8), at(5, 8, 8),
                           at(5, 8, 4), at(5, 3, 4)},
                          {}, {at(5, 3, 4)}),
                  {{5, 0}, {4, 0}}, {false, true, true, false, true, false, true, false, true}),
         "cell forcing net: each digit of r4c9 leads to r5c3 <> 4: r4c9=4 -> r4c5<>4 -> r4c7<>4 -> r5c8=4 -> "
         "r5c3<>4; r4c9=8 -> r5c8<>8 -> r5c8=4 -> r5c3<>4",
         "Feld-Erzwingungsnetz: jede Ziffer von r4c9 führt zu r5c3 <> 4: r4c9=4 -> r4c5<>4 -> r4c7<>4 -> r5c8=4 -> "
         "r5c3<>4; r4c9=8 -> r5c8<>8 -> r5c8=4 -> r5c3<>4"},
        {with_net(step_of(Technique::unit_forcing_net, {cell(2, 4), cell(5, 4)}, bit(3), {column(4)},
                          {at(2, 4, 3), at(2, 4, 7), at(2, 6, 7), at(5, 4, 3), at(5, 6, 3), at(5, 6, 1), at(2, 6, 1),
                           at(2, 6, 7)},
                          {at(2, 6, 7)}, {}),
                  {{3, 0}, {5, 0}}, {false, true, false, false, true, false, true, false}),
         "unit forcing net: each place of 3 in column 4 leads to r2c6 = 7: r2c4=3 -> r2c4<>7 -> r2c6=7; r5c4=3 -> "
         "r5c6<>3 -> r5c6=1 -> r2c6<>1 -> r2c6=7",
         "Einheiten-Erzwingungsnetz: jeder Platz der 3 in Spalte 4 führt zu r2c6 = 7: r2c4=3 -> r2c4<>7 -> r2c6=7; "
         "r5c4=3 -> r5c6<>3 -> r5c6=1 -> r2c6<>1 -> r2c6=7"},
        {with_net(step_of(Technique::digit_forcing_net, {cell(7, 6)}, bit(3), {},
                          {at(7, 6, 3), at(7, 6, 5), at(8, 4, 3), at(8, 6, 5), at(8, 4, 5)}, {}, {at(7, 6, 3)}),
                  {{5, 0}}, {false, true, true, false, true}),
         "digit forcing net: r7c6 = 3 leads to a contradiction: r7c6=3 -> r7c6<>5 -> r8c4<>3 -> r8c6=5 -> r8c4<>5, "
         "so r7c6 <> 3",
         "Ziffern-Erzwingungsnetz: r7c6 = 3 führt zu einem Widerspruch: r7c6=3 -> r7c6<>5 -> r8c4<>3 -> r8c6=5 -> "
         "r8c4<>5, also r7c6 <> 3"},
        {step_of(Technique::trial, {cell(7, 6)}, bit(3), {}, {at(7, 6, 3)}, {}, {at(7, 6, 3)}),
         "trial: r7c6 = 3 leads to a contradiction, so r7c6 <> 3",
         "Versuch: r7c6 = 3 führt zu einem Widerspruch, also r7c6 <> 3"},
        {step_of(Technique::trial, {cell(8, 7)}, bit(9), {}, {at(8, 7, 9)}, {at(8, 7, 9)}, {}),
         "trial: r8c7 = 9 (no digit leads to a contradiction: the solution's digit)",
         "Versuch: r8c7 = 9 (keine Ziffer führt zu einem Widerspruch: die Ziffer der Lösung)"},
    };
    // One flag for each technique, all false at first. The index is the technique's number, so
    // this array and the loop at the end rely on the enumerators running from 0 to kTechniques -
    // 1.
    bool seen[kTechniques] = {};
    // Two techniques have two rows because their wording depends on which fields are filled.
    // Simple colouring without cells is told as a plain chain, and with two cells and a unit as a
    // colour wrap. A trial with an elimination reports a contradiction, and one with a placement
    // reports the solution's digit.
    for (const Line& l : lines) {
        // In a chain's text = and - alternate, starting with =, and the digit is written in
        // brackets only where it changes: 4 in r2c2, 4 in r2c6, 7 in r2c6 and 7 in r8c6 give
        // (4)r2c2=r2c6-(7)r2c6=r8c6. The colour wrap is the exception, with = between all its
        // cells, since each link there is a conjugate pair. Placements are written before
        // eliminations when a step has both.
        EXPECT_EQ(explain(l.step, Language::english), l.english);
        // The same record is explained again, so the languages may differ in words but not in
        // cells, digits or their order. The German lines contain letters such as ä and ß, and the
        // comparison is exact, so this source file and the text that explain builds have to use
        // the same encoding.
        EXPECT_EQ(explain(l.step, Language::german), l.german);
        // Setting a flag twice, as the second simple colouring and trial rows do, changes nothing.
        // The flag says that a row exists, not that its text matched, so a wrong line is reported
        // once, above, and not again as a missing technique.
        seen[static_cast<int>(l.step.technique)] = true;
    }
    // A technique added to the enumeration without a row in the table fails here and is reported
    // by its English name. EXPECT rather than ASSERT lets the loop go on, so one run lists all the
    // techniques that lack a row.
    for (int t = 0; t < kTechniques; ++t)
        EXPECT_TRUE(seen[t]) << technique_name(static_cast<Technique>(t), Language::english);
}

// A puzzle shown in letters gets its steps in letters: every digit of a
// line (placed, eliminated, a subset's digits, a chain's labels), never a
// cell's row or column number.
TEST(Explanation, LettersStandForTheDigitsOfAPuzzleShownInLetters) {
    // These three records also stand in the table above, so the expected lines differ from those
    // only in their digits: 1 is A, 2 is B, 3 is C, 4 is D and 7 is G. Together they cover a
    // subset's digits, a chain's labels, a placement, eliminations and the assumption of a trial.
    const struct {
        Step step;
        const char* english;
        const char* german;
    } lines[] = {
        {step_of(Technique::naked_pair, {cell(1, 1), cell(1, 5)}, bit(1) | bit(2), {row(1)}, {}, {},
                 {at(1, 8, 1), at(1, 9, 2)}),
         "naked pair: r1c1, r1c5 hold only A/B in row 1, so r1c8 <> A, r1c9 <> B",
         "nacktes Paar: r1c1, r1c5 enthalten nur A/B in Zeile 1, also r1c8 <> A, r1c9 <> B"},
        {step_of(Technique::alternating_chain, {}, 0, {}, {at(2, 2, 4), at(2, 6, 4), at(2, 6, 7), at(8, 6, 7)},
                 {at(2, 2, 4)}, {at(8, 2, 7)}),
         "alternating inference chain: (D)r2c2=r2c6-(G)r2c6=r8c6, so r2c2 = D, r8c2 <> G",
         "alternierende Kette: (D)r2c2=r2c6-(G)r2c6=r8c6, also r2c2 = D, r8c2 <> G"},
        {step_of(Technique::trial, {cell(7, 6)}, bit(3), {}, {at(7, 6, 3)}, {}, {at(7, 6, 3)}),
         "trial: r7c6 = C leads to a contradiction, so r7c6 <> C",
         "Versuch: r7c6 = C führt zu einem Widerspruch, also r7c6 <> C"},
    };
    // The row type has no name, so the loop has to use auto.
    for (const auto& l : lines) {
        // The records keep the digits 1 to 9, and the third argument changes only how these are
        // written. The calls elsewhere in these tests leave it out and expect digits, so that has
        // to remain the default. Cell names are the trap here: r1c8 keeps its numbers while the 1
        // removed from it becomes A.
        EXPECT_EQ(explain(l.step, Language::english, Symbols::letters), l.english);
        EXPECT_EQ(explain(l.step, Language::german, Symbols::letters), l.german);
    }
}

// A finder's own record reads as the line above: the contract of step.h
// holds for the finders of this branch.
TEST(Explanation, AFindersStepReadsAsItsLine) {
    // The 1s stand in r2c5, r3c8, r4c2 and r7c3. Rows 2 and 3 and columns 2 and 3 are thus closed
    // to 1 in box 1, which leaves r1c1. That cell is also the only place for 1 in row 1 and in
    // column 1, so the expected line depends on the finder naming the box rather than one of these
    // two.
    Candidates grid(grid_of(std::string(9, '.') + "....1...." + ".......1." + ".1......." + std::string(18, '.') +
                            "..1......" + std::string(18, '.')));
    // This overload runs the finder on the grid and gives back an optional, which is empty when
    // the finder has no step.
    std::optional<Step> step = step_of(find_hidden_single, grid);
    // ASSERT ends the test here if there is no step, because the next line dereferences the
    // optional, which is undefined when it is empty.
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(explain(*step, Language::english), "hidden single: r1c1 = 1 (only place in box 1)");
    // Each string is a row, and x marks the columns where 4 may stand. Rows 2 and 7 have it only
    // in columns 3 and 8, which makes the X-wing. Row 5 is the only other row with an x in those
    // columns, so r5c3 and r5c8 are all there is to eliminate. An x added to column 3 or 8 in
    // another row would lengthen the expected line.
    step = step_of(find_x_wing, places_of(4, {"xx.xxxx.x", "..x....x.", "xx.xxxx.x", "xx.xxxx.x", "xxxxxxxxx", "xx.xxxx.x",
                                     "..x....x.", "xx.xxxx.x", "xx.xxxx.x"}));
    ASSERT_TRUE(step.has_value());
    // This is the German line of the table's X-wing row, so the finder has to fill units as that
    // row does, with the two rows first and the two columns after them.
    EXPECT_EQ(explain(*step, Language::german),
              "X-Wing: 4 in Zeilen 2, 7 liegt nur in Spalten 3, 8, also r5c3 <> 4, r5c8 <> 4");
    // In column 2 the 7 may stand in r4c2, r8c2 and r9c2, and only r4c2 lies in one of the cover
    // rows 3, 4 and 7. The other two are the fins. Both are in box 9's neighbour to the left, box
    // 7, so the elimination has to see them there and lie in a cover row as well: r7c3 is in row 7
    // and in box 7.
    step = step_of(find_sashimi_swordfish, Candidates::from_marks(finder_grids::kSashimiSwordfish));
    ASSERT_TRUE(step.has_value());
    // The same text as in the table's sashimi swordfish row. The finder must record the fin cells
    // among cells along with the others, since the line names r8c2 and r9c2.
    EXPECT_EQ(explain(*step, Language::english),
              "sashimi swordfish: 7 in columns 2, 7, 8 lies only in rows 3, 4, 7 or in r8c2, r9c2, so r7c3 <> 7");
}

// The colour wrap as the finder records it reads as a person checks it: the
// two cells of one colour, the conjugate pairs that colour them alike, the
// unit they share.
TEST(Explanation, AColourWrapReadsAsTheCheckOfItsTwoCells) {
    // The path r4c5, r4c3, r5c3, r5c7, r7c7, r9c9, r9c5 has six links, and each link switches the
    // colour, so after an even number of them both ends have the same one. Both ends lie in column
    // 5, which can hold only one 1, so the colour they share cannot be the true one.
    std::optional<Step> step = step_of(find_simple_colouring, Candidates::from_marks(finder_grids::kColourWrap));
    ASSERT_TRUE(step.has_value());
    // Written once for both languages, as it contains no words. The cells come in reading order,
    // not in path order. Four of them, r4c5, r5c3, r7c7 and r9c5, are every second cell of the
    // path; the other four are not on it, so the step removes more than its path shows.
    const char* removed = "r2c9 <> 1, r4c5 <> 1, r5c3 <> 1, r6c8 <> 1, r7c7 <> 1, r8c1 <> 1, r8c4 <> 1, r9c5 <> 1";
    // The std::string is needed for the + below, since two char pointers cannot be added. In this
    // form a colon leads to the eliminations, where most other lines have "so".
    EXPECT_EQ(explain(*step, Language::english),
              std::string("simple colouring: 1 in r4c5 and r9c5 have the same colour (along "
                          "r4c5=r4c3=r5c3=r5c7=r7c7=r9c9=r9c5) and share column 5, so that colour is false: ") +
                  removed);
    // The German line takes the two cells, the path and the unit from the same record, and only
    // the words around them change.
    EXPECT_EQ(explain(*step, Language::german),
              std::string("einfaches Färben: 1 in r4c5 und r9c5 haben dieselbe Farbe (entlang "
                          "r4c5=r4c3=r5c3=r5c7=r7c7=r9c9=r9c5) und beide liegen in Spalte 5, also ist diese Farbe "
                          "falsch: ") +
                  removed);
}

// Techniques and levels have names for programs and words for readers, and these must not drift
// apart. Levels are also read back from text, so each level is sent through both directions, and
// words that belong to the other language or are spelt differently must be refused.
TEST(Explanation, NamesOfTechniquesAndLevels) {
    // The name in the technique table has to equal the English name used in explanations. STREQ
    // compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    for (const TechniqueInfo& t : techniques()) EXPECT_STREQ(t.name, technique_name(t.technique, Language::english));
    // Both lists are indexed by the level's number, from the easiest to the hardest. The loop runs
    // up to kLevels, so a new level needs a word in each list, at the same position.
    const char* const english[] = {"easy", "medium", "hard", "expert", "extreme"};
    const char* const german[] = {"leicht", "mittel", "schwer", "experte", "extrem"};
    for (int k = 0; k < kLevels; ++k) {
        // The cast relies on the levels being numbered from 0 without gaps, in the order of the
        // two lists.
        Level level = static_cast<Level>(k);
        EXPECT_STREQ(level_word(level, Language::english), english[k]);
        EXPECT_STREQ(level_word(level, Language::german), german[k]);
        // level_name takes no language: it gives the same word as level_word does for English, and
        // level_of below reads that word back.
        EXPECT_STREQ(level_name(level), english[k]);
        // The result is an optional, and comparing it with a plain level succeeds only if it holds
        // a value and that value is equal. An unknown word would therefore fail here too.
        EXPECT_EQ(level_of(english[k]), level);
        // The way back for a word shown to the reader, which needs the language it was written in.
        EXPECT_EQ(level_from_word(german[k], Language::german), level);
    }
    // level_of reads only the English names. A word it does not know gives an empty optional, not
    // some default level, so a caller can tell a wrong word from a real level.
    EXPECT_EQ(level_of("leicht"), std::nullopt);
    // The lookup with a language does not fall back to English: "easy" is a level's word, but not
    // a German one.
    EXPECT_EQ(level_from_word("easy", Language::german), std::nullopt);
    // Case counts: "easy" was accepted in the loop above, and the capital letter alone makes this
    // word unknown.
    EXPECT_EQ(level_of("Easy"), std::nullopt);
}
