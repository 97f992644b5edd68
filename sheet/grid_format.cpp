// The compact grid: blocks of lines built one by one, then laid out in rows
// of blocks.
#include "sheet/grid_format.h"

#include <algorithm>
#include <vector>

#include "gridwright/platform/cp437.h"
#include "sheet/batch_pages.h"
#include "sheet/shown_puzzle.h"

namespace {

constexpr std::size_t gap = 2;  // blanks between two blocks of a row: three fit in 80 columns

// A box line: its left end, the line along a box, the crossing, the right end.
struct BoxLine {
    const char* left;
    const char* along;
    const char* cross;
    const char* right;
};
const BoxLine top = {"╔"_cp437, "═══════"_cp437, "╦"_cp437, "╗"_cp437};
const BoxLine middle = {"╠"_cp437, "═══════"_cp437, "╬"_cp437, "╣"_cp437};
const BoxLine bottom = {"╚"_cp437, "═══════"_cp437, "╩"_cp437, "╝"_cp437};
const char bar = static_cast<char>(0xBA);  // ║

using Block = std::vector<std::string>;  // its lines, code page 437

std::string box_line(const BoxLine& b) {
    return std::string(b.left) + b.along + b.cross + b.along + b.cross + b.along + b.right;
}

Block block(const std::string& heading, const solver::Grid& cells, bool letters) {
    Block lines{heading, box_line(top)};
    for (int r = 0; r < 9; ++r) {
        std::string row(1, bar);
        for (int c = 0; c < 9; ++c) {
            row += ' ';
            row += symbol(cells[9 * r + c], letters, '.');
            if (c % 3 == 2) row += std::string(" ") + bar;
        }
        lines.push_back(row);
        if (r == 2 || r == 5) lines.push_back(box_line(middle));
    }
    lines.push_back(box_line(bottom));
    return lines;
}

// The heading of a puzzle's block; with results, what a puzzle without
// exactly one solution lacks.
std::string heading_of(std::size_t k, std::size_t total, const BatchPuzzle& p, const SheetForm& form,
                       const SheetTexts& texts) {
    std::string heading = puzzle_heading(k, total, p, texts);
    if (form.results && p.rating && !rated(p))
        heading += std::string(" · "_cp437) + (p.rating->outcome == solver::logic::Rating::Outcome::no_solution
                                      ? texts.line_no_solution
                                      : texts.line_several_solutions);
    return heading;
}

// Blocks in rows: each line of a row the blocks' lines side by side, padded
// to the block width, without blanks at its end; an empty line between rows.
void lay_out(std::string& doc, const std::vector<Block>& blocks, std::size_t width) {
    std::size_t block_width = kGridWidth;
    for (const Block& b : blocks) block_width = std::max(block_width, b.front().size());
    const std::size_t per_row = std::max<std::size_t>(1, (width + gap) / (block_width + gap));
    for (std::size_t first = 0; first < blocks.size(); first += per_row) {
        if (first > 0) doc += '\n';
        const std::size_t last = std::min(blocks.size(), first + per_row);
        for (std::size_t line = 0; line < blocks[first].size(); ++line) {
            std::string text;
            for (std::size_t b = first; b < last; ++b) {
                const std::size_t column = (b - first) * (block_width + gap);
                if (b > first) text.append(column - text.size(), ' ');
                text += blocks[b][line];
            }
            doc += text;
            doc += '\n';
        }
    }
}

}  // namespace

std::string grid_document(std::span<const BatchPuzzle> puzzles, const SheetForm& form, const SheetTexts& texts,
                          std::size_t width) {
    // A sheet's answers come after all its puzzles; a solved puzzle's
    // stands beside it.
    std::vector<Block> shown, answers;
    std::vector<Block>& after = form.results ? shown : answers;
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        const BatchPuzzle& p = puzzles[k];
        const bool letters = in_letters(p, form.letters);
        shown.push_back(block(heading_of(k, puzzles.size(), p, form, texts), p.puzzle, letters));
        if (const solver::Grid* solution = form.solutions ? shown_solution(p) : nullptr)
            after.push_back(block(solution_heading(k, puzzles.size(), p, texts), *solution, letters));
    }
    std::string doc;
    lay_out(doc, shown, width);
    if (!answers.empty()) {
        doc += '\n';
        lay_out(doc, answers, width);
    }
    if (!form.remake.empty()) {
        doc += '\n';
        for (const std::string& line : wrapped_command(form.remake, std::max<std::size_t>(width, 40))) doc += line + '\n';
    }
    return doc;
}
