// Basic fish of one digit: n rows whose places of the digit lie in n
// columns (X-wing 2, swordfish 3, jellyfish 4): the digit goes from the
// rest of those columns; the same with columns as base and rows as cover.
//
// Of k lines that still lack the digit, a fish of n rows and the fish of
// the other k - n columns make the same eliminations. Only the smaller is
// reported (the table has it first; at equal size the one on rows): a fish
// of n where the digit lacks in 2n lines or more. A fish of one line is a
// hidden single, which comes before.
//
// A finned fish has fins: places of the digit in its base lines outside its
// cover lines, all in one box. Either a fin holds the digit, or the fish
// does; the cells of the cover lines, outside the base lines, in the fins'
// box lose it either way. It is sashimi when a base line holds the digit in
// one cover line only (without the fins it would be no fish).
#include <algorithm>

#include "solver/logic/cell_bits.h"
#include "solver/logic/combinations.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

constexpr Technique kFish[] = {Technique::x_wing, Technique::swordfish, Technique::jellyfish};

// Digits from 1; for each, rows as base before columns; then the first
// choice of base lines, by their numbers, that eliminates something.
bool find_fish(const Candidates& grid, int n, Step& step) {
    const UnitPlaces& all = places_of(grid);  // every line's places of every digit
    for (int digit = 1; digit <= 9; ++digit)
        for (int base = 0; base < 18; base += 9) {
            int cover = 9 - base;  // the first unit of the other kind
            Mask sets[9];
            std::uint8_t line[9];
            int m = 0, lacking = 0;
            for (int i = 0; i < 9; ++i) lacking += all[base + i][digit - 1] != 0;
            if (lacking < 2 * n) continue;
            for (int i = 0; i < 9; ++i) {
                std::uint16_t places = all[base + i][digit - 1];
                if (count(places) >= 2 && count(places) <= n) {
                    sets[m] = places;
                    line[m++] = static_cast<std::uint8_t>(i);
                }
            }
            bool found = choose(sets, m, n, [&](std::uint16_t chosen, Mask covered) {
                std::uint16_t lines = 0;
                for (int i = 0; i < m; ++i)
                    if (chosen & (1u << i)) lines |= static_cast<std::uint16_t>(1u << line[i]);
                // Any of the digit's places in the cover lines outside the base?
                bool outside = false;
                for (int j = 0; j < 9 && !outside; ++j)
                    if (covered & (1u << j)) outside = (all[cover + j][digit - 1] & ~lines) != 0;
                if (!outside) return false;
                step.reset(kFish[n - 2]);
                for (int j = 0; j < 9; ++j) {
                    if (!(covered & (1u << j))) continue;
                    // Cover line j crosses base line i at position i.
                    for (int i = 0; i < 9; ++i) {
                        std::uint8_t cell = kUnits[cover + j][i];
                        if (!grid.has(cell, digit)) continue;
                        if (lines & (1u << i))
                            step.cells.push_back(cell);
                        else
                            step.eliminations.push_back({cell, static_cast<std::uint8_t>(digit)});
                    }
                }
                step.digits = bit(digit);
                for (int i = 0; i < 9; ++i)
                    if (lines & (1u << i)) step.units.push_back(static_cast<std::uint8_t>(base + i));
                for (int j = 0; j < 9; ++j)
                    if (covered & (1u << j)) step.units.push_back(static_cast<std::uint8_t>(cover + j));
                std::sort(step.cells.begin(), step.cells.end());
                std::sort(step.eliminations.begin(), step.eliminations.end(),
                          [](const CellDigit& a, const CellDigit& b) { return a.cell < b.cell; });
                return true;
            });
            if (found) return true;
        }
    return false;
}

// A finned fish of n base lines (rows from base 0, columns from 9) on
// digit; each line's places (bits by position along the line) in places.
class FinnedFish {
public:
    // With also, a search for the finned fish keeps the first sashimi fish
    // it meets there (when also holds none yet), as the search for those
    // would find it.
    FinnedFish(const Candidates& grid, const UnitPlaces& all, int digit, int base, int n, bool sashimi,
               Step* also = nullptr, bool* also_found = nullptr)
        : grid_(grid), all_(all), digit_(digit), base_(base), n_(n), sashimi_(sashimi), also_(also),
          also_found_(also_found) {}

