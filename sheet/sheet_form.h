// How a run writes its puzzles: the format and what each format shows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sheet/sheet_options.h"

struct SheetForm {
    Format format = Format::page;
    bool letters = false;
    bool solutions = false;
    // page: the last line of the first puzzle page, after an empty line;
    // drawn pages: the footer of every page after the program and its
    // version; none when empty.
    std::string remake;
    // page and drawn pages: below each count line (on a text page after an
    // empty line), what the logical solver found: the level and the score,
    // or that there is no solution or several (--solve, --rate).
    bool results = false;
    // csv: the seed column; none, empty.
    std::optional<std::uint64_t> seed;
    // page and line: for each puzzle the lines of its steps (code page
    // 437), on its answer page below the grid, or below its line; empty:
    // none.
    std::span<const std::vector<std::string>> steps;
    // Drawn pages: puzzles on a page, and the paper by libpaper's name
    // (empty: the system's).
    unsigned per_page = 1;
    std::string paper;
};
