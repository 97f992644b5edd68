// The kept facts of the last grid.
#include "solver/logic/grid_facts.h"

namespace solver::logic {

const GridFacts& facts_of(const Candidates& grid) {
    thread_local Candidates last;
    thread_local GridFacts facts{digit_cells(last), conjugate_pairs(digit_cells(last)), {}};
    if (!(grid == last)) {
        last = grid;
        facts.where = digit_cells(grid);
        facts.pairs = conjugate_pairs(facts.where);
        facts.bivalue = {};
        for (int cell = 0; cell < 81; ++cell)
            if (count(grid.candidates(cell)) == 2) facts.bivalue.add(cell);
    }
    return facts;
}

}  // namespace solver::logic