    // The first fish found, base lines by their numbers, then the fins'
    // band or stack, then the cover lines.
    bool find(Step& step) {
        for (int i = 0; i < 9; ++i) {
            std::uint16_t places = all_[base_ + i][digit_ - 1];
            // At most n cells in the cover lines and three fins.
            if (places != 0 && count(places) <= n_ + 3) line_[lines_++] = static_cast<std::uint8_t>(i);
        }
        return choose_lines(0, 0, 0, 0, step);
    }

private:
    std::uint16_t places(int line) const { return all_[base_ + line][digit_ - 1]; }

    // The lines chosen so far and their places: once their places outside
    // every third are more than n, no fish has them as base lines (its
    // cover lines hold all of them but the fins, which lie in one third).
    bool choose_lines(int from, int picked, std::uint16_t chosen, std::uint16_t all_places, Step& step) {
        if (picked == n_) return with_lines(chosen, step);
        for (int k = from; k + (n_ - picked) <= lines_; ++k) {
            auto with = static_cast<std::uint16_t>(all_places | places(line_[k]));
            bool room = false;
            for (int third = 0; third < 3 && !room; ++third)
                room = count(static_cast<std::uint16_t>(with & ~(7u << 3 * third))) < n_;
            if (room && choose_lines(k + 1, picked + 1, static_cast<std::uint16_t>(chosen | 1u << line_[k]), with,
                                     step))
                return true;
        }
        return false;
    }

    // The base lines chosen (bits of their numbers): the fins lie in one
    // third of the lines' positions (a stack for rows), the cover lines are
    // every position outside it and some inside.
    bool with_lines(std::uint16_t base, Step& step) {
        std::uint16_t all_places = 0;
        for (int i = 0; i < 9; ++i)
            if (base & 1u << i) all_places |= places(i);
        // The places of the other lines: a fish removes the digit only
        // from one of them, in a cover line inside the fins' third.
        std::uint16_t others = 0;
        for (int i = 0; i < 9; ++i)
            if (!(base & 1u << i)) others |= places(i);
        for (int third = 0; third < 3; ++third) {
            const std::uint16_t inside = static_cast<std::uint16_t>(7u << 3 * third);
            std::uint16_t outside = all_places & static_cast<std::uint16_t>(~inside);
            int more = n_ - count(outside);
            if (more <= 0) continue;
            std::uint16_t room = all_places & inside;
            // The cover lines inside the third: more of room's, in order.
            for (std::uint16_t pick = room;; pick = static_cast<std::uint16_t>((pick - 1) & room)) {
                if (count(pick) == more && (pick & others) != 0 &&
                    with_cover(base, static_cast<std::uint16_t>(outside | pick), third, step))
                    return true;
                if (pick == 0) break;
            }
        }
        return false;
    }

    // The cell at position `at` of line `line` of the base's kind.
    int cell(int line, int at) const { return base_ == 0 ? 9 * line + at : 9 * at + line; }

    bool with_cover(std::uint16_t base, std::uint16_t cover, int third, Step& step) {
        int fin_group = -1;  // the third of the base lines that holds the fins
        bool one_in_cover = false;
        for (int i = 0; i < 9; ++i) {
            if (!(base & 1u << i)) continue;
            std::uint16_t body = places(i) & cover, fins = places(i) & static_cast<std::uint16_t>(~cover);
            if (body == 0) return false;
            one_in_cover = one_in_cover || count(body) == 1;
            if (fins == 0) continue;
            if (fin_group >= 0 && fin_group != i / 3) return false;
            fin_group = i / 3;
        }
        if (fin_group < 0) return false;
        bool keep_also = one_in_cover != sashimi_ && also_ && !*also_found_;
        if (one_in_cover != sashimi_ && !keep_also) return false;
        // The fins' box, crossed by the cover lines inside the third.
        CellSet targets;
        for (int at = 3 * third; at < 3 * third + 3; ++at) {
            if (!(cover & 1u << at)) continue;
            for (int line = 3 * fin_group; line < 3 * fin_group + 3; ++line)
                if (!(base & 1u << line) && grid_.has(cell(line, at), digit_)) targets.add(cell(line, at));
        }
        if (targets.empty()) return false;
        if (keep_also) {
            write(*also_, base, cover, targets, one_in_cover);
            *also_found_ = true;
            return false;
        }
        write(step, base, cover, targets, one_in_cover);
        return true;
    }

