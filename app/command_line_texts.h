// The texts of the command line and the batch mode in one build's language:
// the help, the one-line messages on stderr, the progress line, and the
// texts of the sheets it writes (sheet/sheet_texts.h).
//
// The help and the messages are UTF-8; in a text "{0}" stands for the
// program's name and "{1}", "{2}", ... for the values it names.
#pragma once

#include <string>

#include "sheet/sheet_texts.h"

struct CommandLineTexts {
    // The sheets' texts, the program's name among them.
    const SheetTexts* sheet;
    const char* help;
    // Wrong command lines.
    const char* unknown_option;        // {1} the option
    const char* ambiguous_option;      // {1} the beginning given, {2} the options it begins
    const char* list_or;               // between the last two of a list: " or "
    const char* unexpected_argument;   // {1} the argument
    const char* missing_value;         // {1} the option
    const char* takes_no_value;        // {1} the option
    const char* wrong_number;          // {1} the option, {2} lowest, {3} highest, {4} what was given
    const char* empty_destination;     // {1} the option
    const char* needs_free;            // {1} the option that needs --free or --difficulty
    const char* unique_limit;          // {1} most free fields, {2} fewest givens
    const char* unique_limit_always;   // the same for --play and --difficulty, always unique
    const char* several_not_leveled;   // --allow-several with --difficulty
    const char* several_not_practised; // --allow-several with --technique
    const char* wrong_difficulty;      // {1} what was given
    const char* wrong_technique;       // {1} what was given, {2} the names
    const char* technique_above_level; // {1} the technique, {2} its level, {3} the level asked for
    const char* wrong_symmetry;        // {1} what was given
    const char* symmetry_misfit;       // {1} N, {2} the nearest N that fits
    const char* append_needs_file;     // {1} the --output destination
    const char* wrong_format;          // {1} what was given
    const char* not_with_solve;        // {1} an option that makes puzzles, {2} --solve or --rate
    const char* solve_or_rate;         // both given
    const char* explain_needs_solve;
    const char* explain_needs_lines;   // {1} the format
    const char* wrong_per_page;        // {1} what was given
    const char* wrong_paper;           // {1} what was given
    const char* drawn_only;            // {1} --per-page or --paper, {2} the format
    const char* append_not_drawn;      // {1} the format
    const char* files_not_spooler;     // {1} svg or png
    const char* not_with_play;         // {1} the option
    const char* not_with_play_file;    // {1} an option that makes puzzles
    const char* pick_needs_file;       // --pick without --play FILE

    // The batch mode at work.
    const char* progress;              // {1} puzzle k, {2} of K, try {3}
    const char* gave_up;               // {1} seconds, {2} free fields, {3} puzzle k, {4} of K, try {5}
    const char* gave_up_level;         // the same, {2} the level, with --difficulty alone
    const char* gave_up_level_free;    // the same, {2} the level, {6} free fields
    const char* gave_up_technique;     // the same, {2} the technique
    const char* time_limit;            // {1} puzzles written, {2} of K asked for
    const char* output_failed;         // the help or version not written; {1} reason

    // Reading and solving puzzles: {1} the input (a path, or standard_input),
    // {2} the line.
    const char* standard_input;
    const char* read_failed;           // {2} reason
    const char* no_puzzle;
    const char* input_cells;           // {3} the cells on the line
    const char* input_grid_rows;       // {3} the rows of the grid
    const char* input_not_a_cell;      // {3} the character
    const char* input_mixed;
    const char* input_csv_column;      // {3} the column's header
    const char* has_no_solution;       // {3} why (one of the four below)
    const char* has_several_solutions;
    const char* no_such_pick;          // {2} K, {3} the puzzles in the input
    const char* no_such_pick_one;      // {2} K, the input holding one puzzle
    // --solve and --rate reading a terminal: how to type puzzles, how to end.
    const char* reading_terminal;
    // Why a puzzle has no solution (solver/logic/dead_end.h), cells and units
    // as the steps name them: {1} the digit, {2} the unit, {3} and {4} the
    // cells of the clash; {1} the cell, {2} its candidates.
    const char* clash;
    const char* no_candidate;          // {1} the cell
    const char* no_place;              // {1} the digit, {2} the unit
    const char* none_fits;

    // Sheets take the sheets' texts of a CommandLineTexts, and fill() finds
    // the program's name there.
    operator const SheetTexts&() const { return *sheet; }
};

extern const CommandLineTexts english_command_line;
extern const CommandLineTexts german_command_line;
