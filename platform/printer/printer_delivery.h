// The ways a printout leaves the program: appended to a file or device,
// written to standard output, replacing a regular file, or handed to a CUPS
// client program (lp; lpstat asks for the default destination and whether a
// queue exists). Every call waits at most until its deadline; each returns
// the system's reason when it fails, so the caller can say where and why.
#pragma once

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "printer_wait.h"

namespace gridwright::platform::printer_delivery {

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

// Takes the exclusive lock (flock) of fd, held until it is closed: waits for
// another holder until the deadline. 0, or the errno (kTimedOut past it).
int lock_file(int fd, const Deadline& deadline);

// 1 or 2 when path is the same file as our standard output or standard
// error (/dev/stdout, /proc/self/fd/2, the file standard output was sent
// to); otherwise -1.
int own_standard_stream(const std::string& path);

// The file that path names once its chain of symbolic links is followed
// (the last link's target, which need not exist yet). 0, or ELOOP.
int follow_links(const std::string& path, std::string& target);

// Makes bytes the content of the regular file at path (symbolic links
// already followed), or of a new file there, where ">" could: a file that
// does not open for writing is refused with that errno and left untouched.
// A temporary file in the same folder is written, flushed to disk, given the
// old file's owner and mode (a new file 0666 less the umask) and renamed
// over path; where it cannot be made or cannot have the old owner, the old
// file is emptied and written in place instead. On any failure, and when a
// signal from outside or the file size limit ends the program on the way,
// the temporary file is removed and the old file stays as it was.
// before_rename runs just before the rename (tests). 0, or the errno of the
// step that failed.
int replace_file(const std::string& path, std::string_view bytes, const Deadline& deadline,
                 const std::function<void()>& before_rename = {});

// The same replacement made piece by piece: begin opens the old file as
// ">" would (refused with its errno, untouched) and creates the temporary
// file with the old owner, or else empties the old file to be written in
// place (0, or the errno); write adds a piece (the first failure stays);
// commit flushes, gives the mode and renames as above, or closes the file
// written in place. Until commit has renamed it, the temporary file is
// removed when the Replacement ends, and by the signals above; a file
// written in place keeps what was written.
class Replacement {
public:
    Replacement();
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    int begin(const std::string& path);
    int write(std::string_view bytes, const Deadline& deadline);
    int commit(const std::function<void()>& before_rename = {});

private:
    struct State;
    std::unique_ptr<State> state_;
};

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
// The same with input_fd (a file, read from where it stands) as the child's
// standard input.
ChildResult run_child_on_file(const std::vector<std::string>& argv, const std::vector<std::string>& env_overrides,
                              int input_fd, bool collect_stdout, const Deadline& deadline);

struct SpoolResult {
    bool ok = false;
    bool timed_out = false;  // lp was still busy at the deadline and has been ended
    std::string reason;      // otherwise, when not ok: lp's first line on stderr, or what else failed
};

// Hands a document to lp (lp -d queue, or plain lp for the default
// destination when queue is empty; lp -t title unless title is empty; lp -o
// document-format=FORMAT unless format is empty, else lp takes it for text).
// lp's standard output (the request id) is discarded.
SpoolResult spool(const std::string& queue, const std::string& title, std::string_view document,
                  const std::string& format, const Deadline& deadline);
// The same with the document in a file, lp's standard input read from where
// document_fd stands.
SpoolResult spool_file(const std::string& queue, const std::string& title, int document_fd,
                       const std::string& format, const Deadline& deadline);

// A temporary file without a name (in TMPDIR, else /tmp) for a document on
// its way to lp: gone with its descriptor. The descriptor, or -1 with errno.
int anonymous_file();

// Whether the scheduler knows the queue, as lpstat -p says: unknown when
// lpstat did not answer in time; no when it fails or cannot be started.
enum class QueueKnown { yes, no, unknown };
QueueKnown queue_known(const std::string& queue, const Deadline& deadline);

// The name of the CUPS default destination as lpstat -d gives it; empty when
// none is configured, or lpstat is missing or does not answer in time.
std::string cups_default_destination(const Deadline& deadline);

}  // namespace gridwright::platform::printer_delivery
