// Reading the graders' verdicts, rating the same puzzles and comparing.
#include "tests/tools/grading_agreement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "solver/logic/techniques.h"

namespace grading {

namespace {

// Splits at commas, with no notion of quotes. std::getline yields nothing after a final comma, so
// "a,b," gives two fields, and a line of the file whose last field is empty fails the six-field
// check.
std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    return fields;
}

double number(const std::string& text, int line) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod stops at what it cannot read, so the text is a number when end has reached its
    // terminator: "1.5x" is refused. An empty text would pass that check, hence the separate one.
    if (text.empty() || *end != '\0') throw std::runtime_error("line " + std::to_string(line) + ": not a number");
    return value;
}

// Ranks from 1, ties their mean rank.
std::vector<double> ranks(const std::vector<double>& x) {
    // Indexes into x are sorted instead of the values, so that a rank can be written back to the
    // place of its value.
    std::vector<std::size_t> order(x.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
    std::vector<double> rank(x.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && x[order[j + 1]] == x[order[i]]) ++j;
        // Positions i to j hold equal values and count from 0. For {10, 20, 20, 30} the tie is at
        // 1 and 2, so both get 1.5 + 1 = 2.5, between the ranks 1 and 4.
        double mean = (static_cast<double>(i) + static_cast<double>(j)) / 2 + 1;
        for (std::size_t k = i; k <= j; ++k) rank[order[k]] = mean;
        i = j + 1;
    }
    return rank;
}

}  // namespace

std::vector<Reference> read_references(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::vector<Reference> out;
    std::string line;
    std::getline(in, line);  // the heading
    for (int number_of_line = 2; std::getline(in, line); ++number_of_line) {
        if (line.empty()) continue;
        std::vector<std::string> f = fields_of(line);
        auto fail = [&](const char* why) {
            throw std::runtime_error(path + ": line " + std::to_string(number_of_line) + ": " + why);
        };
        // fail throws, so these two sizes are settled before the fields and the 81 characters are
        // indexed.
        if (f.size() != 6) fail("not six fields");
        if (f[0].size() != 81) fail("not 81 cells");
        Reference r;
        for (int i = 0; i < 81; ++i) {
            char c = f[0][i];
            if (c != '.' && (c < '1' || c > '9')) fail("not a cell");
            r.puzzle[i] = static_cast<std::uint8_t>(c == '.' ? 0 : c - '0');
        }
        std::optional<Level> level = solver::logic::level_of(f[1]);
        if (!level) fail("not a level");
        r.level = *level;
        r.grader_score = number(f[3], number_of_line);
        r.se_er = number(f[4], number_of_line);
        r.source = f[5];
        out.push_back(r);
    }
    return out;
}

std::vector<Rated> rate_all(const std::vector<Reference>& references) {
    std::vector<Rated> out;
    out.reserve(references.size());
    for (const Reference& r : references) {
        solver::logic::Rating rating = solver::logic::rate(r.puzzle);
        // The pointer leads into the caller's vector, which must outlive the result and must not
        // be reallocated meanwhile.
        out.push_back({&r, rating.level, rating.score});
    }
    return out;
}

Agreement agreement(const std::vector<Rated>& rated, const std::string& group) {
    Agreement a;
    a.group = group;
    std::vector<double> ours, theirs, er;
    int agreeing = 0;
    for (const Rated& r : rated) {
        // "extreme" goes by our level and the other groups by source, so one puzzle can count in
        // two groups.
        bool in = group == "extreme" ? r.level == Level::extreme : r.reference->source == group;
        if (!in) continue;
        ++a.puzzles;
        int mine = static_cast<int>(r.level), grader = static_cast<int>(r.reference->level);
        agreeing += mine == grader;
        // The distance is taken on the enum values, which relies on the levels being numbered in
        // order of difficulty.
        a.far += std::abs(mine - grader) >= 2;
        ++a.confusion[mine][grader];
        ours.push_back(r.score);
        theirs.push_back(r.reference->grader_score);
        er.push_back(r.reference->se_er);
    }
    if (a.puzzles > 0) a.agree = static_cast<double>(agreeing) / a.puzzles;
    a.with_score = rank_correlation(ours, theirs);
    a.with_er = rank_correlation(ours, er);
    a.grader_with_er = rank_correlation(theirs, er);
    return a;
}

double rank_correlation(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() != y.size() || x.size() < 2) return 0;
    std::vector<double> rx = ranks(x), ry = ranks(y);
    double n = static_cast<double>(x.size());
    // Ties share the sum of their ranks, so this holds with ties too: 2.5 for four values.
    double mean = (n + 1) / 2;  // of either list of ranks
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < rx.size(); ++i) {
        sxy += (rx[i] - mean) * (ry[i] - mean);
        sxx += (rx[i] - mean) * (rx[i] - mean);
        syy += (ry[i] - mean) * (ry[i] - mean);
    }
    // A list of equal values has no spread, and the division below would be 0 / 0.
    if (sxx == 0 || syy == 0) return 0;
    return sxy / std::sqrt(sxx * syy);
}

}  // namespace grading
