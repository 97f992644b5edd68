// The symmetries as maps of a cell to its image, their orbits, and the
// counts of free fields that whole orbits make.
#include "symmetry.h"

#include <algorithm>

using solver::CellSet;

namespace {

struct SymmetryInfo {
    Symmetry symmetry;
    std::string_view name;
    int (*image)(int r, int c);  // the image of (r, c), rows and columns from 0
};

int at(int r, int c) { return 9 * r + c; }

// Rows must stay in the order of the enumeration, because info() uses the symmetry's value as the
// index.
constexpr SymmetryInfo infos[] = {
    {Symmetry::none, "none", [](int r, int c) { return at(r, c); }},
    {Symmetry::rotate180, "rotate180", [](int r, int c) { return at(8 - r, 8 - c); }},
    {Symmetry::rotate90, "rotate90", [](int r, int c) { return at(c, 8 - r); }},
    {Symmetry::mirror, "mirror", [](int r, int c) { return at(r, 8 - c); }},
    {Symmetry::flip, "flip", [](int r, int c) { return at(8 - r, c); }},
    {Symmetry::diagonal, "diagonal", [](int r, int c) { return at(c, r); }},
};

const SymmetryInfo& info(Symmetry symmetry) { return infos[static_cast<std::size_t>(symmetry)]; }

}  // namespace

std::string_view symmetry_name(Symmetry symmetry) { return info(symmetry).name; }

std::optional<Symmetry> symmetry_of(std::string_view name) {
    for (const SymmetryInfo& i : infos)
        if (i.name == name) return i.symmetry;
    return std::nullopt;
}

Orbits::Orbits(Symmetry symmetry) : symmetry_(symmetry) {
    const SymmetryInfo& map = info(symmetry);
    for (int cell = 0; cell < 81; ++cell) {
        CellSet& orbit = orbit_[static_cast<std::size_t>(cell)];
        // Follows the map from cell until it meets a cell already in the orbit. Under rotate90,
        // cell 0 gives 0, 8, 80, 72 and then 0 again, which ends the loop.
        for (int next = cell; !orbit.has(next); next = map.image(next / 9, next % 9)) orbit.add(next);
        if (orbit.first() == cell) representatives_.add(cell);
        if (orbit.size() == 1)
            singles_.add(cell);
        else
            larger_ = orbit.size();
    }
}

CellSet Orbits::closure(CellSet cells) const {
    CellSet closed;
    for (; !cells.empty(); cells = cells.without_first()) closed |= orbit(cells.first());
    return closed;
}

// Taking as many larger orbits as fit leaves the smallest rest for the single cells. Under
// rotate90 with all cells available, 5 leaves 1, which the centre fills, but 6 leaves 2 and fails.
bool Orbits::can_make(unsigned count, CellSet available) const {
    unsigned singles = static_cast<unsigned>((available & singles_).size());
    unsigned larger = static_cast<unsigned>((available - singles_).size() / larger_);
    unsigned k = static_cast<unsigned>(larger_);
    // As many of the larger orbits as fit; single cells make up the rest.
    unsigned rest = count - k * std::min(larger, count / k);
    return rest <= singles;
}

bool Orbits::can_take(int cell, unsigned count, CellSet available) const {
    CellSet o = orbit(cell);
    unsigned n = static_cast<unsigned>(o.size());
    // n <= count has to be tested before can_make, or the unsigned count - n would wrap.
    return available.has(cell) && n <= count && can_make(count - n, available - o);
}

CellSet Orbits::free_for(unsigned n) const {
    // mirror, flip and diagonal have nine single cells, so an odd n forces no particular one.
    if (singles_.size() == 1 && larger_ > 1 && n % static_cast<unsigned>(larger_) == 1) return singles_;
    return {};
}

// Needs low <= high, as the difference is unsigned. Under rotate90, 30 between 20 and 40 gives 29.
unsigned nearest_fitting(const Orbits& orbits, unsigned n, unsigned low, unsigned high) {
    for (unsigned d = 0; d <= high - low; ++d) {
        if (n >= low + d && orbits.fits(n - d)) return n - d;
        if (n + d <= high && n + d >= low && orbits.fits(n + d)) return n + d;
    }
    return n;
}
