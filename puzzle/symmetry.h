// The patterns the free fields of a batch puzzle can form (--symmetry), as
// in newspaper puzzles: a symmetry maps each cell to another, and the free
// fields form its pattern when, with a cell, its whole orbit (the cells the
// symmetry reaches from it) is free. The search then frees and gives whole
// orbits instead of single cells.
//
// rotate180 turns the grid half round its centre, rotate90 a quarter;
// mirror reflects it left to right, flip top to bottom, diagonal across its
// main diagonal (r,c <-> c,r). An orbit is one cell (the centre, the middle
// column or row, the diagonal) or two cells; under rotate90 one (the
// centre) or four.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "solver/cell_set.h"

enum class Symmetry : std::uint8_t { none, rotate180, rotate90, mirror, flip, diagonal };

// The option's words, in the order of the enumeration: "none", "rotate180", ...
std::string_view symmetry_name(Symmetry symmetry);
std::optional<Symmetry> symmetry_of(std::string_view name);

class Orbits {
public:
    explicit Orbits(Symmetry symmetry = Symmetry::none);

    Symmetry symmetry() const { return symmetry_; }
    solver::CellSet orbit(int cell) const { return orbit_[static_cast<std::size_t>(cell)]; }
    int size(int cell) const { return orbit(cell).size(); }
    // The lowest cell of every orbit.
    solver::CellSet representatives() const { return representatives_; }
    // The whole orbits of the cells.
    solver::CellSet closure(solver::CellSet cells) const;
    // The cells in orbits of at most that many cells.
    solver::CellSet in_orbits_up_to(int size) const { return size >= larger_ ? solver::CellSet::all() : singles_; }

    // Whether whole orbits of available (a union of orbits) make exactly
    // count cells.
    bool can_make(unsigned count, solver::CellSet available) const;
    // Whether the orbit of cell, in available, can be one of them: it is no
    // larger than count, and the rest of available still makes the rest.
    bool can_take(int cell, unsigned count, solver::CellSet available) const;
    // Whether n free fields can form the pattern: any n, but under rotate90
    // only n = 0 or 1 modulo 4 (the centre is the only orbit of one cell).
    bool fits(unsigned n) const { return can_make(n, solver::CellSet::all()); }
    // The cells that n free fields must include: the centre, when it is the
    // only orbit of one cell and n is not a multiple of the other orbits'
    // size (rotate180 with an odd n, rotate90 with n = 1 modulo 4).
    solver::CellSet free_for(unsigned n) const;

private:
    Symmetry symmetry_;
    std::array<solver::CellSet, 81> orbit_{};
    solver::CellSet representatives_;
    solver::CellSet singles_;  // the cells that are an orbit of their own
    int larger_ = 1;   // the size of every other orbit
};

// The n from low to high nearest to n that the pattern fits, the lower one
// of two as near; n itself when it fits.
unsigned nearest_fitting(const Orbits& orbits, unsigned n, unsigned low, unsigned high);
