// The signal-time restore: fixed storage, write(), tcgetattr(), tcsetattr(),
// sigaction(), sigprocmask(), clock_gettime(), raise() and a lock-free
// atomic only.
#include "terminal_restore.h"

#include <linux/kd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace gridwright::platform::restore {

namespace {

// The signals that end the program, and after them the stop.
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGTSTP};
constexpr std::size_t kCount = sizeof kSignals / sizeof kSignals[0];
constexpr std::size_t kStop = kCount - 1;

int tty_fd = -1;
termios saved_modes{};
char bytes_buf[512];
volatile std::size_t bytes_len = 0;
char resume_buf[256];
volatile std::size_t resume_len = 0;
volatile sig_atomic_t speaker = 0;
volatile sig_atomic_t done = 1;
volatile sig_atomic_t continued = 0;
std::atomic<std::int64_t> stopped_total{0};
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "read and written in a signal handler");
bool armed = false;
struct sigaction previous[kCount];

void write_all(const char* buf, std::size_t len) {
    std::size_t off = 0;
    while (off < len) {
        ssize_t n = ::write(tty_fd, buf + off, len - off);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        off += static_cast<std::size_t>(n);
    }
}

// The terminal as it was: no tone, the leaving bytes, the saved modes.
void leave() {
    if (speaker) ioctl(tty_fd, KIOCSOUND, 0);
    write_all(bytes_buf, bytes_len);
    tcsetattr(tty_fd, TCSANOW, &saved_modes);
}

void give_back() {
    if (done) return;
    done = 1;
    leave();
}

void on_signal(int sig) {
    int saved_errno = errno;
    give_back();
    // The handler was installed with SA_RESETHAND: the default action is
    // back; the raised signal is delivered as this handler returns.
    raise(sig);
    errno = saved_errno;
}

// SIGTSTP's default action, here and now: returns when the program continues.
void stop_here() {
    struct sigaction stop{};
    struct sigaction mine{};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &mine);
    sigset_t tstp, old;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, &old);
    raise(SIGTSTP);
    sigprocmask(SIG_SETMASK, &old, nullptr);
    sigaction(SIGTSTP, &mine, nullptr);
}

void on_stop(int) {
    int saved_errno = errno;
    bool live = !done;
    termios program{};
    bool have_program = false;
    if (live) {
        have_program = tcgetattr(tty_fd, &program) == 0;
        leave();
    }
    timespec before{}, after{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    stop_here();
    clock_gettime(CLOCK_MONOTONIC, &after);
    stopped_total.fetch_add((after.tv_sec - before.tv_sec) * 1000 + (after.tv_nsec - before.tv_nsec) / 1000000);
    if (live) {
        // Continued in the background, setting the modes stops the program
        // again (SIGTTOU) until it is in the foreground.
        if (have_program) tcsetattr(tty_fd, TCSANOW, &program);
        write_all(resume_buf, resume_len);
        continued = continued + 1;
    }
    errno = saved_errno;
}

void copy(std::string_view from, char* to, std::size_t room, volatile std::size_t& len) {
    std::size_t n = from.size() < room ? from.size() : room - 1;
    len = 0;
    std::memcpy(to, from.data(), n);
    len = n;
}

// The handler of kSignals[i]; every handled signal waits while it runs.
struct sigaction handler_for(std::size_t i) {
    struct sigaction sa{};
    sigemptyset(&sa.sa_mask);
    for (int s : kSignals) sigaddset(&sa.sa_mask, s);
    // A stop returns to the program: no SA_RESETHAND, and no SA_RESTART
    // either, so that a key read returns and the screen comes back.
    sa.sa_handler = i == kStop ? on_stop : on_signal;
    sa.sa_flags = i == kStop ? 0 : SA_RESETHAND;
    return sa;
}

}  // namespace

bool arm(int fd) {
    if (tcgetattr(fd, &saved_modes) != 0) return false;
    tty_fd = fd;
    armed = true;
    bytes_len = 0;
    resume_len = 0;
    speaker = 0;
    done = 0;
    for (std::size_t i = 0; i < kCount; ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        // A signal the user's shell made us ignore (nohup) stays ignored.
        if (previous[i].sa_handler == SIG_IGN) continue;
        struct sigaction sa = handler_for(i);
        sigaction(kSignals[i], &sa, nullptr);
    }
    return true;
}

void watch_stops() {
    if (!armed || previous[kStop].sa_handler == SIG_IGN) return;
    struct sigaction sa = handler_for(kStop);
    sigaction(SIGTSTP, &sa, nullptr);
}

void set_bytes(std::string_view bytes) { copy(bytes, bytes_buf, sizeof bytes_buf, bytes_len); }

void set_resume_bytes(std::string_view bytes) { copy(bytes, resume_buf, sizeof resume_buf, resume_len); }

void set_speaker(bool on) { speaker = on ? 1 : 0; }

int continues() { return continued; }

std::int64_t stopped_ms() { return stopped_total.load(); }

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
    for (std::size_t i = 0; i < kCount; ++i)
        if (previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &previous[i], nullptr);
    done = 1;
}

}  // namespace gridwright::platform::restore
