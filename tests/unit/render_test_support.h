// Helpers for the renderer's tests: sheets of valid puzzles, and what a
// reader sees of a rendering, read with poppler's tools (pdftotext -bbox for
// the words and their boxes, pdfinfo for the document information, pdftoppm
// for the pixels of a page) and by parsing the SVG and PNG bytes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>

#include "puzzle/main_field.h"
#include "gridwright/platform/printer.h"
#include "printer_test_support.h"
#include "render/paper.h"
#include "render/sheet.h"

namespace render_test {

namespace fs = std::filesystem;
using printer_test::read_file;
using printer_test::TempDir;
using printer_test::write_file;

// A valid grid: the generator's base pattern, cell k its (k / 9, k % 9).
inline render::Cells solved() {
    render::Cells cells{};
    for (int k = 0; k < 81; ++k) cells[k] = base_pattern[k / 9][k % 9];
    return cells;
}

// count puzzles of that solution, puzzle k with the cells k % 3, k % 3 + 3,
// ... free, headed as the batch pages head them.
inline render::Sheet sheet_of(unsigned count, unsigned per_page, bool answers, const char* paper = "a4") {
    render::Sheet sheet;
    sheet.per_page = per_page;
    sheet.paper = *render::paper_named(paper);
    sheet.title = "gridwright: " + std::to_string(count) + " puzzles";
    sheet.creator = "gridwright 2.0.0";
    sheet.footer = "gridwright 2.0.0 · gridwright --free 27 --count " + std::to_string(count) + " --seed 5";
    sheet.created = 1700000000;
    for (unsigned k = 0; k < count; ++k) {
        render::SheetPuzzle p;
        p.cells = solved();
        for (unsigned cell = k % 3; cell < 81; cell += 3) p.cells[cell] = 0;
        std::string of = std::to_string(k + 1) + " of " + std::to_string(count);
        p.heading = "Puzzle " + of;
        p.count_line = "This SUDOKU puzzle contains 27 empty fields.";
        if (answers) {
            p.answer = solved();
            p.answer_heading = "Solution of puzzle " + of;
        }
        sheet.puzzles.push_back(p);
    }
    return sheet;
}

// A command's standard output; a failed test when it does not end with 0.
inline std::string output_of(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return out;
}

inline std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

struct Word {
    std::string text;
    double x_min, y_min, x_max, y_max;
    double centre_x() const { return (x_min + x_max) / 2; }
    double centre_y() const { return (y_min + y_max) / 2; }
};

struct TextPage {
    double width = 0;
    double height = 0;
    std::vector<Word> words;
};

// The pages of a PDF file as pdftotext -bbox reads them, in points from the
// top left corner.
inline std::vector<TextPage> text_pages(const fs::path& pdf) {
    std::string html = output_of("pdftotext -bbox -enc UTF-8 " + quoted(pdf) + " -");
    static const std::regex tag(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|)re"
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<TextPage> pages;
    for (std::sregex_iterator m(html.begin(), html.end(), tag), end; m != end; ++m) {
        const std::smatch& t = *m;
        if (t[1].matched) {
            pages.push_back({std::stod(t[1]), std::stod(t[2]), {}});
            continue;
        }
        if (pages.empty()) break;
        std::string text = t[7];
        for (auto [entity, plain] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}})
            for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
                text.replace(at, std::string_view(entity).size(), plain);
        pages.back().words.push_back({text, std::stod(t[3]), std::stod(t[4]), std::stod(t[5]), std::stod(t[6])});
    }
    return pages;
}

// The words whose centres lie in the box, in lines from the top and left to
// right in each, joined by blanks.
inline std::string text_in(const TextPage& page, double x0, double y0, double x1, double y1) {
    std::vector<Word> inside;
    for (const Word& w : page.words)
        if (w.centre_x() >= x0 && w.centre_x() <= x1 && w.centre_y() >= y0 && w.centre_y() <= y1) inside.push_back(w);
    std::sort(inside.begin(), inside.end(), [](const Word& a, const Word& b) {
        if (std::abs(a.y_min - b.y_min) > 1) return a.y_min < b.y_min;
        return a.x_min < b.x_min;
    });
    std::string text;
    for (std::size_t k = 0; k < inside.size(); ++k) {
        if (k > 0) text += std::abs(inside[k].y_min - inside[k - 1].y_min) > 1 ? "\n" : " ";
        text += inside[k].text;
    }
    return text;
}

// A page as grey pixels, from pdftoppm at dpi.
struct GreyImage {
    int width = 0;
    int height = 0;
    double dpi = 72;
    std::vector<unsigned char> pixels;
    unsigned char at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // The pixel under a point given in points.
    unsigned char at_point(double x, double y) const { return at(px(x), px(y)); }
    int px(double points) const { return static_cast<int>(std::floor(points * dpi / 72)); }
    bool dark(int x, int y) const { return at(x, y) < 128; }
};

inline GreyImage page_image(const fs::path& pdf, int page, double dpi) {
    fs::path stem = pdf.parent_path() / ("page" + std::to_string(page));
    output_of("pdftoppm -gray -singlefile -r " + std::to_string(static_cast<int>(dpi)) + " -f " +
              std::to_string(page) + " -l " + std::to_string(page) + " " + quoted(pdf) + " " + quoted(stem));
    std::string pgm = read_file(stem.string() + ".pgm");
    GreyImage image;
    image.dpi = dpi;
    // "P5\nW H\n255\n" then the pixels, row after row.
    std::size_t a = pgm.find('\n'), b = pgm.find('\n', a + 1), c = pgm.find('\n', b + 1);
    if (pgm.compare(0, 2, "P5") != 0 || c == std::string::npos) {
        ADD_FAILURE() << "no PGM image from pdftoppm";
        return image;
    }
    std::sscanf(pgm.c_str() + a + 1, "%d %d", &image.width, &image.height);
    image.pixels.assign(pgm.begin() + static_cast<std::ptrdiff_t>(c) + 1, pgm.end());
    EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height);
    return image;
}

// pdfinfo's fields of a PDF file ("Title", "Pages", ...).
inline std::map<std::string, std::string> pdf_info(const fs::path& pdf) {
    std::map<std::string, std::string> fields;
    std::string out = output_of("pdfinfo -enc UTF-8 -isodates " + quoted(pdf));
    for (std::size_t start = 0, end; start < out.size(); start = end + 1) {
        end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        std::string line = out.substr(start, end - start);
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::size_t value = line.find_first_not_of(' ', colon + 1);
        fields[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
    }
    return fields;
}

}  // namespace render_test
