// The English build's texts, positions and answer keys.
#include "language.h"
#include "gridwright/platform/cp437.h"

namespace {

// Question keeps only a span of these lines, so the array needs static storage. A wrong key moves
// the cursor back to the answer field without writing them again.
constexpr Placed opening[] = {
    {18, 7, "Program to create and print out SUDOKU puzzles"_cp437},
    {20, 11, "A SUDOKO puzzle normally contains numbers"_cp437},
    {19, 12, "but there are people who do not like numbers."_cp437},
    {8, 16, "With this program you can create SUDOKU puzzles and you have the"_cp437},
    {8, 17, "option to choose different kinds of symbols for the 81 fields,"_cp437},
    {8, 18, "alphabetic characters or numbers."_cp437},
    {8, 19, "Do you like to choose for the symbols alphabetic characters (c)"_cp437},
    {8, 20, "or numbers? (n) ? "_cp437},
};

// Choosing (c) makes and draws another main field with the same kind of symbols; the opening
// question is not asked again.
constexpr Placed main_field[] = {
    {1, 40, "Should a SUDOKU puzzle be made based on this SUDOKU main field? (y),"_cp437},
    {1, 41, "or schould be created a SUDOKU main field with changed positions of symbols? (c)"_cp437},
    {1, 42, "or should the program be left? (l) "_cp437},
};

// The last line ends at column 38, and the number field at 40 leaves one more blank before the
// entry.
constexpr Placed count[] = {
    {2, 17, "To create a SUDOKU puzzle free fields must be made in the main field."_cp437},
    {2, 18, "In this program free fields are distributed in an random manner."_cp437},
    {2, 19, "How many free fields should be made? "_cp437},
};

// Each new distribution writes these lines again over themselves, as the screen is not cleared in
// between.
constexpr Placed puzzle[] = {
    {12, 41, "If you typ  c  empty fields are distributed diffenrently.)"_cp437},
    {9, 42, "(All variants are based on the same created SUDOKU main field.)"_cp437},
};

// A changed text needs a new trail to keep the width of 87: 15 + 44 + 28 and 22 + 28 + 37. The
// last entry has no text, so its lead alone blanks row 42.
constexpr PaddedLine print[] = {
    {2, 40, 15, "Do you like to print this SUDOKU puzzle (y),"_cp437, 28},
    {2, 41, 22, "or to leave the program? (l)"_cp437, 37},
    {2, 42, 87, ""_cp437, 0},
};

// The (y) answer leads back to the count screen and keeps the main field. Its field follows the
// last line: 5 + 40 = 45.
constexpr Placed final_question[] = {
    {5, 21, "Do you like to leave the program, (l)"_cp437},
    {5, 22, "should be made another SUDOKU puzzle with an other number of empty fields"_cp437},
    {5, 23, "based on the same full main field ? (y) "_cp437},
};

}  // namespace

// The extern declaration in language.h gives this const table external linkage; without it the
// name would be local to this file. A count_tone_ms of 0 skips the tone, so count_tone_hz is not
// used. On an 82-column screen the failure line has 2 * 82 - 5 = 159 cells; after a timeout the
// fixed texts take 35 + 2 + 17 = 54, which leaves 105 for the destination before its middle is
// cut.
const Language english = {
    .opening = {opening, 24, 20},
    .letters_key = 'c',
    .digits_key = 'n',

    .main_field = {main_field, 36, 42},
    .puzzle_key = 'y',
    .other_main_field_key = 'c',
    .leave_key = 'l',

    .count = {count, 40, 19},
    .count_tone_hz = 0,
    .count_tone_ms = 0,

    .count_line = {3, 40, "Do you enjoy the positions the "_cp437},
    .count_line_rest = " empty fields (y) or change positions? (c) "_cp437,
    .puzzle = {puzzle, 79, 40},
    .keep_key = 'y',
    .change_key = 'c',
    .one_solution = {8, 39, "This distribution has exactly one solution."_cp437},
    .several_solutions = "This distribution has several solutions: c distributes anew."_cp437,

    .print_lines = print,
    .print_answer_x = 53,
    .print_answer_y = 41,
    .print_key = 'y',
    .print_leave_key = 'l',

    .final_question = {final_question, 45, 23},
    .final_leave_key = 'l',
    .another_puzzle_key = 'y',

    .trailer_first = "                  This SUDOKU puzzle contains "_cp437,
    .trailer_last = " empty fields."_cp437,
    .printout_title = "gridwright puzzle"_cp437,

    .print_failed_first = "The puzzle could not be printed on "_cp437,
    .print_failed_middle = ": "_cp437,
    .print_failed_timed_out = "no answer in time"_cp437,
    .print_failed_no_printer =
        "The puzzle could not be printed: no printer: set SUDOKU_PRINTER to a file, a device or lp:QUEUE"_cp437,
};
