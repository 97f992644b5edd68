// The renderer's input: a sheet of puzzles as plain data, its texts already
// in the build's language (UTF-8), the paper and how many puzzles go on a
// page. The batch mode and the dialog's printout both fill one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace render {

// 81 cells, row after row: 0 a free field, 1 to 9 a given (drawn as the
// digit, or as the letter A to I).
using Cells = std::array<std::uint8_t, 81>;

struct SheetPuzzle {
    Cells cells{};
    std::string heading;     // above the grid, e.g. "Puzzle 3 of 12 · medium"; may be empty
    std::string count_line;  // below the grid, e.g. "This SUDOKU puzzle contains 45 empty fields."
    std::string note;        // below the count line, e.g. "Level hard, score 1234."; may be empty
    std::optional<Cells> answer;  // drawn on the answer pages when there
    std::string answer_heading;   // e.g. "Solution of puzzle 3 of 12"
    bool letters = false;         // drawn in letters whatever the sheet's symbols
};

// A paper size in PostScript points (1/72 inch), portrait.
struct Paper {
    std::string name;
    double width = 0;
    double height = 0;
};

struct Sheet {
    std::vector<SheetPuzzle> puzzles;
    // In place of puzzles, for a long sheet: made_count puzzles, each made
    // by make_puzzle(k) when its page is planned or drawn, so that no more
    // than a page's puzzles are held at a time.
    std::size_t made_count = 0;
    std::function<SheetPuzzle(std::size_t)> make_puzzle;
    std::size_t puzzle_count() const { return make_puzzle ? made_count : puzzles.size(); }
    SheetPuzzle puzzle(std::size_t k) const { return make_puzzle ? make_puzzle(k) : puzzles[k]; }
    bool letters = false;   // every puzzle in letters
    unsigned per_page = 1;  // 1, 2, 4 or 6 puzzles on a page; answer keys always 9
    Paper paper;
    std::string footer;     // on every page, e.g. "gridwright 2.0.0 · gridwright --free 45 ..."
    // The PDF's document information.
    std::string title;      // e.g. "gridwright: 12 puzzles"
    std::string creator;    // e.g. "gridwright 2.0.0"
    // The PDF's creation date in seconds since the epoch; none: the time of drawing.
    std::optional<std::int64_t> created;
};

// The layouts a sheet may ask for.
inline constexpr unsigned per_page_choices[] = {1, 2, 4, 6};
inline constexpr unsigned answers_per_page = 9;

// SOURCE_DATE_EPOCH when it holds a whole number of seconds: the creation
// date of reproducible output.
std::optional<std::int64_t> source_date_epoch();

}  // namespace render
