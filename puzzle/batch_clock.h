// The batch mode's clock and its random digit.
//
// The dialog draws every digit with zuf of the millisecond field of a fresh
// clock reading. The batch mode keeps that rule but reads a virtual clock:
// each reading moves it on by a pseudo-random 1 to 999 ms, the steps drawn
// from a generator seeded once per run. So draws are as fast as zuf itself,
// the same seed gives the same readings, and clock and digit source can
// never lock into a cycle that misses cells (a clock that moves by a fixed
// step with its own readings can).
#pragma once

#include <cstdint>
#include <random>

#include "gridwright/platform/host.h"

class VirtualClock {
public:
    explicit VirtualClock(std::uint64_t seed);
    // Moves on by a pseudo-random step and returns the time in milliseconds.
    std::int64_t read();

private:
    std::mt19937_64 steps_;
    std::int64_t now_;
};

// The host of the batch mode: no screen and no keyboard; the platform clock
// is the virtual clock. Installed while it lives; the previous host is put
// back when it ends.
class ClockHost final : public platform::Host {
public:
    explicit ClockHost(std::uint64_t seed);
    ~ClockHost() override;
    ClockHost(const ClockHost&) = delete;
    ClockHost& operator=(const ClockHost&) = delete;

    void show(const platform::ConsoleModel&) override {}
    [[noreturn]] int read_key() override;
    void tone(int, int) override {}
    void pause(int ms) override;
    std::int64_t now_ms() override { return clock_.read(); }
    void mode(int, int) override {}
    [[noreturn]] void abort_program() override;

private:
    VirtualClock clock_;
    platform::Host* previous_;
};

// A digit 1 to 9: zuf of the millisecond field of a fresh reading of the
// platform clock, the dialog's rule for every random choice.
int draw_digit();

// A seed drawn from the real time, when none was given: below 10^9, short
// enough to copy from the sheet's remake line.
std::uint64_t seed_from_real_time();
