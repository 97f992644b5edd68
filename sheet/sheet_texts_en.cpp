// The English build's sheet texts.
#include "sheet/sheet_texts.h"

#include "gridwright/platform/cp437.h"

// Supplies the English wording as constant data that fill() expands, for example "Puzzle {1} of
// {2}" with 1 and 12 to "Puzzle 1 of 12". Each number must keep the meaning its field has in
// SheetTexts, since callers pass the same values for either language. The leading space or " · "
// in several_heading and one_free_field_last belongs to the text, because puzzle_heading() appends
// several_heading without a separator.
const SheetTexts english_sheet_texts = {
    .program = "gridwright",
    .print_failed = "{0}: the sheet could not be printed on {1}: {2}",
    .write_failed = "{0}: the sheet could not be written to standard output: {1}",
    .draw_failed = "{0}: the sheet could not be drawn: {1}",
    .not_to_terminal = "{0}: {1} does not go to a terminal: give --output FILE.{1}, or send standard output to a file or a program",
    .one_file_only = "{0}: the sheet takes {2} {1} files, one per page; standard output takes one: give --output NAME.{1}",
    .sheet_title_one = "{0}: 1 puzzle",
    .sheet_title = "{0}: {1} puzzles",
    .puzzle_heading = "Puzzle {1} of {2}"_cp437,
    .solution_heading = "Solution of puzzle {1} of {2}"_cp437,
    .several_heading = " · several solutions"_cp437,
    .one_solution_heading = "One solution of puzzle {1} of {2}"_cp437,
    .line_several = "several"_cp437,
    .one_free_field_last = " empty field."_cp437,
    .words = solver::logic::Language::english,
    .page_rated = "Level {1}, score {2}."_cp437,
    .page_no_solution = "This puzzle has no solution."_cp437,
    .page_several_solutions = "This puzzle has more than one solution."_cp437,
    .line_no_solution = "no solution"_cp437,
    .line_several_solutions = "several solutions"_cp437,
};
