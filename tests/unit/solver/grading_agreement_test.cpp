// Our levels and scores beside the outside graders' on their 2,200 puzzles
// (tests/data/grading/reference.csv): each group holds at least the
// agreement reached so far. grading_table prints the figures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "tests/tools/grading_agreement.h"

namespace {

using grading::Level;

TEST(RankCorrelation, OrdersTiesAndDegenerateLists) {
    EXPECT_DOUBLE_EQ(grading::rank_correlation({1, 2, 3, 4}, {10, 20, 30, 40}), 1);
    EXPECT_DOUBLE_EQ(grading::rank_correlation({1, 2, 3, 4}, {4, 3, 2, 1}), -1);
    // Monotone but not linear: ranks only.
    EXPECT_DOUBLE_EQ(grading::rank_correlation({1, 2, 3, 4}, {1, 8, 27, 1000}), 1);
    // Ties take their mean rank: x ranks 1.5 1.5 3 4, y 1 2 3 4.
    EXPECT_NEAR(grading::rank_correlation({5, 5, 6, 7}, {1, 2, 3, 4}), 4.5 / std::sqrt(4.5 * 5), 1e-12);
    EXPECT_EQ(grading::rank_correlation({3, 3, 3}, {1, 2, 3}), 0);
    EXPECT_EQ(grading::rank_correlation({1}, {1}), 0);
}

const std::vector<grading::Reference>& references() {
    static const std::vector<grading::Reference> all = grading::read_references(GRIDWRIGHT_GRADING_REFERENCE);
    return all;
}

TEST(GradingReference, ReadsEveryPuzzleWithItsVerdicts) {
    const std::vector<grading::Reference>& all = references();
    ASSERT_EQ(all.size(), 2200u);
    EXPECT_EQ(all[0].source, "random-unique");
    EXPECT_EQ(all[0].level, Level::easy);
    EXPECT_EQ(all[0].grader_score, 200);
    EXPECT_EQ(all[0].se_er, 1.2);
    EXPECT_EQ(all[0].puzzle[1], 2);
    EXPECT_EQ(all[0].puzzle[0], 0);
    int per_source[3] = {};
    for (const grading::Reference& r : all)
        for (int k = 0; k < 3; ++k) per_source[k] += r.source == grading::kGroups[k];
    EXPECT_EQ(per_source[0], 1000);
    EXPECT_EQ(per_source[1], 600);
    EXPECT_EQ(per_source[2], 600);
}

TEST(GradingReference, RefusesAFileOrLineThatIsNoReference) {
    EXPECT_THROW(grading::read_references("/nonexistent/reference.csv"), std::runtime_error);
    const std::string good = std::string(81, '.') + ",easy,Easy,200,1.2,qqwing";
    for (const std::string& bad : {std::string(80, '.') + ",easy,Easy,200,1.2,qqwing",
                                   std::string(81, '.') + ",easier,Easy,200,1.2,qqwing",
                                   std::string(81, '.') + ",easy,Easy,200x,1.2,qqwing",
                                   std::string(81, '.') + ",easy,Easy,200,1.2"}) {
        std::string path = ::testing::TempDir() + "grading_reference_test.csv";
        std::ofstream(path) << "puzzle,level,grader_level,grader_score,se_er,source\n" << good << "\n" << bad << "\n";
        EXPECT_THROW(grading::read_references(path), std::runtime_error) << bad;
        std::ofstream(path) << "puzzle,level,grader_level,grader_score,se_er,source\n" << good << "\n";
        EXPECT_EQ(grading::read_references(path).size(), 1u);
        std::remove(path.c_str());
    }
}

// The floors reached: share of levels agreeing, most puzzles two or more
// levels apart, least rank correlation of our score with the grader's and
// with the ER.
struct Floor {
    const char* group;
    double agree;
    int far;
    double with_score;
    double with_er;
};

constexpr Floor kFloors[] = {
    {"random-unique", 0.965, 0, 0.975, 0.9},
    {"qqwing", 0.98, 1, 0.985, 0.79},
    {"17-givens", 0.985, 0, 0.935, 0.76},
    // Our extreme puzzles: the forcing chains and the trial weigh by their
    // kind and length, so the score follows the ER among them too.
    {"extreme", 0.875, 1, 0.82, 0.69},
};

TEST(GradingReference, AgreesWithTheGradersAtLeastAsFarAsReached) {
    std::vector<grading::Rated> rated = grading::rate_all(references());
    for (const Floor& floor : kFloors) {
        grading::Agreement a = grading::agreement(rated, floor.group);
        EXPECT_GT(a.puzzles, 0) << floor.group;
        EXPECT_GE(a.agree, floor.agree) << floor.group;
        EXPECT_LE(a.far, floor.far) << floor.group;
        EXPECT_GE(a.with_score, floor.with_score) << floor.group;
        EXPECT_GE(a.with_er, floor.with_er) << floor.group;
    }
}

}  // namespace
