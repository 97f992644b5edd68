// The solve run: the input read whole and its problems said, then its
// puzzles rated on as many threads as the program has processors and
// written in order as they come (text formats), so that only the ratings
// in flight are held; drawn pages after every puzzle is rated, each page's
// puzzles made as it is drawn.
#include "app/solve_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ordered_work.h"
#include "app/parallel_rating.h"
#include "sheet/batch_pages.h"
#include "sheet/puzzle_formats.h"
#include "sheet/puzzle_input.h"
#include "sheet/sheet_output.h"
#include "sheet/shown_puzzle.h"
#include "sheet/streamed_text.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/locale_text.h"
#include "gridwright/platform/message_language.h"
#include "solver/logic/dead_end.h"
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

// Why the puzzle has no solution, as the steps of --explain name cells,
// units and digits.
std::string why_no_solution(const solver::Grid& puzzle, bool letters, const CommandLineTexts& texts) {
    using solver::logic::DeadEnd;
    auto symbols = letters ? solver::logic::Symbols::letters : solver::logic::Symbols::digits;
    solver::logic::Language words = texts.sheet->words;
    DeadEnd end = solver::logic::dead_end(puzzle);
    std::string digit(1, solver::logic::symbol(end.digit, symbols));
    std::string unit = solver::logic::unit_name(end.unit, words);
    std::string cell = solver::logic::cell_name(end.cells[0]);
    switch (end.kind) {
        case DeadEnd::Kind::clash:
            return fill(texts, texts.clash, {digit, unit, cell, solver::logic::cell_name(end.cells[1])});
        case DeadEnd::Kind::no_candidate: return fill(texts, texts.no_candidate, {cell});
        case DeadEnd::Kind::no_place: return fill(texts, texts.no_place, {digit, unit});
        case DeadEnd::Kind::none_fits: break;
    }
    std::string candidates;
    for (int d = 1; d <= 9; ++d)
        if (end.candidates & solver::logic::bit(d)) {
            if (!candidates.empty()) candidates += '/';
            candidates += solver::logic::symbol(d, symbols);
        }
    return fill(texts, texts.none_fits, {cell, candidates});
}

}  // namespace

std::string no_solution_message(const std::string& name, const InputPuzzle& puzzle, bool letters,
                                const CommandLineTexts& texts) {
    return fill(texts, texts.has_no_solution,
                {name, std::to_string(puzzle.line), why_no_solution(puzzle.cells, letters || puzzle.letters, texts)});
}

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
        bool text = p.kind == InputProblem::Kind::not_a_cell || p.kind == InputProblem::Kind::csv_column;
        const char* value = text ? shown.c_str() : count.c_str();
        say(fill(texts, problem_text(p.kind, texts), {name, std::to_string(p.line), value}));
    }
    if (input.puzzles.empty()) {
        if (input.problems.empty()) say(fill(texts, texts.no_puzzle, {name}));
        return std::nullopt;
    }
    return input;
}

namespace {

// A puzzle of the run once rated: its rating, and with --explain the lines
// of its steps (code page 437).
struct Solved {
    Rating rating;
    std::vector<std::string> steps;
};

// What the run found and how its output went.
struct Written {
    int status = 0;
    bool all_unique = true;
};

class SolveRun {
public:
    SolveRun(const SolveOptions& solve, const BatchOptions& output, const Language& language,
             const CommandLineTexts& texts, const PuzzleInput& input)
        : solve_(solve), output_(output), language_(language), texts_(texts), input_(input),
          name_(input_name(solve.input, texts)), threads_(usable_processors()) {
        form_.format = output.format;
        form_.letters = output.letters;
        form_.solutions = !solve.rate_only;
        form_.results = true;
        form_.per_page = output.per_page;
        form_.paper = output.paper;
    }

    Written run() {
        if (drawn(output_.format) || output_.format == Format::grid) return whole_sheet();
        StreamedText out(output_, texts_, input_.puzzles.size());
        if (output_.format == Format::page)
            pages(out);
        else
            lines(out);
        written_.status = out.finish();
        return written_;
    }

private:
    // Rates puzzle k, with its steps when asked: the job of the threads.
    Solved solve(std::size_t k, bool with_steps) const {
        const InputPuzzle& read = input_.puzzles[k];
        Solved solved{solver::logic::rate(read.cells, with_steps), {}};
        auto symbols = output_.letters || read.letters ? solver::logic::Symbols::letters
                                                        : solver::logic::Symbols::digits;
        for (const solver::logic::Step& step : solved.rating.steps)
            solved.steps.push_back(cp437::from_utf8(solver::logic::explain(step, texts_.sheet->words, symbols), '?'));
        solved.rating.steps.clear();
        return solved;
    }

