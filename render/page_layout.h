// Where everything of a sheet goes: its pages (the puzzles per_page to a
// page, then the answer keys 9 to a page), on each the places of its grids
// with their headings and count lines, and the footer. Plain geometry in
// PostScript points, y downwards from the page's top edge, as cairo draws.
//
// A page is cut into equal slots (1 x 1, 1 x 2, 2 x 2 or 2 x 3 for puzzles,
// 3 x 3 for answer keys; a page of fewer keys takes the smallest of the
// puzzles' layouts that holds them, a last row not filled centred) inside a
// margin of 15 mm, above the footer line.
// In its slot a grid stands centred with its heading above and its count
// line below (and a note below that, when a puzzle of the sheet has one:
// every puzzle grid then leaves it room, so all are of one size), the whole
// block centred too.
#pragma once

#include <cstddef>
#include <vector>

#include "sheet.h"

namespace render {

inline constexpr double points_per_mm = 72.0 / 25.4;
// The blank edge on every side; printers need about 5 mm, books show more.
inline constexpr double page_margin = 15 * points_per_mm;

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

struct GridPlace {
    std::size_t puzzle = 0;  // index into Sheet::puzzles
    bool answer = false;     // the answer key, not the puzzle
    Box slot;                // all of it stays inside
    Box grid;                // the square of the cells; each line is centred on its place
    double thin = 0;         // the cell lines' width
    double thick = 0;        // the frame's and box borders' width
    double digit_size = 0;
    double heading_size = 0;
    double heading_baseline = 0;
    double count_size = 0;  // 0: no count line (an answer key)
    double count_baseline = 0;
    double note_baseline = 0;  // 0: no room for a note
    // Where line i (0 to 9, left to right or top to bottom) stands.
    double column_line(int i) const { return grid.x + grid.width * i / 9; }
    double row_line(int i) const { return grid.y + grid.height * i / 9; }
};

// Lines 0, 3, 6 and 9 are the frame and the box borders.
inline bool thick_line(int i) { return i % 3 == 0; }

struct PagePlan {
    bool answers = false;
    unsigned number = 1;  // among the pages of its kind, from 1
    std::vector<GridPlace> grids;
    double footer_x = 0;
    double footer_baseline = 0;
    double footer_size = 0;
    double footer_width = 0;  // the most it may take
    // From one footer line's baseline to the next: a footer too wide for
    // its line takes a second one above the first, in the gap over it.
    double footer_line_height = 0;
};

// The pages of a sheet, planned one at a time as they are drawn: the
// puzzle pages, then the answer pages of the puzzles with an answer. The
// sheet is read once to find those; it must outlive the sequence.
class PageSequence {
public:
    explicit PageSequence(const Sheet& sheet);
    std::size_t size() const { return size_; }
    PagePlan page(std::size_t i) const;

private:
    const Sheet& sheet_;
    std::vector<std::size_t> answered_;
    bool notes_ = false;  // a puzzle has a note: every slot leaves room for it
    std::size_t puzzle_pages_ = 0;
    std::size_t size_ = 0;
};

// Every page of the sheet at once.
std::vector<PagePlan> plan_pages(const Sheet& sheet);

}  // namespace render
