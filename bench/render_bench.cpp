// Speed of the page renderer: 100 unique puzzles at 45 free fields with
// their answers drawn to one PDF, in each layout (the puzzles are made once,
// before the timing), and the file's size per page. Also one layout as SVG
// and as PNG pages, for comparison.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "puzzle/batch_clock.h"
#include "puzzle/batch_puzzle.h"
#include "render/paper.h"
#include "render/render.h"

namespace {

render::Cells cells_of(const solver::Grid& grid) {
    render::Cells cells{};
    for (int k = 0; k < 81; ++k) cells[k] = grid[k];
    return cells;
}

// The sheet of the batch mode's "--free 45 --unique --count 100 --solutions".
const render::Sheet& hundred_puzzles() {
    static const render::Sheet sheet = [] {
        render::Sheet s;
        s.paper = *render::paper_named("a4");
        s.title = "gridwright: 100 puzzles";
        s.creator = "gridwright 2.0.0";
        s.footer = "gridwright 2.0.0 · gridwright --free 45 --unique --count 100 --solutions --seed 1";
        s.created = 1700000000;
        ClockHost host(1);
        for (int k = 1; k <= 100; ++k) {
            PuzzleSearch search;
            BatchPuzzle p = *make_puzzle(45, true, search);
            std::string of = std::to_string(k) + " of 100";
            render::SheetPuzzle& drawn = s.puzzles.emplace_back();
            drawn.cells = cells_of(p.puzzle);
            drawn.heading = "Puzzle " + of;
            drawn.count_line = "This SUDOKU puzzle contains 45 empty fields.";
            drawn.answer = cells_of(p.solution);
            drawn.answer_heading = "Solution of puzzle " + of;
        }
        return s;
    }();
    return sheet;
}

// range(0): puzzles per page; range(1): the surface.
void BM_HundredPuzzlesWithAnswers(benchmark::State& state) {
    render::Sheet sheet = hundred_puzzles();
    sheet.per_page = static_cast<unsigned>(state.range(0));
    auto surface = static_cast<render::Surface>(state.range(1));
    std::size_t bytes = 0, files = 0;
    for (auto _ : state) {
        render::Rendering r = render::render_sheet(sheet, surface);
        if (!r.ok()) state.SkipWithError(r.failure.c_str());
        bytes = files = 0;
        for (const render::RenderedFile& f : r.files) bytes += f.bytes.size(), ++files;
    }
    std::size_t pages = (100 + sheet.per_page - 1) / sheet.per_page + (100 + 8) / 9;
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["bytes_per_page"] = static_cast<double>(bytes) / static_cast<double>(pages);
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_HundredPuzzlesWithAnswers)
    ->ArgNames({"per_page", "surface"})
    ->Args({1, static_cast<int>(render::Surface::pdf)})
    ->Args({2, static_cast<int>(render::Surface::pdf)})
    ->Args({4, static_cast<int>(render::Surface::pdf)})
    ->Args({6, static_cast<int>(render::Surface::pdf)})
    ->Args({4, static_cast<int>(render::Surface::svg)})
    ->Args({4, static_cast<int>(render::Surface::png)})
    ->Unit(benchmark::kMillisecond);

}  // namespace
