// The technique table: every technique of the logical solver with its
// level, its weight in the score and its finder, cheapest first.
//
// The levels are those of the technique as solvers class it: singles easy;
// locked candidates, pairs and triples medium; quads, the basic fish, the
// single-digit patterns, the wings, simple colouring, the finned and
// sashimi X-wing, the unique rectangles and BUG+1 hard; the unique loops,
// the larger finned fish, the chains and the almost locked sets expert;
// forcing chains and the trial extreme. The weights are about those solvers know from the
// graders that add up a score: a naked single 4, a hidden single, which
// asks to look at a whole unit for a digit, 14; a medium step 50 to 100; a
// hard one 120 to 175; an expert one 200 to 320; a forcing chain 500 and
// more. The loop takes the cheapest step, so the weights rise along the
// table, and the table keeps the simpler pattern of a level first: inside
// the hard level the weights rise a little from one row to the next.
//
// A puzzle's level is the level of its hardest step, or one above it when
// its steps' weights add up past the band of that level (kScoreBands): a
// long path of hard steps is as tiring as an expert one. The sum says how
// long a path is, not which techniques it needs, so it raises a level by
// one at most. The puzzle's score is that sum and the weight of its
// heaviest step once more: the graders that rate a puzzle by its hardest
// step alone rank puzzles by it, and the sum tells two paths apart.
#include "solver/logic/techniques.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "solver/logic/explanation.h"
#include "solver/logic/finders.h"

