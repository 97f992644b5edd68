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
#include <array>
#include <bit>
#include <memory>

#include "solver/logic/cell_bits.h"
#include "solver/logic/combinations.h"
#include "solver/logic/finders.h"
#include "solver/logic/grid_facts.h"
#include "solver/logic/kept_steps.h"
#include "solver/logic/units.h"

namespace solver::logic {

namespace {

constexpr Technique kFish[] = {Technique::x_wing, Technique::swordfish, Technique::jellyfish};

// Rows as base before columns; then the first choice of base lines, by
// their numbers, that eliminates something. all: every line's places of
// every digit.
bool fish_of_digit(const Candidates& grid, const UnitPlaces& all, int n, int digit, Step& step) {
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

// Digits from 1, each kept while its places stay as they were.
bool find_fish(const Candidates& grid, int n, Step& step) {
    // On the heap, made at the first fish: thread-local storage is zeroed,
    // and so resident, at every start of the program.
    thread_local std::unique_ptr<std::array<KeptByDigit, 3>> made;
    if (!made) made = std::make_unique<std::array<KeptByDigit, 3>>();
    std::array<KeptByDigit, 3>& kept = *made;
    const UnitPlaces& all = places_of(grid);
    return kept[n - 2].first(
        all, [&](int digit, Step& found) { return fish_of_digit(grid, all, n, digit, found); }, step);
}

// A finned fish of n base lines (rows from base 0, columns from 9) on
// digit; each line's places (bits by position along the line) in places.
// It looks for both kinds at once: the first finned fish goes to fish[0],
// the first sashimi one to fish[1], found says which were found.
class FinnedFish {
public:
    FinnedFish(const Candidates& grid, const UnitPlaces& all, int digit, int base, int n, Step (&fish)[2],
               bool (&found)[2])
        : grid_(grid), all_(all), digit_(digit), base_(base), n_(n), fish_(fish), found_(found) {}

    // Fish in order of their base lines, by their numbers, then the fins'
    // band or stack, then the cover lines; true when both kinds are found.
    bool find() {
        for (int i = 0; i < 9; ++i) {
            std::uint16_t places = places_[i] = all_[base_ + i][digit_ - 1];
            // At most n cells in the cover lines and three fins.
            if (places != 0 && count(places) <= n_ + 3) {
                line_places_[lines_] = places;
                line_[lines_++] = static_cast<std::uint8_t>(i);
            }
        }
        const std::uint16_t none[3] = {0, 0, 0};
        return choose_lines(0, 0, 0, 0, none);
    }

private:
    std::uint16_t places(int line) const { return places_[line]; }

    // The places of the lines chosen so far only grow with more lines, and
    // so do each band's. A fish with its fins in one third of the positions
    // and in one band of the lines has as cover lines every place outside
    // that third and every place inside it of the lines of the other two
    // bands (they hold no fin): once these are more than n for every third
    // and band, no fish holds these lines (with_lines would find none).
    bool may_fit(std::uint16_t all_places, const std::uint16_t (&band)[3]) const {
        for (int third = 0; third < 3; ++third) {
            const std::uint16_t inside = static_cast<std::uint16_t>(7u << 3 * third);
            const std::uint16_t outside = all_places & static_cast<std::uint16_t>(~inside);
            if (count(outside) > n_) continue;
            for (int fins = 0; fins < 3; ++fins) {
                std::uint16_t others = band[(fins + 1) % 3] | band[(fins + 2) % 3];
                if (count(static_cast<std::uint16_t>(outside | (others & inside))) <= n_) return true;
            }
        }
        return false;
    }

    bool choose_lines(int from, int picked, std::uint16_t chosen, std::uint16_t all_places,
                      const std::uint16_t (&band)[3]) {
        // One line always fits; an X-wing's pair goes straight to with_lines.
        if (picked >= 2 && n_ > 2 && !may_fit(all_places, band)) return false;
        if (picked == n_) return with_lines(chosen, all_places);
        for (int k = from; k + (n_ - picked) <= lines_; ++k) {
            std::uint16_t more[3] = {band[0], band[1], band[2]};
            more[line_[k] / 3] = static_cast<std::uint16_t>(more[line_[k] / 3] | line_places_[k]);
            if (choose_lines(k + 1, picked + 1, static_cast<std::uint16_t>(chosen | 1u << line_[k]),
                             static_cast<std::uint16_t>(all_places | line_places_[k]), more))
                return true;
        }
        return false;
    }

    // The base lines chosen (bits of their numbers), all_places their places
    // together: the fins lie in one third of the lines' positions (a stack
    // for rows), the cover lines are every position outside it and some
    // inside.
    bool with_lines(std::uint16_t base, std::uint16_t all_places) {
        for (int third = 0; third < 3; ++third) {
            const std::uint16_t inside = static_cast<std::uint16_t>(7u << 3 * third);
            std::uint16_t outside = all_places & static_cast<std::uint16_t>(~inside);
            int more = n_ - count(outside);
            std::uint16_t room = all_places & inside;
            // A fin needs a place of room left out of the cover lines.
            if (more < 0 || more >= count(room)) continue;
            // The cover lines inside the third: more of room's, in order.
            for (std::uint16_t pick = room;; pick = static_cast<std::uint16_t>((pick - 1) & room)) {
                if (count(pick) == more && with_cover(base, static_cast<std::uint16_t>(outside | pick), third))
                    return true;
                if (pick == 0) break;
            }
        }
        return false;
    }

    // The cell at position `at` of line `line` of the base's kind.
    int cell(int line, int at) const { return base_ == 0 ? 9 * line + at : 9 * at + line; }

    bool with_cover(std::uint16_t base, std::uint16_t cover, int third) {
        int fin_group = -1;  // the third of the base lines that holds the fins
        bool one_in_cover = false;
        for (std::uint16_t rest = base; rest != 0; rest = static_cast<std::uint16_t>(rest & (rest - 1))) {
            const int i = std::countr_zero(rest);
            std::uint16_t body = places(i) & cover, fins = places(i) & static_cast<std::uint16_t>(~cover);
            if (body == 0) return false;
            one_in_cover = one_in_cover || count(body) == 1;
            if (fins == 0) continue;
            if (fin_group >= 0 && fin_group != i / 3) return false;
            fin_group = i / 3;
        }
        if (fin_group < 0 || found_[one_in_cover]) return false;
        // The fins' box, crossed by the cover lines inside the third.
        CellSet targets;
        for (int at = 3 * third; at < 3 * third + 3; ++at) {
            if (!(cover & 1u << at)) continue;
            for (int line = 3 * fin_group; line < 3 * fin_group + 3; ++line)
                if (!(base & 1u << line) && grid_.has(cell(line, at), digit_)) targets.add(cell(line, at));
        }
        if (targets.empty()) return false;
        describe(base, cover, targets, one_in_cover, fish_[one_in_cover]);
        found_[one_in_cover] = true;
        return found_[0] && found_[1];
    }

    void describe(std::uint16_t base, std::uint16_t cover, const CellSet& targets, bool sashimi, Step& step) const {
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
    Step (&fish_)[2];
    bool (&found_)[2];
    std::uint16_t places_[9]{};       // each line's places of the digit
    std::uint8_t line_[9]{};          // the lines that may be base lines
    std::uint16_t line_places_[9]{};  // their places
    int lines_ = 0;
};

// Digits from 1; for each, rows as base before columns. Cells: the fish's
// and the fins, in order; units: the base lines, then the cover lines.
//
// A fish of one digit depends on that digit's candidates alone, and the
// solver asks for the finned and then the sashimi fish of each size on the
// same grid, again after every step, while a step changes few digits. So
// each digit's search of a size finds the first fish of both kinds at once,
// and what it found is kept with the digit's places in the rows; a digit
// whose places are as they were is not searched again.
bool find_finned_fish(const Candidates& grid, int n, bool sashimi, Step& step) {
    struct Kept {
        bool valid = false;
        std::array<std::uint16_t, 9> rows{};  // the digit's places in each row
        bool found[2] = {false, false};        // a finned fish, a sashimi one
        Step fish[2];
    };
    // On the heap, made at the first finned fish, as the fish keep theirs.
    using KeptTable = std::array<std::array<Kept, 9>, 3>;
    thread_local std::unique_ptr<KeptTable> made;
    if (!made) made = std::make_unique<KeptTable>();
    KeptTable& kept = *made;
    const UnitPlaces& all = places_of(grid);
    for (int digit = 1; digit <= 9; ++digit) {
        Kept& mine = kept[n - 2][digit - 1];
        std::array<std::uint16_t, 9> rows;
        for (int r = 0; r < 9; ++r) rows[r] = all[r][digit - 1];
        if (!mine.valid || mine.rows != rows) {
            mine.valid = false;
            mine.found[0] = mine.found[1] = false;
            for (int base : {0, 9})
                if (FinnedFish(grid, all, digit, base, n, mine.fish, mine.found).find()) break;
            mine.rows = rows;
            mine.valid = true;
        }
        if (mine.found[sashimi]) {
            step = mine.fish[sashimi];
            return true;
        }
    }
    return false;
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
