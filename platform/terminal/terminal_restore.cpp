// The signal-time restore: fixed storage, write() and tcsetattr() only.
#include "terminal_restore.h"

#include <linux/kd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gridwright::platform::restore {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT};

int tty_fd = -1;
termios saved_modes{};
char bytes_buf[512];
volatile std::size_t bytes_len = 0;
volatile sig_atomic_t speaker = 0;
volatile sig_atomic_t done = 1;
bool armed = false;
struct sigaction previous[sizeof kSignals / sizeof kSignals[0]];

void give_back() {
    if (done) return;
    done = 1;
    if (speaker) ioctl(tty_fd, KIOCSOUND, 0);
    std::size_t off = 0;
    std::size_t len = bytes_len;
    while (off < len) {
        ssize_t n = ::write(tty_fd, bytes_buf + off, len - off);
        if (n <= 0) break;
        off += static_cast<std::size_t>(n);
    }
    tcsetattr(tty_fd, TCSANOW, &saved_modes);
}

void on_signal(int sig) {
    int saved_errno = errno;
    give_back();
    // The handler was installed with SA_RESETHAND: the default action is
    // back; the raised signal is delivered as this handler returns.
    raise(sig);
    errno = saved_errno;
}

}  // namespace

bool arm(int fd) {
    if (tcgetattr(fd, &saved_modes) != 0) return false;
    tty_fd = fd;
    armed = true;
    bytes_len = 0;
    speaker = 0;
    done = 0;
    struct sigaction sa{};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    for (int s : kSignals) sigaddset(&sa.sa_mask, s);
    sa.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        // A signal the user's shell made us ignore (nohup) stays ignored.
        if (previous[i].sa_handler == SIG_IGN) continue;
        sigaction(kSignals[i], &sa, nullptr);
    }
    return true;
}

void set_bytes(std::string_view bytes) {
    std::size_t n = bytes.size() < sizeof bytes_buf ? bytes.size() : sizeof bytes_buf - 1;
    bytes_len = 0;
    std::memcpy(bytes_buf, bytes.data(), n);
    bytes_len = n;
}

void set_speaker(bool on) { speaker = on ? 1 : 0; }

sigset_t block() {
    sigset_t set, old;
    sigemptyset(&set);
    for (int s : kSignals) sigaddset(&set, s);
    sigprocmask(SIG_BLOCK, &set, &old);
    return old;
}

void finished() { done = 1; }

void unblock(const sigset_t& old) { sigprocmask(SIG_SETMASK, &old, nullptr); }

void now() {
    sigset_t old = block();
    give_back();
    unblock(old);
}

void disarm() {
    if (!armed) return;
    armed = false;
    for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        if (previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &previous[i], nullptr);
    done = 1;
}

}  // namespace gridwright::platform::restore
