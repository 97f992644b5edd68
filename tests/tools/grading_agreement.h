// How far the logical solver's verdicts agree with those of outside graders
// (tests/data/grading/reference.csv): per group of puzzles, the share whose
// level is the grader's, how many are two or more levels apart, and the rank
// correlation of our score with the grader's score and with Sudoku
// Explainer's ER. For the grading table tool and the unit test that holds
// the floors reached.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "solver/logic/logical_solver.h"

namespace grading {

using solver::logic::kLevels;
using solver::logic::Level;

// One line of the file.
struct Reference {
    solver::Grid puzzle{};
    Level level{};        // the grader's level in our words
    double grader_score = 0;
    double se_er = 0;
    std::string source;   // "random-unique", "qqwing", "17-givens"
};

// The file's puzzles in order; throws std::runtime_error for a file that
// cannot be read or a line that is not a puzzle with its verdicts.
std::vector<Reference> read_references(const std::string& path);

// A puzzle's verdicts beside ours.
struct Rated {
    const Reference* reference;
    Level level{};  // ours
    int score = 0;  // ours
};

// Rates every puzzle with the technique table.
std::vector<Rated> rate_all(const std::vector<Reference>& references);

struct Agreement {
    std::string group;
    int puzzles = 0;
    double agree = 0;              // share of puzzles whose level is the grader's, 0 to 1
    int far = 0;                   // two or more levels apart
    double with_score = 0;         // rank correlation of our score with the grader's score
    double with_er = 0;            // ... with the ER
    double grader_with_er = 0;     // the grader's score with the ER
    // confusion[ours][grader's]
    std::array<std::array<int, kLevels>, kLevels> confusion{};
};

// The puzzles of one source, or with source "extreme", those we rate extreme.
Agreement agreement(const std::vector<Rated>& rated, const std::string& group);

// The groups of the table: the three sources, then our extreme puzzles.
inline const char* const kGroups[] = {"random-unique", "qqwing", "17-givens", "extreme"};

// Spearman's rank correlation (ties take their mean rank); 0 for fewer than
// two values or values all alike.
double rank_correlation(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace grading
