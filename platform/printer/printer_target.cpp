// Choosing, opening and feeding the destination of a printout.
//
// A setting names a destination: empty, the default printer; "lp" or
// "lp:QUEUE", the spooler; with a "/", a path; any other word, a queue (on
// the command line, a path too). The form of the bytes follows what the
// destination is, found at delivery: a regular file gets UTF-8 with LF (and a
// form feed before a printout of pages appended to what is there), a device
// or FIFO code page 437 with CR LF, the spooler UTF-8 with LF. On the command line a
// regular file is replaced instead, and our own standard output or error or
// a terminal gets UTF-8 with LF as it is. A document of another format than
// text goes everywhere as it is, but never to a terminal.
#include "printer_target.h"

#include <algorithm>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/host.h"
#include "gridwright/platform/message_language.h"
#include "printer_delivery.h"

namespace gridwright::platform::printer_target {

namespace {

using printer_wait::Deadline;

constexpr const char* kFirstParallelPort = "/dev/lp0";
const char* timed_out_reason() { return in_message_language("keine Antwort in der Wartezeit", "no answer in time"); }
const char* no_printer_reason() {
    return in_message_language("kein Drucker: SUDOKU_PRINTER auf eine Datei, ein Gerät oder lp:WARTESCHLANGE setzen",
                               "no printer: set SUDOKU_PRINTER to a file, a device or lp:QUEUE");
}

PrinterFailure failed(std::string destination, int error) {
    if (error == printer_delivery::kTimedOut)
        return {PrinterFailure::Kind::timed_out, std::move(destination), timed_out_reason()};
    return {PrinterFailure::Kind::system, std::move(destination), system_reason(error)};
}

// What a device gets: every "\n" as CR LF in text mode.
std::string device_bytes(std::string_view bytes, bool text_mode) {
    if (!text_mode) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (char c : bytes) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// What text readers and CUPS get: UTF-8, the line ends and form feeds kept.
std::string utf8_text(std::string_view bytes) { return cp437::to_utf8(bytes, true); }

// The text in UTF-8, or a document of another format as it is.
std::string readable(const Target& target, std::string_view bytes) {
    return target.format.empty() ? utf8_text(bytes) : std::string(bytes);
}

bool spooler(Target& target, std::string queue, std::string destination, std::string_view setting,
             PrinterFailure& failure) {
    // A queue name that lp would read as an option is refused.
    if (queue.empty() || queue.front() == '-') {
        failure = {PrinterFailure::Kind::system, std::string(setting),
                   in_message_language("kein Name einer Druckerwarteschlange", "not a printer queue name")};
        return false;
    }
    target.kind = Target::Kind::spooler;
    target.queue = std::move(queue);
    target.destination = std::move(destination);
    return true;
}

}  // namespace

bool open_default(const std::string& port, Target& target, PrinterFailure& failure, const Deadline& deadline) {
    // The port may take half of the wait (a port that hangs is no printer),
    // so lpstat always has the other half.
    Deadline port_deadline(printer_wait::Clock::now() + (deadline.at() - printer_wait::Clock::now()) / 2);
    int fd = printer_delivery::open_append(port, false, port_deadline);
    if (fd >= 0) {
        target.kind = Target::Kind::file;
        target.destination = port;
        target.fd = fd;
        return true;
    }
    std::string name = printer_delivery::cups_default_destination(deadline);
    if (!name.empty()) {
        target.kind = Target::Kind::spooler;
        target.queue.clear();  // lp's own default, the one lpstat named
        target.destination = name;
        return true;
    }
    failure = {PrinterFailure::Kind::no_printer, "", no_printer_reason()};
    return false;
}

bool open(std::string_view setting, const DocumentJob& job, Target& target, PrinterFailure& failure) {
    target = Target{};
    if (std::string* capture = host().printer_capture()) {
        target.kind = Target::Kind::capture;
        target.destination = "LPT1";
        target.capture = capture;
        return true;
    }
    target.title = job.title;
    target.pages = job.pages;
    target.head = job.head;
    target.format = job.format;
    Deadline deadline;
    if (setting.empty()) return open_default(kFirstParallelPort, target, failure, deadline);
    if (setting == "lp") {
        target.kind = Target::Kind::spooler;
        target.destination = "lp";
        return true;
    }
    if (setting.starts_with("lp:")) {
        std::string queue(setting.substr(3));
        return spooler(target, queue, queue, setting, failure);
    }
    if (!job.names_are_paths && setting.find('/') == std::string_view::npos) {
        target.bare_word = true;
        return spooler(target, std::string(setting), std::string(setting), setting, failure);
    }

    target.destination = setting;
    if (job.names_are_paths) {
        int own = printer_delivery::own_standard_stream(target.destination);
        if (own >= 0) {
            target.kind = Target::Kind::text;
            target.fd = own;
            target.owns_fd = false;
            return true;
        }
    }
    if (job.replace_file) {
        if (int error = printer_delivery::follow_links(target.destination, target.path); error != 0) {
            failure = failed(target.destination, error);
            return false;
        }
        struct stat st {};
        bool exists = ::stat(target.path.c_str(), &st) == 0;
        if (exists ? S_ISREG(st.st_mode) : !target.path.starts_with("/dev/")) {
            target.kind = Target::Kind::replace;
            return true;
        }
    }

    // A device must already exist: as root, creating it would leave a
    // regular file where the device belongs.
    target.kind = Target::Kind::file;
    target.fd = printer_delivery::open_append(target.destination, !setting.starts_with("/dev/"), deadline);
    if (target.fd < 0) {
        failure = failed(target.destination, errno);
        return false;
    }
    if (job.names_are_paths && ::isatty(target.fd) == 1) target.kind = Target::Kind::text;
    return true;
}

namespace {

// What lp's failure says; a bare word that is no queue may have meant a file.
PrinterFailure spool_failure(const Target& target, const printer_delivery::SpoolResult& spooled) {
    if (spooled.timed_out) return failed(target.destination, printer_delivery::kTimedOut);
    PrinterFailure failure{PrinterFailure::Kind::system, target.destination, spooled.reason};
    if (target.bare_word && printer_delivery::queue_known(target.queue, Deadline{}) == printer_delivery::QueueKnown::no)
        failure.reason += in_message_language(" (eine Datei braucht einen Pfad wie ./",
                                              " (a file needs a path such as ./") + target.queue + ")";
    return failure;
}

// A piece of the printout as the target takes it.
std::string converted(Target& target, std::string_view bytes) {
    const bool document = !target.format.empty();
    switch (target.kind) {
        case Target::Kind::capture: return document ? std::string(bytes) : device_bytes(bytes, target.text_mode);
        case Target::Kind::file:
            if (document) return std::string(bytes);
            if (!target.regular) return device_bytes(bytes, target.text_mode);
            if (target.skip > 0) {
                std::size_t dropped = std::min(target.skip, bytes.size());
                bytes.remove_prefix(dropped);
                target.skip -= dropped;
            }
            return utf8_text(bytes);
        case Target::Kind::text:
        case Target::Kind::replace:
        case Target::Kind::spooler: break;
    }
    return readable(target, bytes);
}

}  // namespace

bool begin(Target& target, bool text_mode, PrinterFailure& failure) {
    Deadline deadline;
    target.text_mode = text_mode;
    const bool document = !target.format.empty();
    int error = 0;
    switch (target.kind) {
        case Target::Kind::capture: return true;
        case Target::Kind::file: {
            long long size = 0;
            target.regular = printer_delivery::is_regular_file(target.fd, nullptr);
            if (!target.regular) return true;
            // The size is read under the lock, so that a printout of another
            // program cannot come between it and the write.
            error = printer_delivery::lock_file(target.fd, deadline);
            if (error != 0) break;
            target.behind = printer_delivery::is_regular_file(target.fd, &size) && size > 0;
            if (document || !target.behind) return true;
            if (!target.pages) {
                target.skip = target.head;
                return true;
            }
            error = printer_delivery::write_all(target.fd, "\f", deadline);
            break;
        }
        case Target::Kind::text:
            if (document && ::isatty(target.fd) == 1) {
                failure = {PrinterFailure::Kind::terminal, target.destination,
                           in_message_language("ein Terminal nimmt nur Text an", "a terminal takes text only")};
                return false;
            }
            return true;
        case Target::Kind::replace:
            target.replacement = std::make_unique<printer_delivery::Replacement>();
            error = target.replacement->begin(target.path);
            break;
        case Target::Kind::spooler:
            target.spool_fd = printer_delivery::anonymous_file();
            if (target.spool_fd < 0) error = errno;
            break;
    }
    if (error == 0) return true;
    failure = failed(target.destination, error);
    return false;
}

bool write(Target& target, std::string_view bytes, PrinterFailure& failure) {
    Deadline deadline;
    std::string data = converted(target, bytes);
    int error = 0;
    switch (target.kind) {
        case Target::Kind::capture: target.capture->append(data); return true;
        case Target::Kind::file: error = printer_delivery::write_all(target.fd, data, deadline); break;
        case Target::Kind::text: {
            // Our own standard output waits for its reader as standard output
            // does (a pager); a terminal of its own is a device like any.
            Deadline wait = target.owns_fd ? deadline : Deadline(printer_wait::Clock::time_point::max());
            error = printer_delivery::write_all(target.fd, data, wait);
            break;
        }
        case Target::Kind::replace: error = target.replacement->write(data, deadline); break;
        case Target::Kind::spooler: error = printer_delivery::write_all(target.spool_fd, data, deadline); break;
    }
    if (error == 0) return true;
    failure = failed(target.destination, error);
    return false;
}

bool finish(Target& target, PrinterFailure& failure) {
    int error = 0;
    switch (target.kind) {
        case Target::Kind::capture: return true;
        case Target::Kind::file:
        case Target::Kind::text:
            if (target.owns_fd) error = printer_delivery::close_fd(target.fd);
            target.fd = -1;
            break;
        case Target::Kind::replace:
            error = target.replacement->commit();
            if (error == 0) target.replacement.reset();
            break;
        case Target::Kind::spooler: {
            if (::lseek(target.spool_fd, 0, SEEK_SET) != 0) {
                error = errno;
                break;
            }
            auto spooled = printer_delivery::spool_file(target.queue, target.title, target.spool_fd, target.format, Deadline{});
            printer_delivery::close_fd(target.spool_fd);
            target.spool_fd = -1;
            if (spooled.ok) return true;
            failure = spool_failure(target, spooled);
            return false;
        }
    }
    if (error == 0) return true;
    failure = failed(target.destination, error);
    return false;
}

void abandon(Target& target) {
    if (target.fd >= 0 && target.owns_fd) printer_delivery::close_fd(target.fd);
    target.fd = -1;
    target.replacement.reset();
    if (target.spool_fd >= 0) printer_delivery::close_fd(target.spool_fd);
    target.spool_fd = -1;
}

bool deliver(Target& target, std::string_view bytes, bool text_mode, PrinterFailure& failure) {
    if (target.kind == Target::Kind::spooler) {
        // A whole printout goes to lp as it is, without a file between.
        auto spooled = printer_delivery::spool(target.queue, target.title, readable(target, bytes), target.format, Deadline{});
        if (spooled.ok) return true;
        failure = spool_failure(target, spooled);
        return false;
    }
    if (begin(target, text_mode, failure) && write(target, bytes, failure) && finish(target, failure)) return true;
    abandon(target);
    return false;
}

}  // namespace gridwright::platform::printer_target
