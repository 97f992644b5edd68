// The signal-time save: the prepared text in two halves around the time,
// written with open(), write(), fsync(), rename() and close() only.
#include "signal_save.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>

#include "gridwright/platform/host.h"
#include "save_file.h"

namespace play {

namespace {

constexpr int kSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr std::size_t kCount = sizeof kSignals / sizeof kSignals[0];

// A time no game reaches, to find where serialize() writes the time.
constexpr std::uint64_t kMarker = 987654321987654321ULL;

// Two texts, so the one the handler may read is never being rebuilt.
struct Prepared {
    std::string before, after;   // the save's text around the time
    bool timed = false;          // the time goes between them
    std::uint64_t played_ms = 0; // the time at prepared_ms
    std::int64_t prepared_ms = 0;
};
Prepared prepared[2];
volatile sig_atomic_t current = -1;  // the index the handler reads, -1: nothing to save
std::string path, temporary;
struct sigaction previous[kCount];
bool armed = false;

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void save_now() {
    int k = current;
    if (k < 0) return;
    const Prepared& p = prepared[k];
    std::int64_t passed = gridwright::platform::running_ms() - p.prepared_ms;
    std::uint64_t played = p.played_ms + static_cast<std::uint64_t>(passed > 0 ? passed : 0);
    char digits[24];
    int n = 0;
    do {
        digits[sizeof digits - 1 - n++] = static_cast<char>('0' + played % 10);
        played /= 10;
    } while (played != 0);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    bool ok = write_all(fd, p.before.data(), p.before.size()) &&
              (!p.timed || write_all(fd, digits + sizeof digits - n, static_cast<std::size_t>(n))) &&
              write_all(fd, p.after.data(), p.after.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (ok)
        ::rename(temporary.c_str(), path.c_str());
    else
        ::unlink(temporary.c_str());
}

void on_signal(int sig) {
    int saved_errno = errno;
    save_now();
    current = -1;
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

void arm_signal_save(const std::string& save_path) {
    path = save_path;
    temporary = save_path + ".signal";
    current = -1;
    for (std::size_t i = 0; i < kCount; ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler == SIG_IGN) continue;
        struct sigaction sa{};
        sigemptyset(&sa.sa_mask);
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
    current = -1;
}

void prepare_signal_save(const Game& game, std::int64_t now_ms) {
    int next = current == 0 ? 1 : 0;
    Game marked = game;
    marked.restore_counts(kMarker, game.hints(), game.checks());
    std::string text = serialize(marked);
    std::string marker = std::to_string(kMarker);
    std::size_t at = text.find(marker);
    Prepared& p = prepared[next];
    p.timed = at != std::string::npos && text.find(marker, at + 1) == std::string::npos;
    if (p.timed) {
        p.before = text.substr(0, at);
        p.after = text.substr(at + marker.size());
    } else {
        // No single place for the time: the save as it stands.
        p.before = serialize(game);
        p.after.clear();
    }
    p.played_ms = game.played_ms();
    p.prepared_ms = now_ms;
    current = next;
}

void clear_signal_save() { current = -1; }

}  // namespace play
