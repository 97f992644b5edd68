// Running a CUPS client program (lp, lpstat) for the printer: started with
// posix_spawnp and an argument vector (never a shell) in a session of its
// own (no terminal), its input fed through a socket (sent with MSG_NOSIGNAL, so a child
// that quits early gives EPIPE, not SIGPIPE), one of its output streams
// collected, and the whole group killed when it outlives the deadline.
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "printer_delivery.h"

extern char** environ;

namespace gridwright::platform::printer_delivery {

namespace {

// Enough of the collected stream for a first line or a short answer.
constexpr std::size_t kMaxOutput = 4096;

// The child's side of the descriptors: the socket as standard input, the
// collected stream into the pipe, the other into /dev/null. Everything else
// of ours is close-on-exec.
struct Spawn {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;

    Spawn(int stdin_fd, int collect_fd, bool collect_stdout) {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, stdin_fd, 0);
        int kept = collect_stdout ? 1 : 2, dropped = collect_stdout ? 2 : 1;
        posix_spawn_file_actions_adddup2(&actions, collect_fd, kept);
        posix_spawn_file_actions_addopen(&actions, dropped, "/dev/null", O_WRONLY, 0);
        // The child starts with no blocked signals and SIGPIPE at its default
        // action, whatever the program has set for itself, in a session of
        // its own: it can be ended with all it started (its process group),
        // and without a controlling terminal it can neither write on the
        // dialog's screen nor read its keys (a password prompt fails).
        posix_spawnattr_init(&attr);
        sigset_t none, pipe_only;
        sigemptyset(&none);
        sigemptyset(&pipe_only);
        sigaddset(&pipe_only, SIGPIPE);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &pipe_only);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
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

// The program's environment with the overrides in place of their names.
std::vector<std::string> child_environment(const std::vector<std::string>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        std::string_view entry(*e);
        bool replaced = false;
        for (const std::string& o : overrides) {
            std::string_view name = std::string_view(o).substr(0, o.find('=') + 1);
            if (entry.starts_with(name)) replaced = true;
        }
        if (!replaced) env.emplace_back(entry);
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

namespace {

ChildResult run(const std::vector<std::string>& argv, const std::vector<std::string>& env_overrides,
                std::string_view input, int input_fd, bool collect_stdout, const Deadline& deadline) {
    ChildResult result;
    // The input from a socket we feed, or a descriptor the child reads itself.
    int in[2] = {-1, input_fd};
    if (input_fd < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0) {
        result.start_error = errno;
        return result;
    }
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        result.start_error = errno;
        if (input_fd < 0) {
            ::close(in[0]);
            ::close(in[1]);
        }
        return result;
    }
    int to_child = in[0], from_child = out[0];

    std::vector<std::string> args = argv;
    std::vector<char*> arg_pointers = pointers(args);
    std::vector<std::string> env = child_environment(env_overrides);
    std::vector<char*> env_pointers = pointers(env);

    pid_t pid = -1;
    int rc;
    {
        Spawn spawn(in[1], out[1], collect_stdout);
        rc = ::posix_spawnp(&pid, args[0].c_str(), &spawn.actions, &spawn.attr, arg_pointers.data(),
                            env_pointers.data());
    }
    if (input_fd < 0) ::close(in[1]);
    ::close(out[1]);
    if (rc != 0) {
        close_if_open(to_child);
        ::close(from_child);
        result.start_error = rc;
        return result;
    }

    // Feed the input and read the output at the same time, so neither side
    // can block the other, until both are done or the deadline comes.
    if (to_child >= 0) ::fcntl(to_child, F_SETFL, ::fcntl(to_child, F_GETFL) | O_NONBLOCK);
    if (input.empty()) close_if_open(to_child);
    while (to_child >= 0 || from_child >= 0) {
        if (deadline.passed()) {
            result.timed_out = true;
            break;
        }
        pollfd fds[2];
        nfds_t n = 0;
        if (to_child >= 0) fds[n++] = {to_child, POLLOUT, 0};
        if (from_child >= 0) fds[n++] = {from_child, POLLIN, 0};
        if (::poll(fds, n, deadline.remaining_ms()) < 0) {
            if (errno == EINTR) continue;
            result.write_error = errno;
            break;
        }
        for (nfds_t i = 0; i < n; ++i) {
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == to_child) {
                ssize_t w = ::send(to_child, input.data(), input.size(), MSG_NOSIGNAL);
                if (w < 0 && (errno == EINTR || errno == EAGAIN)) continue;
                if (w < 0) {
                    result.write_error = errno;  // the child went away before taking it all
                    close_if_open(to_child);
                    continue;
                }
                input.remove_prefix(static_cast<std::size_t>(w));
                if (input.empty()) close_if_open(to_child);  // the end of the input for the child
            } else {
                char buf[512];
                ssize_t r = ::read(from_child, buf, sizeof buf);
                if (r < 0 && errno == EINTR) continue;
                if (r <= 0) {
                    close_if_open(from_child);
                    continue;
                }
                if (result.output.size() < kMaxOutput) result.output.append(buf, static_cast<std::size_t>(r));
            }
        }
    }
    close_if_open(to_child);
    close_if_open(from_child);

    // Both streams are closed; the child may still run (it closed them
    // early, or the deadline came). Wait for it until the deadline, then end
    // its group.
    {
        printer_wait::Interrupter interrupter(deadline);
        while (!result.timed_out) {
            if (::waitpid(pid, &result.status, 0) == pid) return result;
            if (errno != EINTR) {
                result.wait_error = errno;
                return result;
            }
            result.timed_out = deadline.passed();
        }
    }
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &result.status, 0) < 0 && errno == EINTR) {
    }
    return result;
}

}  // namespace

ChildResult run_child(const std::vector<std::string>& argv, const std::vector<std::string>& env_overrides,
                      std::string_view input, bool collect_stdout, const Deadline& deadline) {
    return run(argv, env_overrides, input, -1, collect_stdout, deadline);
}

ChildResult run_child_on_file(const std::vector<std::string>& argv, const std::vector<std::string>& env_overrides,
                              int input_fd, bool collect_stdout, const Deadline& deadline) {
    return run(argv, env_overrides, {}, input_fd, collect_stdout, deadline);
}

}  // namespace gridwright::platform::printer_delivery
