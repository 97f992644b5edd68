// The cells the digit filter highlights.
#include "digit_filter.h"

#include "solver/logic/units.h"

namespace play {

// Works out for each cell whether the filter lights it, from its digit, else its marks, else its
// peers' digits. digit must be 1 to 9, as the mask shift uses digit - 1.
std::array<bool, 81> filtered_cells(const Game& game, int digit) {
    std::array<bool, 81> shown{};
    for (int cell = 0; cell < 81; ++cell) {
        const CellState& c = game.cell(cell);
        if (c.digit != 0) {
            shown[cell] = c.digit == digit;
        } else if (c.marks != 0) {
            // Marks outrank the peers: a marked cell without this digit stays dark even if no peer
            // holds it.
            shown[cell] = (c.marks & (1u << (digit - 1))) != 0;
        } else {
            bool seen = false;
            for (int peer : solver::logic::kPeers[cell]) seen = seen || game.cell(peer).digit == digit;
            shown[cell] = !seen;
        }
    }
    return shown;
}

}  // namespace play
