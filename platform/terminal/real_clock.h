// The terminal host's clock: the system's real time in milliseconds since
// the epoch, and a wait that sleeps until its millisecond has moved on.
#pragma once

#include <cstdint>

namespace gridwright::platform {

std::int64_t real_clock_ms();
// Returns once real_clock_ms() reads other than reading; sleeps to the next
// millisecond boundary meanwhile, never burning the CPU. A clock set back
// ends the wait at once.
void wait_real_clock_moves(std::int64_t reading);

}  // namespace gridwright::platform
