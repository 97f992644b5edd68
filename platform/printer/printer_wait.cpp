// The bounded wait of the printer: the bound, deadlines, and the timer that
// interrupts a blocking call (a real-time signal aimed at this thread alone,
// its handler doing nothing and installed without SA_RESTART).
#include "printer_wait.h"

#include <cerrno>

#include <pthread.h>
#include <unistd.h>

namespace gridwright::platform::printer_wait {

namespace {

std::chrono::milliseconds current_bound{5000};

// Once the deadline has come, the timer goes on ticking this often, in case
// a tick fell between a check and the call it was meant to interrupt.
constexpr long kRepeatNs = 50'000'000;

int tick_signal() { return SIGRTMIN; }

void on_tick(int) {}

timespec to_timespec(Clock::duration d) {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
    if (ns < 1) ns = 1;  // 0 would disarm the timer
    return timespec{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace

std::chrono::milliseconds bound() { return current_bound; }
void set_bound(std::chrono::milliseconds b) { current_bound = b; }

Deadline::Deadline() : at_(Clock::now() + current_bound) {}

int Deadline::remaining_ms() const {
    auto left = at_ - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

Interrupter::Interrupter(const Deadline& deadline) {
    struct sigaction action {};
    action.sa_handler = on_tick;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the blocking call returns EINTR
    if (sigaction(tick_signal(), &action, &old_action_) != 0) return;

    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = tick_signal();
    event._sigev_un._tid = gettid();  // glibc has no name for this field
    if (timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) {
        sigaction(tick_signal(), &old_action_, nullptr);
        return;
    }
    itimerspec when{};
    when.it_value = to_timespec(deadline.at() - Clock::now());
    when.it_interval = timespec{0, kRepeatNs};
    timer_settime(timer_, 0, &when, nullptr);

    sigset_t tick;
    sigemptyset(&tick);
    sigaddset(&tick, tick_signal());
    pthread_sigmask(SIG_UNBLOCK, &tick, &old_mask_);
    armed_ = true;
}

Interrupter::~Interrupter() {
    if (!armed_) return;
    int saved_errno = errno;  // the caller's result, which the calls below would overwrite
    timer_delete(timer_);
    // A tick already sent but not yet taken would meet the old action (for a
    // real-time signal by default the end of the program): take it here.
    sigset_t tick;
    sigemptyset(&tick);
    sigaddset(&tick, tick_signal());
    pthread_sigmask(SIG_BLOCK, &tick, nullptr);
    const timespec now{0, 0};
    while (sigtimedwait(&tick, nullptr, &now) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
    sigaction(tick_signal(), &old_action_, nullptr);
    errno = saved_errno;
}

}  // namespace gridwright::platform::printer_wait
