// The English play screen.
#include "gridwright/platform/cp437.h"
#include "play_texts.h"

namespace play {

namespace {

// Holds the English wording of the play screen as constants, gathered in one ScreenTexts value at
// the end. Two key lists stand apart from it in the unnamed namespace and are reached through that
// value: one for grids of digits, one for grids shown as letters. The value also points to a
// second set of texts, english, and names the language for the solver's explanations, so whoever
// holds it has one consistent language. Nothing is computed here; a key named in a list has to
// agree with the code that reads the keys.
const char* const keys[] = {
    "arrows, h j k l   move (round at the edges)"_cp437,
    "Tab               the next free cell"_cp437,
    "1 to 9            place that digit, in pencil mode mark it"_cp437,
    "0 Space Del Bksp  clear the cell (its digit, else its marks)"_cp437,
    "n                 switch between placing and pencil marks"_cp437,
    "a                 fill in all pencil marks"_cp437,
    "f, then 1 to 9    highlight where it stands or can; f again: off"_cp437,
    "u, Ctrl+R         undo, redo"_cp437,
    "c                 check: mark the wrong entries"_cp437,
    "H                 hint: where; again: the step; again: do it"_cp437,
    "p                 print the puzzle as it was given"_cp437,
    "S                 show the whole solution (asked; counts as a hint)"_cp437,
    "?                 this list"_cp437,
    "q                 leave (the game is saved)"_cp437,
};

const char* const keys_letters[] = {
    "arrows, y j k l   move (round at the edges)"_cp437,
    "Tab               the next free cell"_cp437,
    "A to I, a to i    place that letter, in pencil mode mark it"_cp437,
    "1 to 9            the same: 1 is A, 9 is I"_cp437,
    "0 Space Del Bksp  clear the cell (its letter, else its marks)"_cp437,
    "n                 switch between placing and pencil marks"_cp437,
    "m                 fill in all pencil marks"_cp437,
    "/, then A to I    highlight where it stands or can; / again: off"_cp437,
    "u, Ctrl+R         undo, redo"_cp437,
    "x                 check: mark the wrong entries"_cp437,
    "t                 hint: where; again: the step; again: do it"_cp437,
    "p                 print the puzzle as it was given"_cp437,
    "S                 show the whole solution (asked; counts as a hint)"_cp437,
    "?                 this list"_cp437,
    "q                 leave (the game is saved)"_cp437,
};

}  // namespace

// Conversions such as %d, %c, %u and %s mark where values go in, so a reworded text must keep
// their kinds and their order: the cell label takes the row first, then the column. The texts in
// braces are pairs, singular first and plural second, as in "%u hint" and "%u hints". Designated
// initializers must follow the order in which the struct declares its members.
const ScreenTexts english_screen = {
    .title = "gridwright: play"_cp437,
    .help_line = "1-9 place  0 clear  n pencil  f filter  u undo  H hint  ? keys  q leave"_cp437,
    .help_line_letters = "A-I/1-9 place  0 clear  n pencil  / filter  u undo  t hint  ? keys  q leave"_cp437,
    .keys = keys,
    .keys_letters = keys_letters,
    .keys_close = "Any key closes this list."_cp437,

    .cell_label = "Row %d, column %d"_cp437,
    .given_label = "(given)"_cp437,
    .marks_label = "Pencil marks:"_cp437,
    .digit_label = "In the cell: %c"_cp437,
    .filter_label = "Highlighted: %c"_cp437,
    .mode_place = "Mode: placing"_cp437,
    .mode_pencil = "Mode: pencil marks"_cp437,
    .time_label = "Time"_cp437,
    .hints_label = "Hints"_cp437,
    .checks_label = "Checks"_cp437,
    .conflicts_off = "Conflicts not shown"_cp437,

    .leave_question = "Leave? The game is saved. (y/n)"_cp437,
    .resume_question = "Resume the saved game? (y/n)"_cp437,
    .yes_key = 'y',
    .no_key = 'n',

    .is_given = "That digit is a given; it cannot be changed."_cp437,
    .nothing_to_undo = "Nothing to undo."_cp437,
    .nothing_to_redo = "Nothing to redo."_cp437,
    .check_right = "Check: no wrong entries."_cp437,
    .check_wrong = {"Check: %u wrong entry marked."_cp437, "Check: %u wrong entries marked."_cp437},
    .solved = "Solved in %s with %s and %s."_cp437,
    .hints_counted = {"%u hint"_cp437, "%u hints"_cp437},
    .checks_counted = {"%u check"_cp437, "%u checks"_cp437},
    .filter_ask = "Highlight which digit? (1-9; any other key: none)"_cp437,
    .filter_ask_letters = "Highlight which letter? (A-I or 1-9; any other key: none)"_cp437,
    .solved_keys = "n: a new puzzle, q: leave"_cp437,
    .printed = "The puzzle went to the printer."_cp437,
    .making_puzzle = "Making a new puzzle ..."_cp437,
    .no_new_puzzle = "No new puzzle was found in time; n tries again."_cp437,
    .save_failed = "The game could not be saved: %s"_cp437,
    .save_damaged = "The saved game was damaged: %s"_cp437,
    .resumed = "The saved game goes on."_cp437,
    .no_hint = "No hint: the grid is full."_cp437,

    .dialog = &english,
    .words = solver::logic::Language::english,
};

}  // namespace play
