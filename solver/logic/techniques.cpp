// The technique table: every technique of the logical solver with its
// level, its weight in the score and its finder, cheapest first.
//
// The weights grow along the table. The singles weigh 4 to 6, so a puzzle of
// singles alone scores a few hundred; a medium step weighs about ten singles
// (40 to 80), a hard one about twice a medium one (100 to 240), a chain about
// three hard ones (300 to 400) and a trial 1000, more than any chain. The
// single-digit patterns, wings, colouring, the finned fish and the
// uniqueness techniques go between the jellyfish (160) and the chains (from
// 300). A
// puzzle's score thus orders puzzles within a level by how many steps and
// how hard they were, and one step of a harder level outweighs a handful of
// the level below.
#include "solver/logic/techniques.h"

#include <algorithm>
#include <stdexcept>

#include "solver/logic/explanation.h"
#include "solver/logic/finders.h"

namespace solver::logic {

namespace {

constexpr TechniqueInfo kTable[] = {
    {Technique::full_house, Level::easy, 4, "full house", find_full_house, false},
    {Technique::naked_single, Level::easy, 5, "naked single", find_naked_single, false},
    {Technique::hidden_single, Level::easy, 6, "hidden single", find_hidden_single, false},
    {Technique::pointing, Level::medium, 40, "pointing", find_pointing, false},
    {Technique::claiming, Level::medium, 45, "claiming", find_claiming, false},
    {Technique::naked_pair, Level::medium, 50, "naked pair", find_naked_pair, false},
    {Technique::hidden_pair, Level::medium, 60, "hidden pair", find_hidden_pair, false},
    {Technique::naked_triple, Level::medium, 70, "naked triple", find_naked_triple, false},
    {Technique::hidden_triple, Level::medium, 80, "hidden triple", find_hidden_triple, false},
    {Technique::naked_quad, Level::hard, 100, "naked quad", find_naked_quad, false},
    {Technique::hidden_quad, Level::hard, 110, "hidden quad", find_hidden_quad, false},
    {Technique::x_wing, Level::hard, 120, "X-wing", find_x_wing, false},
    {Technique::swordfish, Level::hard, 140, "swordfish", find_swordfish, false},
    {Technique::jellyfish, Level::hard, 160, "jellyfish", find_jellyfish, false},
    {Technique::skyscraper, Level::hard, 170, "skyscraper", find_skyscraper, false},
    {Technique::two_string_kite, Level::hard, 180, "two-string kite", find_two_string_kite, false},
    {Technique::xy_wing, Level::hard, 190, "XY-wing", find_xy_wing, false},
    {Technique::xyz_wing, Level::hard, 200, "XYZ-wing", find_xyz_wing, false},
    {Technique::w_wing, Level::hard, 210, "W-wing", find_w_wing, false},
    {Technique::simple_colouring, Level::hard, 220, "simple colouring", find_simple_colouring, false},
    // The empty rectangle and the finned fish come after the single-digit
    // patterns and colouring, which take many of the small ones (a kite is
    // an empty rectangle of two cells, a skyscraper a sashimi X-wing).
    {Technique::empty_rectangle, Level::hard, 222, "empty rectangle", find_empty_rectangle, false},
    {Technique::finned_x_wing, Level::hard, 225, "finned X-wing", find_finned_x_wing, false},
    {Technique::sashimi_x_wing, Level::hard, 228, "sashimi X-wing", find_sashimi_x_wing, false},
    {Technique::finned_swordfish, Level::hard, 230, "finned swordfish", find_finned_swordfish, false},
    {Technique::sashimi_swordfish, Level::hard, 232, "sashimi swordfish", find_sashimi_swordfish, false},
    {Technique::finned_jellyfish, Level::hard, 235, "finned jellyfish", find_finned_jellyfish, false},
    {Technique::sashimi_jellyfish, Level::hard, 238, "sashimi jellyfish", find_sashimi_jellyfish, false},
    // Only on a puzzle with exactly one solution: the counting search runs
    // before its first step.
    {Technique::unique_rectangle_1, Level::hard, 240, "unique rectangle type 1", find_unique_rectangle_1, true},
    {Technique::unique_rectangle_2, Level::hard, 245, "unique rectangle type 2", find_unique_rectangle_2, true},
    {Technique::unique_rectangle_4, Level::hard, 250, "unique rectangle type 4", find_unique_rectangle_4, true},
    {Technique::unique_rectangle_3, Level::hard, 255, "unique rectangle type 3", find_unique_rectangle_3, true},
    {Technique::unique_rectangle_5, Level::hard, 258, "unique rectangle type 5", find_unique_rectangle_5, true},
    {Technique::unique_rectangle_6, Level::hard, 260, "unique rectangle type 6", find_unique_rectangle_6, true},
    {Technique::hidden_rectangle, Level::hard, 265, "hidden rectangle", find_hidden_rectangle, true},
    {Technique::unique_loop_1, Level::hard, 266, "unique loop type 1", find_unique_loop_1, true},
    {Technique::unique_loop_2, Level::hard, 267, "unique loop type 2", find_unique_loop_2, true},
    {Technique::unique_loop_4, Level::hard, 268, "unique loop type 4", find_unique_loop_4, true},
    {Technique::unique_loop_3, Level::hard, 269, "unique loop type 3", find_unique_loop_3, true},
    {Technique::bug_plus_1, Level::hard, 270, "BUG+1", find_bug_plus_1, true},
    // Sue de Coq is a pattern of a few cells, the chains come after it.
    {Technique::sue_de_coq, Level::expert, 290, "Sue de Coq", find_sue_de_coq, false},
    {Technique::x_chain, Level::expert, 300, "X-chain", find_x_chain, false},
    {Technique::xy_chain, Level::expert, 340, "XY-chain", find_xy_chain, false},
    {Technique::alternating_chain, Level::expert, 400, "alternating inference chain", find_alternating_chain, false},
    // The grouped chains after those without groups, so that the chains
    // they find have a group.
    {Technique::grouped_x_chain, Level::expert, 405, "grouped X-chain", find_grouped_x_chain, false},
    {Technique::grouped_alternating_chain, Level::expert, 410, "grouped alternating inference chain",
     find_grouped_alternating_chain, false},
    {Technique::als_xz, Level::extreme, 420, "ALS-XZ", find_als_xz, false},
    {Technique::als_xy_wing, Level::extreme, 450, "ALS-XY-wing", find_als_xy_wing, false},
    {Technique::death_blossom, Level::extreme, 470, "death blossom", find_death_blossom, false},
    {Technique::cell_forcing_chain, Level::extreme, 600, "cell forcing chain", find_cell_forcing_chain, false},
    {Technique::unit_forcing_chain, Level::extreme, 650, "unit forcing chain", find_unit_forcing_chain, false},
    // The trial runs when nothing above makes progress; it needs the
    // solution, so the counting search runs before its first step.
    {Technique::trial, Level::extreme, 1000, "trial", nullptr, true},
};

}  // namespace

std::span<const TechniqueInfo> techniques() { return kTable; }

const TechniqueInfo& info(Technique technique) {
    auto it = std::find_if(std::begin(kTable), std::end(kTable),
                           [&](const TechniqueInfo& t) { return t.technique == technique; });
    if (it == std::end(kTable)) throw std::out_of_range("technique not in the table");
    return *it;
}

const char* level_name(Level level) { return level_word(level, Language::english); }

std::optional<Level> level_of(std::string_view word) { return level_from_word(word, Language::english); }

}  // namespace solver::logic
