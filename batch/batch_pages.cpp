// The sheet's pages, built from the grid's line texts as the printout builds
// them.
#include "batch_pages.h"

#include <algorithm>

#include "generator/grid_lines.h"

namespace {

// Every line stands behind 9 blanks, as on the printout: the frame on column 9.
constexpr std::size_t indent = 9;
// frame_width serves to centre the answer headings, page_width to decide whether the command still
// fits behind the indent.
constexpr std::size_t frame_width = 64;
constexpr std::size_t page_width = 80;

void line(std::string& page, std::string_view text) {
    page.append(indent, ' ');
    page += text;
    page += '\n';
}

// The character of a cell: the symbol, or a blank for a free field.
char symbol(std::uint8_t value, bool letters) {
    if (value == 0) return ' ';
    // Value 3 gives '1' + 3 - 1 = '3', or 'C' with letters.
    return static_cast<char>((letters ? 'A' : '1') + value - 1);
}

// Appends 37 lines: the top edge, then four for each of the nine rows (spacer, cells, spacer,
// separator). The row of cells is put together by hand, since line() would end it at once.
void grid(std::string& page, const solver::Grid& cells, bool letters) {
    line(page, grid_lines::top);
    for (int r = 1; r <= 9; ++r) {
        line(page, grid_lines::spacer);
        page.append(indent, ' ');
        page += grid_lines::cell_start;
        for (int c = 1; c <= 9; ++c) {
            page += symbol(cells[9 * (r - 1) + c - 1], letters);
            page += grid_lines::piece_after(c);
        }
        page += '\n';
        line(page, grid_lines::spacer);
        line(page, grid_lines::separator_after(r));
    }
}

void new_page(std::string& doc) {
    // The feed goes in front of a page, and only when something stands before it, so the document
    // neither starts nor ends with one.
    if (!doc.empty()) doc += '\f';
}

}  // namespace

std::string remake_command(const BatchOptions& options, std::uint64_t seed, const CommandLineTexts& texts) {
    std::string command = texts.program;
    // A free of 0 means no number was asked for, so the option is left out.
    if (options.free != 0) command += " --free " + std::to_string(options.free);
    if (options.difficulty) command += std::string(" --difficulty ") + texts.levels[static_cast<int>(*options.difficulty)];
    if (options.symmetry != Symmetry::none) command += " --symmetry " + std::string(symmetry_name(options.symmetry));
    if (options.letters) command += " --letters";
    if (options.unique && !options.difficulty) command += " --unique";
    // This is the count asked for, while the headings count the puzzles on the sheet; the two can
    // differ when a run ends early.
    command += " --count " + std::to_string(options.count);
    if (options.solutions) command += " --solutions";
    // The seed comes as its own argument because options.seed may be empty; the command must name
    // the one really drawn from to give the same puzzles.
    command += " --seed " + std::to_string(seed);
    return command;
}

std::string sheet(std::span<const BatchPuzzle> puzzles, const BatchOptions& options, std::uint64_t seed,
                  const Language& language, const CommandLineTexts& texts) {
    std::string doc;
    std::string total = std::to_string(puzzles.size());
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        new_page(doc);
        line(doc, fill(texts, texts.puzzle_heading, {std::to_string(k + 1), total}));
        doc += '\n';
        grid(doc, puzzles[k].puzzle, options.letters);
        doc += language.trailer_first;
        doc += std::to_string(std::count(puzzles[k].puzzle.begin(), puzzles[k].puzzle.end(), 0));
        doc += language.trailer_last;
        doc += '\n';
        if (k == 0) {
            std::string command = remake_command(options, seed, texts);
            doc += '\n';
            // A command of up to 71 characters keeps the indent (9 + 71 = 80). From 72 on it
            // starts at the left edge, which gains nine columns; a still longer one is not
            // wrapped.
            doc.append(indent + command.size() <= page_width ? indent : 0, ' ');
            doc += command;
            doc += '\n';
        }
    }
    if (!options.solutions) return doc;
    // A second pass, so that the answers follow the last puzzle page instead of alternating with
    // the puzzles.
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        new_page(doc);
        std::string heading = fill(texts, texts.solution_heading, {std::to_string(k + 1), total});
        // A heading of 26 characters gets 9 + (64 - 26) / 2 = 28 blanks. The min keeps the
        // unsigned difference from wrapping when a heading is wider than the frame; it then starts
        // at the frame's left edge.
        doc.append(indent + (frame_width - std::min(frame_width, heading.size())) / 2, ' ');
        doc += heading;
        doc += '\n';
        grid(doc, puzzles[k].solution, options.letters);
    }
    return doc;
}
