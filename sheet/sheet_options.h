// What a sheet asks for: the format its puzzles are written in, and the
// options of a run that makes puzzles (--free, --difficulty, ...) or reads
// them (--solve, --rate). The command line (app/) fills them in.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/symmetry.h"
#include "solver/logic/step.h"

// How a run writes its puzzles: text pages (the printout's layout), one line
// each, CSV (puzzle_formats.h), or compact grids side by side for a
// terminal (grid_format.h); or pages drawn (render/): one PDF document, or
// an SVG or PNG file per page.
enum class Format { page, line, csv, grid, pdf, svg, png };

inline bool drawn(Format format) { return format == Format::pdf || format == Format::svg || format == Format::png; }

// The format's name as --format takes it, which is also its files' extension.
std::string_view format_name(Format format);

// The format that the extension of an --output file names (.pdf, .svg, .png,
// .csv, in any case); none for another or none, and for "-" and lp.
std::optional<Format> format_of_file(std::string_view output);

struct BatchOptions {
    unsigned free = 0;             // N, free fields per puzzle; 0: as the level's search reaches
    bool letters = false;
    unsigned count = 1;            // K, puzzles
    // Only puzzles with exactly one solution: the default; --allow-several
    // lets puzzles with several through (never with a level).
    bool unique = true;
    // Only puzzles the logical solver rates at this level.
    std::optional<solver::logic::Level> difficulty;
    // Only puzzles whose solving path needs one of these techniques (the
    // sheet's puzzles take them in turn): as the hardest step, or with a
    // difficulty as one of the steps.
    std::vector<solver::logic::Technique> techniques;
    Symmetry symmetry = Symmetry::none;  // the pattern of the free fields
    bool solutions = false;
    // "-": standard output; "lp", "lp:QUEUE": the spooler; any other name a
    // path (a file is replaced, or with append added to).
    std::string output = "-";
    bool append = false;
    std::optional<std::uint64_t> seed;
    std::chrono::seconds time_limit{60};
    Format format = Format::page;
    // Whether --format, the --output file's extension or the destination
    // chose the format; when none did, a run to a terminal writes grids.
    bool format_chosen = false;
    // Drawn pages: puzzles on a page (1, 2, 4 or 6), and the paper by
    // libpaper's name; empty, the system's paper.
    unsigned per_page = 1;
    std::string paper;
};

// --solve and --rate: the puzzles of a file rated, and solved unless only
// rated. Of BatchOptions they take letters, format, output, append,
// per_page and paper.
struct SolveOptions {
    std::string input = "-";  // a path; "-" standard input
    bool rate_only = false;   // --rate: level and score only
    bool explain = false;     // the steps, one per line
};

// The format --format names (its exact name); none for another word.
std::optional<Format> format_named(std::string_view name);

// Whether an --output destination is the CUPS spooler: lp or lp:QUEUE.
bool to_spooler(std::string_view output);