namespace solver::logic {

namespace {

constexpr TechniqueInfo kTable[] = {
    {Technique::full_house, Level::easy, 4, "full house", find_full_house, false},
    {Technique::naked_single, Level::easy, 4, "naked single", find_naked_single, false},
    {Technique::hidden_single, Level::easy, 14, "hidden single", find_hidden_single, false},
    {Technique::pointing, Level::medium, 50, "pointing", find_pointing, false},
    {Technique::claiming, Level::medium, 50, "claiming", find_claiming, false},
    {Technique::naked_pair, Level::medium, 60, "naked pair", find_naked_pair, false},
    {Technique::hidden_pair, Level::medium, 70, "hidden pair", find_hidden_pair, false},
    {Technique::naked_triple, Level::medium, 80, "naked triple", find_naked_triple, false},
    {Technique::hidden_triple, Level::medium, 100, "hidden triple", find_hidden_triple, false},
    {Technique::naked_quad, Level::hard, 120, "naked quad", find_naked_quad, false},
    {Technique::hidden_quad, Level::hard, 125, "hidden quad", find_hidden_quad, false},
    {Technique::x_wing, Level::hard, 130, "X-wing", find_x_wing, false},
    {Technique::swordfish, Level::hard, 135, "swordfish", find_swordfish, false},
    {Technique::jellyfish, Level::hard, 140, "jellyfish", find_jellyfish, false},
    {Technique::skyscraper, Level::hard, 140, "skyscraper", find_skyscraper, false},
    {Technique::two_string_kite, Level::hard, 145, "two-string kite", find_two_string_kite, false},
    {Technique::xy_wing, Level::hard, 150, "XY-wing", find_xy_wing, false},
    {Technique::xyz_wing, Level::hard, 155, "XYZ-wing", find_xyz_wing, false},
    {Technique::w_wing, Level::hard, 155, "W-wing", find_w_wing, false},
    {Technique::simple_colouring, Level::hard, 160, "simple colouring", find_simple_colouring, false},
    // The empty rectangle and the finned X-wing come after the single-digit
    // patterns and colouring, which take many of the small ones (a kite is
    // an empty rectangle of two cells, a skyscraper a sashimi X-wing).
    {Technique::empty_rectangle, Level::hard, 160, "empty rectangle", find_empty_rectangle, false},
    {Technique::finned_x_wing, Level::hard, 165, "finned X-wing", find_finned_x_wing, false},
    {Technique::sashimi_x_wing, Level::hard, 170, "sashimi X-wing", find_sashimi_x_wing, false},
    // Only on a puzzle with exactly one solution: the counting search runs
    // before its first step, so they come last of their level.
    {Technique::unique_rectangle_1, Level::hard, 175, "unique rectangle type 1", find_unique_rectangle_1, true},
    {Technique::unique_rectangle_2, Level::hard, 175, "unique rectangle type 2", find_unique_rectangle_2, true},
    {Technique::unique_rectangle_4, Level::hard, 175, "unique rectangle type 4", find_unique_rectangle_4, true},
    {Technique::unique_rectangle_3, Level::hard, 175, "unique rectangle type 3", find_unique_rectangle_3, true},
    {Technique::unique_rectangle_5, Level::hard, 175, "unique rectangle type 5", find_unique_rectangle_5, true},
    {Technique::unique_rectangle_6, Level::hard, 175, "unique rectangle type 6", find_unique_rectangle_6, true},
    {Technique::hidden_rectangle, Level::hard, 175, "hidden rectangle", find_hidden_rectangle, true},
    {Technique::bug_plus_1, Level::hard, 180, "BUG+1", find_bug_plus_1, true},
    // A unique loop, six cells or more, is followed round as a chain is:
    // it opens the expert level (its count runs only when one is found).
    {Technique::unique_loop_1, Level::expert, 200, "unique loop type 1", find_unique_loop_1, true},
    {Technique::unique_loop_2, Level::expert, 200, "unique loop type 2", find_unique_loop_2, true},
    {Technique::unique_loop_4, Level::expert, 200, "unique loop type 4", find_unique_loop_4, true},
    {Technique::unique_loop_3, Level::expert, 200, "unique loop type 3", find_unique_loop_3, true},
    {Technique::finned_swordfish, Level::expert, 200, "finned swordfish", find_finned_swordfish, false},
    {Technique::sashimi_swordfish, Level::expert, 220, "sashimi swordfish", find_sashimi_swordfish, false},
    {Technique::finned_jellyfish, Level::expert, 230, "finned jellyfish", find_finned_jellyfish, false},
    {Technique::sashimi_jellyfish, Level::expert, 240, "sashimi jellyfish", find_sashimi_jellyfish, false},
    // Sue de Coq is a pattern of a few cells, the chains come after it.
    {Technique::sue_de_coq, Level::expert, 250, "Sue de Coq", find_sue_de_coq, false},
    {Technique::x_chain, Level::expert, 260, "X-chain", find_x_chain, false},
    {Technique::xy_chain, Level::expert, 260, "XY-chain", find_xy_chain, false},
    {Technique::alternating_chain, Level::expert, 280, "alternating inference chain", find_alternating_chain, false},
    // The grouped chains after those without groups, so that the chains
    // they find have a group.
    {Technique::grouped_x_chain, Level::expert, 285, "grouped X-chain", find_grouped_x_chain, false},
    {Technique::grouped_alternating_chain, Level::expert, 290, "grouped alternating inference chain",
     find_grouped_alternating_chain, false},
    {Technique::als_xz, Level::expert, 300, "ALS-XZ", find_als_xz, false},
    {Technique::als_xy_wing, Level::expert, 320, "ALS-XY-wing", find_als_xy_wing, false},
    {Technique::death_blossom, Level::expert, 360, "death blossom", find_death_blossom, false},
    // A forcing chain weighs more the longer its branches are; one from
    // the places of a digit in a unit asks more than one from a cell.
    {Technique::cell_forcing_chain, Level::extreme, 500, "cell forcing chain", find_cell_forcing_chain, false, 20},
    {Technique::unit_forcing_chain, Level::extreme, 550, "unit forcing chain", find_unit_forcing_chain, false, 20},
    // The forcing nets follow each assumption through the singles and
    // locked candidates it makes, so they come after the static chains;
    // a contradiction net, one candidate that cannot be, the last of them,
    // just before the trial, which does the same with singles only.
    {Technique::cell_forcing_net, Level::extreme, 600, "cell forcing net", find_cell_forcing_net, false, 20},
    {Technique::unit_forcing_net, Level::extreme, 650, "unit forcing net", find_unit_forcing_net, false, 20},
    {Technique::digit_forcing_net, Level::extreme, 680, "digit forcing net", find_digit_forcing_net, false, 20},
    // The trial runs when nothing above makes progress; it needs the
    // solution, so the counting search runs before its first step. It
    // follows a digit with singles to a contradiction, a chain that uses
    // every link the grid offers, and weighs more the more singles that
    // took; a guess, where no digit leads to one, weighs as if it followed
    // all the open cells.
    {Technique::trial, Level::extreme, 700, "trial", nullptr, true, 20},
};

// The most the steps of a puzzle of each level below extreme weigh together.
constexpr int kScoreBands[] = {800, 1000, 1600, 1800};
static_assert(std::size(kScoreBands) == kLevels - 1);

}  // namespace

std::span<const TechniqueInfo> techniques() { return kTable; }

const TechniqueInfo& info(Technique technique) {
    auto it = std::find_if(std::begin(kTable), std::end(kTable),
                           [&](const TechniqueInfo& t) { return t.technique == technique; });
    if (it == std::end(kTable)) throw std::out_of_range("technique not in the table");
    return *it;
}

int links(const Step& step) {
    switch (step.technique) {
        case Technique::cell_forcing_chain:
        case Technique::unit_forcing_chain:
        case Technique::cell_forcing_net:
        case Technique::unit_forcing_net:
        case Technique::digit_forcing_net:
            // Each branch of n candidates has n - 1 links.
            return static_cast<int>(step.chain.size() - step.parts.size());
        case Technique::trial:
            return step.parts.empty() ? 0 : step.parts[0].size;
        default:
            return 0;
    }
}

int step_weight(const TechniqueInfo& technique, const Step& step) {
    return technique.weight + technique.link_weight * links(step);
}

Level score_level(int score) {
    int level = 0;
    while (level < kLevels - 1 && score > kScoreBands[level]) ++level;
    return static_cast<Level>(level);
}

const char* level_name(Level level) { return level_word(level, Language::english); }

std::optional<Level> level_of(std::string_view word) { return level_from_word(word, Language::english); }

}  // namespace solver::logic