    OrderedWork<Solved> rating(std::size_t count, std::function<Solved(std::size_t)> job) const {
        return OrderedWork<Solved>(count, std::move(job), threads_, kRatingBatch, rating_look_ahead(threads_));
    }

    // Says what puzzle k lacks; the puzzle as the sheets show it.
    BatchPuzzle take(std::size_t k, Rating&& rating) {
        const InputPuzzle& read = input_.puzzles[k];
        if (rating.outcome != Rating::Outcome::solved) {
            written_.all_unique = false;
            say(rating.outcome == Rating::Outcome::no_solution
                    ? no_solution_message(name_, read, output_.letters, texts_)
                    : fill(texts_, texts_.has_several_solutions, {name_, std::to_string(read.line)}));
        }
        return {rating.solution, read.cells, std::move(rating), read.letters};
    }

    // Lines and csv rows: each written as it is rated, its steps below it.
    void lines(StreamedText& out) {
        std::size_t count = input_.puzzles.size();
        OrderedWork<Solved> work = rating(count, [this](std::size_t k) { return solve(k, solve_.explain); });
        std::string piece;
        if (output_.format == Format::csv) out.write(kCsvHeader);
        for (std::size_t k = 0; k < count && !out.failed(); ++k) {
            Solved solved = work.next();
            BatchPuzzle p = take(k, std::move(solved.rating));
            piece.clear();
            if (output_.format == Format::csv)
                append_csv_row(piece, p, form_);
            else
                append_line_entry(piece, p, form_, texts_, solved.steps);
            out.write(piece);
        }
    }

    // The puzzle pages as they are rated, then the answer pages from the
    // solutions kept; with --explain the puzzles are rated again for their
    // steps, as the answer pages come.
    void pages(StreamedText& out) {
        std::size_t count = input_.puzzles.size();
        struct Answer {
            std::size_t k;
            solver::Grid solution;
            bool letters;
        };
        std::vector<Answer> answers;
        std::string piece;
        {
            OrderedWork<Solved> work = rating(count, [this](std::size_t k) { return solve(k, false); });
            for (std::size_t k = 0; k < count && !out.failed(); ++k) {
                BatchPuzzle p = take(k, work.next().rating);
                piece.assign(k == 0 ? 0 : 1, '\f');
                append_puzzle_page(piece, k, count, p, form_, language_, texts_);
                out.write(piece);
                if (form_.solutions && shown_solution(p)) answers.push_back({k, p.solution, p.letters});
            }
        }
        if (!form_.solutions || out.failed()) return;
        std::optional<OrderedWork<Solved>> steps;
        if (solve_.explain)
            steps.emplace(answers.size(), [this, &answers](std::size_t i) { return solve(answers[i].k, true); },
                          threads_, kRatingBatch, rating_look_ahead(threads_));
        for (const Answer& answer : answers) {
            if (out.failed()) return;
            Solved solved = steps ? steps->next() : Solved{};
            piece.assign(1, '\f');
            BatchPuzzle shown{.solution = answer.solution, .puzzle = {}, .letters = answer.letters};
            append_answer_page(piece, answer.k, count, shown, form_, texts_, solved.steps);
            out.write(piece);
        }
    }

    // Drawn pages and grids: every puzzle rated (each taken as it comes),
    // then the sheet written, drawn pages delivered page by page. Grids
    // stand side by side as wide as the widest heading, so they wait for
    // the last rating.
    Written whole_sheet() {
        std::size_t count = input_.puzzles.size();
        std::vector<BatchPuzzle> puzzles;
        puzzles.reserve(count);
        {
            OrderedWork<Solved> work = rating(count, [this](std::size_t k) { return solve(k, false); });
            for (std::size_t k = 0; k < count; ++k) puzzles.push_back(take(k, work.next().rating));
        }
        written_.status = write_out(puzzles, form_, output_, language_, texts_);
        return written_;
    }

    const SolveOptions& solve_;
    const BatchOptions& output_;
    const Language& language_;
    const CommandLineTexts& texts_;
    const PuzzleInput& input_;
    const std::string name_;
    const unsigned threads_;
    SheetForm form_;
    Written written_;
};

}  // namespace

int run_solve(const SolveOptions& solve, const BatchOptions& output, const Language& language,
              const CommandLineTexts& texts) {
    if (!output_takes(output, texts)) return 2;
    if (solve.input == "-" && ::isatty(STDIN_FILENO) == 1) say(fill(texts, texts.reading_terminal));
    std::optional<PuzzleInput> read = read_puzzle_file(solve.input, texts);
    if (!read) return 2;
    Written written = SolveRun(solve, output, language, texts, *read).run();
    if (!read->problems.empty() || written.status == 2) return 2;
    return written.all_unique ? written.status : 1;
}
