// A drawing handed to its output as cairo writes it (render_sheet_to): the
// bytes come in many small pieces, the same bytes as the drawing in memory,
// and the same again from puzzles made as their pages are drawn;
// an output that refuses bytes, or a file's begin or end, ends the drawing
// there with a failure, and nothing more is offered to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "render/render.h"
#include "render_test_support.h"

namespace {

using namespace render_test;

// Takes everything until refuse_after bytes have come (then refuses the
// piece that passes it and all after), and counts what it was offered.
class Recording : public render::RenderOutput {
public:
    explicit Recording(std::size_t refuse_after = SIZE_MAX, bool refuse_begin = false, bool refuse_end = false)
        : refuse_after_(refuse_after), refuse_begin_(refuse_begin), refuse_end_(refuse_end) {}

    bool begin(const std::string& suffix) override {
        suffixes.push_back(suffix);
        files.emplace_back();
        return !(refused = refused || refuse_begin_);
    }
    bool write(std::string_view bytes) override {
        if (refused) ++offered_after_refusal;
        largest_piece = std::max(largest_piece, bytes.size());
        ++pieces;
        if (refused || taken + bytes.size() > refuse_after_) return !(refused = true);
        taken += bytes.size();
        files.back() += bytes;
        return true;
    }
    bool end() override {
        ++ends;
        return !(refused = refused || refuse_end_);
    }

    std::vector<std::string> suffixes, files;
    std::size_t taken = 0, pieces = 0, largest_piece = 0, offered_after_refusal = 0, ends = 0;
    bool refused = false;

private:
    std::size_t refuse_after_;
    bool refuse_begin_, refuse_end_;
};

TEST(RenderStream, APdfComesInSmallPiecesThatMakeTheDocumentDrawnInMemory) {
    render::Sheet sheet = sheet_of(40, 1, true);
    render::Rendering whole = render::render_sheet(sheet, render::Surface::pdf);
    ASSERT_TRUE(whole.ok()) << whole.failure;
    const std::string& bytes = whole.files.front().bytes;

    Recording out;
    ASSERT_EQ(render::render_sheet_to(sheet, render::Surface::pdf, out), "");
    EXPECT_EQ(out.suffixes, std::vector<std::string>{""});
    EXPECT_EQ(out.ends, 1u);
    ASSERT_EQ(out.files.size(), 1u);
    EXPECT_EQ(out.files.front(), bytes);
    // 45 pages: no piece near the whole, which would mean it was kept.
    EXPECT_GT(out.pieces, 45u);
    EXPECT_LT(out.largest_piece, bytes.size() / 10);
    EXPECT_EQ(render::file_count(sheet, render::Surface::pdf), 1u);
    EXPECT_EQ(render::file_count(sheet, render::Surface::svg), 45u);
}

TEST(RenderStream, ARefusalEndsTheDrawingThereWithAFailure) {
    render::Sheet sheet = sheet_of(40, 1, true);
    // Within the second file of the svg pages.
    render::Rendering svg = render::render_sheet(sheet, render::Surface::svg);
    ASSERT_TRUE(svg.ok()) << svg.failure;
    const std::size_t second_file = svg.files.front().bytes.size() + 100;
    struct Case {
        const char* name;
        render::Surface surface;
        std::size_t refuse_after;
        bool refuse_begin, refuse_end;
    };
    const Case cases[] = {
        {"pdf, a write", render::Surface::pdf, 20000, false, false},
        {"pdf, the first bytes", render::Surface::pdf, 0, false, false},
        {"pdf, the end", render::Surface::pdf, SIZE_MAX, false, true},
        {"svg, a write in the second file", render::Surface::svg, second_file, false, false},
        {"svg, the begin", render::Surface::svg, SIZE_MAX, true, false},
        {"svg, the end of the first file", render::Surface::svg, SIZE_MAX, false, true},
        {"png, the first file", render::Surface::png, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recording out(c.refuse_after, c.refuse_begin, c.refuse_end);
        std::string failure = render::render_sheet_to(sheet, c.surface, out);
        EXPECT_EQ(failure, "error while writing to output stream");
        EXPECT_TRUE(out.refused);
        EXPECT_EQ(out.offered_after_refusal, 0u);
        EXPECT_LE(out.taken, c.refuse_after);
        // No file begins after the refusal: an svg's files stop at the one refused.
        std::size_t refused_file = out.suffixes.size();
        if (c.surface == render::Surface::svg && c.refuse_after != SIZE_MAX) {
            EXPECT_GE(refused_file, 2u);
        }
        if (c.surface != render::Surface::pdf) {
            EXPECT_LT(refused_file, 45u);
        }
        EXPECT_LE(out.ends, refused_file);
    }
}

// A long sheet makes each puzzle when its page comes: the pages are those
// of the same puzzles held in the sheet, byte for byte.
TEST(RenderStream, PuzzlesMadeWhenTheirPageIsDrawnGiveTheSamePages) {
    render::Sheet held = sheet_of(14, 4, true);
    held.puzzles[5].answer.reset();  // no answer key: the answer pages skip it
    held.puzzles[2].note = "Level hard, score 1234.";
    render::Sheet made = held;
    made.puzzles.clear();
    made.made_count = held.puzzles.size();
    std::size_t asked = 0;
    made.make_puzzle = [&held, &asked](std::size_t k) {
        ++asked;
        return held.puzzles.at(k);
    };
    // A PDF of a fixed date is the same bytes for the same pages (an SVG
    // names its glyphs by cairo's count of surfaces, which goes on).
    render::Rendering a = render::render_sheet(held, render::Surface::pdf);
    render::Rendering b = render::render_sheet(made, render::Surface::pdf);
    ASSERT_TRUE(a.ok() && b.ok()) << a.failure << b.failure;
    EXPECT_TRUE(a.files.front().bytes == b.files.front().bytes);
    EXPECT_GT(asked, 0u);
    // 14 puzzles at 4 a page, 13 answer keys at 9 a page.
    EXPECT_EQ(render::file_count(made, render::Surface::svg), 4u + 2u);
    EXPECT_EQ(render::file_count(held, render::Surface::svg), 4u + 2u);
}

TEST(RenderStream, TheDrawingInMemoryKeepsNothingOfAFailedDrawing) {
    render::Libraries no_cairo;
    no_cairo.cairo = "libgridwright-test-no-cairo.so.2";
    Recording out;
    EXPECT_NE(render::render_sheet_to(sheet_of(2, 1, true), render::Surface::pdf, out, no_cairo), "");
    // Nothing was begun: a destination is not opened for a drawing that cannot start.
    EXPECT_TRUE(out.suffixes.empty());
    render::Rendering r = render::render_sheet(sheet_of(2, 1, true), render::Surface::svg, no_cairo);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.files.empty());
}

}  // namespace
