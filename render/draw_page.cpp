// Drawing a page: each grid's lines as filled rectangles, the thin cell
// lines first and reaching only to the middle of the frame, then the thick
// ones, each as long as the frame's outer edge, so every crossing is filled
// and nothing stands out past the frame. Then the givens, each centred by
// its ink in its cell, and the texts.
#include "draw_page.h"

#include <algorithm>
#include <string>
#include <vector>

namespace render {

namespace {

void lines(const Cairo& c, cairo_t* cr, const GridPlace& p, bool thick) {
    double width = thick ? p.thick : p.thin;
    // A thick line covers the frame's corners too: half its width beyond
    // each end.
    double overhang = thick ? p.thick / 2 : 0;
    for (int i = 0; i <= 9; ++i) {
        if (thick_line(i) != thick) continue;
        c.rectangle(cr, p.column_line(i) - width / 2, p.grid.y - overhang, width, p.grid.height + 2 * overhang);
        c.fill(cr);
        c.rectangle(cr, p.grid.x - overhang, p.row_line(i) - width / 2, p.grid.width + 2 * overhang, width);
        c.fill(cr);
    }
}

void select_font(const Cairo& c, cairo_t* cr, double size, bool bold) {
    c.select_font_face(cr, page_font, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    c.set_font_size(cr, size);
}

// text at that size, made smaller when it would be wider than width.
cairo_text_extents_t fitted(const Cairo& c, cairo_t* cr, const std::string& text, double size, double width,
                            bool bold) {
    select_font(c, cr, size, bold);
    cairo_text_extents_t e;
    c.text_extents(cr, text.c_str(), &e);
    if (e.x_advance > width && e.x_advance > 0) {
        select_font(c, cr, size * width / e.x_advance, bold);
        c.text_extents(cr, text.c_str(), &e);
    }
    return e;
}

void centred_line(const Cairo& c, cairo_t* cr, const std::string& text, double size, double centre,
                  double baseline, double width, bool bold) {
    if (text.empty()) return;
    cairo_text_extents_t e = fitted(c, cr, text, size, width, bold);
    c.move_to(cr, centre - e.x_advance / 2, baseline);
    c.show_text(cr, text.c_str());
}

void givens(const Cairo& c, cairo_t* cr, const GridPlace& p, const Cells& cells, bool letters) {
    select_font(c, cr, p.digit_size, false);
    double cell = p.grid.width / 9;
    for (int k = 0; k < 81; ++k) {
        if (cells[k] == 0) continue;
        char glyph[2] = {static_cast<char>((letters ? 'A' : '1') + cells[k] - 1), 0};
        cairo_text_extents_t e;
        c.text_extents(cr, glyph, &e);
        double cx = p.grid.x + (k % 9 + 0.5) * cell;
        double cy = p.grid.y + (k / 9 + 0.5) * cell;
        c.move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
        c.show_text(cr, glyph);
    }
}

void grid(const Cairo& c, cairo_t* cr, const Sheet& sheet, const GridPlace& p) {
    const SheetPuzzle puzzle = sheet.puzzle(p.puzzle);
    lines(c, cr, p, false);
    lines(c, cr, p, true);
    givens(c, cr, p, p.answer ? *puzzle.answer : puzzle.cells, sheet.letters || puzzle.letters);
    double centre = p.grid.x + p.grid.width / 2;
    centred_line(c, cr, p.answer ? puzzle.answer_heading : puzzle.heading, p.heading_size, centre,
                 p.heading_baseline, p.slot.width, true);
    if (p.count_size > 0)
        centred_line(c, cr, puzzle.count_line, p.count_size, centre, p.count_baseline, p.slot.width, false);
    if (p.note_baseline > 0)
        centred_line(c, cr, puzzle.note, p.count_size, centre, p.note_baseline, p.slot.width, false);
}

double advance(const Cairo& c, cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    c.text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

// The footer on one line, or, when it is too wide, on two: broken before
// the last option ("--") that lets the first line fit with a blank and a
// backslash after it (a shell's continuation), the second stepped in. What
// still does not fit is made smaller, both lines alike.
void footer(const Cairo& c, cairo_t* cr, const std::string& text, const PagePlan& page) {
    select_font(c, cr, page.footer_size, false);
    std::vector<std::string> lines{text};
    if (advance(c, cr, text) > page.footer_width) {
        for (std::size_t at = text.rfind(" --"); at != std::string::npos && at > 0; at = text.rfind(" --", at - 1)) {
            std::string first = text.substr(0, at) + " \\";
            if (advance(c, cr, first) <= page.footer_width || text.rfind(" --", at - 1) == std::string::npos) {
                lines = {first, "  " + text.substr(at + 1)};
                break;
            }
        }
    }
    double widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, advance(c, cr, line));
    if (widest > page.footer_width) select_font(c, cr, page.footer_size * page.footer_width / widest, false);
    double baseline = page.footer_baseline - page.footer_line_height * static_cast<double>(lines.size() - 1);
    for (const std::string& line : lines) {
        c.move_to(cr, page.footer_x, baseline);
        c.show_text(cr, line.c_str());
        baseline += page.footer_line_height;
    }
}

}  // namespace

void draw_page(const Cairo& c, cairo_t* cr, const Sheet& sheet, const PagePlan& page) {
    c.set_source_rgb(cr, 0, 0, 0);
    for (const GridPlace& p : page.grids) grid(c, cr, sheet, p);
    if (!sheet.footer.empty()) footer(c, cr, sheet.footer, page);
}

}  // namespace render
