// The dialog's language: every text, position and answer key of one build.
// The dialog code is shared; each build hands it one of these tables.
// Texts are code page 437 bytes; answer keys are lower-case letters.
#pragma once

#include <span>

// A text written at column x, row y.
struct Placed {
    int x;
    int y;
    const char* text;
};

// A line padded with blanks before and after its text (the print question's
// lines, which cover the question before them).
struct PaddedLine {
    int x;
    int y;
    int lead;
    const char* text;
    int trail;
};

// The prompt lines of a single-key question and where its answer field stands.
struct Question {
    std::span<const Placed> lines;
    int answer_x;
    int answer_y;
};

struct Language {
    // Opening screen: the symbol choice.
    Question opening;
    char letters_key;
    char digits_key;

    // Main-field screen.
    Question main_field;
    char puzzle_key;
    char other_main_field_key;
    char leave_key;

    // Count screen: its lines and where the number field stands; a tone
    // before the entry when count_tone_ms is not 0.
    Question count;
    unsigned count_tone_hz;
    unsigned count_tone_ms;

    // Puzzle screen: the count line (first text, N, second text), then the
    // other lines of the question.
    Placed count_line;
    const char* count_line_rest;
    Question puzzle;
    char keep_key;
    char change_key;
    // The line between the grid and the count line that says whether the
    // distribution has one solution or several (with the change key).
    Placed one_solution;
    const char* several_solutions;

    // Print question.
    std::span<const PaddedLine> print_lines;
    int print_answer_x;
    int print_answer_y;
    char print_key;
    char print_leave_key;

    // Final question after printing.
    Question final_question;
    char final_leave_key;
    char another_puzzle_key;

    // Printout trailer: first text, N, last text.
    const char* trailer_first;
    const char* trailer_last;
    // The printout's job title on the spooler.
    const char* printout_title;

    // The line shown on the final question when printing failed: the first
    // text, the destination, the middle text, the reason. The reason of a
    // printer that did not answer in time is the language's own; with no
    // printer at all, the whole line is.
    const char* print_failed_first;
    const char* print_failed_middle;
    const char* print_failed_timed_out;
    const char* print_failed_no_printer;
};

extern const Language english;
extern const Language german;
