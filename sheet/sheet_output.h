// Where a run's puzzles go: the document in the run's format (text, or pages
// drawn as PDF, SVG or PNG), delivered to standard output, a file or the
// spooler as --output names it, and the one line messages on stderr.
#pragma once

#include <span>
#include <string>

#include "gridwright/platform/printer.h"
#include "sheet/batch_pages.h"
#include "sheet/sheet_options.h"
#include "sheet/sheet_texts.h"
#include "sheet/sheet_form.h"
#include "dialog/language.h"

// A message line (UTF-8) on stderr, in the locale's encoding.
void say(const std::string& line);

// The puzzles as a text document (code page 437) in form's format.
std::string document(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const Language& language,
                     const SheetTexts& texts);

// The options with the format a terminal gets: grids, where standard output
// is a terminal and no option chose the format (nor --explain, whose steps
// are lines); else as they are.
BatchOptions for_standard_output(BatchOptions options, bool explain);

// Whether options.output may take what the run makes: drawn pages never go
// to standard output on a terminal. false after a line on stderr.
bool output_takes(const BatchOptions& options, const SheetTexts& texts);

// Delivers document where options.output says: "-" standard output (UTF-8),
// else the printer's destinations, a file replaced unless options.append;
// appended to a file, lines and csv rows go on from its last line, without
// a second csv header.
// puzzles: how many it holds, for the spooler's title. Returns 0, or 1 after
// a line on stderr when it failed.
int deliver(const BatchOptions& options, const std::string& document, std::size_t puzzles,
            const SheetTexts& texts);

// How a text document of that many puzzles goes where options.output names
// (not "-"), as deliver sends it: the spooler's title, a file replaced
// unless options.append, lines and rows appended without a form feed or a
// second csv header.
platform::DocumentJob text_job(const BatchOptions& options, std::size_t puzzles, const SheetTexts& texts);

// Says in one line on stderr why the document did not reach its
// destination; 2 for a drawing refused by a terminal, else 1.
int delivery_failed(const platform::PrinterFailure& failure, Format format, const SheetTexts& texts);

// Writes the puzzles in form's format where options.output says: a text
// document delivered as above, or the drawn pages (drawn_sheet.h): a PDF
// as one document (to lp as one job of application/pdf), SVG and PNG a
// file per page, named NAME-1.svg, NAME-2.svg, ..., NAME-1-solution.svg
// beside the given NAME.svg when there are several. The pages go out as
// they are drawn (drawn_delivery.h); a file they replace stays as it was
// until its new content is whole. Returns 0; 1 after a line on stderr when
// the pages could not be drawn or delivered (a failed write ends the
// drawing); 2 when several files were to go to standard output, or a
// drawing to a terminal.
int write_out(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const BatchOptions& options,
              const Language& language, const SheetTexts& texts);

// The name of a drawn file: output with suffix ("-2", "-1-solution") before
// the format's extension, which is kept as output has it or else added.
std::string file_name(const std::string& output, const std::string& suffix, Format format);
