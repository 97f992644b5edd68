// The pages of a batch sheet as one code page 437 document: "\n" line ends
// and "\f" between pages.
//
// A puzzle page is its heading ("Puzzle k of K", for a rated puzzle
// "Puzzle k of K · hard") on column 9 and an empty line, then the printout's
// page: the 37 grid lines with the frame on column 9 and the trailer with
// the number of free fields (the puzzle's own: with --difficulty alone they
// differ). The first puzzle page of a batch sheet ends, after an empty
// line, with the command that makes the whole sheet again, on column 9 and
// broken as a shell continuation where it is longer than the 80 columns.
// An answer page is its heading ("Solution of puzzle k of K") centred over
// the frame, then the grid of the solution, and the steps to it when they
// are asked for. K is the number of puzzles on the sheet.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/batch_puzzle.h"
#include "sheet/sheet_options.h"
#include "sheet/sheet_texts.h"
#include "sheet_form.h"
#include "dialog/language.h"

// Every puzzle's page in order, then, with solutions, every answer page of a
// puzzle that has a solution to show, in the same order. A rated puzzle's
// heading ends with " · " and its level.
std::string pages(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const Language& language,
                  const SheetTexts& texts);

// One page of each kind appended to doc, without the form feed before it:
// puzzle k's page (k from 0, of total on the sheet), and the answer page of
// a puzzle with a solution to show (shown_solution), headed as one of its
// solutions where it has several, in letters when the puzzle or the sheet
// is, with the lines of its steps.
void append_puzzle_page(std::string& doc, std::size_t k, std::size_t total, const BatchPuzzle& p,
                        const SheetForm& form, const Language& language, const SheetTexts& texts);
void append_answer_page(std::string& doc, std::size_t k, std::size_t total, const BatchPuzzle& p,
                        const SheetForm& form, const SheetTexts& texts, std::span<const std::string> steps = {});

// The form of a batch sheet as options ask for it: its pages end the first
// with the command that makes it again; seed the one the puzzles were drawn
// from.
SheetForm sheet_form(const BatchOptions& options, std::uint64_t seed, const SheetTexts& texts);

// The sheet of the batch mode in pages, whatever options.format says.
std::string sheet(std::span<const BatchPuzzle> puzzles, const BatchOptions& options, std::uint64_t seed,
                  const Language& language, const SheetTexts& texts);

// The command that makes the same sheet again, every option that shapes it
// named: "PROGRAM [--free N] [--difficulty LEVEL] [--symmetry S] [--letters]
// [--allow-several] --count K [--solutions] --format F [--per-page P
// --paper NAME] --seed S" (--per-page and --paper for drawn pages, the
// paper the system's when none was given); never --output or --time-limit.
std::string remake_command(const BatchOptions& options, std::uint64_t seed, const SheetTexts& texts);

// A command in lines of at most width characters where it can, broken only
// before an option ("--"): each line but the last ends with a blank and a
// backslash, a shell's continuation, and the lines after the first step in
// by two blanks.
std::vector<std::string> wrapped_command(std::string_view command, std::size_t width);
