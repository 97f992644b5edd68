// The search behind the chain finders: alternating inference chains over
// the candidates, found breadth-first, shortest first.
//
// A chain starts at a candidate assumed false and alternates strong links
// (one of the two is true: from a false one to a true one) and weak links
// (not both are true: from a true one to a false one), beginning and ending
// with a strong link, so that at least one of its two ends is true. Which
// links it may use makes the kind of chain.
#pragma once

#include "solver/logic/step.h"

namespace solver::logic {

struct ChainKind {
    Technique technique{};
    bool strong_in_units = false;  // a digit with two places in a unit
    bool strong_in_cells = false;  // a cell with two candidates
    bool weak_in_cells = false;    // two candidates of one cell
    bool bivalue_only = false;     // only the candidates of cells with two
    // Ends of different digits count too: in one cell, the cell's other
    // candidates go; in two cells that see each other, each end's digit
    // goes from the other end's cell. Ends of one digit in two cells: every
    // cell that sees both loses it. (The same digit in cells that see each
    // other is always a weak link.)
    bool mixed_ends = false;
    // Groups too: a digit's places in one box and one line, two or three,
    // as one node. A group is true when one of its cells holds the digit;
    // it links strongly to the rest of a unit's places of the digit when
    // those are one cell or one group, and weakly to the digit in every
    // cell that sees all of its cells. Only ends that are single cells rule
    // out candidates of two digits.
    bool grouped = false;
    // Only this digit's candidates (0: every digit's), for a kind whose
    // links stay on one digit.
    int digit = 0;
};

// At least two strong links, at most this many (a chain of up to 16
// candidates). Longer chains are hard for a person to follow and were never
// needed: with up to 12, not one of 10,000 generated puzzles (56 to 62 free
// fields) needed a trial less; with up to 6, six more did.
inline constexpr int kMostStrongLinks = 8;

// The chain of that kind that eliminates the most candidates not on it;
// of those the shortest, then the first by its start (cell, then digit;
// the groups after the cells), then by the search's order; true when there
// is one. A chain without groups whose end rules out its start by a weak
// link is a loop: every weak link of it rules out as the ends do. Its step:
// the chain (a group as its cells, lowest first; a loop with its start
// again at the end); cells: the chain's cells in order, each once; digits:
// the chain's digits; eliminations; for a grouped kind, parts: each node's
// number of cells and its digit, one part per node.
bool find_chain(const Candidates& grid, const ChainKind& kind, Step& step);

}  // namespace solver::logic
