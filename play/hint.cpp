// Finding the next hint and writing it: the player's mistakes first, then
// the logical solver's next step on the true candidates.
#include "hint.h"

#include <algorithm>

#include "solver/logic/logical_solver.h"
#include "solver/logic/units.h"
#include "core_texts.h"

namespace play {

namespace {

using solver::logic::bit;
using solver::logic::Candidates;
using solver::logic::cell_name;
using solver::logic::Language;
using solver::logic::Step;
using solver::logic::Technique;

// Finds one hint by trying three sources in a fixed order: a digit that differs from the solution,
// marks that lack the solution digit, then a step of the logical solver. The order matters, as the
// solver's candidates come from the board and could lose the solution while a wrong digit stands.
// Each hint carries its change as before and after states, worked out here but not applied to the
// game. The two text functions later read the finished hint alone and need no game.
void add_once(std::vector<int>& cells, int cell) {
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

// The change holds exactly this one cell, so hint_step() can read the before and after marks from
// its first entry.
Hint on_cell(Hint::Kind kind, int cell, const Game& game, CellState after) {
    Hint hint;
    hint.kind = kind;
    hint.cells.push_back(cell);
    hint.change.cells.push_back({static_cast<std::uint8_t>(cell), game.cell(cell), after});
    return hint;
}

// The change a step makes: worked out on a copy of the game, so that the
// placements clear the peers' marks as place() does.
Change carrying_out(const Step& step, const Game& game) {
    Game after = game;
    for (const CellDigit& p : step.placements) after.place(p.cell, p.digit);
    Change change;
    for (int cell = 0; cell < 81; ++cell) {
        CellState now = after.cell(cell);
        for (const CellDigit& e : step.eliminations)
            if (e.cell == cell && now.digit == 0) now.marks &= static_cast<Mask>(~bit(e.digit));
        // An empty cell without marks stays equal when it loses a candidate and is left out here;
        // that elimination lives on in the facts alone.
        if (now != game.cell(cell)) change.cells.push_back({static_cast<std::uint8_t>(cell), game.cell(cell), now});
    }
    change.facts = step.eliminations;
    return change;
}

// The unit a step is about: its first, else the box of its first cell.
int where(const Step& step) {
    if (!step.units.empty()) return step.units[0];
    // The last fallback relies on a step having at least one elimination when everything else is
    // empty; at() throws otherwise.
    int cell = !step.cells.empty()        ? step.cells[0]
               : !step.chain.empty()      ? step.chain[0].cell
               : !step.placements.empty() ? step.placements[0].cell
                                          : step.eliminations.at(0).cell;
    return solver::logic::box_unit(cell);
}

void add_once(std::vector<CellDigit>& shown, CellDigit c) {
    if (std::find(shown.begin(), shown.end(), c) == shown.end()) shown.push_back(c);
}

// The candidates a step reasons with: in its pattern's cells the true
// candidates among its digits (all of them for a step without digits), its
// chain's links and its placements; never one it removes.
std::vector<CellDigit> candidates_used(const Step& step, const Candidates& grid) {
    std::vector<CellDigit> used;
    auto removed = [&](CellDigit c) {
        return std::find(step.eliminations.begin(), step.eliminations.end(), c) != step.eliminations.end();
    };
    auto add = [&](int cell, int d) {
        CellDigit c{static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(d)};
        if (!removed(c)) add_once(used, c);
    };
    for (std::uint8_t cell : step.cells) {
        Mask m = grid.candidates(cell);
        if (step.digits != 0) m &= step.digits;
        for (int d = 1; d <= 9; ++d)
            if (m & bit(d)) add(cell, d);
    }
    for (const CellDigit& link : step.chain) add(link.cell, link.digit);
    for (const CellDigit& p : step.placements) add(p.cell, p.digit);
    return used;
}

// Marks of 2 and 7 give "2/7", an empty mask gives an empty string.
std::string digit_list(Mask m, solver::logic::Symbols symbols) {
    std::string out;
    for (int d = 1; d <= 9; ++d)
        if (m & bit(d)) {
            if (!out.empty()) out += '/';
            out += solver::logic::symbol(d, symbols);
        }
    return out;
}

}  // namespace

std::optional<Hint> next_hint(const Game& game) {
    const Grid& solution = game.solution();
    for (int cell = 0; cell < 81; ++cell) {
        const CellState& c = game.cell(cell);
        if (!game.given(cell) && c.digit != 0 && c.digit != solution[cell])
            return on_cell(Hint::Kind::wrong_entry, cell, game, {0, c.marks});
    }
    if (game.solved()) return std::nullopt;
    // Every digit on the board is right now: its candidates and the facts
    // still hold the solution.
    Candidates grid(game.board());
    for (int cell = 0; cell < 81; ++cell)
        for (int d = 1; d <= 9; ++d)
            if (game.facts(cell) & bit(d)) grid.eliminate(cell, d);
    for (int cell = 0; cell < 81; ++cell) {
        const CellState& c = game.cell(cell);
        if (c.digit == 0 && c.marks != 0 && (c.marks & bit(solution[cell])) == 0) {
            Hint hint = on_cell(Hint::Kind::wrong_elimination, cell, game,
                                {0, static_cast<Mask>(c.marks | grid.candidates(cell))});
            for (int d = 1; d <= 9; ++d)
                if ((grid.candidates(cell) & ~c.marks) & bit(d))
                    hint.uses.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(d)});
            return hint;
        }
    }
    std::optional<Step> step = solver::logic::next_step(grid, solution);
    if (!step) return std::nullopt;  // not reached: the trial always makes progress
    Hint hint;
    hint.kind = Hint::Kind::step;
    for (std::uint8_t cell : step->cells) add_once(hint.cells, cell);
    for (const CellDigit& link : step->chain) add_once(hint.cells, link.cell);
    for (const CellDigit& p : step->placements) {
        add_once(hint.cells, p.cell);
        add_once(hint.targets, p.cell);
    }
    for (const CellDigit& e : step->eliminations) add_once(hint.targets, e.cell);
    hint.uses = candidates_used(*step, grid);
    hint.removes = step->eliminations;
    hint.change = carrying_out(*step, game);
    hint.step = std::move(*step);
    return hint;
}

std::string hint_where(const Hint& hint, Language language) {
    const CoreTexts& t = core_texts(language);
    if (hint.kind != Hint::Kind::step) {
        std::string cell = cell_name(hint.cells.at(0));
        return fill(hint.kind == Hint::Kind::wrong_entry ? t.wrong_entry_where : t.wrong_marks_where, {cell});
    }
    std::string unit = solver::logic::unit_name(where(hint.step), language);
    // The technique's number is the index, so the texts must stand in the order of the enum.
    return fill(t.where[static_cast<int>(hint.step.technique)], {unit});
}

std::string hint_step(const Hint& hint, Language language, solver::logic::Symbols symbols) {
    const CoreTexts& t = core_texts(language);
    switch (hint.kind) {
    case Hint::Kind::wrong_entry:
        return fill(t.wrong_entry_step, {cell_name(hint.cells.at(0))});
    case Hint::Kind::wrong_elimination: {
        // The digits named are those the change adds: marks 2/7 before and 2/5/7/9 after give
        // "5/9".
        const Change::Cell& c = hint.change.cells.at(0);
        return fill(t.wrong_marks_step,
                    {cell_name(c.cell), digit_list(static_cast<Mask>(c.after.marks & ~c.before.marks), symbols)});
    }
    case Hint::Kind::step:
        break;
    }
    return solver::logic::explain(hint.step, language, symbols);
}

}  // namespace play
