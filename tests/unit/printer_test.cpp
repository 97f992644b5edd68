// The printer device "LPT1": the bytes a device or file gets (code page 437,
// CR LF), appending, every way the printer can fail, the test host's capture,
// and the hand-over to lp (a stand-in lp script records what it was given).
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/test_host.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file, so a test that
// expects "" needs its own proof that the file exists.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Sets or unsets an environment variable for one test and puts it back.
class EnvSetting {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the fixtures pass
    // string literals. An empty old_ means the variable was unset, which differs from one set to
    // an empty string.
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
    // The result may refer to the fallback itself, so with a temporary fallback it is good only
    // until the end of the full expression.
    const std::string& old_or(const std::string& fallback) const { return old_ ? *old_ : fallback; }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A printout with box characters, a German letter, a line without its own
// end and formatted values.
const std::string kBoxes = "╔══╗"_cp437;
const std::string kWord = "Rätsel"_cp437;

// Returns -2 when the open fails, which keeps that apart from the close's own results, 0 and EOF.
// The results of the single fprintf calls are dropped: a failed write has to show up in what
// fclose returns.
int print_sample(const char* mode = "w+") {
    platform::PrinterStream* p = platform::fopen("LPT1", mode);
    if (!p) return -2;
    platform::fprintf(p, "%s\n", kBoxes.c_str());
    platform::fprintf(p, "%s%c%d%s\n", kWord.c_str(), ' ', 7, "!");
    platform::fprintf(p, "end");
    return platform::fclose(p);
}

// The sample as a device gets it, and as lp gets it.
const std::string kSampleDevice = "\xC9\xCD\xCD\xBB\r\nR\x84tsel 7!\r\nend";
// The escape \x84 ends before the t because t is no hex digit; a letter from a to f in that place
// would be read as part of the escape.
const std::string kSampleBinary = "\xC9\xCD\xCD\xBB\nR\x84tsel 7!\nend";
const std::string kSampleUtf8 = "╔══╗\nRätsel 7!\nend";

class Printer : public ::testing::Test {
protected:
    void SetUp() override {
        // With the capture on, printouts would land in host.printed instead of going where
        // SUDOKU_PRINTER points.
        host.capture_printer = false;
        std::string base = (fs::temp_directory_path() / "printer_test.XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer, and dir can be
        // taken from base only afterwards.
        ASSERT_NE(mkdtemp(base.data()), nullptr) << std::strerror(errno);
        dir = base;
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not report file system errors by throwing, so a
        // failed cleanup does not fail the test.
        fs::remove_all(dir, ignored);
    }

    void expect_failure(const std::string& destination, const std::string& reason) {
        EXPECT_EQ(platform::printer_failure().destination, destination);
        EXPECT_EQ(platform::printer_failure().reason, reason);
    }

    platform::TestHost host;
    fs::path dir;
    EnvSetting printer{"SUDOKU_PRINTER"};
};

TEST_F(Printer, FileGetsCodePage437WithCrLfInTextModeOnly) {
    struct Case {
        const char* mode;
        const std::string& expected;
    };
    const Case cases[] = {{"w+", kSampleDevice}, {"w", kSampleDevice}, {"a+", kSampleDevice},
                          {"wt", kSampleDevice}, {"wb", kSampleBinary}, {"w+b", kSampleBinary}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each mode gets its own file, since a second printout to the same path would be added
        // behind the first and the comparison would fail.
        fs::path out = dir / (std::string("out_") + c.mode);
        printer.set(out.string());
        EXPECT_EQ(print_sample(c.mode), 0);
        EXPECT_EQ(read_file(out), c.expected);
    }
}

TEST_F(Printer, PathKeepsEarlierPrintouts) {
    fs::path out = dir / "printouts.txt";
    write_file(out, "earlier\r\n");
    printer.set(out.string());
    ASSERT_EQ(print_sample(), 0);
    ASSERT_EQ(print_sample(), 0);
    // Mode "w+" does not truncate here as it would with the C library. Nothing is put between
    // printouts either: the second one starts directly behind the "end" of the first.
    EXPECT_EQ(read_file(out), "earlier\r\n" + kSampleDevice + kSampleDevice);
}

TEST_F(Printer, NewFileIsCreatedReadableUnderTheUmask) {
    fs::path out = dir / "new.txt";
    printer.set(out.string());
    // The umask belongs to the whole process, so it is put back before the first ASSERT, which
    // could leave the test early. With 022, the permissions 0666 become 0644.
    mode_t old_mask = umask(022);
    int result = print_sample();
    umask(old_mask);
    ASSERT_EQ(result, 0);
    struct stat st {};
    ASSERT_EQ(stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(Printer, UnsetMeansTheFirstParallelPortWhichIsNeverCreated) {
    // Where the port exists, the open could succeed and the test would talk to a real device.
    if (fs::exists("/dev/lp0")) GTEST_SKIP() << "/dev/lp0 exists here";
    printer.unset();
    EXPECT_EQ(platform::fopen("LPT1", "w+"), nullptr);
    expect_failure("/dev/lp0", std::strerror(ENOENT));
    EXPECT_FALSE(fs::exists("/dev/lp0"));

    printer.set("");  // an empty setting is no setting
    EXPECT_EQ(platform::fopen("LPT1", "w+"), nullptr);
    expect_failure("/dev/lp0", std::strerror(ENOENT));
    EXPECT_FALSE(fs::exists("/dev/lp0"));
}

TEST_F(Printer, DeviceThatIsMissingIsNeverCreated) {
    const char* device = "/dev/sudoku-test-no-such-printer";
    // Run as root, an open that creates files would leave an ordinary file in /dev, so the test
    // checks for the path both before and after.
    ASSERT_FALSE(fs::exists(device));
    printer.set(device);
    EXPECT_EQ(platform::fopen("LPT1", "w+"), nullptr);
    expect_failure(device, std::strerror(ENOENT));
    EXPECT_FALSE(fs::exists(device));
}

TEST_F(Printer, PathThatCannotBeOpenedFailsTheOpen) {
    struct Case {
        std::string path;
        int error;
    };
    const Case cases[] = {
        {(dir / "no" / "such" / "dir" / "out.txt").string(), ENOENT},
        {dir.string(), EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        printer.set(c.path);
        EXPECT_EQ(platform::fopen("LPT1", "w+"), nullptr);
        expect_failure(c.path, std::strerror(c.error));
    }
}

TEST_F(Printer, WriteThatFailsMakesTheCloseFail) {
    printer.set("/dev/full");
    // /dev/full can be opened but refuses every write with ENOSPC. EOF rather than -2 shows that
    // the open went through and that the failure surfaced at the close.
    ASSERT_EQ(print_sample(), EOF);
    expect_failure("/dev/full", std::strerror(ENOSPC));

    // Nobody can write /proc/version: root opens it and the write fails,
    // anyone else is refused at the open.
    printer.set("/proc/version");
    platform::PrinterStream* p = platform::fopen("LPT1", "w+");
    if (p) {
        platform::fprintf(p, "x\n");
        EXPECT_EQ(platform::fclose(p), EOF);
    }
    EXPECT_EQ(platform::printer_failure().destination, "/proc/version");
    // The reason depends on which of the two ways was taken, so only its presence is checked.
    EXPECT_FALSE(platform::printer_failure().reason.empty());
}

TEST_F(Printer, OnlyLpt1AndWritingModesOpen) {
    fs::path out = dir / "out.txt";
    printer.set(out.string());
    struct Case {
        const char* device;
        const char* mode;
        const char* destination;
        int error;
    };
    // A refused call reports the device name it was given, not the path in SUDOKU_PRINTER, and a
    // null device is reported as "". The name is case-sensitive: "lpt1" gives ENODEV. With the
    // right name but an unusable mode the error is EINVAL.
    const Case cases[] = {
        {"LPT2", "w+", "LPT2", ENODEV}, {"lpt1", "w+", "lpt1", ENODEV}, {"PRN", "w+", "PRN", ENODEV},
        {"", "w+", "", ENODEV},         {nullptr, "w+", "", ENODEV},    {"LPT1", "r", "LPT1", EINVAL},
        {"LPT1", "r+", "LPT1", EINVAL}, {"LPT1", "", "LPT1", EINVAL},   {"LPT1", "wx", "LPT1", EINVAL},
        {"LPT1", nullptr, "LPT1", EINVAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device ? c.device : "(null)") + " " + (c.mode ? c.mode : "(null)"));
        EXPECT_EQ(platform::fopen(c.device, c.mode), nullptr);
        expect_failure(c.destination, std::strerror(c.error));
    }
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(Printer, NullStreamIsRefused) {
    EXPECT_LT(platform::fprintf(nullptr, "x"), 0);
    EXPECT_EQ(platform::fclose(nullptr), EOF);
}

TEST_F(Printer, TestHostCapturesWhatTheDeviceWouldGet) {
    host.capture_printer = true;
    // The capture stands in for whatever SUDOKU_PRINTER says, even a place
    // that cannot be written.
    printer.set((dir / "no" / "such" / "dir").string());
    ASSERT_EQ(print_sample(), 0);
    ASSERT_EQ(print_sample(), 0);
    EXPECT_EQ(host.printed, kSampleDevice + kSampleDevice);
    EXPECT_FALSE(fs::exists(dir / "no"));
}

// A stand-in lp early on PATH that records its arguments and its standard
// input, and acts as the script body says.
class Spooler : public Printer {
protected:
    void SetUp() override {
        // The base fixture has to run first because it creates dir, which everything below is
        // built on.
        Printer::SetUp();
        fs::create_directory(dir / "bin");
        path.set((dir / "bin").string() + ":" + path.old_or("/usr/bin:/bin"));
    }

    void fake_lp(const std::string& body) {
        fs::path lp = dir / "bin" / "lp";
        // The script writes its arguments, one to a line, before the body runs, so they are on
        // record even when the body exits at once. Without arguments printf still applies its
        // format once and writes a single newline.
        write_file(lp, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + args_file().string() + "'\n" + body);
        fs::permissions(lp, fs::perms::owner_all);
    }
    fs::path args_file() const { return dir / "args"; }
    fs::path stdin_file() const { return dir / "stdin"; }
    // cat reads up to the end of the input, so the script goes on only when the whole printout has
    // arrived.
    std::string keep_stdin() const { return "cat > '" + stdin_file().string() + "'\n"; }

    EnvSetting path{"PATH"};
};

TEST_F(Spooler, LpGetsUtf8WithLfAndTheQueueAsOneArgument) {
    fake_lp(keep_stdin() + "echo 'request id is q-1 (1 file(s))'\n");
    // Were there a shell on the way, the last queue name would run touch.
    fs::path marker = dir / "shell_ran";
    std::string odd = "a b;touch '" + marker.string() + "'";
    struct Case {
        std::string setting;
        std::string args;
    };
    // A bare "lp" passes no arguments, which the script records as one empty line. "lp:office"
    // passes two, -d and office. The odd name has a space, a semicolon and quotes and must still
    // come out as one line.
    const Case cases[] = {
        {"lp", "\n"},
        {"lp:office", "-d\noffice\n"},
        {"lp:" + odd, "-d\n" + odd + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        printer.set(c.setting);
        EXPECT_EQ(print_sample(), 0);
        EXPECT_EQ(read_file(args_file()), c.args);
        EXPECT_EQ(read_file(stdin_file()), kSampleUtf8);
        EXPECT_FALSE(fs::exists(marker));
        // Removed so that the next case cannot pass on the arguments of this one.
        fs::remove(args_file());
    }
}

TEST_F(Spooler, LpRequestIdNeverReachesOurStandardOutput) {
    fake_lp(keep_stdin() + "echo 'request id is q-1 (1 file(s))'\n");
    printer.set("lp");
    fs::path captured = dir / "stdout";
    // Text still in the buffer would otherwise be flushed into the captured file and look like
    // output of lp.
    std::fflush(stdout);
    int saved = dup(1);
    int fd = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Checked before descriptor 1 is replaced, so leaving here does not cost the test program its
    // standard output.
    ASSERT_GE(fd, 0);
    // The swap is made on the descriptor because a child process inherits that, not the stdout
    // buffer of this program.
    dup2(fd, 1);
    close(fd);
    int result = print_sample();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    // The checks wait until descriptor 1 is restored, so that their messages reach the real
    // output.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read_file(captured), "");
}

TEST_F(Spooler, LpFailureIsReportedWithItsReason) {
    struct Case {
        const char* body;
        const char* reason;
    };
    // The first line on standard error becomes the reason, so "more" is dropped. When lp says
    // nothing, the exit status or the signal is given instead.
    const Case cases[] = {
        {"cat >/dev/null\necho 'lp: The printer or class does not exist.' >&2\necho more >&2\nexit 1\n",
         "lp: The printer or class does not exist."},
        {"cat >/dev/null\nexit 3\n", "lp exited with status 3"},
        {"cat >/dev/null\nkill -9 $$\n", "lp was ended by signal 9"},
        // Complains before reading anything, as lp does when the queue is unknown.
        {"echo 'lp: Unknown queue' >&2\nexit 1\n", "lp: Unknown queue"},
    };
    printer.set("lp:q");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        fake_lp(c.body);
        EXPECT_EQ(print_sample(), EOF);
        // The destination is the queue name alone, "q" for the setting "lp:q"; without a queue it
        // is "lp".
        expect_failure("q", c.reason);
    }
}

TEST_F(Spooler, LpThatStopsReadingIsAFailureNotASignal) {
    // lp leaves at once and "succeeds"; the printout, far larger than any
    // socket buffer, cannot all have reached it.
    fake_lp("exit 0\n");
    printer.set("lp");
    platform::PrinterStream* p = platform::fopen("LPT1", "w+");
    ASSERT_NE(p, nullptr);
    std::string line(1000, 'x');
    // 4000 lines of 1001 bytes make about 4 MB. Writing to a reader that has gone can raise
    // SIGPIPE, whose default action would end the whole test program.
    for (int i = 0; i < 4000; ++i) platform::fprintf(p, "%s\n", line.c_str());
    EXPECT_EQ(platform::fclose(p), EOF);
    EXPECT_EQ(platform::printer_failure().destination, "lp");
    EXPECT_FALSE(platform::printer_failure().reason.empty());
}

TEST_F(Spooler, QueueNameThatLooksLikeAnOptionIsRefused) {
    fake_lp(keep_stdin());
    for (const char* setting : {"lp:-dother", "lp:-", "lp:"}) {
        SCOPED_TRACE(setting);
        printer.set(setting);
        EXPECT_EQ(platform::fopen("LPT1", "w+"), nullptr);
        // Here the destination is the whole setting, not the part behind the colon.
        expect_failure(setting, "not a printer queue name");
    }
    // The script writes this file before anything else, so its absence shows that lp was not
    // started.
    EXPECT_FALSE(fs::exists(args_file()));
}

TEST_F(Spooler, MissingLpIsAFailure) {
    fs::create_directory(dir / "empty");
    path.set((dir / "empty").string());
    printer.set("lp");
    // EOF, not -2: the open succeeds even without an lp, and the failed start is reported at the
    // close.
    EXPECT_EQ(print_sample(), EOF);
    expect_failure("lp", std::string("cannot start lp: ") + std::strerror(ENOENT));
}

TEST_F(Printer, RealLpWithAnUnknownQueueIsAFailure) {
    // With no scheduler running, or with one that has no such queue, lp
    // refuses; the printout must not count as printed either way.
    printer.set("lp:nosuchqueue");
    EXPECT_EQ(print_sample(), EOF);
    // This test uses the plain Printer fixture, so PATH is untouched and the wording of the reason
    // varies with the system.
    EXPECT_EQ(platform::printer_failure().destination, "nosuchqueue");
    EXPECT_FALSE(platform::printer_failure().reason.empty());
}

}  // namespace
