// The play mode's puzzle: made by the batch mode's own search, or read as
// --solve reads puzzles and checked for its one solution.
#include "play_start.h"

#include <chrono>
#include <functional>
#include <string>

#include "puzzle/batch_clock.h"
#include "batch_run.h"
#include "puzzle/batch_puzzle.h"
#include "puzzle/level_search.h"
#include "sheet/sheet_output.h"
#include "solve_run.h"
#include "puzzle/symmetry.h"

namespace {

// Options for the puzzles after the first. The given seed is dropped, so new_play_puzzle takes one
// from the real time; kept, it would start the same search again.
BatchOptions next_options(const CommandLine& line) {
    BatchOptions next = line.batch;
    next.seed.reset();
    // With a file the first puzzle was not made from options, so the next ones get fixed ones:
    // medium level, one solution, and only the letters setting carried over.
    if (!line.play.file.empty()) {
        next = BatchOptions{};
        next.letters = line.batch.letters;
        next.difficulty = solver::logic::Level::medium;
        next.unique = true;
    }
    return next;
}

// The new puzzle after this one: made for the options of next_options.
std::function<std::optional<PlayStart>()> next_puzzle(const CommandLine& line) {
    // The options are captured by value, so the function stays usable after the command line is
    // gone.
    return [next = next_options(line)] { return new_play_puzzle(next); };
}

std::optional<PlayStart> made(const CommandLine& line, const CommandLineTexts& texts, int* status) {
    std::uint64_t tries = 0;
    std::optional<PlayStart> start = new_play_puzzle(line.batch, &tries);
    if (!start) {
        say_gave_up(line.batch, texts, tries);
        *status = 1;
        return std::nullopt;
    }
    start->offer_resume = line.play.offer_resume;
    start->next_puzzle = next_puzzle(line);
    return start;
}

// Status is set to 2 up front for every early return and stays 2 on success too, while made()
// writes it only on failure; it means something only when nothing is returned.
std::optional<PlayStart> read(const CommandLine& line, const CommandLineTexts& texts, int* status) {
    *status = 2;
    const std::string& path = line.play.file;
    std::optional<PuzzleInput> input = read_puzzle_file(path, texts);
    if (!input) return std::nullopt;
    std::string name = input_name(path, texts);
    // The pick counts from 1 and must be at least 1: of three puzzles, 3 takes index 2 and 4 is
    // refused.
    if (line.play.pick > input->puzzles.size()) {
        say(fill(texts, input->puzzles.size() == 1 ? texts.no_such_pick_one : texts.no_such_pick,
                 {name, std::to_string(line.play.pick), std::to_string(input->puzzles.size())}));
        return std::nullopt;
    }
    const InputPuzzle& chosen = input->puzzles[line.play.pick - 1];
    PlayStart start{chosen.cells, {}, line.batch.letters || chosen.letters, false, next_puzzle(line)};
    // Counting up to 2 is enough to tell none, one and several apart; the solution stored on the
    // way is used only when the count is 1.
    int solutions = solver::count_solutions(chosen.cells, 2, &start.solution);
    if (solutions != 1) {
        say(solutions == 0 ? no_solution_message(name, chosen, line.batch.letters, texts)
                           : fill(texts, texts.has_several_solutions, {name, std::to_string(chosen.line)}));
        return std::nullopt;
    }
    return start;
}

}  // namespace

std::optional<PlayStart> new_play_puzzle(const BatchOptions& options, std::uint64_t* tries) {
    ClockHost host(options.seed.value_or(seed_from_real_time()));
    const Orbits pattern(options.symmetry);
    PuzzleSearch search;
    // The limit runs from this call, so each further puzzle gets the whole of it.
    search.deadline = std::chrono::steady_clock::now() + options.time_limit;
    std::optional<BatchPuzzle> p = options.difficulty
                                       ? make_level_puzzle(*options.difficulty, options.free, search, pattern)
                                       : make_puzzle(options.free, options.unique, search, pattern);
    // Stored before the check for failure, since made() needs the number of tries just when no
    // puzzle came out.
    if (tries) *tries = search.tries;
    if (!p) return std::nullopt;
    return PlayStart{p->puzzle, p->solution, options.letters, false, {}};
}

std::optional<PlayStart> play_start(const CommandLine& line, const CommandLineTexts& texts, int* status) {
    return line.play.file.empty() ? made(line, texts, status) : read(line, texts, status);
}
