// Replacing a regular file with a printout, as a shell's ">" would but never
// leaving half a file: only a file the user may open for writing is
// replaced, and the new content goes into a temporary file beside the old
// one (all at once, or piece by piece as it is made), given the old owner
// and mode, and renamed over it only once it is whole on disk. Where no such
// file can be made or keep the old owner (the folder is not ours to write,
// the old file another user's), the old file is emptied and written in place
// as ">" does. The temporary file is removed on every failure, and by each
// signal that ends the program from outside (the file size limit too),
// whose handlers remove it and end the program as the signal would.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "printer_delivery.h"

namespace gridwright::platform::printer_delivery {

namespace {

// Every signal whose default action ends the program and that can come
// while the file is written: sent by others, by the terminal, by a timer or
// by a resource limit (SIGXFSZ at the file size limit, SIGXCPU).
constexpr int kCleanupSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,   SIGALRM,
                                   SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};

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

// The file to be replaced opened for writing, as ">" opens it but not
// emptied yet; -1 with errno set (ENOENT: there is none, a new one is made).
// Never blocks: a FIFO put there in the meantime is no file to replace.
int open_old(const std::string& path) {
    for (;;) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}


// What becomes of the old file when no temporary file can take its place.
constexpr int kWriteInPlace = -1;

}  // namespace

struct Replacement::State {
    std::string path;
    int old_fd = -1;        // the old file as ">" opens it; -1: there was none
    struct stat old {};     // its status, when it is there
    bool regular = false;   // the old file is a regular one
    std::optional<CleanupOnSignal> cleanup;  // while there is a temporary file
    std::string name;       // the temporary file; empty when written in place or renamed
    int fd = -1;            // where the pieces go: the temporary file, or old_fd
    int error = 0;          // the first failed write

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Closes what is open; a temporary file not renamed is removed.
    ~State() {
        if (cleanup) cleanup->block();
        if (fd >= 0 && fd != old_fd) close_fd(fd);
        if (!name.empty()) ::unlink(name.c_str());
        if (old_fd >= 0) close_fd(old_fd);
    }

    // Makes the temporary file beside path, with the old file's owner before
    // anything is written: 0, the errno when there is no old file, or
    // kWriteInPlace when there is one and no temporary file can keep its owner.
    int make_temporary() {
        const struct stat* kept = regular ? &old : nullptr;
        cleanup.emplace();
        // Created no more open than the old file (or 0666, both less the umask).
        int made_fd = create_temporary(path, kept ? kept->st_mode & 0777 : 0666, name);
        if (made_fd < 0) {
            int error = errno;
            name.clear();
            cleanup.reset();
            return kept ? kWriteInPlace : error;
        }
        cleanup->arm(name);
        // The old owner first (root may give any, a user a group of their own):
        // where it cannot be had, nothing has been written yet.
        struct stat made {};
        if (kept && ::fstat(made_fd, &made) == 0 && (made.st_uid != kept->st_uid || made.st_gid != kept->st_gid) &&
            ::fchown(made_fd, kept->st_uid, kept->st_gid) != 0) {
            cleanup->block();
            close_fd(made_fd);
            ::unlink(name.c_str());
            name.clear();
            cleanup.reset();
            return kWriteInPlace;
        }
        fd = made_fd;
        return 0;
    }
};

Replacement::Replacement() = default;

Replacement::~Replacement() = default;

int Replacement::begin(const std::string& path) {
    state_.reset();
    auto s = std::make_unique<State>();
    s->path = path;
    s->old_fd = open_old(path);
    if (s->old_fd < 0 && errno != ENOENT) return errno;  // refused as ">" refuses, the file untouched
    if (s->old_fd >= 0 && ::fstat(s->old_fd, &s->old) != 0) return errno;
    s->regular = s->old_fd >= 0 && S_ISREG(s->old.st_mode);
    int error = kWriteInPlace;
    if (s->old_fd < 0 || s->regular) error = s->make_temporary();
    if (error == kWriteInPlace) {
        // Emptied now and written piece by piece through its own descriptor,
        // as ">" writes it.
        if (::ftruncate(s->old_fd, 0) != 0) return errno;
        s->fd = s->old_fd;
        error = 0;
    }
    if (error != 0) return error;
    state_ = std::move(s);
    return 0;
}

int Replacement::write(std::string_view bytes, const Deadline& deadline) {
    if (!state_) return EBADF;
    if (state_->error == 0) state_->error = write_all(state_->fd, bytes, deadline);
    return state_->error;
}

int Replacement::commit(const std::function<void()>& before_rename) {
    if (!state_) return EBADF;
    std::unique_ptr<State> s = std::move(state_);  // done with, whatever happens here
    int error = s->error;
    if (!s->name.empty()) {
        if (error == 0 && ::fsync(s->fd) != 0) error = errno;
        // The whole old mode, after the writes (a write clears set-user-ID bits).
        if (error == 0 && s->regular && ::fchmod(s->fd, s->old.st_mode & 07777) != 0) error = errno;
        int close_error = close_fd(s->fd);
        s->fd = -1;
        if (error == 0) error = close_error;
        if (error == 0 && before_rename) before_rename();
        s->cleanup->block();
        if (error == 0 && ::rename(s->name.c_str(), s->path.c_str()) != 0) error = errno;
        if (error == 0) s->name.clear();  // renamed: nothing left to remove
    }
    if (s->old_fd >= 0) {
        int close_error = close_fd(s->old_fd);
        s->old_fd = -1;
        s->fd = -1;
        if (error == 0) error = close_error;
    }
    return error;  // the end of s removes a temporary file not renamed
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
