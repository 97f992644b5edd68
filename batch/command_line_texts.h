// The texts of the command line and the batch mode in one build's language:
// the help, the one-line messages on stderr, the progress line, the sheet's
// title on the spooler, the headings of its pages and the words of its
// levels and results.
//
// The help, the messages and the title are UTF-8; in a text "{0}" stands for
// the program's name and "{1}", "{2}", ... for the values it names. The
// texts of a page or a line of the sheet are code page 437 like the rest of it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "solver/logic/explanation.h"

struct CommandLineTexts {
    const char* program;
    const char* help;

    // Wrong command lines.
    const char* unknown_option;        // {1} the option
    const char* unexpected_argument;   // {1} the argument
    const char* missing_value;         // {1} the option
    const char* takes_no_value;        // {1} the option
    const char* wrong_number;          // {1} the option, {2} lowest, {3} highest, {4} what was given
    const char* empty_destination;     // {1} the option
    const char* needs_free;            // {1} the option that needs --free or --difficulty
    const char* unique_limit;          // {1} most free fields, {2} fewest givens
    const char* wrong_difficulty;      // {1} what was given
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
    const char* one_file_only;         // {1} svg or png, {2} the number of pages
    const char* not_to_terminal;       // {1} the format
    const char* not_with_play;         // {1} the option
    const char* not_with_play_file;    // {1} an option that makes puzzles
    const char* pick_needs_file;       // --pick without --play FILE

    // The batch mode at work.
    const char* progress;              // {1} puzzle k, {2} of K, try {3}
    const char* gave_up;               // {1} seconds, {2} free fields, {3} puzzle k, {4} of K, try {5}
    const char* gave_up_level;         // the same, {2} the level, with --difficulty alone
    const char* gave_up_level_free;    // the same, {2} the level, {6} free fields
    const char* print_failed;          // {1} destination, {2} reason
    const char* write_failed;          // {1} reason
    const char* time_limit;            // {1} puzzles written, {2} of K asked for
    const char* output_failed;         // the help or version not written; {1} reason
    const char* draw_failed;           // {1} reason

    // Reading and solving puzzles: {1} the input (a path, or standard_input),
    // {2} the line.
    const char* standard_input;
    const char* read_failed;           // {2} reason
    const char* no_puzzle;
    const char* input_cells;           // {3} the cells on the line
    const char* input_grid_rows;       // {3} the rows of the grid
    const char* input_not_a_cell;      // {3} the character
    const char* input_mixed;
    const char* input_csv_column;
    const char* has_no_solution;
    const char* has_several_solutions;
    const char* no_such_pick;          // {2} K, {3} the puzzles in the input

    // The sheet's job title on the spooler.
    const char* sheet_title_one;       // one puzzle
    const char* sheet_title;           // {1} puzzles

    // The headings of a puzzle page and an answer page (code page 437):
    // {1} the puzzle's number, {2} the number of puzzles on the sheet.
    const char* puzzle_heading;
    const char* solution_heading;

    // The language of the level and technique words and of the steps.
    solver::logic::Language words;
    // Under a puzzle's count line on a page of --solve or --rate (code page
    // 437): {1} its level, {2} its score; or what it lacks.
    const char* page_rated;
    const char* page_no_solution;
    const char* page_several_solutions;
    // In a line of --format line (code page 437): what a puzzle lacks.
    const char* line_no_solution;
    const char* line_several_solutions;
};

extern const CommandLineTexts english_command_line;
extern const CommandLineTexts german_command_line;

// The program's name and version, e.g. "gridwright 2.0.0".
std::string program_version(const CommandLineTexts& texts);

// text with "{0}" replaced by the program's name and "{k}" by values[k - 1].
// The values go in as they are: a value from outside (the user's, a path)
// goes through platform::escaped first.
std::string fill(const CommandLineTexts& texts, std::string_view text, std::span<const std::string_view> values);
inline std::string fill(const CommandLineTexts& texts, std::string_view text,
                        std::initializer_list<std::string_view> values = {}) {
    return fill(texts, text, std::span<const std::string_view>(values.begin(), values.size()));
}
