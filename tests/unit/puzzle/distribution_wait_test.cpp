// The distribution on clocks that stand still or move in fixed steps: a
// draw that comes round again (same millisecond, generator position and
// row-or-column place) is followed by a wait for the clock to move on, and
// no such clock keeps the distribution from reaching N.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "puzzle/free_fields.h"
#include "puzzle/main_field.h"
#include "gridwright/platform/test_host.h"
#include "gridwright/random/random.h"

namespace {

// Ends a distribution that would never end.
struct NoEnd : std::runtime_error {
    NoEnd() : std::runtime_error("the distribution draws on and on") {}
};

// The test host noting, for each clock reading, its millisecond and the
// generator's position at that moment, and after which readings it waited.
struct RecordingHost : platform::TestHost {
    struct Reading {
        std::int64_t ms;
        std::uint32_t position;
        bool waited_after = false;
    };
    std::vector<Reading> readings;
    std::size_t budget = 200000;

    std::int64_t now_ms() override {
        if (readings.size() >= budget) throw NoEnd();
        std::int64_t t = TestHost::now_ms();
        readings.push_back({t, j});
        return t;
    }
    void wait_clock_moves(std::int64_t reading) override {
        if (!readings.empty()) readings.back().waited_after = true;
        TestHost::wait_clock_moves(reading);
    }
};

int spaces_in_g() {
    int n = 0;
    for (auto& row : g)
        for (unsigned char cell : row) n += cell == ' ';
    return n;
}

// A clock that stands still between waits: each millisecond gives each draw
// at most once, then one draw that came round again, then a wait; the next
// reading shows the next millisecond.
TEST(DistributionWait, AStandingClockIsWaitedForNotSpunOn) {
    for (std::uint32_t start : {0u, 13u, 54u}) {
        SCOPED_TRACE("generator position " + std::to_string(start));
        RecordingHost host;
        make_main_field(false);
        j = start;
        host.readings.clear();
        host.clock_ms = 5000;

        distribute_free_fields(79, false);

        ASSERT_EQ(spaces_in_g(), 79);
        ASSERT_GT(host.clock_waits, 0);
        std::set<std::tuple<std::int64_t, std::uint32_t, std::size_t>> drawn;
        std::map<std::int64_t, int> per_ms;
        for (std::size_t k = 0; k < host.readings.size(); ++k) {
            const auto& r = host.readings[k];
            bool again = !drawn.insert({r.ms % 1000, r.position, k % 2}).second;
            EXPECT_EQ(r.waited_after, again) << "reading " << k;
            if (k > 0) {
                const auto& before = host.readings[k - 1];
                EXPECT_EQ(r.ms, before.ms + (before.waited_after ? 1 : 0)) << "reading " << k;
            }
            ++per_ms[r.ms];
        }
        for (auto [ms, n] : per_ms) EXPECT_LE(n, 2 * 55 + 1) << "millisecond " << ms;
        EXPECT_EQ(host.clock_waits, static_cast<int>(per_ms.size()) - 1);
    }
}

// Clocks that move a fixed step with every reading. At 1 ms per reading
// clock and generator form a closed loop that, from about half of the
// starting states, comes round before 79 cells are drawn; the wait after a
// draw that came round again breaks it. Checked from every generator
// position and several clock phases.
TEST(DistributionWait, NoFixedStepClockLocksTheLoop) {
    for (std::int64_t step : {1, 2, 10}) {
        for (std::int64_t clock : {1, 999}) {
            int waited = 0;
            for (std::uint32_t start = 0; start < 55; ++start) {
                SCOPED_TRACE("step " + std::to_string(step) + ", clock " + std::to_string(clock) +
                             ", generator position " + std::to_string(start));
                RecordingHost host;
                host.clock_step = step;
                make_main_field(true);
                j = start;
                host.clock_ms = clock;
                host.readings.clear();
                ASSERT_NO_THROW(distribute_free_fields(79, true));
                ASSERT_EQ(spaces_in_g(), 79);
                waited += host.clock_waits > 0;
            }
            if (step == 1 && clock == 1) {
                EXPECT_GT(waited, 0) << "no start came round: the case shows nothing";
            }
        }
    }
}

// On the fake clock of the other distribution tests (7 ms per reading) no
// draw comes round before the distribution ends: those runs draw as they
// always did, without a wait.
TEST(DistributionWait, SevenMillisecondStepsNeverWait) {
    for (std::uint32_t start = 0; start < 55; ++start) {
        SCOPED_TRACE("generator position " + std::to_string(start));
        platform::TestHost host;
        host.clock_step = 7;
        make_main_field(false);
        j = start;
        host.clock_ms = 0;
        distribute_free_fields(79, false);
        EXPECT_EQ(host.clock_waits, 0);
    }
}

}  // namespace
