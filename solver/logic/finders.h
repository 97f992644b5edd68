// The finders, one small family to a file: each looks for the next step of
// one technique (see techniques.h for the table that orders them).
#pragma once

#include <optional>

#include "solver/logic/step.h"

namespace solver::logic {

// singles.cpp
std::optional<Step> find_full_house(const Candidates& grid);
std::optional<Step> find_naked_single(const Candidates& grid);
std::optional<Step> find_hidden_single(const Candidates& grid);

// intersections.cpp: locked candidates
std::optional<Step> find_pointing(const Candidates& grid);
std::optional<Step> find_claiming(const Candidates& grid);

// subsets.cpp
std::optional<Step> find_naked_pair(const Candidates& grid);
std::optional<Step> find_hidden_pair(const Candidates& grid);
std::optional<Step> find_naked_triple(const Candidates& grid);
std::optional<Step> find_hidden_triple(const Candidates& grid);
std::optional<Step> find_naked_quad(const Candidates& grid);
std::optional<Step> find_hidden_quad(const Candidates& grid);

// fish.cpp
std::optional<Step> find_x_wing(const Candidates& grid);
std::optional<Step> find_swordfish(const Candidates& grid);
std::optional<Step> find_jellyfish(const Candidates& grid);

// single_digit.cpp: patterns of one digit's strong links
std::optional<Step> find_skyscraper(const Candidates& grid);
std::optional<Step> find_two_string_kite(const Candidates& grid);

// wings.cpp
std::optional<Step> find_xy_wing(const Candidates& grid);
std::optional<Step> find_xyz_wing(const Candidates& grid);
std::optional<Step> find_w_wing(const Candidates& grid);

// colouring.cpp
std::optional<Step> find_simple_colouring(const Candidates& grid);

// uniqueness.cpp
std::optional<Step> find_unique_rectangle_1(const Candidates& grid);

// chains.cpp
std::optional<Step> find_x_chain(const Candidates& grid);
std::optional<Step> find_xy_chain(const Candidates& grid);
std::optional<Step> find_alternating_chain(const Candidates& grid);

// trial.cpp: not in the table's finder column, since it needs the solution
// (solution: the puzzle's only solution, from the counting search). Nothing
// only when no cell is open.
std::optional<Step> find_trial(const Candidates& grid, const Grid& solution);

}  // namespace solver::logic
