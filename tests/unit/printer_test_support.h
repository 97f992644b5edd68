// Helpers for the tests that print: a temporary folder, an environment
// setting put back after the test, stand-in programs on PATH, FIFOs and
// their reader, a shorter printer wait, and a document of two pages with
// what each kind of destination gets of it, and one that is no text.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gridwright/platform/cp437.h"
#include "platform/printer/printer_wait.h"

namespace printer_test {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// A fresh folder, removed with all it holds.
class TempDir {
public:
    TempDir() {
        std::string base = (fs::temp_directory_path() / "printer_test.XXXXXX").string();
        if (!mkdtemp(base.data())) ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
        path_ = base;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// Sets or unsets an environment variable for one test and puts it back.
class EnvSetting {
public:
    explicit EnvSetting(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvSetting() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    EnvSetting(const EnvSetting&) = delete;
    EnvSetting& operator=(const EnvSetting&) = delete;
    void set(const std::string& value) { setenv(name_, value.c_str(), 1); }
    void unset() { unsetenv(name_); }
    const std::string& old_or(const std::string& fallback) const { return old_ ? *old_ : fallback; }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A folder of stand-in programs put first on PATH for one test.
class FakePrograms {
public:
    explicit FakePrograms(const fs::path& dir) : dir_(dir) {
        fs::create_directories(dir_);
        path_.set(dir_.string() + ":" + path_.old_or("/usr/bin:/bin"));
    }
    // A /bin/sh script of that name.
    void add(const std::string& name, const std::string& body) const {
        fs::path p = dir_ / name;
        write_file(p, "#!/bin/sh\n" + body);
        fs::permissions(p, fs::perms::owner_all);
    }
    // Only the stand-ins: the real programs are out of reach.
    void alone() { path_.set(dir_.string()); }

private:
    fs::path dir_;
    EnvSetting path_{"PATH"};
};

// The printer's wait shortened for one test, so a printer that never
// answers costs a fraction of a second.
class ShortWait {
public:
    explicit ShortWait(std::chrono::milliseconds bound = std::chrono::milliseconds(300))
        : old_(platform::printer_wait::bound()) {
        platform::printer_wait::set_bound(bound);
    }
    ~ShortWait() { platform::printer_wait::set_bound(old_); }
    ShortWait(const ShortWait&) = delete;
    ShortWait& operator=(const ShortWait&) = delete;

private:
    std::chrono::milliseconds old_;
};

inline void make_fifo(const fs::path& p) {
    if (mkfifo(p.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo: " << std::strerror(errno);
}

// The read end of a FIFO, open before the printer opens the write end, and
// what came through it.
class FifoReader {
public:
    explicit FifoReader(const fs::path& p) : fd_(::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        EXPECT_GE(fd_, 0) << std::strerror(errno);
    }
    ~FifoReader() {
        if (fd_ >= 0) ::close(fd_);
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;
    std::string take() {
        std::string out;
        char buf[4096];
        for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
        return out;
    }

private:
    int fd_;
};

// A document of two pages for print_document, and what each kind gets.
inline const std::string kDocument = "╔═╗\nä\n\fpage 2\n"_cp437;
inline const std::string kDocumentDevice = "\xC9\xCD\xBB\r\n\x84\r\n\fpage 2\r\n";
inline const std::string kDocumentUtf8 = "╔═╗\nä\n\fpage 2\n";

// A document of another format than text, with what text would lose or
// change: a NUL, LF and CR LF, bytes that are no UTF-8, a form feed.
inline const std::string kPdf("%PDF-1.5\n\0\r\n\xe2\xe3\xcf\xd3\f%%EOF\n", 23);

// A file may not grow past a few bytes while it lives (for root too): the
// write of the temporary file fails.
class SmallFileLimit {
public:
    explicit SmallFileLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // EFBIG instead of the end of the program
    }
    ~SmallFileLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    SmallFileLimit(const SmallFileLimit&) = delete;
    SmallFileLimit& operator=(const SmallFileLimit&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

// Whether the first parallel port is there for writing: then the default
// printer is that, not what the tests arrange.
inline bool first_parallel_port_opens() {
    int fd = ::open("/dev/lp0", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace printer_test
