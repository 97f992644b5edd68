// The real clock in milliseconds, and sleeping until it moves on.
#include "real_clock.h"

#include <ctime>

namespace gridwright::platform {

namespace {

constexpr std::int64_t kNsPerMs = 1000000;

std::int64_t real_clock_ns() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000 * kNsPerMs + t.tv_nsec;
}

}  // namespace

std::int64_t real_clock_ms() { return real_clock_ns() / kNsPerMs; }

void wait_real_clock_moves(std::int64_t reading) {
    for (std::int64_t now = real_clock_ns(); now / kNsPerMs == reading; now = real_clock_ns()) {
        // At most one millisecond, relative: a clock set meanwhile cannot
        // stretch the wait.
        timespec left{0, static_cast<long>((reading + 1) * kNsPerMs - now)};
        nanosleep(&left, nullptr);
    }
}

}  // namespace gridwright::platform
