// The English build's command-line texts.
#include "command_line_texts.h"
#include "gridwright/platform/cp437.h"

// Supplies the same set of texts in English, from the help page to the reasons why a puzzle has no
// solution. Nothing is computed here: the caller chooses a field and puts its values into the
// numbered slots, and the sheet wording is linked by the address of english_sheet_texts instead of
// being copied. As the fields and slots match those of the German table, calling code can work
// with either one without knowing the language. A new message therefore needs a field in the
// struct and a text in both tables.
const CommandLineTexts english_command_line = {
    .sheet = &english_sheet_texts,
    .help =
        "Usage: gridwright\n"
        "       gridwright [--free N] [--difficulty LEVEL] [--technique NAME]\n"
        "                  [--symmetry S] [--letters]\n"
        "                  [--count K] [--allow-several] [--solutions]\n"
        "                  [--output DEST [--append]] [--seed S] [--time-limit T]\n"
        "                  [--format F] [--per-page P] [--paper NAME]\n"
        "       gridwright --solve [FILE] [--explain] [--letters] [--format F]\n"
        "                  [--output DEST [--append]] [--per-page P] [--paper NAME]\n"
        "       gridwright --rate [FILE] [--letters] [--format F]\n"
        "                  [--output DEST [--append]] [--per-page P] [--paper NAME]\n"
        "       gridwright --play [FILE [--pick K]] [--difficulty LEVEL] [--free N]\n"
        "                  [--letters] [--seed S]\n"
        "       gridwright -h | --help | --version\n"
        "\n"
        "Creates 9 x 9 SUDOKU puzzles and prints them.\n"
        "\n"
        "Without options gridwright runs its dialog in the terminal (82 x 44 at least).\n"
        "Every answer is a letter, or on the count screen the number of free fields,\n"
        "confirmed with Enter. To leave the program, answer l on the main-field\n"
        "screen, on the print question or on the last question.\n"
        "\n"
        "With --free or --difficulty (or both) it makes a sheet of puzzles (the batch\n"
        "mode), without a terminal and without questions. Each puzzle is a page in\n"
        "the printout's layout, headed \"Puzzle k of K\", pages are separated by form\n"
        "feeds. The first page ends with the command that makes the same sheet again,\n"
        "its seed included.\n"
        "  --free N        N free fields in each puzzle (1 to 79)\n"
        "  --difficulty LEVEL\n"
        "                  only puzzles of that level: easy, medium, hard, expert or\n"
        "                  extreme, by the hardest technique a person needs to solve\n"
        "                  them, one level higher when the path is long (its steps'\n"
        "                  weights add up past 800, 1000, 1600, 1800 for easy to\n"
        "                  expert). Without --free a puzzle has as many free fields\n"
        "                  as the search for the level reaches\n"
        "  --technique NAME[,NAME...]\n"
        "                  only puzzles whose solving needs the technique (x-wing,\n"
        "                  xy-wing, ...; the sheet takes the names in turn): as\n"
        "                  the hardest step, or with --difficulty as one of the\n"
        "                  steps. A wrong name lists them all\n"
        "  --symmetry S    the free fields form a pattern: none (the default),\n"
        "                  rotate180, rotate90 (N must be 0 or 1 modulo 4), mirror\n"
        "                  (left-right), flip (top-bottom) or diagonal\n"
        "  --letters       the letters A to I instead of the digits 1 to 9\n"
        "  --count K       K puzzles (1 to 1000; default 1)\n"
        "  --allow-several let puzzles with several solutions through, N up to 79;\n"
        "                  such a puzzle is marked so and its answer is one of them.\n"
        "                  Without it every puzzle has exactly one solution and N is\n"
        "                  at most 62: with fewer than 19 givens they are too rare\n"
        "                  to be found\n"
        "  --unique        exactly one solution, the default (kept for old scripts)\n"
        "  --solutions     after the puzzles their solutions, one page each\n"
        "  --output DEST   where the sheet goes: - for standard output (the default),\n"
        "                  lp, lp:QUEUE, or any other name a file (replaced) or device\n"
        "  --append        add the sheet to the end of the --output file (pages behind a\n"
        "                  form feed) instead of replacing it\n"
        "  --seed S        the same seed (0 to 18446744073709551615) gives the same sheet\n"
        "  --time-limit T  stop after T seconds (1 to 86400; default 60) and write the\n"
        "                  puzzles made by then\n"
        "  --format F      page: the pages (the default); line: a line per puzzle, its\n"
        "                  81 cells with . for a free field, with --solutions a blank\n"
        "                  and the solution; csv: the columns puzzle, solution, free,\n"
        "                  level, score, technique, seed; grid: a heading and 13\n"
        "                  lines per puzzle, side by side as the terminal's width\n"
        "                  allows (the default on a terminal); pdf, svg, png: the pages\n"
        "                  drawn as in a puzzle book, the answers 9 to a page (svg\n"
        "                  and png a file per page, NAME-1.svg ... NAME-1-solution.svg\n"
        "                  when there are several). Without --format the --output\n"
        "                  file's extension chooses (.pdf, .svg, .png, .csv), lp gets\n"
        "                  pdf, a terminal grid, anything else page\n"
        "  --per-page P    drawn pages: 1, 2, 4 or 6 puzzles to a page (default 1)\n"
        "  --paper NAME    drawn pages: the paper, such as a4 or letter (default: the\n"
        "                  system's, from PAPERSIZE or /etc/papersize)\n"
        "The dialog's puzzles may have more than one solution, the sheet's only with\n"
        "--allow-several. Long options may be shortened to any beginning that names\n"
        "only one (--diff hard); level, symmetry, format and paper words are taken\n"
        "in any case.\n"
        "\n"
        "With --solve it reads puzzles from FILE (without FILE, or for -, from\n"
        "standard input) and writes each with its solution, its level (easy, medium,\n"
        "hard, expert, extreme) and its score, or that it has no solution or several.\n"
        "A puzzle is a line of 81 cells (1 to 9 or A to I, . or 0 for a free field),\n"
        "a csv row, or a grid of 9 rows with or without bars; the sheets of this\n"
        "program read back. --letters, --format, --output, --append, --per-page and\n"
        "--paper go with it.\n"
        "  --solve [FILE]  solve the puzzles of FILE\n"
        "  --rate [FILE]   rate them only: level and score, as lines unless --format\n"
        "                  says otherwise\n"
        "  --explain       with --solve, the steps of each solution, one per line\n"
        "\n"
        "With --play you solve a puzzle in the terminal (80 x 24 at least): a new one\n"
        "(medium unless --difficulty or --free says otherwise, always with one\n"
        "solution), or the first of FILE read as --solve reads it, or with --pick K\n"
        "the K-th. Arrows or h j k l move, Tab goes to the next free cell, 1 to 9\n"
        "place (A to I with --letters), 0, Space, Delete or Backspace clear, n\n"
        "switches to pencil marks and back, a fills in all marks, u undoes, Ctrl+R\n"
        "redoes, c checks, H hints (where, the step, then it is done), p prints the\n"
        "puzzle, ? lists the keys, q leaves. The game is saved on every change in\n"
        "$XDG_STATE_HOME/gridwright/ (~/.local/state/gridwright/); --play alone\n"
        "offers to resume it.\n"
        "  --play [FILE]   solve a puzzle in the terminal\n"
        "  --pick K        with --play FILE, its K-th puzzle (default 1)\n"
        "\n"
        "  -h, --help      show this help and end\n"
        "  --version       show the version and end\n"
        "\n"
        "Settings (environment):\n"
        "  SUDOKU_PRINTER  where the dialog prints: a file or device path (appended),\n"
        "                  lp, lp:QUEUE or a queue name; unset: /dev/lp0 when it\n"
        "                  exists, else the CUPS default printer. CUPS gets a PDF page\n"
        "  SUDOKU_PRINT_FORMAT\n"
        "                  text: the dialog's printouts go to CUPS as text instead\n"
        "  SUDOKU_SOUND    tones: auto (default), speaker, alsa, bell, off or log:FILE\n"
        "  NO_COLOR        when set, the dialog and the play mode show no colours\n"
        "  SUDOKU_CONFLICTS\n"
        "                  off: the play mode does not show conflicting digits\n"
        "\n"
        "Exit status: 0 when all went well; 1 when the time limit cut the sheet short\n"
        "or it could not be drawn or delivered, or a puzzle to solve has no solution\n"
        "or several; 2 for a wrong option or value, drawn pages for a terminal, or a\n"
        "line of the puzzles to solve that begins like a puzzle but is none.\n"
        "\n"
        "The whole story: man gridwright\n",
    .unknown_option = "{0}: unknown option \"{1}\"; \"{0} --help\" lists the options",
    .ambiguous_option = "{0}: option \"{1}\" is ambiguous: it could be {2}",
    .list_or = " or ",
    .unexpected_argument = "{0}: unexpected argument \"{1}\"; \"{0} --help\" lists the options",
    .missing_value = "{0}: {1} needs a value; \"{0} --help\" lists the options",
    .takes_no_value = "{0}: {1} takes no value",
    .wrong_number = "{0}: {1} takes a whole number from {2} to {3}, not \"{4}\"",
    .empty_destination = "{0}: {1} needs a destination: - for standard output, lp, lp:QUEUE or a path",
    .needs_free = "{0}: {1} belongs to the batch mode: give --free N or --difficulty LEVEL as well",
    .unique_limit = "{0}: puzzles with exactly one solution take at most {1} free fields (with fewer than {2} givens they are too rare to be found in time); --allow-several lets puzzles with several solutions through",
    .unique_limit_always = "{0}: a puzzle with exactly one solution takes at most {1} free fields: with fewer than {2} givens they are too rare to be found in time",
    .several_not_leveled = "{0}: --allow-several does not go with --difficulty: a puzzle of a level has exactly one solution",
    .several_not_practised = "{0}: --allow-several does not go with --technique: a puzzle made for a technique has exactly one solution",
    .wrong_difficulty = "{0}: --difficulty takes easy, medium, hard, expert or extreme, not \"{1}\"",
    .wrong_technique = "{0}: --technique takes the names of techniques, separated by commas: {2}; not \"{1}\"",
    .technique_above_level = "{0}: {1} is a technique of level {2}: a puzzle of level {3} does not need it; leave out --difficulty or ask for {2} or above",
    .wrong_symmetry = "{0}: --symmetry takes none, rotate180, rotate90, mirror, flip or diagonal, not \"{1}\"",
    .symmetry_misfit = "{0}: --symmetry rotate90 frees whole groups of four fields and perhaps the centre, so N must be 0 or 1 modulo 4, not {1}; the nearest N that fits is {2}",
    .append_needs_file = "{0}: --append adds the sheet to a file: give --output FILE, not {1}",
    .wrong_format = "{0}: --format takes page, line, csv, grid, pdf, svg or png, not \"{1}\"",
    .not_with_solve = "{0}: {1} is for making puzzles and does not go with {2}",
    .solve_or_rate = "{0}: --solve and --rate do not go together: give one of them",
    .explain_needs_solve = "{0}: --explain goes with --solve",
    .explain_needs_lines = "{0}: --explain writes the steps as lines: give --format page or line, not {1}",
    .wrong_per_page = "{0}: --per-page takes 1, 2, 4 or 6, not \"{1}\"",
    .wrong_paper = "{0}: --paper takes a paper size such as a4, letter or legal, not \"{1}\"",
    .drawn_only = "{0}: {1} lays out drawn pages: give --format pdf, svg or png, or an --output file of that extension (the format is {2})",
    .append_not_drawn = "{0}: --append adds text to a file; a {1} file is written whole: leave out --append",
    .files_not_spooler = "{0}: {1} writes a file per page; lp takes pdf, page, line or csv",
    .not_with_play = "{0}: {1} does not go with --play",
    .not_with_play_file = "{0}: {1} makes puzzles and does not go with --play FILE, which plays the puzzle of the file",
    .pick_needs_file = "{0}: --pick chooses a puzzle of the file: give --play FILE as well",
    .progress = "{0}: puzzle {1} of {2}, try {3}",
    .gave_up = "{0}: gave up: no puzzle with exactly one solution and {2} free fields found within {1} s "
               "(puzzle {3} of {4}, try {5}); nothing was printed. Fewer free fields or a longer --time-limit may do.",
    .gave_up_level = "{0}: gave up: no {2} puzzle found within {1} s (puzzle {3} of {4}, try {5}); nothing was printed. "
                     "Another level or a longer --time-limit may do.",
    .gave_up_level_free = "{0}: gave up: no {2} puzzle with {6} free fields found within {1} s (puzzle {3} of {4}, try {5}); "
                          "nothing was printed. Another number of free fields or a longer --time-limit may do.",
    .gave_up_technique = "{0}: gave up: no puzzle that needs {2} found within {1} s (puzzle {3} of {4}, try {5}); "
                         "nothing was printed. Another technique or a longer --time-limit may do.",
    .time_limit = "{0}: time limit: {1} of {2} puzzles written",
    .output_failed = "{0}: could not write to standard output: {1}",
    .standard_input = "standard input",
    .read_failed = "{0}: cannot read {1}: {2}",
    .no_puzzle = "{0}: no puzzle in {1}: a puzzle is 81 cells on a line, a CSV column headed puzzle, quizzes, grid, "
                 "sudoku or givens, or a grid of 9 rows; its cells 1 to 9 or A to I, and . 0 - x X * _ ? for a free "
                 "field (or a blank in a row of 9 characters)",
    .input_cells = "{0}: {1}, line {2}: {3} cells; a grid row has 9, a puzzle on one line 81 (a free field is "
                   ". 0 - x X * _ ?, or a blank in a row of 9 characters)",
    .input_grid_rows = "{0}: {1}, line {2}: a grid of {3} rows; a grid has 9 (a free field is . 0 - x X * _ ?, or a "
                       "blank in a row of 9 characters)",
    .input_not_a_cell = "{0}: {1}, line {2}: \"{3}\" is no cell: 1 to 9 or A to I, and . 0 - x X * _ ? for a free "
                        "field (or a blank in a row of 9 characters)",
    .input_mixed = "{0}: {1}, line {2}: digits and letters in one puzzle; its givens are 1 to 9 or A to I, not both",
    .input_csv_column = "{0}: {1}, line {2}: no puzzle in the column {3}; 81 cells expected, 1 to 9 or A to I, and "
                        ". 0 - x X * _ ? for a free field",
    .has_no_solution = "{0}: {1}, line {2}: the puzzle has no solution ({3})",
    .has_several_solutions = "{0}: {1}, line {2}: the puzzle has more than one solution",
    .no_such_pick = "{0}: --pick {2}: {1} holds {3} puzzles",
    .no_such_pick_one = "{0}: --pick {2}: {1} holds 1 puzzle",
    .reading_terminal = "{0}: reading puzzles from the terminal, one a line (81 cells) or as a grid of 9 rows; "
                        "Ctrl+D ends",
    .clash = "two {1}s in {2}: {3} and {4}",
    .no_candidate = "{1} is left without a candidate",
    .no_place = "no place is left for {1} in {2}",
    .none_fits = "no candidate of {1} ({2}) leads to a solution",
};
