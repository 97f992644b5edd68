// The English texts of the play mode's core.
#include "texts.h"

namespace play {

// Fills PlayTexts by position, so a text added, dropped or moved here must be matched in the
// struct and the German table. The inner list holds 25 indefinite articles, also found by
// position: one inserted in the middle would shift all those after it.
const PlayTexts kEnglishPlayTexts = {
    "{} holds a wrong digit",
    "{} holds a wrong digit: the hint clears it",
    "{}: its pencil marks lack a digit it can hold",
    "{}: its pencil marks lack a digit it can hold; the hint puts back {}",
    "there is {} in {}",
    "nothing simpler helps: a trial in {}",
    {
        "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "an", "a", "a", "a", "a", "an", "an", "a", "a",
        "a", "an", "an", "an", "a",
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
