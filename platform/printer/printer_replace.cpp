// Replacing a regular file with a printout, as a shell's ">" would but never
// leaving half a file: the new content goes into a temporary file beside
// the old one (all at once, or piece by piece as it is made), which is
// renamed over it only once it is whole on disk. The
// temporary file is removed on every failure, and by SIGINT, SIGTERM and
// SIGHUP, whose handlers remove it and end the program as the signal would.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "printer_delivery.h"

namespace gridwright::platform::printer_delivery {

namespace {

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The temporary file the handlers remove; empty while there is none.
char pending[PATH_MAX];

void remove_pending_and_end(int signal) {
    if (pending[0] != '\0') ::unlink(pending);
    // Installed with SA_RESETHAND and SA_NODEFER: this is the default action.
    ::raise(signal);
}

sigset_t cleanup_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kCleanupSignals) sigaddset(&set, s);
    return set;
}

// The handlers of the cleanup signals while a temporary file exists. Built
// with the signals blocked, so none comes between creating the file and
// naming it to the handlers; ignored signals stay ignored.
class CleanupOnSignal {
public:
    CleanupOnSignal() {
        sigset_t set = cleanup_signals();
        ::sigprocmask(SIG_BLOCK, &set, &old_mask_);
    }
    ~CleanupOnSignal() {
        block();
        if (armed_) {
            pending[0] = '\0';
            for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i)
                if (installed_[i]) ::sigaction(kCleanupSignals[i], &old_actions_[i], nullptr);
        }
        ::sigprocmask(SIG_SETMASK, &old_mask_, nullptr);
    }
    CleanupOnSignal(const CleanupOnSignal&) = delete;
    CleanupOnSignal& operator=(const CleanupOnSignal&) = delete;

    // From now until the end, the signals remove name first.
    void arm(const std::string& name) {
        std::memcpy(pending, name.c_str(), name.size() + 1);
        armed_ = true;
        struct sigaction action {};
        action.sa_handler = remove_pending_and_end;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i) {
            struct sigaction old {};
            if (::sigaction(kCleanupSignals[i], nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
            installed_[i] = ::sigaction(kCleanupSignals[i], &action, &old_actions_[i]) == 0;
        }
        ::sigprocmask(SIG_SETMASK, &old_mask_, nullptr);
    }

    // Holds the signals back (until the end) for the last steps.
    void block() {
        sigset_t set = cleanup_signals();
        ::sigprocmask(SIG_BLOCK, &set, nullptr);
    }

private:
    sigset_t old_mask_{};
    bool armed_ = false;
    bool installed_[std::size(kCleanupSignals)] = {};
    struct sigaction old_actions_[std::size(kCleanupSignals)] {};
};

// Creates a new file ".NAME.XXXXXX" beside path with a random ending; name
// is its path. The descriptor, or -1 with errno set.
int create_temporary(const std::string& path, mode_t mode, std::string& name) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::size_t slash = path.rfind('/');
    std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    std::random_device random;
    for (int tries = 0; tries < 100; ++tries) {
        name = path.substr(0, base) + "." + path.substr(base) + ".";
        for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
        if (name.size() >= sizeof pending) {
            errno = ENAMETOOLONG;
            return -1;
        }
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

struct Replacement::State {
    std::string path;
    struct stat old {};
    bool exists = false;
    CleanupOnSignal cleanup;
    std::string name;
    int fd = -1;
    int error = 0;
};

Replacement::Replacement() = default;

Replacement::~Replacement() {
    if (!state_) return;
    state_->cleanup.block();
    if (state_->fd >= 0) close_fd(state_->fd);
    ::unlink(state_->name.c_str());
}

int Replacement::begin(const std::string& path) {
    auto state = std::make_unique<State>();
    state->path = path;
    state->exists = ::stat(path.c_str(), &state->old) == 0;
    // Created no more open than the old file (or 0666, both less the umask).
    state->fd = create_temporary(path, state->exists ? state->old.st_mode & 0777 : 0666, state->name);
    if (state->fd < 0) return errno;
    state->cleanup.arm(state->name);
    state_ = std::move(state);
    return 0;
}

int Replacement::write(std::string_view bytes, const Deadline& deadline) {
    if (!state_) return EBADF;
    if (state_->error == 0) state_->error = write_all(state_->fd, bytes, deadline);
    return state_->error;
}

int Replacement::commit(const std::function<void()>& before_rename) {
    if (!state_) return EBADF;
    State& s = *state_;
    int error = s.error;
    if (error == 0 && ::fsync(s.fd) != 0) error = errno;
    if (error == 0 && s.exists) {
        // The owner too, where we may (as root); then the whole old mode.
        if ((s.old.st_uid != ::geteuid() || s.old.st_gid != ::getegid()) && ::fchown(s.fd, s.old.st_uid, s.old.st_gid) != 0) {
        }
        if (::fchmod(s.fd, s.old.st_mode & 07777) != 0) error = errno;
    }
    int close_error = close_fd(s.fd);
    s.fd = -1;
    if (error == 0) error = close_error;
    if (error == 0 && before_rename) before_rename();
    s.cleanup.block();
    if (error == 0 && ::rename(s.name.c_str(), s.path.c_str()) != 0) error = errno;
    if (error != 0) return error;  // the destructor removes the temporary file
    state_.reset();                // renamed: nothing left to remove
    return 0;
}

int replace_file(const std::string& path, std::string_view bytes, const Deadline& deadline,
                 const std::function<void()>& before_rename) {
    Replacement replacement;
    int error = replacement.begin(path);
    if (error == 0) error = replacement.write(bytes, deadline);
    if (error == 0) error = replacement.commit(before_rename);
    return error;
}

}  // namespace gridwright::platform::printer_delivery
