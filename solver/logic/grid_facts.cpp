// The kept facts of the last grid.
#include "solver/logic/grid_facts.h"

namespace solver::logic {

// Computes facts about a grid on demand and hands out references to per-thread copies, refilled in
// place when the grid differs. Grids are compared by content, not by address, so a grid changed by
// a step is noticed even though it is the same object. The second function builds its pairs from
// the first one's result, so asking it also moves the kept places on to that grid.
const UnitPlaces& places_of(const Candidates& grid) {
    auto all = [](const Candidates& of) {
        UnitPlaces places;
        for (int unit = 0; unit < 27; ++unit) places[unit] = of.all_places(unit);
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

const GridFacts& facts_of(const Candidates& grid) {
    thread_local Candidates last;
    // Must describe the default grid, since a first query with an equal grid skips the refresh
    // below.
    thread_local GridFacts facts{digit_cells(last), conjugate_pairs(places_of(last)), {}};
    if (!(grid == last)) {
        last = grid;
        facts.where = digit_cells(grid);
        facts.pairs = conjugate_pairs(places_of(grid));
        // Emptied first because the loop only adds cells; otherwise those of the previous grid
        // would stay.
        facts.bivalue = {};
        for (int cell = 0; cell < 81; ++cell)
            if (count(grid.candidates(cell)) == 2) facts.bivalue.add(cell);
    }
    return facts;
}

}  // namespace solver::logic
