// The solve run: the input read whole, its problems said, its puzzles rated
// (with their steps for --explain) on as many threads as the program has
// processors, then the document delivered.
#include "app/solve_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/parallel_rating.h"
#include "sheet/puzzle_input.h"
#include "sheet/sheet_output.h"
#include "sheet/shown_puzzle.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/locale_text.h"
#include "gridwright/platform/message_language.h"
#include "solver/logic/explanation.h"
#include "solver/logic/logical_solver.h"

namespace {

using solver::logic::Rating;

// All of fd's bytes; nothing, with errno set, when a read failed.
std::optional<std::string> read_all(int fd) {
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0)
            return text;
        else if (errno != EINTR)
            return std::nullopt;
    }
}

std::optional<std::string> read_input(const std::string& path) {
    if (path == "-") return read_all(STDIN_FILENO);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> text = read_all(fd);
    int error = errno;
    ::close(fd);
    errno = error;
    return text;
}

const char* problem_text(InputProblem::Kind kind, const CommandLineTexts& texts) {
    switch (kind) {
        case InputProblem::Kind::cells: return texts.input_cells;
        case InputProblem::Kind::grid_rows: return texts.input_grid_rows;
        case InputProblem::Kind::not_a_cell: return texts.input_not_a_cell;
        case InputProblem::Kind::mixed_symbols: return texts.input_mixed;
        case InputProblem::Kind::csv_column: return texts.input_csv_column;
    }
    return "";
}

}  // namespace

std::string input_name(const std::string& path, const CommandLineTexts& texts) {
    return path == "-" ? texts.standard_input : platform::escaped(path);
}

std::optional<PuzzleInput> read_puzzle_file(const std::string& path, const CommandLineTexts& texts) {
    std::string name = input_name(path, texts);
    std::optional<std::string> text = read_input(path);
    if (!text) {
        say(fill(texts, texts.read_failed, {name, platform::system_reason(errno)}));
        return std::nullopt;
    }
    PuzzleInput input = read_puzzles(*text);
    for (const InputProblem& p : input.problems) {
        std::string count = std::to_string(p.count);
        std::string shown = platform::escaped(p.text, platform::TextEncoding::utf8_else_locale);
        const char* value = p.kind == InputProblem::Kind::not_a_cell ? shown.c_str() : count.c_str();
        say(fill(texts, problem_text(p.kind, texts), {name, std::to_string(p.line), value}));
    }
    if (input.puzzles.empty()) {
        if (input.problems.empty()) say(fill(texts, texts.no_puzzle, {name}));
        return std::nullopt;
    }
    return input;
}

int run_solve(const SolveOptions& solve, const BatchOptions& output, const Language& language,
              const CommandLineTexts& texts) {
    if (!output_takes(output, texts)) return 2;
    std::string name = input_name(solve.input, texts);
    std::optional<PuzzleInput> read = read_puzzle_file(solve.input, texts);
    if (!read) return 2;
    const PuzzleInput& input = *read;

    std::vector<BatchPuzzle> puzzles;
    puzzles.reserve(input.puzzles.size());
    bool all_unique = true;
    std::vector<Rating> ratings = rate_puzzles(input.puzzles, solve.explain, usable_processors());
    for (std::size_t k = 0; k < input.puzzles.size(); ++k) {
        const InputPuzzle& read = input.puzzles[k];
        Rating& rating = ratings[k];
        if (rating.outcome != Rating::Outcome::solved) {
            all_unique = false;
            say(fill(texts, rating.outcome == Rating::Outcome::no_solution ? texts.has_no_solution
                                                                            : texts.has_several_solutions,
                     {name, std::to_string(read.line)}));
        }
        puzzles.push_back({rating.solution, read.cells, std::move(rating), read.letters});
    }

    // The steps in the build's language, as code page 437 like the rest,
    // in letters for a puzzle shown in letters.
    std::vector<std::vector<std::string>> steps(solve.explain ? puzzles.size() : 0);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        auto symbols = in_letters(puzzles[k], output.letters) ? solver::logic::Symbols::letters
                                                              : solver::logic::Symbols::digits;
        for (const solver::logic::Step& step : puzzles[k].rating->steps)
            steps[k].push_back(cp437::from_utf8(solver::logic::explain(step, texts.sheet->words, symbols), '?'));
    }

    SheetForm form;
    form.format = output.format;
    form.letters = output.letters;
    form.solutions = !solve.rate_only;
    form.results = true;
    form.steps = steps;
    form.per_page = output.per_page;
    form.paper = output.paper;
    int status = write_out(puzzles, form, output, language, texts);
    if (!input.problems.empty() || status == 2) return 2;
    return all_unique ? status : 1;
}
