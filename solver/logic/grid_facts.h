// What the pattern finders start from, for one pencil-mark grid: every
// digit's cells and conjugate pairs, the cells with two candidates; every
// unit's places of every digit. The finders of one step of the solver ask
// about the same grid one after another, so the facts of the last grid
// asked about are kept (one per thread) and made anew only for another.
#pragma once

#include "solver/logic/candidates.h"
#include "solver/logic/cell_bits.h"
#include "solver/logic/links.h"

namespace solver::logic {

struct GridFacts {
    DigitCells where;  // each digit's open cells
    DigitPairs pairs;  // each digit's conjugate pairs
    CellSet bivalue;  // the cells with two candidates
};

// Valid until facts are asked for another grid on the same thread.
const GridFacts& facts_of(const Candidates& grid);

// Every unit's places of every digit: for the hidden subsets and the fish,
// which come before the other facts are needed, and for the conjugate
// pairs. Valid until they are asked for another grid on the same thread.
const UnitPlaces& places_of(const Candidates& grid);

}  // namespace solver::logic
