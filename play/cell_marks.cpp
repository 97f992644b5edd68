// The candidates a cell shows.
#include "cell_marks.h"

#include <algorithm>

namespace play {

// Chooses the candidate digits a cell displays. marks_shown and hint_shown build the list in digit
// order, from a mark mask or from a hint's two lists, and small_cell cuts such a list to three
// entries.
std::vector<ShownDigit> marks_shown(Mask marks) {
    std::vector<ShownDigit> shown;
    for (int d = 1; d <= 9; ++d)
        if (marks & (1u << (d - 1))) shown.push_back({d, ShownDigit::Kind::mark});
    return shown;
}

std::vector<ShownDigit> hint_shown(const Hint& hint, int cell) {
    std::vector<ShownDigit> shown;
    for (const CellDigit& c : hint.uses)
        if (c.cell == cell) shown.push_back({c.digit, ShownDigit::Kind::uses});
    for (const CellDigit& c : hint.removes)
        if (c.cell == cell) shown.push_back({c.digit, ShownDigit::Kind::removes});
    std::sort(shown.begin(), shown.end(), [](const ShownDigit& a, const ShownDigit& b) { return a.digit < b.digit; });
    return shown;
}

// A list from marks_shown holds only marks and one from hint_shown none, so the first entry tells
// which of the two it is. With uses 1, 4 and removes 7, 9 the loops keep 7, 9, 1.
std::vector<ShownDigit> small_cell(const std::vector<ShownDigit>& shown) {
    if (shown.size() <= 3) return shown;
    if (shown.front().kind == ShownDigit::Kind::mark) return {};
    std::vector<ShownDigit> kept;
    for (ShownDigit::Kind kind : {ShownDigit::Kind::removes, ShownDigit::Kind::uses})
        for (const ShownDigit& s : shown)
            if (s.kind == kind && kept.size() < 3) kept.push_back(s);
    // Entries were kept by kind, so digit order has to be restored: 7, 9, 1 becomes 1, 7, 9.
    std::sort(kept.begin(), kept.end(), [](const ShownDigit& a, const ShownDigit& b) { return a.digit < b.digit; });
    return kept;
}

}  // namespace play
