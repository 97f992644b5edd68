// The bounded wait of the printer: no step of a printout (opening the
// destination, or delivering it) may block the program for more than a few
// seconds, whatever the device, FIFO or spooler does.
//
// A Deadline is the end of one step. An Interrupter, while it lives, makes a
// blocking system call of the calling thread return EINTR once the deadline
// has come (and again every few milliseconds after it, so a tick that falls
// just before the call is not lost): the parallel-port driver has no poll, so
// a timer is the one way to bound a blocking open or write.
#pragma once

#include <chrono>
#include <csignal>
#include <ctime>

namespace gridwright::platform::printer_wait {

using Clock = std::chrono::steady_clock;

// How long one step may take: a few seconds. Tests shorten it.
std::chrono::milliseconds bound();
void set_bound(std::chrono::milliseconds b);

class Deadline {
public:
    // From now, the bound.
    Deadline();
    explicit Deadline(Clock::time_point at) : at_(at) {}
    bool passed() const { return Clock::now() >= at_; }
    // Milliseconds left, rounded up, 0 once passed (a poll timeout).
    int remaining_ms() const;
    Clock::time_point at() const { return at_; }

private:
    Clock::time_point at_;
};

class Interrupter {
public:
    explicit Interrupter(const Deadline& deadline);
    ~Interrupter();
    Interrupter(const Interrupter&) = delete;
    Interrupter& operator=(const Interrupter&) = delete;

private:
    bool armed_ = false;
    timer_t timer_{};
    struct sigaction old_action_ {};
    sigset_t old_mask_{};
};

}  // namespace gridwright::platform::printer_wait
