// Rates the puzzles of the graders' file with our solver and prints, per
// group, how far our verdicts agree with theirs (a table for README), the
// same for the odd- and even-numbered puzzles of the file, each group's levels ours
// against HoDoKu's, and the time the rating took.
//
// Usage: grading_table [FILE]   (default: tests/data/grading/reference.csv)
#include <chrono>
#include <cstdio>
#include <exception>

#include "solver/logic/techniques.h"
#include "tests/tools/grading_agreement.h"

namespace {

// The agreement table of the rated puzzles, a row per group.
std::vector<grading::Agreement> print_table(const std::vector<grading::Rated>& rated) {
    std::printf("| puzzles | level agrees with HoDoKu | two or more levels apart | rank correlation of score "
                "with HoDoKu's | with SE's ER (HoDoKu's own score with ER) |\n|---|---|---|---|---|\n");
    std::vector<grading::Agreement> groups;
    for (const char* group : grading::kGroups) {
        grading::Agreement a = grading::agreement(rated, group);
        std::printf("| %d %s | %.1f %% | %d | %.3f | %.3f (%.3f) |\n", a.puzzles, a.group.c_str(), 100 * a.agree, a.far,
                    a.with_score, a.with_er, a.grader_with_er);
        groups.push_back(a);
    }
    return groups;
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : GRIDWRIGHT_GRADING_REFERENCE;
    try {
        std::vector<grading::Reference> references = grading::read_references(path);
        auto start = std::chrono::steady_clock::now();
        std::vector<grading::Rated> rated = grading::rate_all(references);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

        std::vector<grading::Agreement> groups = print_table(rated);
        // The same for each half of the file, its odd- and even-numbered puzzles,
        // to see that the figures hold on puzzles the levels were not set by.
        for (int half = 0; half < 2; ++half) {
            std::vector<grading::Rated> part;
            for (std::size_t k = half; k < rated.size(); k += 2) part.push_back(rated[k]);
            std::printf("\n%s puzzles of the file (%zu):\n\n", half == 0 ? "Odd-numbered (1st, 3rd, ...)" : "Even-numbered", part.size());
            print_table(part);
        }
        for (const grading::Agreement& a : groups) {
            std::printf("\n%s: ours (rows) against HoDoKu's (columns)\n%-8s", a.group.c_str(), "");
            for (int g = 0; g < grading::kLevels; ++g)
                std::printf("%8s", solver::logic::level_name(static_cast<grading::Level>(g)));
            std::printf("\n");
            for (int o = 0; o < grading::kLevels; ++o) {
                std::printf("%-8s", solver::logic::level_name(static_cast<grading::Level>(o)));
                for (int g = 0; g < grading::kLevels; ++g) std::printf("%8d", a.confusion[o][g]);
                std::printf("\n");
            }
        }
        std::printf("\n%zu puzzles rated in %.2f s on one thread\n", rated.size(), took.count());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "grading_table: %s\n", e.what());
        return 1;
    }
    return 0;
}
