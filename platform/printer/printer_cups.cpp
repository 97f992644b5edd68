// The CUPS spooler through its client programs: lp takes a printout (its
// first line on standard error is the reason when it fails), lpstat -d names
// the default destination, lpstat -p whether a queue exists. Each runs under
// the deadline of its step.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <sys/wait.h>

#include "gridwright/platform/message_language.h"
#include "printer_delivery.h"

namespace gridwright::platform::printer_delivery {

namespace {

std::string first_line(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

std::string exit_reason(int status) {
    if (WIFEXITED(status))
        return in_message_language("lp endete mit Status ", "lp exited with status ") +
               std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return in_message_language("lp endete durch Signal ", "lp was ended by signal ") +
               std::to_string(WTERMSIG(status));
    return in_message_language("lp endete nicht regulär", "lp ended abnormally");
}

// What lpstat -d says in the C locale when a default is configured.
constexpr std::string_view kDefaultIs = "system default destination: ";

}  // namespace

namespace {

std::vector<std::string> lp_arguments(const std::string& queue, const std::string& title, const std::string& format) {
    std::vector<std::string> argv{"lp"};
    if (!queue.empty()) argv.insert(argv.end(), {"-d", queue});
    if (!title.empty()) argv.insert(argv.end(), {"-t", title});
    if (!format.empty()) argv.insert(argv.end(), {"-o", "document-format=" + format});
    return argv;
}

SpoolResult spooled(const ChildResult& run) {
    if (run.start_error != 0)
        return {false, false,
                in_message_language("lp lässt sich nicht starten: ", "cannot start lp: ") + system_reason(run.start_error)};
    if (run.timed_out) return {false, true, {}};
    if (run.wait_error != 0) return {false, false, system_reason(run.wait_error)};
    bool exited_ok = WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
    if (exited_ok && run.write_error == 0) return {true, false, {}};

    std::string line = first_line(run.output);
    if (!line.empty()) return {false, false, line};
    if (!exited_ok) return {false, false, exit_reason(run.status)};
    return {false, false, system_reason(run.write_error)};
}

}  // namespace

SpoolResult spool(const std::string& queue, const std::string& title, std::string_view document,
                  const std::string& format, const Deadline& deadline) {
    return spooled(run_child(lp_arguments(queue, title, format), {}, document, false, deadline));
}

SpoolResult spool_file(const std::string& queue, const std::string& title, int document_fd,
                       const std::string& format, const Deadline& deadline) {
    return spooled(run_child_on_file(lp_arguments(queue, title, format), {}, document_fd, false, deadline));
}

int anonymous_file() {
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder && *folder ? folder : "/tmp";
    int fd = ::open(path.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    // A file system without O_TMPFILE: a named file, unlinked at once.
    std::string name = path + "/gridwright.XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(name.c_str());
    return fd;
}

QueueKnown queue_known(const std::string& queue, const Deadline& deadline) {
    ChildResult run = run_child({"lpstat", "-p", queue}, {"LC_ALL=C"}, {}, true, deadline);
    if (run.timed_out) return QueueKnown::unknown;
    bool exited_ok = run.start_error == 0 && run.wait_error == 0 && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
    return exited_ok ? QueueKnown::yes : QueueKnown::no;
}

std::string cups_default_destination(const Deadline& deadline) {
    // Its exit status is 0 with or without a default: only its words tell,
    // and only in the C locale are they known.
    ChildResult run = run_child({"lpstat", "-d"}, {"LC_ALL=C"}, {}, true, deadline);
    if (run.start_error != 0 || run.timed_out) return {};
    std::string_view out = run.output;
    for (std::size_t start = 0; start < out.size();) {
        std::size_t end = std::min(out.find('\n', start), out.size());
        std::string_view line = out.substr(start, end - start);
        if (line.starts_with(kDefaultIs)) {
            std::string name(line.substr(kDefaultIs.size()));
            while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
            // A name lp would read as an option is no destination.
            if (!name.empty() && name.front() != '-') return name;
        }
        start = end + 1;
    }
    return {};
}

}  // namespace gridwright::platform::printer_delivery
