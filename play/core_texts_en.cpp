// The English texts of the play mode's core.
#include "core_texts.h"

namespace play {

// Supplies the English wording, which core_texts() returns for every language other than german. A
// new member or technique needs its line at the same place here and in the German table. The
// number of "{}" in a line has to match what its caller passes: fill() leaves a surplus "{}" in
// the text as it stands and drops surplus arguments without a sign. For example, "{}; set aside as
// {}" filled with "a" and "b" gives "a; set aside as b", but with "a" alone "a; set aside as {}".
const CoreTexts kEnglishCoreTexts = {
    "{} holds a wrong digit",
    "{} holds a wrong digit: the hint clears it",
    "{}: its pencil marks lack a digit it can hold",
    "{}: its pencil marks lack a digit it can hold; the hint puts back {}",
    {
        "there is a full house in {}",
        "there is a naked single in {}",
        "there is a hidden single in {}",
        "there are locked candidates (pointing) in {}",
        "there are locked candidates (claiming) in {}",
        "there is a naked pair in {}",
        "there is a hidden pair in {}",
        "there is a naked triple in {}",
        "there is a hidden triple in {}",
        "there is a naked quad in {}",
        "there is a hidden quad in {}",
        "there is an X-wing in {}",
        "there is a swordfish in {}",
        "there is a jellyfish in {}",
        "there is a skyscraper in {}",
        "there is a two-string kite in {}",
        "there is an XY-wing in {}",
        "there is an XYZ-wing in {}",
        "there is a W-wing in {}",
        "simple colouring finds a step in {}",
        "there is a unique rectangle in {}",
        "there is an X-chain in {}",
        "there is an XY-chain in {}",
        "there is an alternating inference chain in {}",
        "there is an ALS-XZ in {}",
        "there is an ALS-XY-wing in {}",
        "nothing simpler helps: a trial in {}",
    },
    "the first line is not \"{}\"",
    "line {}: \"{}\" expected",
    "line {}: {} is not valid",
    "the solution does not solve the puzzle",
    "the puzzle does not have exactly one solution",
    "the board changes the given in {}",
    "line {}: the change does not fit the board",
    "the board is not what its history makes",
    "cannot be read: {}",
    "{}; set aside as {}",
    "{}; could not be set aside: {}",
};

}  // namespace play
