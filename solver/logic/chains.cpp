// The chain finders, each a kind of chain for the chain search
// (chain_search.h): X-chains (one digit, strong links in units), XY-chains
// (cells with two candidates, strong inside them, weak between cells on one
// digit) and alternating inference chains (every link of both sorts, ends
// of one digit or of two); the X-chains and alternating inference chains
// with groups (a digit's places in one box and one line as one node).
#include "solver/logic/chain_search.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/kept_steps.h"

namespace solver::logic {

// An X-chain stays on one digit, and the search from a start follows that
// digit's places alone, so each digit's chain is kept while its places stay
// as they were. The step is the one of them that rules out the most, of
// those the one of fewest strong links (a loop repeats its start), then the
// one whose start comes first (by cell, then digit): the chain a search
// over every digit at once finds.
bool find_x_chain(const Candidates& grid, Step& step) {
    thread_local KeptByDigit kept;
    const Step* best = nullptr;
    auto better = [](const Step& a, const Step& b) {
        if (a.eliminations.size() != b.eliminations.size()) return a.eliminations.size() > b.eliminations.size();
        if (a.chain.size() / 2 != b.chain.size() / 2) return a.chain.size() / 2 < b.chain.size() / 2;
        return a.chain[0].cell < b.chain[0].cell;
    };
    for (int digit = 1; digit <= 9; ++digit) {
        const Step* found = kept.of(places_of(grid), digit, [&](int d, Step& chain) {
            return find_chain(grid, {.technique = Technique::x_chain, .strong_in_units = true, .digit = d}, chain);
        });
        if (found && (!best || better(*found, *best))) best = found;
    }
    if (!best) return false;
    step = *best;
    return true;
}

bool find_xy_chain(const Candidates& grid, Step& step) {
    return find_chain(grid, {.technique = Technique::xy_chain, .strong_in_cells = true, .bivalue_only = true}, step);
}

bool find_alternating_chain(const Candidates& grid, Step& step) {
    return find_chain(grid, {.technique = Technique::alternating_chain,
                             .strong_in_units = true,
                             .strong_in_cells = true,
                             .weak_in_cells = true,
                             .mixed_ends = true},
                      step);
}

bool find_grouped_x_chain(const Candidates& grid, Step& step) {
    return find_chain(grid, {.technique = Technique::grouped_x_chain, .strong_in_units = true, .grouped = true},
                      step);
}

bool find_grouped_alternating_chain(const Candidates& grid, Step& step) {
    return find_chain(grid, {.technique = Technique::grouped_alternating_chain,
                             .strong_in_units = true,
                             .strong_in_cells = true,
                             .weak_in_cells = true,
                             .mixed_ends = true,
                             .grouped = true},
                      step);
}

}  // namespace solver::logic
