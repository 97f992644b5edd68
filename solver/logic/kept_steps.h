// What a finder of one digit's patterns found, kept per digit: the solver
// asks every finder again after each step, and a step that only
// eliminates changes the places of few digits, so a digit whose places are
// as they were is not searched again. Exact for a finder that takes the
// digits in order, from 1, and whose search of a digit reads that digit's
// places alone.
#pragma once

#include <array>
#include <cstdint>

#include "solver/logic/grid_facts.h"
#include "solver/logic/step.h"

namespace solver::logic {

class KeptByDigit {
public:
    // The first digit's step, search(digit, step) telling whether the
    // digit has one; a kept answer where the digit's places in the rows
    // (all: places_of the grid) are those it was found for.
    template <class Search>
    bool first(const UnitPlaces& all, Search&& search, Step& step) {
        for (int digit = 1; digit <= 9; ++digit)
            if (const Step* found = of(all, digit, search)) {
                step = *found;
                return true;
            }
        return false;
    }

    // The digit's step (null for none), searched only when the digit's
    // places are not those of the kept answer.
    template <class Search>
    const Step* of(const UnitPlaces& all, int digit, Search&& search) {
        Entry& kept = entry_[digit - 1];
        std::array<std::uint16_t, 9> rows;
        for (int r = 0; r < 9; ++r) rows[r] = all[r][digit - 1];
        if (!kept.valid || kept.rows != rows) {
            kept.valid = false;
            kept.found = search(digit, kept.step);
            kept.rows = rows;
            kept.valid = true;
        }
        return kept.found ? &kept.step : nullptr;
    }

private:
    struct Entry {
        bool valid = false;
        std::array<std::uint16_t, 9> rows{};  // the digit's places in each row
        bool found = false;
        Step step;
    };
    std::array<Entry, 9> entry_;
};

}  // namespace solver::logic
