// The terminal's own interrupt, quit and suspend keys (stty intr, quit,
// susp), for a host that keeps the terminal in raw mode and still lets
// those keys act as they do in any terminal program.
#pragma once

#include <termios.h>

namespace gridwright::platform {

class SignalKeys {
public:
    // No byte is a signal.
    SignalKeys() = default;
    // The keys of modes, as the terminal would act on them: none without
    // ISIG, and an entry set to _POSIX_VDISABLE is no key.
    explicit SignalKeys(const termios& modes);
    // The signal byte stands for, or 0.
    int signal_of(unsigned char byte) const;

private:
    struct Key {
        unsigned char byte = 0;
        int signal = 0;
    };
    Key keys_[3];  // intr, quit, susp
};

}  // namespace gridwright::platform
