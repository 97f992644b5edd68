// What one step of the logical solver did and why: the record every finder
// returns, from which the rating adds up and the explanation is written.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/logic/candidates.h"

namespace solver::logic {

// The techniques (the technique table, techniques.h, gives their order
// and levels).
enum class Technique : std::uint8_t {
    full_house,
    naked_single,
    hidden_single,
    pointing,
    claiming,
    naked_pair,
    hidden_pair,
    naked_triple,
    hidden_triple,
    naked_quad,
    hidden_quad,
    x_wing,
    swordfish,
    jellyfish,
    skyscraper,
    two_string_kite,
    xy_wing,
    xyz_wing,
    w_wing,
    simple_colouring,
    empty_rectangle,
    finned_x_wing,
    sashimi_x_wing,
    finned_swordfish,
    sashimi_swordfish,
    finned_jellyfish,
    sashimi_jellyfish,
    unique_rectangle_1,
    unique_rectangle_2,
    unique_rectangle_4,
    unique_rectangle_3,
    unique_rectangle_5,
    unique_rectangle_6,
    hidden_rectangle,
    unique_loop_1,
    unique_loop_2,
    unique_loop_4,
    unique_loop_3,
    bug_plus_1,
    sue_de_coq,
    x_chain,
    xy_chain,
    alternating_chain,
    grouped_x_chain,
    grouped_alternating_chain,
    als_xz,
    als_xy_wing,
    death_blossom,
    cell_forcing_chain,
    unit_forcing_chain,
    cell_forcing_net,
    unit_forcing_net,
    digit_forcing_net,
    trial,
};
inline constexpr int kTechniques = static_cast<int>(Technique::trial) + 1;

enum class Level : std::uint8_t { easy, medium, hard, expert, extreme };
inline constexpr int kLevels = static_cast<int>(Level::extreme) + 1;

// A digit in a cell: placed, eliminated, or a link of a chain.
struct CellDigit {
    std::uint8_t cell;
    std::uint8_t digit;
    bool operator==(const CellDigit&) const = default;
};

// One of the sets of cells a pattern is made of (an almost locked set): how
// many of the step's cells are its, and its candidates.
struct Part {
    std::uint8_t size;
    Mask digits;
    bool operator==(const Part&) const = default;
};

// The record of a step. Which fields a technique fills, and in which order,
// is the explanation's contract (see explanation.h):
// - cells: the cells of the pattern in the order the explanation names them
//   (the pair's two cells; a wing's pivot, then its pincers; a fish's cells,
//   with a finned fish's fins among them in cell order;
//   a rectangle's four corners, in reading order, then for a unique
//   rectangle of type 3 the other cells of its naked subset; a unique
//   loop's cells in its order, from its lowest, then for type 3 the other
//   cells of its naked subset; the trial's cell);
// - digits: the digits the pattern is about (a single's digit, a subset's,
//   the fish's digit);
// - units: the units it reasons in (a full house's or hidden single's unit;
//   pointing: the box, then the row or column; claiming: the row or column,
//   then the box; a subset's unit; a fish: its base units, then its cover
//   units; simple colouring: for a wrap the unit its two cells of one
//   colour share, none for a trap);
// - chain: for chains and colouring, the candidates in order, links
//   alternating strong (even index to the next) and weak; for a trial, the
//   digit tried first; for a unique rectangle of type 2, 3 or 5, the
//   candidates beside the pair in its corners, one of which is true; for
//   type 4, the strong link on the pair's other digit; the same for a
//   unique loop (type 1: the candidates beside the pair in its one cell
//   with more);
// - parts: for a pattern of several sets of cells, each set's size and
//   digits, its cells taken from cells in turn (ALS-XZ: the two almost
//   locked sets; ALS-XY-wing: the pivot set, then the two pincer sets);
//   digits then holds the digits that link them; a unique loop: one part,
//   the loop's length and pair; forcing chains: each
//   branch's length in chain, one branch after the other, each from its
//   assumption (true) to the conclusion, links weak and strong in turn;
//   forcing nets the same, each branch what its conclusion (for a digit
//   forcing net, the contradiction) rests on in the order drawn, true or
//   false as chain_false says;
//   the trial: one part, its size the singles that followed the digit
//   tried up to the contradiction, or for a guess the open cells;
// - placements and eliminations: what the step changes, nothing else.
// The single-digit patterns and the W-wing are written with their chain
// when they have one, else with their cells in order.
struct Step {
    Technique technique{};
    std::vector<std::uint8_t> cells;
    Mask digits = 0;
    std::vector<std::uint8_t> units;
    std::vector<CellDigit> chain;
    std::vector<CellDigit> placements;
    std::vector<CellDigit> eliminations;
    std::vector<Part> parts;
    // Forcing nets: for each candidate of chain, whether its branch makes
    // it false (else true). Empty for every other step.
    std::vector<bool> chain_false;

    // Makes it a step of the technique with empty lists; the lists keep
    // their room, so a step written again and again needs no allocation.
    void reset(Technique of);
};

// Carries out the step's placements and eliminations on grid.
void apply(const Step& step, Candidates& grid);

}  // namespace solver::logic
