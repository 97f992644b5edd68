// The texts of a sheet in one build's language: the program's name, the
// messages of writing it, its title on the spooler, the headings of its
// pages and the words of its levels and results.
//
// The messages and the title are UTF-8; in a text "{0}" stands for the
// program's name and "{1}", "{2}", ... for the values it names. The texts of
// a page or a line of the sheet are code page 437 like the rest of it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "solver/logic/explanation.h"

struct SheetTexts {
    const char* program;
    // Writing the sheet.
    const char* print_failed;          // {1} destination, {2} reason
    const char* write_failed;          // {1} reason
    const char* draw_failed;           // {1} reason
    const char* not_to_terminal;       // {1} the format
    const char* one_file_only;         // {1} svg or png, {2} the number of pages
    // The sheet's job title on the spooler.
    const char* sheet_title_one;       // one puzzle
    const char* sheet_title;           // {1} puzzles
    // The headings of a puzzle page and an answer page (code page 437):
    // {1} the puzzle's number, {2} the number of puzzles on the sheet.
    const char* puzzle_heading;
    const char* solution_heading;
    // A made puzzle with several solutions: what its heading ends with, the
    // heading of its answer, and its level field in a line (code page 437).
    const char* several_heading;
    const char* one_solution_heading;
    const char* line_several;
    // The end of a page's count line for a puzzle with one free field, in
    // place of the printout's plural (code page 437).
    const char* one_free_field_last;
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

extern const SheetTexts english_sheet_texts;
extern const SheetTexts german_sheet_texts;

// The program's name and version, e.g. "gridwright 2.0.0".
std::string program_version(const SheetTexts& texts);

// text with "{0}" replaced by the program's name and "{k}" by values[k - 1].
// The values go in as they are: a value from outside (the user's, a path)
// goes through platform::escaped first.
std::string fill(const SheetTexts& texts, std::string_view text, std::span<const std::string_view> values);
inline std::string fill(const SheetTexts& texts, std::string_view text,
                        std::initializer_list<std::string_view> values = {}) {
    return fill(texts, text, std::span<const std::string_view>(values.begin(), values.size()));
}
