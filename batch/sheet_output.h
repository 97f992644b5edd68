// Where a run's puzzles go: the document in the run's format, delivered to
// standard output, a file or the spooler as --output names it, and the one
// line messages on stderr.
#pragma once

#include <span>
#include <string>

#include "batch/batch_pages.h"
#include "batch/command_line.h"
#include "batch/command_line_texts.h"
#include "batch/sheet_form.h"
#include "generator/language.h"

// A message line (UTF-8) on stderr, in the locale's encoding.
void say(const std::string& line);

// The puzzles as a document (code page 437) in form's format.
std::string document(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const Language& language,
                     const CommandLineTexts& texts);

// Delivers document where options.output says: "-" standard output (UTF-8),
// else the printer's destinations, a file replaced unless options.append;
// appended to a file, lines and csv rows go on from its last line, without
// a second csv header.
// puzzles: how many it holds, for the spooler's title. Returns 0, or 1 after
// a line on stderr when it failed.
int deliver(const BatchOptions& options, const std::string& document, std::size_t puzzles,
            const CommandLineTexts& texts);
