// The batch run: a virtual clock seeded by --seed (or by the real time), the
// puzzles one after the other under one time bound (each of the level
// asked for, rated, or of N free fields), the sheet built whole
// from those made in time, then written to standard output or handed to the
// printer.
#include "batch_run.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/batch_clock.h"
#include "puzzle/batch_puzzle.h"
#include "puzzle/level_search.h"
#include "play_start.h"
#include "dialog/printout_pdf.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/locale_text.h"
#include "gridwright/platform/message_language.h"
#include "gridwright/platform/printer.h"
#include "solver/logic/explanation.h"
#include "sheet/sheet_output.h"
#include "solve_run.h"

namespace {

using steady = std::chrono::steady_clock;

// The progress line on a terminal: first shown when the search has taken a
// moment, then renewed a few times a second, and wiped before anything else
// is written.
class Progress {
public:
    Progress(const CommandLineTexts& texts, unsigned count)
        : texts_(texts), count_(count), on_terminal_(isatty(STDERR_FILENO) == 1), next_(steady::now() + first_after) {}

    void show(unsigned k, std::uint64_t tries) {
        if (!on_terminal_) return;
        steady::time_point now = steady::now();
        if (now < next_) return;
        next_ = now + renew_every;
        std::string line = fill(texts_, texts_.progress, {std::to_string(k), std::to_string(count_), std::to_string(tries)});
        std::fprintf(stderr, "\r\033[K%s", platform::in_locale_encoding(line).c_str());
        std::fflush(stderr);
        shown_ = true;
    }

    void wipe() {
        if (shown_) std::fputs("\r\033[K", stderr);
        shown_ = false;
    }

private:
    static constexpr std::chrono::milliseconds first_after{200};
    static constexpr std::chrono::milliseconds renew_every{100};
    const CommandLineTexts& texts_;
    unsigned count_;
    bool on_terminal_;
    steady::time_point next_;
    bool shown_ = false;
};

// The help or the version line on standard output; 1 when it could not be written.
int show(const std::string& text, const CommandLineTexts& texts) {
    errno = 0;
    bool written = std::fputs(text.c_str(), stdout) >= 0;
    if (std::fflush(stdout) != 0) written = false;
    if (written) return 0;
    say(fill(texts, texts.output_failed, {errno != 0 ? platform::system_reason(errno) : "?"}));
    return 1;
}

// Puzzle k (from 0) of the sheet: of the technique whose turn it is, of
// the level, or of N free fields.
std::optional<BatchPuzzle> make_one(const BatchOptions& options, unsigned k, PuzzleSearch& search,
                                    const Orbits& pattern) {
    if (!options.techniques.empty())
        return make_technique_puzzle(options.techniques[k % options.techniques.size()], options.difficulty,
                                     options.free, search, pattern);
    if (options.difficulty) return make_level_puzzle(*options.difficulty, options.free, search, pattern);
    return make_puzzle(options.free, options.unique, search, pattern);
}

}  // namespace

void say_gave_up(const BatchOptions& options, const CommandLineTexts& texts, std::uint64_t tries) {
    const std::string limit = std::to_string(options.time_limit.count()), free = std::to_string(options.free),
                      count = std::to_string(options.count), tried = std::to_string(tries);
    if (!options.techniques.empty())
        say(fill(texts, texts.gave_up_technique,
                 {limit, solver::logic::technique_name(options.techniques.front(), texts.sheet->words), "1", count, tried}));
    else if (!options.difficulty)
        say(fill(texts, texts.gave_up, {limit, free, "1", count, tried}));
    else
        say(fill(texts, options.free != 0 ? texts.gave_up_level_free : texts.gave_up_level,
                 {limit, solver::logic::level_word(*options.difficulty, texts.sheet->words), "1", count, tried, free}));
}

int run_batch(const BatchOptions& options, const Language& language, const CommandLineTexts& texts) {
    if (!output_takes(options, texts)) return 2;
    std::uint64_t seed = options.seed.value_or(seed_from_real_time());
    ClockHost host(seed);
    Progress progress(texts, options.count);
    const Orbits pattern(options.symmetry);
    steady::time_point deadline = steady::now() + options.time_limit;

    std::vector<BatchPuzzle> puzzles;
    puzzles.reserve(options.count);
    std::uint64_t tries = 0;
    while (puzzles.size() < options.count) {
        unsigned k = static_cast<unsigned>(puzzles.size()) + 1;
        PuzzleSearch search;
        search.deadline = deadline;
        search.on_try = [&](std::uint64_t t) { progress.show(k, t); };
        std::optional<BatchPuzzle> p = make_one(options, k - 1, search, pattern);
        tries = search.tries;
        if (!p) break;
        puzzles.push_back(std::move(*p));
    }
    progress.wipe();
    if (puzzles.empty()) {
        say_gave_up(options, texts, tries);
        return 1;
    }
    int status = write_out(puzzles, sheet_form(options, seed, texts), options, language, texts);
    if (status != 0 || puzzles.size() == options.count) return status;
    say(fill(texts, texts.time_limit, {std::to_string(puzzles.size()), std::to_string(options.count)}));
    return 1;
}

int run_program(int argc, const char* const* argv, const Language& language, const CommandLineTexts& texts,
                int (*dialog)(), PlayEntry play) {
    platform::set_printout_title(cp437::to_utf8(language.printout_title));
    set_printout_creator(program_version(texts));
    if (argc <= 1) return dialog();
    // Values and paths in messages are read, and the messages written, in
    // the user's character set, as the dialog does.
    platform::set_ctype_locale();
    std::vector<std::string_view> args(argv + 1, argv + argc);
    CommandLine line = parse_command_line(args, texts);
    switch (line.action) {
        case CommandLine::Action::dialog: return dialog();
        case CommandLine::Action::help: return show(texts.help, texts);
        case CommandLine::Action::version: return show(program_version(texts) + "\n", texts);
        case CommandLine::Action::refuse: say(line.error); return 2;
        case CommandLine::Action::batch: return run_batch(for_standard_output(line.batch, false), language, texts);
        case CommandLine::Action::solve:
            return run_solve(line.solve, for_standard_output(line.batch, line.solve.explain), language, texts);
        case CommandLine::Action::play: {
            int status = 2;
            std::optional<PlayStart> start = play_start(line, texts, &status);
            return start ? play(*start) : status;
        }
    }
    return 2;
}
