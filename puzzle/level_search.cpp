// The level search: minimal puzzles from the walk, rated; too easy ones
// left behind, too hard ones given givens back where the solver got stuck.
#include "level_search.h"

#include "minimal_walk.h"
#include "solver/logic/logical_solver.h"
#include "solver/logic/techniques.h"

using solver::CellSet;

namespace {

using solver::logic::Level;
using solver::logic::Rating;

// Cells tried in a row that made the puzzle too easy before it is given up.
constexpr int most_overshoots = 6;

struct Rated {
    CellSet givens;
    Rating rating;  // with its steps
};

class LevelSearch {
public:
    LevelSearch(Level level, unsigned n, PuzzleSearch& search, const Orbits& pattern,
                std::optional<PractisedTechnique> practised = std::nullopt)
        : level_(level), n_(n), search_(search), pattern_(pattern), kept_free_(n != 0 ? pattern.free_for(n) : CellSet{}),
          practised_(practised) {}

    std::optional<BatchPuzzle> find();

private:
    unsigned most_givens() const { return n_ != 0 ? 81 - n_ : 81; }
    bool wanted(const Rated& r) const {
        return r.rating.level == level_ && practises(r) &&
               (n_ == 0 || static_cast<unsigned>(r.givens.size()) == most_givens());
    }
    // Whether the solving path needs the technique asked for: as its hardest
    // step, or anywhere.
    bool practises(const Rated& r) const {
        if (!practised_) return true;
        if (!practised_->anywhere) return r.rating.hardest == practised_->technique;
        for (const solver::logic::Step& step : r.rating.steps)
            if (step.technique == practised_->technique) return true;
        return false;
    }
    Rated rated(CellSet givens) {
        return {givens, solver::logic::rate(with_givens(main_field_, givens), true)};
    }
    std::optional<Rated> toward_level(Rated r);
    CellSet open_before(const Rated& r, Level level) const;
    CellSet givable(CellSet cells, CellSet givens) const;

    Level level_;
    unsigned n_;
    PuzzleSearch& search_;
    Orbits pattern_;
    CellSet kept_free_;  // the cells n free fields need free (the centre, for some n)
    std::optional<PractisedTechnique> practised_;
    solver::Grid main_field_{};
};

std::optional<BatchPuzzle> LevelSearch::find() {
    while (!search_.past()) {
        main_field_ = new_main_field();
        MinimalWalk walk(main_field_, pattern_, kept_free_);
        walk.start();
        do {
            search_.next_try();
            if (n_ != 0 && !walk.reaches(most_givens())) continue;
            Rated r = rated(walk.given_cells());
            if (r.rating.level < level_) continue;
            if (std::optional<Rated> found = toward_level(r)) {
                found->rating.steps.clear();
                BatchPuzzle p{main_field_, with_givens(main_field_, found->givens), found->rating};
                if (practised_) p.practised = practised_->technique;
                return p;
            }
        } while (!search_.past() && walk.step());
    }
    return std::nullopt;
}

// Gives givens back one orbit at a time: while the puzzle is too hard, in a
// cell still open when the solver first needed a step above the level; once
// it is of the level but has too few givens, in a cell the solver fills
// before its first step of the level. A cell that makes the puzzle too easy
// is left free and another drawn.
std::optional<Rated> LevelSearch::toward_level(Rated r) {
    int overshoots = 0;
    while (!wanted(r)) {
        if (search_.past() || static_cast<unsigned>(r.givens.size()) >= most_givens()) return std::nullopt;
        // Of the level without the technique: more givens seldom bring it,
        // so the walk moves on.
        if (r.rating.level == level_ && !practises(r)) return std::nullopt;
        CellSet free = CellSet::all() - r.givens;
        CellSet cells = r.rating.level > level_ ? open_before(r, static_cast<Level>(static_cast<int>(level_) + 1))
                        : level_ == Level::easy ? free
                                                : free - open_before(r, level_);
        CellSet choice = givable(cells, r.givens);
        if (choice.empty()) choice = givable(free, r.givens);
        if (choice.empty()) return std::nullopt;
        search_.next_try();
        Rated more = rated(r.givens | pattern_.orbit(draw_cell_of(choice)));
        if (more.rating.level >= level_) {
            r = std::move(more);
            overshoots = 0;
        } else if (++overshoots > most_overshoots) {
            return std::nullopt;
        }
    }
    return r;
}

// The cells still open when the solver first took a step of level or above.
CellSet LevelSearch::open_before(const Rated& r, Level level) const {
    solver::logic::Candidates grid(with_givens(main_field_, r.givens));
    for (const solver::logic::Step& step : r.rating.steps) {
        if (solver::logic::info(step.technique).level >= level) break;
        apply(step, grid);
    }
    CellSet open;
    for (int cell = 0; cell < 81; ++cell)
        if (grid.value(cell) == 0) open.add(cell);
    return open;
}

// The cells of cells whose orbit can be given: free, not kept free, and
// leaving room for givens up to the most that whole orbits make.
CellSet LevelSearch::givable(CellSet cells, CellSet givens) const {
    CellSet available = CellSet::all() - givens - kept_free_;
    unsigned room = most_givens() - static_cast<unsigned>(givens.size());
    CellSet out;
    for (int cell = 0; cell < 81; ++cell)
        if (cells.has(cell) && pattern_.can_take(cell, room, available)) out.add(cell);
    return out;
}

}  // namespace

std::optional<BatchPuzzle> make_level_puzzle(Level level, unsigned n, PuzzleSearch& search, const Orbits& pattern) {
    return LevelSearch(level, n, search, pattern).find();
}

std::optional<BatchPuzzle> make_technique_puzzle(solver::logic::Technique technique, std::optional<Level> level,
                                                 unsigned n, PuzzleSearch& search, const Orbits& pattern) {
    Level at = level.value_or(solver::logic::info(technique).level);
    return LevelSearch(at, n, search, pattern, PractisedTechnique{technique, level.has_value()}).find();
}
