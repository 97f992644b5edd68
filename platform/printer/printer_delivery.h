// The ways a printout leaves the program: appended to a file or device, or
// handed to the CUPS spooler's lp command. Each returns the system's reason
// when it fails, so the caller can say where and why.
#pragma once

#include <string>
#include <string_view>

namespace platform::printer_delivery {

// Opens path for appending: created (0666 less the umask) when create is
// true, never created otherwise. The descriptor, or -1 with errno set.
int open_append(const std::string& path, bool create);

// Writes all of bytes to fd, across short writes and interrupted calls.
// 0, or the errno of the write that failed.
int write_all(int fd, std::string_view bytes);

// Closes fd. 0, or the errno of a close that failed.
int close_fd(int fd);

struct SpoolResult {
    bool ok = false;
    std::string reason;  // when not ok: lp's first line on stderr, or what else failed
};

// Starts lp (lp -d queue, or plain lp for the default destination when queue
// is empty) without a shell, feeds text to its standard input and waits for
// it. lp's standard output (the request id) is discarded. A write to an lp
// that has gone away never raises SIGPIPE.
SpoolResult spool(const std::string& queue, std::string_view text);

}  // namespace platform::printer_delivery
