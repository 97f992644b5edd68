// The kept facts of the last grid.
#include "solver/logic/grid_facts.h"

#include <bit>

#include "solver/logic/units.h"

namespace solver::logic {

const UnitPlaces& places_of(const Candidates& grid) {
    // As Candidates::all_places() for every unit, in one pass over the
    // cells: each candidate marks its place in its row, column and box.
    auto all = [](const Candidates& of) {
        UnitPlaces places{};
        for (int cell = 0; cell < 81; ++cell) {
            const int row = row_of(cell), column = column_of(cell);
            const auto in_row = static_cast<std::uint16_t>(1u << column);
            const auto in_column = static_cast<std::uint16_t>(1u << row);
            const auto in_box = static_cast<std::uint16_t>(1u << (row % 3 * 3 + column % 3));
            auto& row_places = places[row];
            auto& column_places = places[9 + column];
            auto& box_places = places[18 + box_of(cell)];
            for (Mask m = of.candidates(cell); m != 0; m &= static_cast<Mask>(m - 1)) {
                const int d = std::countr_zero(m);
                row_places[d] |= in_row;
                column_places[d] |= in_column;
                box_places[d] |= in_box;
            }
        }
        return places;
    };
    thread_local Candidates last;
    thread_local UnitPlaces places = all(last);
    if (!(grid == last)) {
        last = grid;
        places = all(grid);
    }
    return places;
}

namespace {

// digit_cells(), from the rows' places: row r's nine places are cells 9r
// to 9r + 8 of the set's bits (row 7 straddles its two words).
DigitCells cells_of(const UnitPlaces& places) {
    DigitCells where;
    for (int digit = 1; digit <= 9; ++digit) {
        CellSet& cells = where[digit];
        for (int row = 0; row < 7; ++row) cells.low |= std::uint64_t{places[row][digit - 1]} << 9 * row;
        cells.low |= std::uint64_t{places[7][digit - 1]} << 63;
        cells.high = std::uint64_t{places[7][digit - 1]} >> 1 | std::uint64_t{places[8][digit - 1]} << 8;
    }
    return where;
}

}  // namespace

const GridFacts& facts_of(const Candidates& grid) {
    thread_local Candidates last;
    thread_local GridFacts facts{digit_cells(last), conjugate_pairs(places_of(last)), {}};
    if (!(grid == last)) {
        last = grid;
        const UnitPlaces& places = places_of(grid);
        facts.where = cells_of(places);
        facts.pairs = conjugate_pairs(places);
        facts.bivalue = {};
        for (int cell = 0; cell < 81; ++cell)
            if (count(grid.candidates(cell)) == 2) facts.bivalue.add(cell);
    }
    return facts;
}

}  // namespace solver::logic
