// Appending a printout to a file or device: open without truncating, lock a
// regular file, write everything across short writes and interrupted calls,
// close and report; a blocking open, lock or write is cut off at the
// deadline. Also what a path names: our own standard output or error, or the
// end of a chain of symbolic links.
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "printer_delivery.h"

namespace gridwright::platform::printer_delivery {

int open_append(const std::string& path, bool create, const Deadline& deadline) {
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY;
    if (create) flags |= O_CREAT;
    printer_wait::Interrupter interrupter(deadline);
    for (;;) {
        int fd = ::open(path.c_str(), flags, 0666);
        if (fd >= 0 || errno != EINTR) return fd;
        if (deadline.passed()) {
            errno = kTimedOut;
            return -1;
        }
    }
}

int write_all(int fd, std::string_view bytes, const Deadline& deadline) {
    printer_wait::Interrupter interrupter(deadline);
    while (!bytes.empty()) {
        if (deadline.passed()) return kTimedOut;
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;  // a device that takes nothing would loop forever
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int close_fd(int fd) {
    // On Linux the descriptor is gone even when close is interrupted, so an
    // interrupted close is not retried and not counted as a failure.
    if (::close(fd) == 0 || errno == EINTR) return 0;
    return errno;
}

bool is_regular_file(int fd, long long* size) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (size) *size = static_cast<long long>(st.st_size);
    return true;
}

int lock_file(int fd, const Deadline& deadline) {
    printer_wait::Interrupter interrupter(deadline);
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) return errno;
        if (deadline.passed()) return kTimedOut;
    }
    return 0;
}

int own_standard_stream(const std::string& path) {
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) return -1;
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(fd, &open) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino) return fd;
    }
    return -1;
}

int follow_links(const std::string& path, std::string& target) {
    target = path;
    // As many links as the kernel follows in one path.
    for (int links = 0; links <= 40; ++links) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        char buf[PATH_MAX];
        ssize_t n = ::readlink(target.c_str(), buf, sizeof buf);
        if (n <= 0 || static_cast<std::size_t>(n) == sizeof buf) return 0;  // let the open say why
        std::string next(buf, static_cast<std::size_t>(n));
        // A relative link is read from the folder that holds it.
        std::size_t slash = target.rfind('/');
        if (next.front() != '/' && slash != std::string::npos) next.insert(0, target, 0, slash + 1);
        target = std::move(next);
    }
    return ELOOP;
}

}  // namespace gridwright::platform::printer_delivery
