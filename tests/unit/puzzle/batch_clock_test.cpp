// The batch mode's clock: readings that repeat with the seed, and draws of
// the distribution rule that reach every cell from every start, where a
// clock that moves by a fixed step with its own readings can lock into a
// cycle that misses cells.
#include <gtest/gtest.h>

#include <bitset>
#include <cstdint>
#include <set>
#include <vector>

#include "puzzle/batch_clock.h"
#include "puzzle/batch_puzzle.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/test_host.h"
#include "gridwright/random/random.h"

namespace {

std::vector<std::int64_t> readings(std::uint64_t seed, int n) {
    VirtualClock clock(seed);
    std::vector<std::int64_t> out;
    for (int k = 0; k < n; ++k) out.push_back(clock.read());
    return out;
}

// Draws cells by the distribution rule until n different cells were hit or
// cap draws were made; returns the cells hit.
std::size_t cells_hit(unsigned n, int cap) {
    std::bitset<81> hit;
    for (int k = 0; k < cap && hit.count() < n; ++k) hit.set(static_cast<std::size_t>(draw_cell()));
    return hit.count();
}

// Far more draws than any distribution needs when the clock keeps moving:
// the last of 81 cells takes a few hundred on average.
constexpr int cap = 20000;

}  // namespace

TEST(VirtualClock, TheSameSeedGivesTheSameReadingsAndEveryStepIsOneTo999Ms) {
    EXPECT_EQ(readings(7, 1000), readings(7, 1000));
    EXPECT_NE(readings(7, 100), readings(8, 100));
    std::vector<std::int64_t> r = readings(12345, 10000);
    std::set<std::int64_t> fields;
    for (std::size_t k = 1; k < r.size(); ++k) {
        ASSERT_GE(r[k] - r[k - 1], 1);
        ASSERT_LE(r[k] - r[k - 1], 999);
        fields.insert(r[k] % 1000);
    }
    EXPECT_EQ(fields.size(), 1000u) << "every millisecond field turns up";
}

TEST(VirtualClock, IsThePlatformClockWhileTheBatchHostLives) {
    platform::TestHost outer;
    outer.clock_ms = 5;
    std::vector<std::int64_t> expected = readings(3, 4);
    {
        ClockHost host(3);
        for (std::int64_t e : expected) {
            timeb_ms now;
            _ftime(&now);
            EXPECT_EQ(now.time * 1000 + now.millitm, e);
        }
        DosBeep(440, 1000);  // no sound and no wait
        _sleep2(1000);
    }
    timeb_ms now;
    _ftime(&now);
    EXPECT_EQ(now.time * 1000 + now.millitm, 5) << "the test host is back";
    EXPECT_TRUE(outer.tones.empty());
}

// The proof that the batch distribution always ends: from 1000 seeds, each
// with its own position of the digit source, the draws reach 64 and 79
// different cells (and all 81) long before the cap.
TEST(VirtualClock, TheDistributionReachesEveryCountFromEverySeed) {
    for (unsigned n : {64u, 79u, 81u}) {
        for (std::uint64_t seed = 0; seed < 1000; ++seed) {
            ClockHost host(seed);
            j = static_cast<std::uint32_t>(seed % 55);
            ASSERT_EQ(cells_hit(n, cap), n) << "seed " << seed << " locked before " << n << " cells";
        }
    }
}

TEST(VirtualClock, DistributionsHaveExactlyNFreeFields) {
    for (unsigned n : {1u, 64u, 79u}) {
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            ClockHost host(seed);
            solver::Grid main_field = new_main_field();
            solver::Grid puzzle = distribute(main_field, n);
            unsigned free = 0;
            for (int cell = 0; cell < 81; ++cell) {
                if (puzzle[cell] == 0)
                    ++free;
                else
                    EXPECT_EQ(puzzle[cell], main_field[cell]);
            }
            EXPECT_EQ(free, n) << "seed " << seed;
        }
    }
}

// The contrast, and a check that the count above can fail: on a clock that
// moves 2 ms with each reading, clock and digit source form one closed loop
// (its whole state is the generator's position and the millisecond field),
// and from some starts that loop never reaches 79 cells.
TEST(VirtualClock, AFixedStepClockLocksFromSomeStarts) {
    int locked = 0;
    for (std::int64_t clock = 0; clock < 1000; clock += 100)
        for (std::uint32_t start = 0; start < 55; start += 6) {
            platform::TestHost host;
            host.clock_step = 2;
            host.clock_ms = clock;
            j = start;
            locked += cells_hit(79, cap) < 79;
        }
    EXPECT_GT(locked, 0);
}
