// The texts of the explanations, one table per language (explanation_en.cpp,
// explanation_de.cpp), read by explanation.cpp.
//
// A line is a pattern with fields in braces, filled from the step:
//   {name}     the technique's name
//   {placed}   the placements, "r4c7 = 5, r4c8 = 1"
//   {removed}  the eliminations, "r2c5 <> 5, r2c7 <> 5"
//   {changes}  placements, then eliminations
//   {digits}   the step's digits, "1/2"
//   {cells}    its cells, "r1c1, r1c5"; {pivot} the first, {pincers} the rest
//   {unit}     its first unit, "box 6"; {unit2} its second, {unit3} and
//              {unit4} its third and fourth
//   {base}     the first half of its units, "rows 2, 7"; {cover} the second
//   {chain}    its chain, "(5)r1c2=r1c7-r3c9"; with groups (a grouped
//              chain's parts), a group as "r1c78" or "r78c1"
//   {pattern}  its chain, or its cells when it has no chain
//   {tried}    the trial's digit, "r1c1 = 5"
//   {first}, {second}  its first and second cell, "r1c2"
//   {path}     its chain's cells, every link strong, "r1c2=r5c2=r5c7"
//   {sets}     its parts, each its cells and digits,
//              "r1c1, r1c2 (1/2/3) and r4c5 (1/3)"
//   {branches} its chain in its parts, each from its assumption, true and
//              false in turn, "r1c1=1 -> r1c5<>1 -> r1c5=3; r1c1=3 -> ..."
//   {fins}     a finned fish's cells outside its cover units, "r7c4, r8c4"
//   {corners}  its first four cells (a rectangle's corners); {rest} the others
//              (for a step with parts, those after the first part's)
//   {loop}     a unique loop's cells in its order (its first part's),
//              "r1c1-r1c5-r4c5-r4c8-r7c8-r7c1"
//   {guardians}  its chain's cells, each once; {extra} its chain's digits, "3/7"
//   {gone}     the digits it eliminates; {kept} its digits without those
#pragma once

#include "solver/logic/step.h"

namespace solver::logic {

struct ExplanationTexts {
    const char* names[kTechniques];
    const char* lines[kTechniques];
    const char* trial_placing;  // the trial's line when it places a digit
    const char* colour_wrap;    // simple colouring's line for a colour that sees itself
    const char* levels[kLevels];
    const char* unit[3];   // row, column, box
    const char* units[3];  // rows, columns, boxes
    const char* and_word;  // "and": before the last of a list of sets
};

extern const ExplanationTexts kEnglishTexts;
extern const ExplanationTexts kGermanTexts;

}  // namespace solver::logic
