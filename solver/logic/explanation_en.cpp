// The English texts of the explanations.
#include "solver/logic/explanation_texts.h"

namespace solver::logic {

// Lines are looked up by the technique's number, so techniques with the same wording, such as the
// six finned and sashimi fish, each repeat it. Type 2 stands before type 4 and type 4 before type
// 3 in both lists; sorting one alone would pair names with wrong lines. In the rectangle lines the
// step's chain holds the guardians and its first four cells the corners. For type 4 with digits
// 1/2 and 2 eliminated, kept is 1 and gone is 2: 1 must go into one of the guardians, so 2 fits in
// neither. A misspelt field shows up in the output with its braces.
const ExplanationTexts kEnglishTexts = {
    {
        "full house", "naked single", "hidden single", "pointing", "claiming", "naked pair", "hidden pair",
        "naked triple", "hidden triple", "naked quad", "hidden quad", "X-wing", "swordfish", "jellyfish", "skyscraper",
        "two-string kite", "XY-wing", "XYZ-wing", "W-wing", "simple colouring", "empty rectangle", "finned X-wing",
        "sashimi X-wing", "finned swordfish", "sashimi swordfish", "finned jellyfish", "sashimi jellyfish",
        "unique rectangle type 1", "unique rectangle type 2", "unique rectangle type 4", "unique rectangle type 3",
        "unique rectangle type 5", "unique rectangle type 6", "hidden rectangle", "X-chain", "XY-chain",
        "alternating inference chain", "trial",
    },
    {
        "{name}: {placed} (last free cell in {unit})",
        "{name}: {placed} (only candidate left in the cell)",
        "{name}: {placed} (only place in {unit})",
        "{name}: {digits} in {unit} lies only in {unit2}, so {removed}",
        "{name}: {digits} in {unit} lies only in {unit2}, so {removed}",
        "{name}: {cells} hold only {digits} in {unit}, so {removed}",
        "{name}: {digits} only in {cells} in {unit}, so {removed}",
        "{name}: {cells} hold only {digits} in {unit}, so {removed}",
        "{name}: {digits} only in {cells} in {unit}, so {removed}",
        "{name}: {cells} hold only {digits} in {unit}, so {removed}",
        "{name}: {digits} only in {cells} in {unit}, so {removed}",
        "{name}: {digits} in {base} lies only in {cover}, so {removed}",
        "{name}: {digits} in {base} lies only in {cover}, so {removed}",
        "{name}: {digits} in {base} lies only in {cover}, so {removed}",
        "{name}: {digits} on {pattern}, so {removed}",
        "{name}: {digits} on {pattern}, so {removed}",
        "{name}: pivot {pivot}, pincers {pincers} with {digits}, so {removed}",
        "{name}: pivot {pivot}, pincers {pincers} with {digits}, so {removed}",
        "{name}: {digits} on {pattern}, so {removed}",
        "{name}: {digits} on {pattern}, so {changes}",
        "{name}: {digits} in {unit} lies only in {unit2} or {unit3}, in {unit4} only in {cells}, so {removed}",
        "{name}: {digits} in {base} lies only in {cover} or in {fins}, so {removed}",
        "{name}: {digits} in {base} lies only in {cover} or in {fins}, so {removed}",
        "{name}: {digits} in {base} lies only in {cover} or in {fins}, so {removed}",
        "{name}: {digits} in {base} lies only in {cover} or in {fins}, so {removed}",
        "{name}: {digits} in {base} lies only in {cover} or in {fins}, so {removed}",
        "{name}: {digits} in {base} lies only in {cover} or in {fins}, so {removed}",
        "{name}: {cells} with {digits} would have two solutions, so {removed}",
        "{name}: {corners} with {digits} would have two solutions unless {extra} is in one of {guardians}, so {removed}",
        "{name}: {corners} with {digits} would have two solutions; {kept} lies in {unit} only in {guardians}, so neither holds {gone}: {removed}",
        "{name}: {corners} with {digits} would have two solutions unless {guardians} hold one of {extra}: with {rest} they form a naked subset in {unit}, so {removed}",
        "{name}: {corners} with {digits} would have two solutions unless {extra} is in one of {guardians}, so {removed}",
        "{name}: {corners} with {digits} would have two solutions; {gone} lies in {unit} and {unit2} only in the corners, so {removed}",
        "{name}: {corners} with {digits} would have two solutions; {kept} lies in {unit} and {unit2} only in the corners, so {removed}",
        "{name}: {chain}, so {changes}",
        "{name}: {chain}, so {changes}",
        "{name}: {chain}, so {changes}",
        "{name}: {tried} leads to a contradiction, so {removed}",
    },
    "{name}: {placed} (no digit leads to a contradiction: the solution's digit)",
    "{name}: {digits} in {first} and {second} have the same colour (along {path}) and share {unit}, so that colour "
    "is false: {removed}",
    {"easy", "medium", "hard", "expert", "extreme"},
    {"row", "column", "box"},
    {"rows", "columns", "boxes"},
};

}  // namespace solver::logic
