// The play mode's puzzle: made by the batch mode's own search, or read as
// --solve reads puzzles and checked for its one solution.
#include "play_start.h"

#include <chrono>
#include <string>

#include "batch_clock.h"
#include "batch_run.h"
#include "batch_puzzle.h"
#include "level_search.h"
#include "sheet_output.h"
#include "solve_run.h"
#include "symmetry.h"

namespace {

// Makes the puzzle by search. Like read(), it returns nothing only after a line on stderr and with
// *status set; on success *status is left alone here.
std::optional<PlayStart> made(const CommandLine& line, const CommandLineTexts& texts, int* status) {
    const BatchOptions& options = line.batch;
    // Set up before the search and alive until the return, because the search draws its numbers
    // from this seed.
    ClockHost host(options.seed.value_or(seed_from_real_time()));
    const Orbits pattern(options.symmetry);
    PuzzleSearch search;
    search.deadline = std::chrono::steady_clock::now() + options.time_limit;
    // A level takes precedence: options.unique is looked at only when no level was given.
    std::optional<BatchPuzzle> p = options.difficulty
                                       ? make_level_puzzle(*options.difficulty, options.free, search, pattern)
                                       : make_puzzle(options.free, options.unique, search, pattern);
    if (!p) {
        say_gave_up(options, texts, search.tries);
        *status = 1;
        return std::nullopt;
    }
    return PlayStart{p->puzzle, p->solution, options.letters, line.play.offer_resume};
}

// The status is 2 from the start, so each early return below carries it; after a success the value
// has no meaning.
std::optional<PlayStart> read(const CommandLine& line, const CommandLineTexts& texts, int* status) {
    *status = 2;
    const std::string& path = line.play.file;
    std::optional<PuzzleInput> input = read_puzzle_file(path, texts);
    if (!input) return std::nullopt;
    std::string name = input_name(path, texts);
    // pick counts from 1 and is relied on to be at least 1: with three puzzles, 3 passes and reads
    // index 2, while 4 ends here.
    if (line.play.pick > input->puzzles.size()) {
        say(fill(texts, texts.no_such_pick,
                 {name, std::to_string(line.play.pick), std::to_string(input->puzzles.size())}));
        return std::nullopt;
    }
    const InputPuzzle& chosen = input->puzzles[line.play.pick - 1];
    // Letters in the file are enough to show letters, even without the option. The final false
    // keeps a saved game from taking the place of the chosen puzzle.
    PlayStart start{chosen.cells, {}, line.batch.letters || chosen.letters, false};
    // Counting up to 2 is enough to tell none, one and several apart. The same call fills
    // start.solution, which is used only when the count is 1.
    int solutions = solver::count_solutions(chosen.cells, 2, &start.solution);
    if (solutions != 1) {
        say(fill(texts, solutions == 0 ? texts.has_no_solution : texts.has_several_solutions,
                 {name, std::to_string(chosen.line)}));
        return std::nullopt;
    }
    return start;
}

}  // namespace

std::optional<PlayStart> play_start(const CommandLine& line, const CommandLineTexts& texts, int* status) {
    return line.play.file.empty() ? made(line, texts, status) : read(line, texts, status);
}
