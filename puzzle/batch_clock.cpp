// The virtual clock, the batch host around it and the clock-seeded digit.
#include "batch_clock.h"

#include <cstdio>
#include <chrono>
#include <cstdlib>

#include "gridwright/platform/platform.h"
#include "gridwright/random/random.h"

namespace {

// Steps of 1 to 999 ms: two readings in a row never share their millisecond field.
constexpr std::uint64_t longest_step_ms = 999;

}  // namespace

VirtualClock::VirtualClock(std::uint64_t seed) : steps_(seed), now_(static_cast<std::int64_t>(steps_() % 1000)) {}

std::int64_t VirtualClock::read() {
    now_ += static_cast<std::int64_t>(1 + steps_() % longest_step_ms);
    return now_;
}

ClockHost::ClockHost(std::uint64_t seed) : clock_(seed), previous_(platform::set_host(this)) {}

ClockHost::~ClockHost() { platform::set_host(previous_); }

int ClockHost::read_key() {
    std::fputs("the batch mode has no keyboard\n", stderr);
    std::abort();
}

void ClockHost::pause(int) {}

void ClockHost::abort_program() { std::abort(); }

int draw_digit() {
    timeb_ms now;
    _ftime(&now);
    return zuf(now.millitm);
}

std::uint64_t seed_from_real_time() {
    auto ns = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(ns) % 1'000'000'000;
}
