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
struct sigaction previous[kCount];
bool armed = false;

void on_signal(int sig) {
    int saved_errno = errno;
    prepared->write_now(gridwright::platform::running_ms());
    prepared->clear();
    for (std::size_t i = 0; i < kCount; ++i) {
        if (kSignals[i] != sig) continue;
        // The handler there before: the terminal host's ends the program.
        if (previous[i].sa_handler != SIG_DFL && previous[i].sa_handler != SIG_IGN) {
            previous[i].sa_handler(sig);
        } else {
            signal(sig, SIG_DFL);
            // The signal is blocked while its handler runs, so this one stays pending and takes
            // the default action once on_signal returns.
            raise(sig);
        }
    }
    errno = saved_errno;
}

}  // namespace

void arm_signal_save(const std::string& save_path) {
    prepared.emplace(save_path);
    for (std::size_t i = 0; i < kCount; ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        // previous keeps SIG_IGN here, which tells disarm_signal_save() to leave this signal
        // alone.
        if (previous[i].sa_handler == SIG_IGN) continue;
        struct sigaction sa{};
        sigemptyset(&sa.sa_mask);
        // Blocking all four keeps a second signal from interrupting a save that is half written.
        for (int s : kSignals) sigaddset(&sa.sa_mask, s);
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
    prepared->clear();
}

void prepare_signal_save(const Game& game, std::int64_t now_ms) {
    if (prepared) prepared->prepare(game, now_ms);
}

void clear_signal_save() {
    if (prepared) prepared->clear();
}

}  // namespace play
