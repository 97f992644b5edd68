// The drawn pages of a run (render/): the puzzles of its text pages with the
// same headings, count lines and results, in UTF-8, as the renderer's sheet.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "puzzle/batch_puzzle.h"
#include "sheet/sheet_texts.h"
#include "sheet/sheet_form.h"
#include "dialog/language.h"
#include "render/sheet.h"

// The title of a sheet of that many puzzles, on the spooler and in the PDF:
// "gridwright: 12 puzzles" (UTF-8).
std::string sheet_title(std::size_t puzzles, const SheetTexts& texts);

// The sheet: each puzzle headed as on its text page ("Puzzle k of K", with
// " · LEVEL" when rated), the printout's line of free fields below its grid
// and, with form.results, what the solver found below that; the answer keys
// of the shown solutions with form.solutions. On every page the footer
// "PROGRAM VERSION · " and form.remake (the program and version alone
// without one). Laid out form.per_page to a page on form.paper (the
// system's when empty); titled as the spooler's job, created by the program
// and version, dated by SOURCE_DATE_EPOCH when it is set.
render::Sheet drawn_sheet(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const Language& language,
                          const SheetTexts& texts);

// The same sheet with each puzzle made when its page is drawn
// (render::Sheet::make_puzzle), for a long run: puzzles, form, language and
// texts must outlive it.
render::Sheet drawn_sheet_on_demand(std::span<const BatchPuzzle> puzzles, const SheetForm& form,
                                    const Language& language, const SheetTexts& texts);
