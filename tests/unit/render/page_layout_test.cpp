// The page plan: how many pages of each kind, which puzzle on which page,
// and everything inside its slot, the slots inside the margins and apart,
// on every paper and in every layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "render/page_layout.h"
#include "render_test_support.h"

namespace {

using render::GridPlace;
using render::PagePlan;
using render_test::sheet_of;

struct PageCase {
    unsigned count;
    unsigned per_page;
    bool answers;
    unsigned puzzle_pages;
    unsigned answer_pages;
};

TEST(PageLayout, PagesOfEachKindInTheirOrder) {
    const PageCase cases[] = {
        {1, 1, false, 1, 0}, {1, 1, true, 1, 1},  {12, 4, true, 3, 2}, {7, 6, true, 2, 1},
        {10, 2, false, 5, 0}, {9, 1, true, 9, 1}, {19, 6, true, 4, 3},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " puzzles, " << c.per_page << " per page");
        std::vector<PagePlan> pages = render::plan_pages(sheet_of(c.count, c.per_page, c.answers));
        ASSERT_EQ(pages.size(), c.puzzle_pages + c.answer_pages);
        std::size_t next_puzzle = 0, next_answer = 0;
        for (std::size_t k = 0; k < pages.size(); ++k) {
            const PagePlan& page = pages[k];
            bool answers = k >= c.puzzle_pages;
            EXPECT_EQ(page.answers, answers);
            EXPECT_EQ(page.number, answers ? k - c.puzzle_pages + 1 : k + 1);
            unsigned room = answers ? render::answers_per_page : c.per_page;
            std::size_t& next = answers ? next_answer : next_puzzle;
            EXPECT_EQ(page.grids.size(), std::min<std::size_t>(room, c.count - next));
            for (const GridPlace& p : page.grids) {
                EXPECT_EQ(p.answer, answers);
                EXPECT_EQ(p.puzzle, next++);
            }
        }
        EXPECT_EQ(next_puzzle, c.count);
        EXPECT_EQ(next_answer, c.answers ? c.count : 0);
    }
}

// Every layout, each without and with a note below the count lines.
std::vector<std::pair<unsigned, bool>> layouts_with_and_without_notes() {
    std::vector<std::pair<unsigned, bool>> layouts;
    for (unsigned per_page : render::per_page_choices)
        for (bool notes : {false, true}) layouts.emplace_back(per_page, notes);
    return layouts;
}

