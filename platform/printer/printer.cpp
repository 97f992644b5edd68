// The printer device "LPT1": a stream that collects what the program writes
// and delivers it at fclose, to the test host's capture, a file or device, or
// the CUPS spooler, as SUDOKU_PRINTER chooses (printer.h).
//
// The stream keeps the bytes as written; the line ends are made at delivery:
// CR LF for a device, a file or a capture (text mode), LF and UTF-8 for the
// spooler.
#include "gridwright/platform/printer.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/host.h"
#include "printer_delivery.h"

namespace platform {

namespace {

constexpr const char* kFirstParallelPort = "/dev/lp0";

PrinterFailure last_failure;

void fail(std::string destination, std::string reason) {
    last_failure = PrinterFailure{std::move(destination), std::move(reason)};
}

void fail(std::string destination, int error) { fail(std::move(destination), std::strerror(error)); }

}  // namespace

struct PrinterStream {
    enum class Kind { capture, file, spooler };
    Kind kind = Kind::file;
    std::string destination;  // for printer_failure()
    std::string* capture = nullptr;
    int fd = -1;
    std::string queue;  // spooler: empty for the default destination
    bool text_mode = true;
    std::string bytes;  // as the program wrote them
};

namespace {

// What a device gets in text mode: every "\n" as CR LF.
std::string device_bytes(const std::string& bytes, bool text_mode) {
    if (!text_mode) return bytes;
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (char c : bytes) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A writing mode of fopen: "w" or "a", then any of "+", "b", "t".
bool writing_mode(const char* mode) {
    if (!mode || (mode[0] != 'w' && mode[0] != 'a')) return false;
    return std::strspn(mode + 1, "+bt") == std::strlen(mode + 1);
}

// Sets up where the stream goes; false (with the failure recorded) when it
// cannot go anywhere.
bool choose_target(PrinterStream& s) {
    if (std::string* capture = host().printer_capture()) {
        s.kind = PrinterStream::Kind::capture;
        s.destination = "LPT1";
        s.capture = capture;
        return true;
    }
    const char* setting = std::getenv("SUDOKU_PRINTER");
    std::string target = setting ? setting : "";
    if (target == "lp" || target.starts_with("lp:")) {
        s.kind = PrinterStream::Kind::spooler;
        s.queue = target == "lp" ? "" : target.substr(3);
        s.destination = target == "lp" ? "lp" : s.queue;
        // A queue name that lp would read as an option is refused.
        if (target != "lp" && (s.queue.empty() || s.queue.front() == '-')) {
            fail(target, "not a printer queue name");
            return false;
        }
        return true;
    }
    // Unset (or empty): the first parallel port. A device, that one or any
    // other under /dev, must already exist: as root, creating it would leave a
    // regular file where the device belongs.
    s.kind = PrinterStream::Kind::file;
    s.destination = target.empty() ? kFirstParallelPort : target;
    bool is_device = s.destination.starts_with("/dev/");
    s.fd = printer_delivery::open_append(s.destination, !is_device);
    if (s.fd < 0) {
        fail(s.destination, errno);
        return false;
    }
    return true;
}

}  // namespace

PrinterStream* fopen(const char* device, const char* mode) {
    if (!device || std::strcmp(device, "LPT1") != 0) {
        fail(device ? device : "", ENODEV);
        return nullptr;
    }
    if (!writing_mode(mode)) {
        fail(device, EINVAL);
        return nullptr;
    }
    auto* s = new PrinterStream;
    s->text_mode = std::strchr(mode, 'b') == nullptr;
    if (!choose_target(*s)) {
        delete s;
        return nullptr;
    }
    return s;
}

int fprintf(PrinterStream* stream, const char* fmt, ...) {
    if (!stream) {
        errno = EBADF;
        return -1;
    }
    va_list args, again;
    va_start(args, fmt);
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    if (n > 0) {
        std::size_t old = stream->bytes.size();
        stream->bytes.resize(old + static_cast<std::size_t>(n) + 1);
        std::vsnprintf(stream->bytes.data() + old, static_cast<std::size_t>(n) + 1, fmt, again);
        stream->bytes.resize(old + static_cast<std::size_t>(n));
    }
    va_end(again);
    return n;
}

int fclose(PrinterStream* stream) {
    if (!stream) return EOF;
    int result = 0;
    switch (stream->kind) {
        case PrinterStream::Kind::capture:
            stream->capture->append(device_bytes(stream->bytes, stream->text_mode));
            break;
        case PrinterStream::Kind::file: {
            int error = printer_delivery::write_all(stream->fd, device_bytes(stream->bytes, stream->text_mode));
            int close_error = printer_delivery::close_fd(stream->fd);
            if (error == 0) error = close_error;
            if (error != 0) {
                fail(stream->destination, error);
                result = EOF;
            }
            break;
        }
        case PrinterStream::Kind::spooler: {
            auto spooled = printer_delivery::spool(stream->queue, cp437::to_utf8(stream->bytes, true));
            if (!spooled.ok) {
                fail(stream->destination, spooled.reason);
                result = EOF;
            }
            break;
        }
    }
    delete stream;
    return result;
}

const PrinterFailure& printer_failure() { return last_failure; }

}  // namespace platform
