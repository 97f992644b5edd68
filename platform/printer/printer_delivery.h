// The ways a printout leaves the program: appended to a file or device, or
// handed to a CUPS client program (lp; lpstat asks for the default
// destination). Every call waits at most until its deadline; each returns
// the system's reason when it fails, so the caller can say where and why.
#pragma once

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "printer_wait.h"

namespace platform::printer_delivery {

using printer_wait::Deadline;

// The errno of a step that passed its deadline.
constexpr int kTimedOut = ETIMEDOUT;

// Opens path for appending: created (0666 less the umask) when create is
// true, never created otherwise. A FIFO without a reader or a device that
// blocks on open gives up at the deadline. The descriptor, or -1 with errno
// set (kTimedOut past the deadline).
int open_append(const std::string& path, bool create, const Deadline& deadline);

// Writes all of bytes to fd, across short writes and interrupted calls.
// 0, or the errno of the write that failed (kTimedOut past the deadline).
int write_all(int fd, std::string_view bytes, const Deadline& deadline);

// Closes fd. 0, or the errno of a close that failed.
int close_fd(int fd);

// Whether fd is a regular file, and how many bytes it holds.
bool is_regular_file(int fd, long long* size);

struct ChildResult {
    int start_error = 0;   // posix_spawnp's error: the program did not start
    bool timed_out = false;  // ended by us at the deadline
    int status = 0;        // waitpid status
    int write_error = 0;   // the input could not all be sent
    int wait_error = 0;    // the child could not be waited for
    std::string output;    // the collected stream (its first few KiB)
};

// Runs a program found on PATH with argv (argv[0] its name), never through
// a shell, in a session of its own (no controlling terminal); env_overrides ("NAME=value")
// replace those names in the environment. input goes to its standard input
// (a socket, so a child that leaves early gives EPIPE, never SIGPIPE); its
// standard output or its standard error (collect_stdout) is collected, the
// other discarded. At the deadline the whole process group is killed.
ChildResult run_child(const std::vector<std::string>& argv, const std::vector<std::string>& env_overrides,
                      std::string_view input, bool collect_stdout, const Deadline& deadline);

struct SpoolResult {
    bool ok = false;
    bool timed_out = false;  // lp was still busy at the deadline and has been ended
    std::string reason;      // otherwise, when not ok: lp's first line on stderr, or what else failed
};

// Hands text to lp (lp -d queue, or plain lp for the default destination when
// queue is empty). lp's standard output (the request id) is discarded.
SpoolResult spool(const std::string& queue, std::string_view text, const Deadline& deadline);

// The name of the CUPS default destination as lpstat -d gives it; empty when
// none is configured, or lpstat is missing or does not answer in time.
std::string cups_default_destination(const Deadline& deadline);

}  // namespace platform::printer_delivery
