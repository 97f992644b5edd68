// The page plan: slots by the layout's columns and rows, the grid as large
// as its slot allows (at most 150 mm), text sizes by layout.
#include "page_layout.h"

#include <algorithm>

namespace render {

namespace {

struct Arrangement {
    unsigned columns;
    unsigned rows;
    double heading_size;
    double count_size;
};

// keys: the answer keys on the page. A full answer page holds 9; one with
// fewer lays them out as the puzzles of the smallest layout that holds
// them, so a lone key is as large as a lone puzzle.
Arrangement arrangement(bool answers, unsigned per_page, std::size_t keys = answers_per_page) {
    if (answers) {
        if (keys > 6) return {3, 3, 8, 0};
        Arrangement a = arrangement(false, keys <= 1 ? 1 : keys == 2 ? 2 : keys <= 4 ? 4 : 6);
        a.count_size = 0;
        return a;
    }
    switch (per_page) {
        case 2: return {1, 2, 13, 11};
        case 4: return {2, 2, 11, 9};
        case 6: return {2, 3, 11, 9};
        default: return {1, 1, 14, 12};
    }
}

constexpr double largest_grid = 150 * points_per_mm;
constexpr double text_gap = 2.5 * points_per_mm;   // between a text and its grid
constexpr double column_gap = 10 * points_per_mm;
constexpr double row_gap = 8 * points_per_mm;
constexpr double footer_size = 8;
constexpr double footer_gap = 5 * points_per_mm;   // between the slots and the footer
constexpr double line_height = 1.25;               // a text line in font sizes

// The line widths for a cell of that size: thin ones never under 0.5 pt,
// thick ones three times as wide or more.
double thin_for(double cell) { return std::max(0.5, cell / 60); }
double thick_for(double cell) { return std::max(1.5, cell / 16); }

// lines_below: the text lines under the grid, 1 or 2 (a note); none for an
// answer key.
GridPlace place_in(const Box& slot, const Arrangement& a, unsigned lines_below) {
    GridPlace p;
    p.slot = slot;
    p.heading_size = a.heading_size;
    p.count_size = a.count_size;
    if (a.count_size == 0) lines_below = 0;
    double above = a.heading_size * line_height + text_gap;
    double below = lines_below > 0 ? text_gap + lines_below * a.count_size * line_height : 0;
    double side = std::min({slot.width, slot.height - above - below, largest_grid});
    side -= thick_for(side / 9);  // half a frame line stands outside the square on each side
    double cell = side / 9;
    p.thin = thin_for(cell);
    p.thick = thick_for(cell);
    p.digit_size = cell * 0.62;
    double block = above + p.thick + side + below;
    double top = slot.y + (slot.height - block) / 2;
    p.heading_baseline = top + a.heading_size;
    p.grid = {slot.x + (slot.width - side) / 2, top + above + p.thick / 2, side, side};
    p.count_baseline = p.grid.bottom() + p.thick / 2 + text_gap + a.count_size;
    if (lines_below > 1) p.note_baseline = p.count_baseline + a.count_size * line_height;
    return p;
}

PagePlan page_frame(const Sheet& sheet, bool answers, unsigned number) {
    PagePlan page;
    page.answers = answers;
    page.number = number;
    page.footer_x = page_margin;
    page.footer_size = footer_size;
    // The descenders stay above the margin too.
    page.footer_baseline = sheet.paper.height - page_margin - footer_size * (line_height - 1);
    page.footer_width = sheet.paper.width - 2 * page_margin;
    page.footer_line_height = footer_size * line_height;
    return page;
}

// Page number (from 1) of one kind, with up to columns x rows of the
// puzzles: those of puzzles from the page's first on. An answer page of
// fewer keys lays them out larger, a last row not filled centred.
PagePlan page_of(const Sheet& sheet, const std::vector<std::size_t>* puzzles, std::size_t count, bool answers,
                 bool notes, unsigned number) {
    const Arrangement full = arrangement(answers, sheet.per_page);
    const unsigned per_page = full.columns * full.rows;
    double width = sheet.paper.width - 2 * page_margin;
    double height = sheet.paper.height - 2 * page_margin - footer_size * line_height - footer_gap;
    PagePlan page = page_frame(sheet, answers, number);
    const std::size_t first = std::size_t{number - 1} * per_page;
    const std::size_t last = std::min(count, first + per_page);
    if (last <= first) return page;
    const Arrangement a = arrangement(answers, sheet.per_page, last - first);
    double slot_width = (width - (a.columns - 1) * column_gap) / a.columns;
    double slot_height = (height - (a.rows - 1) * row_gap) / a.rows;
    for (std::size_t k = first; k < last; ++k) {
        auto at = static_cast<unsigned>(k - first);
        // Answer keys of a last row not filled stand centred under the others.
        std::size_t in_row = std::min<std::size_t>(a.columns, last - first - at / a.columns * a.columns);
        double shift = answers ? (a.columns - in_row) * (slot_width + column_gap) / 2 : 0;
        Box slot{page_margin + shift + (at % a.columns) * (slot_width + column_gap),
                 page_margin + (at / a.columns) * (slot_height + row_gap), slot_width, slot_height};
        GridPlace place = place_in(slot, a, notes ? 2 : 1);
        place.puzzle = puzzles ? (*puzzles)[k] : k;
        place.answer = answers;
        page.grids.push_back(place);
    }
    return page;
}

std::size_t pages_for(std::size_t count, bool answers, unsigned per_page) {
    Arrangement a = arrangement(answers, per_page);
    std::size_t on_a_page = a.columns * a.rows;
    return (count + on_a_page - 1) / on_a_page;
}

}  // namespace

PageSequence::PageSequence(const Sheet& sheet) : sheet_(sheet) {
    for (std::size_t k = 0; k < sheet.puzzle_count(); ++k) {
        SheetPuzzle p = sheet.puzzle(k);
        if (p.answer) answered_.push_back(k);
        notes_ = notes_ || !p.note.empty();
    }
    puzzle_pages_ = pages_for(sheet.puzzle_count(), false, sheet.per_page);
    size_ = puzzle_pages_ + pages_for(answered_.size(), true, sheet.per_page);
}

PagePlan PageSequence::page(std::size_t i) const {
    if (i < puzzle_pages_)
        return page_of(sheet_, nullptr, sheet_.puzzle_count(), false, notes_, static_cast<unsigned>(i + 1));
    return page_of(sheet_, &answered_, answered_.size(), true, notes_, static_cast<unsigned>(i - puzzle_pages_ + 1));
}

std::vector<PagePlan> plan_pages(const Sheet& sheet) {
    PageSequence sequence(sheet);
    std::vector<PagePlan> pages;
    for (std::size_t i = 0; i < sequence.size(); ++i) pages.push_back(sequence.page(i));
    return pages;
}

}  // namespace render