    void write(Step& step, std::uint16_t base, std::uint16_t cover, CellSet targets, bool sashimi) const {
        step.reset(kFinned[2 * (n_ - 2) + sashimi]);
        step.digits = bit(digit_);
        for (int line = 0; line < 9; ++line)
            for (int at = 0; at < 9; ++at)
                if (base & 1u << line && places(line) & 1u << at)
                    step.cells.push_back(static_cast<std::uint8_t>(cell(line, at)));
        std::sort(step.cells.begin(), step.cells.end());
        int cover_base = 9 - base_;
        for (int i = 0; i < 9; ++i)
            if (base & 1u << i) step.units.push_back(static_cast<std::uint8_t>(base_ + i));
        for (int i = 0; i < 9; ++i)
            if (cover & 1u << i) step.units.push_back(static_cast<std::uint8_t>(cover_base + i));
        eliminate_all(step.eliminations, targets, digit_);
    }

    static constexpr Technique kFinned[] = {Technique::finned_x_wing,     Technique::sashimi_x_wing,
                                            Technique::finned_swordfish,  Technique::sashimi_swordfish,
                                            Technique::finned_jellyfish,  Technique::sashimi_jellyfish};

    const Candidates& grid_;
    const UnitPlaces& all_;
    int digit_, base_, n_;
    bool sashimi_;
    Step* also_;
    bool* also_found_;
    std::uint8_t line_[9]{};  // the lines that may be base lines
    int lines_ = 0;
};

// Digits from 1; for each, rows as base before columns. Cells: the fish's
// and the fins, in order; units: the base lines, then the cover lines.
//
// The sashimi fish of a size come right after the finned ones in the
// table, and the search for them is the same: the search for the finned
// fish keeps the first sashimi fish it meets, and when it finds no finned
// fish (so went through all), that is the sashimi fish of the grid, or
// there is none; the search for those then asks no more. Kept for the last
// grid asked about, on each thread.
struct SashimiKept {
    Candidates grid;
    bool known = false, found = false;
    Step step;
};

bool find_finned_fish(const Candidates& grid, int n, bool sashimi, Step& step) {
    thread_local std::array<SashimiKept, 3> kept;
    SashimiKept& k = kept[n - 2];
    if (sashimi && k.known && k.grid == grid) {
        if (!k.found) return false;
        step = k.step;
        return true;
    }
    const UnitPlaces& all = places_of(grid);
    bool found = false;
    if (!sashimi) k.found = false;
    for (int digit = 1; digit <= 9 && !found; ++digit)
        for (int base : {0, 9})
            if (sashimi ? FinnedFish(grid, all, digit, base, n, true).find(step)
                        : FinnedFish(grid, all, digit, base, n, false, &k.step, &k.found).find(step)) {
                found = true;
                break;
            }
    if (!sashimi) {
        // Without a finned fish the search went through all, and the
        // sashimi fish kept (if any) is the first.
        k.known = !found || k.found;
        k.grid = grid;
    }
    return found;
}

}  // namespace

bool find_finned_x_wing(const Candidates& grid, Step& step) { return find_finned_fish(grid, 2, false, step); }
bool find_sashimi_x_wing(const Candidates& grid, Step& step) { return find_finned_fish(grid, 2, true, step); }
bool find_finned_swordfish(const Candidates& grid, Step& step) { return find_finned_fish(grid, 3, false, step); }
bool find_sashimi_swordfish(const Candidates& grid, Step& step) { return find_finned_fish(grid, 3, true, step); }
bool find_finned_jellyfish(const Candidates& grid, Step& step) { return find_finned_fish(grid, 4, false, step); }
bool find_sashimi_jellyfish(const Candidates& grid, Step& step) { return find_finned_fish(grid, 4, true, step); }

bool find_x_wing(const Candidates& grid, Step& step) { return find_fish(grid, 2, step); }
bool find_swordfish(const Candidates& grid, Step& step) { return find_fish(grid, 3, step); }
bool find_jellyfish(const Candidates& grid, Step& step) { return find_fish(grid, 4, step); }

}  // namespace solver::logic
