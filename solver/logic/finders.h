// The finders, one small family to a file: each looks for the next step of
// one technique (see techniques.h for the table that orders them). A finder
// returns whether it found one and writes it into step, which it resets
// first; when it finds none, step may hold a part of one.
#pragma once

#include "solver/logic/step.h"

namespace solver::logic {

// singles.cpp
bool find_full_house(const Candidates& grid, Step& step);
bool find_naked_single(const Candidates& grid, Step& step);
bool find_hidden_single(const Candidates& grid, Step& step);

// intersections.cpp: locked candidates
bool find_pointing(const Candidates& grid, Step& step);
bool find_claiming(const Candidates& grid, Step& step);

// subsets.cpp
bool find_naked_pair(const Candidates& grid, Step& step);
bool find_hidden_pair(const Candidates& grid, Step& step);
bool find_naked_triple(const Candidates& grid, Step& step);
bool find_hidden_triple(const Candidates& grid, Step& step);
bool find_naked_quad(const Candidates& grid, Step& step);
bool find_hidden_quad(const Candidates& grid, Step& step);

// fish.cpp
bool find_x_wing(const Candidates& grid, Step& step);
bool find_swordfish(const Candidates& grid, Step& step);
bool find_jellyfish(const Candidates& grid, Step& step);
// The same with fins: places of the digit outside the cover lines, all in
// one box. Sashimi: a base line holds the digit in one cover line only.
bool find_finned_x_wing(const Candidates& grid, Step& step);
bool find_sashimi_x_wing(const Candidates& grid, Step& step);
bool find_finned_swordfish(const Candidates& grid, Step& step);
bool find_sashimi_swordfish(const Candidates& grid, Step& step);
bool find_finned_jellyfish(const Candidates& grid, Step& step);
bool find_sashimi_jellyfish(const Candidates& grid, Step& step);

// single_digit.cpp: patterns of one digit's strong links
bool find_skyscraper(const Candidates& grid, Step& step);
bool find_two_string_kite(const Candidates& grid, Step& step);
bool find_empty_rectangle(const Candidates& grid, Step& step);

// wings.cpp
bool find_xy_wing(const Candidates& grid, Step& step);
bool find_xyz_wing(const Candidates& grid, Step& step);
bool find_w_wing(const Candidates& grid, Step& step);

// colouring.cpp
bool find_simple_colouring(const Candidates& grid, Step& step);

// uniqueness.cpp
bool find_unique_rectangle_1(const Candidates& grid, Step& step);
// unique_rectangles.cpp
bool find_unique_rectangle_2(const Candidates& grid, Step& step);
bool find_unique_rectangle_3(const Candidates& grid, Step& step);
bool find_unique_rectangle_4(const Candidates& grid, Step& step);
bool find_unique_rectangle_5(const Candidates& grid, Step& step);
bool find_unique_rectangle_6(const Candidates& grid, Step& step);
bool find_hidden_rectangle(const Candidates& grid, Step& step);
// unique_loops.cpp
bool find_unique_loop_1(const Candidates& grid, Step& step);
bool find_unique_loop_2(const Candidates& grid, Step& step);
bool find_unique_loop_3(const Candidates& grid, Step& step);
bool find_unique_loop_4(const Candidates& grid, Step& step);
// bug.cpp
bool find_bug_plus_1(const Candidates& grid, Step& step);

// sue_de_coq.cpp: cells where a box and a line cross with two candidates
// more than cells, and cells of the line and of the box that take them up
bool find_sue_de_coq(const Candidates& grid, Step& step);

// chains.cpp
bool find_x_chain(const Candidates& grid, Step& step);
bool find_xy_chain(const Candidates& grid, Step& step);
bool find_alternating_chain(const Candidates& grid, Step& step);
// The same with groups; after the chains without them in the table, so
// that the chains they find have a group.
bool find_grouped_x_chain(const Candidates& grid, Step& step);
bool find_grouped_alternating_chain(const Candidates& grid, Step& step);

// als.cpp: almost locked sets
bool find_als_xz(const Candidates& grid, Step& step);
bool find_als_xy_wing(const Candidates& grid, Step& step);
bool find_death_blossom(const Candidates& grid, Step& step);

// forcing.cpp: the cell's candidates or the unit's places of a digit
// followed along chains to one conclusion. cells: the cell, or the places;
// digits: the cell's candidates, or the digit; units: the unit.
bool find_cell_forcing_chain(const Candidates& grid, Step& step);
bool find_unit_forcing_chain(const Candidates& grid, Step& step);

// forcing_nets.cpp: the same followed dynamically, through the singles and
// locked candidates each assumption makes (cell and unit forcing nets), and
// one candidate that leads to a contradiction (digit forcing net). cells:
// the cell, or the places; digits: the cell's candidates, or the digit;
// units: the unit; chain, parts and chain_false: the branches.
bool find_cell_forcing_net(const Candidates& grid, Step& step);
bool find_unit_forcing_net(const Candidates& grid, Step& step);
bool find_digit_forcing_net(const Candidates& grid, Step& step);

// trial.cpp: not in the table's finder column, since it needs the solution
// (solution: the puzzle's only solution, from the counting search). False
// only when no cell is open.
bool find_trial(const Candidates& grid, const Grid& solution, Step& step);

}  // namespace solver::logic
