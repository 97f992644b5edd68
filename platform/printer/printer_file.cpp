// Appending a printout to a file or device: open without truncating, write
// everything across short writes and interrupted calls, close and report.
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "printer_delivery.h"

namespace platform::printer_delivery {

int open_append(const std::string& path, bool create) {
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY;
    if (create) flags |= O_CREAT;
    for (;;) {
        int fd = ::open(path.c_str(), flags, 0666);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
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

}  // namespace platform::printer_delivery
