// Appending a printout to a file or device: open without truncating, write
// everything across short writes and interrupted calls, close and report;
// a blocking open or write is cut off at the deadline.
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "printer_delivery.h"

namespace platform::printer_delivery {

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

}  // namespace platform::printer_delivery
