// The formats of one line per puzzle. Documents are code page 437 with "\n" line ends, as the pages are,
// for the same delivery; these two hold only ASCII but for the build's own
// words.
//
// line: the puzzle in 81 characters, "." for a free field; with solutions a
// blank and the solution; for a rated puzzle a blank and its level and score
// in the build's words ("hard 1234"), or what it lacks ("no solution"); for
// a made puzzle with several solutions a blank and "several". Its
// steps, when given, follow on lines of their own behind two blanks.
//
// csv: the header "puzzle,solution,free,level,score,technique,seed" and one
// row per puzzle, in English words in both programs. The solution column is
// empty without solutions, level, score and technique for a puzzle not
// rated or without exactly one solution, seed without a seed; a made puzzle
// with several solutions has "several" for its level.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "puzzle/batch_puzzle.h"
#include "sheet/sheet_texts.h"
#include "sheet/sheet_form.h"
#include "sheet/shown_puzzle.h"

// The first line of a csv document.
inline constexpr std::string_view kCsvHeader = "puzzle,solution,free,level,score,technique,seed\n";

// The 81 characters of a grid, "." for a free field.
std::string line_of(const solver::Grid& grid, bool letters);

// One puzzle's entry of each format, appended to out: its line (and the
// lines of its steps below it), or its csv row. A document is its entries
// in order, a csv document behind kCsvHeader.
void append_line_entry(std::string& out, const BatchPuzzle& p, const SheetForm& form, const SheetTexts& texts,
                       std::span<const std::string> steps = {});
void append_csv_row(std::string& out, const BatchPuzzle& p, const SheetForm& form);

std::string line_document(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const SheetTexts& texts);
std::string csv_document(std::span<const BatchPuzzle> puzzles, const SheetForm& form);
