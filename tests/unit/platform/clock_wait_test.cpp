// Waiting for the clock to move on: _ftime_wait hands the host the reading,
// the test host's fake clock steps to the next millisecond, a host without a
// wait of its own pauses until its clock moves, and the real clock's wait
// returns on a later millisecond. And the terminal host's pauses never end
// early.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gridwright/platform/host.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/test_host.h"
#include "platform/terminal/curses_host.h"
#include "platform/terminal/real_clock.h"
#include "pty_terminal.h"

namespace {

TEST(ClockWait, FtimeWaitMovesTheFakeClockToTheNextMillisecond) {
    platform::TestHost host;
    host.clock_ms = 1234567;
    timeb_ms t{};
    _ftime(&t);
    ASSERT_EQ(t.time, 1234);
    ASSERT_EQ(t.millitm, 567);
    _ftime_wait(&t);
    _ftime(&t);
    EXPECT_EQ(t.millitm, 568);
    EXPECT_EQ(host.clock_waits, 1);
    EXPECT_TRUE(host.events.empty()) << "a wait is no pause and shows nothing";
    EXPECT_EQ(host.shows, 0);

    // A clock that has moved on already is not moved again.
    host.clock_step = 5;
    _ftime(&t);
    host.clock_ms += 3;
    _ftime_wait(&t);
    EXPECT_EQ(host.clock_ms, 1234568 + 5 + 3);
}

// A host with only a clock and pauses: the wait pauses until the clock moves.
struct PausingHost : platform::Host {
    std::int64_t clock = 0;
    std::vector<int> pauses;
    int readings = 0;
    void show(const platform::ConsoleModel&) override {}
    int read_key() override { return 0; }
    void tone(int, int) override {}
    void pause(int ms) override {
        pauses.push_back(ms);
        if (pauses.size() % 3 == 0) clock += ms;  // a coarse clock: moves every third pause
    }
    std::int64_t now_ms() override {
        ++readings;
        return clock;
    }
    void mode(int, int) override {}
    [[noreturn]] void abort_program() override { throw std::runtime_error("abort"); }
};

TEST(ClockWait, AHostWithoutItsOwnWaitPausesUntilItsClockMoves) {
    PausingHost host;
    host.wait_clock_moves(0);
    EXPECT_EQ(host.clock, 1);
    EXPECT_EQ(host.pauses, (std::vector<int>{1, 1, 1}));
    host.wait_clock_moves(0);  // moved on already
    EXPECT_EQ(host.pauses.size(), 3u);
}

TEST(ClockWait, TheRealClockWaitEndsOnALaterMillisecond) {
    for (int k = 0; k < 20; ++k) {
        std::int64_t reading = platform::real_clock_ms();
        platform::wait_real_clock_moves(reading);
        EXPECT_GT(platform::real_clock_ms(), reading);
    }
    // A reading that is not the clock's (set back, or far behind) ends the wait at once.
    platform::wait_real_clock_moves(platform::real_clock_ms() - 60000);
}

// Late is allowed (the machine may be busy), early never.
TEST(ClockWait, TheTerminalHostsPausesNeverEndEarly) {
    std::string locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C.UTF-8");
    {
        testing_pty::PtyTerminal pty{82, 44};
        ASSERT_TRUE(pty.ok());
        std::unique_ptr<platform::CursesHost> host = platform::CursesHost::open(pty.out(), pty.in(), "xterm-256color");
        ASSERT_TRUE(host);
        for (int k = 0; k < 20; ++k) {
            int ms = 1 + k % 3;
            auto start = std::chrono::steady_clock::now();
            host->pause(ms);
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(ms)) << "pause " << k;
        }
    }
    std::setlocale(LC_ALL, locale.c_str());
}

}  // namespace
