// Handing a printout to the CUPS spooler: lp started with posix_spawnp and an
// argument vector (never a shell), the text fed to its standard input through
// a socket (sent with MSG_NOSIGNAL, so an lp that quits early gives EPIPE, not
// SIGPIPE), its standard error collected for the reason of a failure.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "printer_delivery.h"

extern char** environ;

namespace platform::printer_delivery {

namespace {

// Enough of lp's standard error for its first line.
constexpr std::size_t kMaxMessage = 4096;

std::string first_line(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

std::string exit_reason(int status) {
    if (WIFEXITED(status)) return "lp exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "lp was ended by signal " + std::to_string(WTERMSIG(status));
    return "lp ended abnormally";
}

// The child's side of the descriptors: the socket as standard input, the
// request id into /dev/null, standard error into the pipe. Everything else of
// ours is close-on-exec.
struct Spawn {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;

    Spawn(int stdin_fd, int stderr_fd) {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, stdin_fd, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, stderr_fd, 2);
        // lp starts with no blocked signals and SIGPIPE at its default action,
        // whatever the program has set for itself.
        posix_spawnattr_init(&attr);
        sigset_t none, pipe_only;
        sigemptyset(&none);
        sigemptyset(&pipe_only);
        sigaddset(&pipe_only, SIGPIPE);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &pipe_only);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~Spawn() {
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
    }
    Spawn(const Spawn&) = delete;
    Spawn& operator=(const Spawn&) = delete;
};

void close_if_open(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

SpoolResult spool(const std::string& queue, std::string_view text) {
    int in[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0) return {false, std::strerror(errno)};
    int err[2];
    if (::pipe2(err, O_CLOEXEC) != 0) {
        int e = errno;
        ::close(in[0]);
        ::close(in[1]);
        return {false, std::strerror(e)};
    }
    int to_lp = in[0], from_lp = err[0];

    std::vector<char*> argv;
    std::string name = "lp", dash_d = "-d", queue_arg = queue;
    argv.push_back(name.data());
    if (!queue_arg.empty()) {
        argv.push_back(dash_d.data());
        argv.push_back(queue_arg.data());
    }
    argv.push_back(nullptr);

    pid_t pid = -1;
    int rc;
    {
        Spawn spawn(in[1], err[1]);
        rc = ::posix_spawnp(&pid, "lp", &spawn.actions, &spawn.attr, argv.data(), environ);
    }
    ::close(in[1]);
    ::close(err[1]);
    if (rc != 0) {
        ::close(to_lp);
        ::close(from_lp);
        return {false, "cannot start lp: " + std::string(std::strerror(rc))};
    }

    // Feed the text and read lp's complaints at the same time, so neither
    // side can block the other.
    ::fcntl(to_lp, F_SETFL, ::fcntl(to_lp, F_GETFL) | O_NONBLOCK);
    std::string message;
    int write_error = 0;
    if (text.empty()) close_if_open(to_lp);
    while (to_lp >= 0 || from_lp >= 0) {
        pollfd fds[2];
        nfds_t n = 0;
        if (to_lp >= 0) fds[n++] = {to_lp, POLLOUT, 0};
        if (from_lp >= 0) fds[n++] = {from_lp, POLLIN, 0};
        if (::poll(fds, n, -1) < 0) {
            if (errno == EINTR) continue;
            write_error = errno;
            break;
        }
        for (nfds_t i = 0; i < n; ++i) {
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == to_lp) {
                ssize_t w = ::send(to_lp, text.data(), text.size(), MSG_NOSIGNAL);
                if (w < 0 && (errno == EINTR || errno == EAGAIN)) continue;
                if (w < 0) {
                    write_error = errno;  // lp went away before taking it all
                    close_if_open(to_lp);
                    continue;
                }
                text.remove_prefix(static_cast<std::size_t>(w));
                if (text.empty()) close_if_open(to_lp);  // end of the printout for lp
            } else {
                char buf[512];
                ssize_t r = ::read(from_lp, buf, sizeof buf);
                if (r < 0 && errno == EINTR) continue;
                if (r <= 0) {
                    close_if_open(from_lp);
                    continue;
                }
                if (message.size() < kMaxMessage) message.append(buf, static_cast<std::size_t>(r));
            }
        }
    }
    close_if_open(to_lp);
    close_if_open(from_lp);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return {false, std::strerror(errno)};
    }
    bool exited_ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (exited_ok && write_error == 0) return {true, {}};

    std::string line = first_line(message);
    if (!line.empty()) return {false, line};
    if (!exited_ok) return {false, exit_reason(status)};
    return {false, std::strerror(write_error)};
}

}  // namespace platform::printer_delivery
