// The signal-time save: the handlers in front of the terminal host's, and
// the PreparedSave they write.
#include "signal_save.h"

#include <signal.h>

#include <cerrno>
#include <optional>
#include <string>

#include "gridwright/platform/host.h"
#include "save_file.h"

namespace play {

namespace {

// Arming stores each signal's current handler in previous and puts on_signal in its place; each
// prepare then refreshes the save that on_signal writes. arm_signal_save() comes first, since the
// other calls do nothing while prepared is empty or armed is false.
constexpr int kSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr std::size_t kCount = sizeof kSignals / sizeof kSignals[0];

std::optional<PreparedSave> prepared;
volatile sig_atomic_t have_place = 0;  // prepared holds a place to save to
struct sigaction previous[kCount];
bool armed = false;

// Every signal that can wait: a signal that would end the program (the
// four above, and SIGUSR1, SIGALRM, SIGPIPE ... by their default action)
// waits until a save is done. Faults cannot wait and are left out.
sigset_t held_signals() {
    sigset_t set;
    sigfillset(&set);
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT}) sigdelset(&set, s);
    return set;
}

void on_signal(int sig) {
    int saved_errno = errno;
    if (have_place) {
        prepared->write_now(gridwright::platform::running_ms());
        prepared->clear();
    }
    for (std::size_t i = 0; i < kCount; ++i) {
        if (kSignals[i] != sig) continue;
        // The handler there before: the terminal host's ends the program.
        if (previous[i].sa_handler != SIG_DFL && previous[i].sa_handler != SIG_IGN) {
            previous[i].sa_handler(sig);
        } else {
            signal(sig, SIG_DFL);
            raise(sig);
        }
    }
    errno = saved_errno;
}

}  // namespace

void arm_signal_save() {
    for (std::size_t i = 0; i < kCount; ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler == SIG_IGN) continue;
        struct sigaction sa{};
        sa.sa_mask = held_signals();
        sa.sa_handler = on_signal;
        sa.sa_flags = SA_RESETHAND;
        sigaction(kSignals[i], &sa, nullptr);
    }
    armed = true;
}

void disarm_signal_save() {
    if (!armed) return;
    armed = false;
    for (std::size_t i = 0; i < kCount; ++i)
        if (previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &previous[i], nullptr);
    if (have_place) prepared->clear();
}

void signal_save_to(const std::string& path) {
    SignalsHeld held;
    have_place = 0;
    if (path.empty()) {
        prepared.reset();
        return;
    }
    prepared.emplace(path);
    have_place = 1;
}

void prepare_signal_save(const Game& game, std::int64_t now_ms) {
    if (have_place) prepared->prepare(game, now_ms);
}

void clear_signal_save() {
    if (have_place) prepared->clear();
}

SignalsHeld::SignalsHeld() {
    sigset_t set = held_signals();
    sigprocmask(SIG_BLOCK, &set, &before_);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace play