bool inside(const render::Box& inner, const render::Box& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool apart(const render::Box& a, const render::Box& b) {
    return a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
}

TEST(PageLayout, EverythingInsideItsSlotAndTheMargins) {
    const double least_margin = 12 * render::points_per_mm;
    for (const char* paper : {"a4", "letter", "a5", "legal"}) {
        for (auto [per_page, notes] : layouts_with_and_without_notes()) {
            SCOPED_TRACE(testing::Message() << paper << ", " << per_page << " per page" << (notes ? ", notes" : ""));
            render::Sheet sheet = sheet_of(13, per_page, true, paper);
            // One puzzle's note gives every puzzle grid of the sheet the room.
            if (notes) sheet.puzzles[4].note = "Level hard, score 1234.";
            const render::Box printable{least_margin, least_margin, sheet.paper.width - 2 * least_margin,
                                        sheet.paper.height - 2 * least_margin};
            for (const PagePlan& page : render::plan_pages(sheet)) {
                for (std::size_t i = 0; i < page.grids.size(); ++i) {
                    const GridPlace& p = page.grids[i];
                    EXPECT_TRUE(inside(p.slot, printable));
                    // The frame's outer edge, the heading's ascent and the
                    // count line's descent.
                    render::Box drawn{p.grid.x - p.thick / 2, p.heading_baseline - p.heading_size,
                                      p.grid.width + p.thick,
                                      (p.count_size > 0 ? std::max(p.count_baseline, p.note_baseline) + 0.25 * p.count_size
                                                        : p.grid.bottom() + p.thick / 2) -
                                          (p.heading_baseline - p.heading_size)};
                    EXPECT_TRUE(inside(drawn, p.slot));
                    EXPECT_LT(p.heading_baseline + 0.25 * p.heading_size, p.grid.y - p.thick / 2);
                    if (p.count_size > 0) {
                        EXPECT_GT(p.count_baseline - p.count_size, p.grid.bottom() + p.thick / 2);
                    }
                    EXPECT_EQ(p.note_baseline > 0, notes && !p.answer);
                    if (p.note_baseline > 0) {
                        EXPECT_GE(p.note_baseline - p.count_size, p.count_baseline);
                    }
                    EXPECT_DOUBLE_EQ(p.grid.width, p.grid.height);
                    EXPECT_GE(p.thin, 0.5);
                    EXPECT_GE(p.thick, 2.5 * p.thin);
                    EXPECT_EQ(p.count_size > 0, !p.answer);
                    EXPECT_LT(p.slot.bottom(), page.footer_baseline - page.footer_size);
                    for (std::size_t j = i + 1; j < page.grids.size(); ++j) EXPECT_TRUE(apart(p.slot, page.grids[j].slot));
                }
                EXPECT_GE(page.footer_x, least_margin);
                EXPECT_LE(page.footer_x + page.footer_width, sheet.paper.width - least_margin);
                EXPECT_LE(page.footer_baseline + 0.25 * page.footer_size, sheet.paper.height - least_margin);
            }
        }
    }
}

// The answer keys of a full page are small: smaller than the puzzles in any
// layout, and the more puzzles on a page, the smaller each.
TEST(PageLayout, AnswerKeysSmallestAndGridsShrinkWithTheLayout) {
    double previous = 1e9;
    double smallest_puzzle = 1e9;
    double answer_side = 0;
    for (unsigned per_page : render::per_page_choices) {
        std::vector<PagePlan> pages = render::plan_pages(sheet_of(9, per_page, true));
        double side = pages.front().grids.front().grid.width;
        EXPECT_LE(side, previous) << per_page << " per page";
        previous = side;
        smallest_puzzle = std::min(smallest_puzzle, side);
        answer_side = pages.back().grids.front().grid.width;
    }
    EXPECT_LT(answer_side, smallest_puzzle);
}

// An answer page with fewer keys than it holds uses the space: a lone key
// is as large as a lone puzzle and centred on the page; fewer keys are
// larger than a full page's, and a last row not filled stands centred.
TEST(PageLayout, FewerAnswerKeysAreLargerAndCentred) {
    for (const char* paper : {"a4", "letter", "a5"}) {
        SCOPED_TRACE(paper);
        std::vector<PagePlan> one = render::plan_pages(sheet_of(1, 1, true, paper));
        ASSERT_EQ(one.size(), 2u);
        const GridPlace& puzzle = one[0].grids.front();
        const GridPlace& key = one[1].grids.front();
        EXPECT_GE(key.grid.width, puzzle.grid.width);
        const double page_width = render::paper_named(paper)->width;
        EXPECT_NEAR(key.grid.x + key.grid.width / 2, page_width / 2, 0.01);

        const double full = render::plan_pages(sheet_of(9, 1, true, paper)).back().grids.front().grid.width;
        double previous = key.grid.width;
        for (unsigned keys = 2; keys <= 9; ++keys) {
            SCOPED_TRACE(testing::Message() << keys << " keys");
            const PagePlan answers = render::plan_pages(sheet_of(keys, 6, true, paper)).back();
            ASSERT_EQ(answers.grids.size(), keys);
            const double side = answers.grids.front().grid.width;
            EXPECT_LE(side, previous);
            if (keys < 7) {
                EXPECT_GT(side, full * 1.2);
            }
            previous = side;
            // The keys of each row centred on the page.
            std::vector<double> lefts, rights;
            for (const GridPlace& p : answers.grids) {
                if (!lefts.empty() && std::abs(p.grid.y - answers.grids[&p - &answers.grids[0] - 1].grid.y) > 0.01) {
                    EXPECT_NEAR(lefts.front() + rights.back(), page_width, 0.01);
                    lefts.clear();
                    rights.clear();
                }
                lefts.push_back(p.grid.x);
                rights.push_back(p.grid.right());
            }
            EXPECT_NEAR(lefts.front() + rights.back(), page_width, 0.01);
        }
    }
}

}  // namespace
