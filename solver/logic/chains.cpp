// The chain finders, each a kind of chain for the chain search
// (chain_search.h): X-chains (one digit, strong links in units), XY-chains
// (cells with two candidates, strong inside them, weak between cells on one
// digit) and alternating inference chains (every link of both sorts, ends
// of one digit or of two); the X-chains and alternating inference chains
// with groups (a digit's places in one box and one line as one node).
#include "solver/logic/chain_search.h"
#include "solver/logic/finders.h"

namespace solver::logic {

bool find_x_chain(const Candidates& grid, Step& step) {
    return find_chain(grid, {.technique = Technique::x_chain, .strong_in_units = true}, step);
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
