// Picking n of up to nine sets (masks) whose union has exactly n members:
// the common core of the subsets (cells and their digits, digits and their
// places) and the fish (lines and their places of one digit).
#pragma once

#include <cstdint>

#include "solver/logic/candidates.h"

namespace solver::logic {

// Calls found(chosen, together) for every choice of n of sets[0..m) whose
// union together has exactly n members, chosen as bits of the indexes, in
// lexicographic order of the indexes, until found returns true; then true.
// Choices are pruned as soon as their union grows past n.
template <class Found>
bool choose(const Mask* sets, int m, int n, Found&& found, int start = 0, std::uint16_t chosen = 0, Mask together = 0,
            int picked = 0) {
    for (int i = start; i + (n - picked) <= m; ++i) {
        Mask with = together | sets[i];
        if (count(with) > n) continue;
        std::uint16_t now = static_cast<std::uint16_t>(chosen | (1u << i));
        if (picked + 1 == n) {
            if (count(with) == n && found(now, with)) return true;
        } else if (choose(sets, m, n, found, i + 1, now, with, picked + 1)) {
            return true;
        }
    }
    return false;
}

}  // namespace solver::logic
