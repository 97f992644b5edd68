// The signal keys of a terminal's modes.
#include "signal_keys.h"

#include <signal.h>
#include <unistd.h>

#include <cstddef>

namespace gridwright::platform {

namespace {

struct Entry {
    int index;  // into termios::c_cc
    int signal;
};
// Slot i here fills keys_[i], so this table must not outgrow that array.
constexpr Entry kEntries[] = {{VINTR, SIGINT}, {VQUIT, SIGQUIT}, {VSUSP, SIGTSTP}};

}  // namespace

SignalKeys::SignalKeys(const termios& modes) {
    if (!(modes.c_lflag & ISIG)) return;
    for (std::size_t i = 0; i < sizeof kEntries / sizeof kEntries[0]; ++i) {
        cc_t byte = modes.c_cc[kEntries[i].index];
        // A skipped slot keeps signal 0, which marks it empty.
        if (byte == _POSIX_VDISABLE) continue;
        keys_[i] = {static_cast<unsigned char>(byte), kEntries[i].signal};
    }
}

int SignalKeys::signal_of(unsigned char byte) const {
    // An empty slot has byte 0, so without the signal test it would match byte 0 and hide a later
    // key. When keys share a byte, the earliest slot wins.
    for (const Key& k : keys_)
        if (k.signal != 0 && k.byte == byte) return k.signal;
    return 0;
}

}  // namespace gridwright::platform
