// Memory of a long PDF drawn to an output that keeps nothing, its puzzles
// made as their pages are drawn: what the drawing holds at its peak, which
// is cairo's (loaded, with its font, by the first page) and what cairo
// keeps of every page until the document ends; the growth between two
// sizes, divided by the pages between them, is cairo's share of a page.
// The resident size is read from /proc/self/statm before the drawing and at
// every piece cairo writes (the last ones come while it finishes, with all
// its pages' bookkeeping still held). Run alone, one size at a time:
//   build/benchmarks --benchmark_filter=PdfMemory/10000/
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "puzzle/main_field.h"
#include "render/paper.h"
#include "render/render.h"

namespace {

double resident_bytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// Takes the bytes and forgets them; the highest resident size seen.
class Sampling : public render::RenderOutput {
public:
    bool begin(const std::string&) override { return true; }
    bool write(std::string_view bytes) override {
        written += bytes.size();
        peak = std::max(peak, resident_bytes());
        return true;
    }
    bool end() override { return true; }

    double peak = 0;
    double written = 0;
};

// count puzzles, one to a page, and their answer keys: count + count / 9
// pages; each puzzle made when its page is drawn, as the programs do.
render::Sheet sheet_of(unsigned count) {
    render::Sheet sheet;
    sheet.per_page = 1;
    sheet.paper = *render::paper_named("a4");
    sheet.title = "gridwright: " + std::to_string(count) + " puzzles";
    sheet.creator = "gridwright 2.0.0";
    sheet.footer = "gridwright 2.0.0 · gridwright --solve puzzles.txt --format pdf";
    sheet.created = 1700000000;
    sheet.made_count = count;
    sheet.make_puzzle = [count](std::size_t k) {
        render::SheetPuzzle p;
        render::Cells solved{};
        for (int cell = 0; cell < 81; ++cell) solved[cell] = base_pattern[cell / 9][cell % 9];
        p.cells = solved;
        for (std::size_t cell = k % 7; cell < 81; cell += 2) p.cells[cell] = 0;
        std::string of = std::to_string(k + 1) + " of " + std::to_string(count);
        p.heading = "Puzzle " + of + " · easy";
        p.count_line = "This SUDOKU puzzle contains 40 empty fields.";
        p.note = "Level easy, score 120.";
        p.answer = solved;
        p.answer_heading = "Solution of puzzle " + of;
        return p;
    };
    return sheet;
}

void BM_PdfMemory(benchmark::State& state) {
    auto count = static_cast<unsigned>(state.range(0));
    double before = resident_bytes();
    render::Sheet sheet = sheet_of(count);
    Sampling out;
    for (auto _ : state) {
        std::string failure = render::render_sheet_to(sheet, render::Surface::pdf, out);
        if (!failure.empty()) state.SkipWithError(failure.c_str());
    }
    double pages = count + (count + 8) / 9;
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = out.peak / 1e6;
    state.counters["drawing_MB"] = (out.peak - before) / 1e6;
    state.counters["pdf_bytes_per_page"] = out.written / pages;
}
BENCHMARK(BM_PdfMemory)->Arg(1000)->Arg(10000)->Arg(50000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
