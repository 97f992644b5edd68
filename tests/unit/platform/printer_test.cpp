// The printer device "LPT1" and print_document: what each kind of destination
// gets (a regular file UTF-8 with LF and a form feed between printouts, a
// device or FIFO the code page 437 bytes with CR LF, the spooler UTF-8), how
// a setting names a destination, the default printer, every way the printer
// can fail, the bounded waits (a FIFO without a reader, a device that takes
// nothing, a hung lp), the test host's capture, and the hand-over to lp and
// lpstat (stand-in scripts record what they were given).
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gridwright/platform/cp437.h"
#include "gridwright/platform/message_language.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/test_host.h"
#include "message_test_support.h"
#include "platform/printer/printer_target.h"
#include "printer_test_support.h"

namespace fs = std::filesystem;
using namespace printer_test;
using Kind = platform::PrinterFailure::Kind;

namespace {

// A printout with box characters, a German letter, a line without its own
// end and formatted values.
const std::string kBoxes = "╔══╗"_cp437;
const std::string kWord = "Rätsel"_cp437;

int print_sample(const char* mode = "w+") {
    platform::PrinterStream* p = platform::fopen("LPT1", mode);
    if (!p) return -2;
    platform::fprintf(p, "%s\n", kBoxes.c_str());
    platform::fprintf(p, "%s%c%d%s\n", kWord.c_str(), ' ', 7, "!");
    platform::fprintf(p, "end");
    return platform::fclose(p);
}

// The sample as a device gets it (text and binary mode), and as a regular
// file or lp gets it.
const std::string kSampleDevice = "\xC9\xCD\xCD\xBB\r\nR\x84tsel 7!\r\nend";
const std::string kSampleBinary = "\xC9\xCD\xCD\xBB\nR\x84tsel 7!\nend";
const std::string kSampleUtf8 = "╔══╗\nRätsel 7!\nend";

class Printer : public ::testing::Test {
protected:
    void SetUp() override { host.capture_printer = false; }

    void expect_failure(const std::string& destination, const std::string& reason, Kind kind = Kind::system) {
        expect_failure(platform::printer_failure(), destination, reason, kind);
    }
    static void expect_failure(const platform::PrinterFailure& f, const std::string& destination,
                               const std::string& reason, Kind kind = Kind::system) {
        EXPECT_EQ(f.destination, destination);
        EXPECT_EQ(f.reason, reason);
        EXPECT_EQ(f.kind, kind);
    }

    platform::TestHost host;
    TempDir dir;
    EnvSetting printer{"SUDOKU_PRINTER"};
    // The reasons here in English: the system's own words (strerror).
    message_test::MessageLanguageSetting language{platform::MessageLanguage::english};
};

TEST_F(Printer, RegularFileGetsUtf8WithLfInEveryMode) {
    for (const char* mode : {"w+", "w", "a+", "wt", "wb", "w+b"}) {
        SCOPED_TRACE(mode);
        fs::path out = dir / (std::string("out_") + mode);
        printer.set(out.string());
        EXPECT_EQ(print_sample(mode), 0);
        EXPECT_EQ(read_file(out), kSampleUtf8);
    }
}

TEST_F(Printer, PrintoutAppendedToANonEmptyFileStartsWithAFormFeed) {
    struct Case {
        const char* name;
        std::optional<std::string> before;  // none: no file yet
        std::string after_two;
    };
    const Case cases[] = {
        {"new file", std::nullopt, kSampleUtf8 + "\f" + kSampleUtf8},
        {"empty file", "", kSampleUtf8 + "\f" + kSampleUtf8},
        {"earlier printout", "earlier\n", "earlier\n\f" + kSampleUtf8 + "\f" + kSampleUtf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path out = dir / c.name;
        if (c.before) write_file(out, *c.before);
        printer.set(out.string());
        ASSERT_EQ(print_sample(), 0);
        ASSERT_EQ(print_sample(), 0);
        EXPECT_EQ(read_file(out), c.after_two);
    }
}

TEST_F(Printer, FifoGetsTheExactCodePage437BytesWithCrLfAndNoFormFeed) {
    struct Case {
        const char* mode;
        const std::string& one;
    };
    for (const Case& c : {Case{"w+", kSampleDevice}, Case{"wb", kSampleBinary}}) {
        SCOPED_TRACE(c.mode);
        fs::path fifo = dir / (std::string("fifo_") + c.mode);
        make_fifo(fifo);
        FifoReader reader(fifo);
        printer.set(fifo.string());
        ASSERT_EQ(print_sample(c.mode), 0);
        ASSERT_EQ(print_sample(c.mode), 0);
        EXPECT_EQ(reader.take(), c.one + c.one);
    }
}

TEST_F(Printer, NewFileIsCreatedReadableUnderTheUmask) {
    fs::path out = dir / "new.txt";
    printer.set(out.string());
    mode_t old_mask = umask(022);
    int result = print_sample();
    umask(old_mask);
    ASSERT_EQ(result, 0);
    struct stat st {};
    ASSERT_EQ(stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(Printer, RelativePathNeedsASlash) {
    // "./name" is a file in the current folder; the bare word is a queue
    // (see Spooler below), never a file.
    fs::path old = fs::current_path();
    fs::current_path(dir.path());
    printer.set("./puzzles.txt");
    int result = print_sample();
    fs::current_path(old);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read_file(dir / "puzzles.txt"), kSampleUtf8);
}

TEST_F(Printer, DeviceThatIsMissingIsNeverCreated) {
    const char* device = "/dev/sudoku-test-no-such-printer";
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
        {dir.path().string(), EISDIR},
        {(dir / std::string(300, 'n')).string(), ENAMETOOLONG},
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
    EXPECT_TRUE(platform::print_document("", kDocument, nullptr));
    EXPECT_EQ(host.printed, kSampleDevice + kSampleDevice + kDocumentDevice);
    EXPECT_FALSE(fs::exists(dir / "no"));
}

// --- bounded waits ---

class BoundedWait : public Printer {
protected:
    ShortWait wait;
};

TEST_F(BoundedWait, FifoWithoutAReaderFailsTheOpenInTime) {
    fs::path fifo = dir / "fifo";
    make_fifo(fifo);
    printer.set(fifo.string());
    EXPECT_EQ(platform::fopen("LPT1", "w+"), nullptr);
    expect_failure(fifo.string(), "no answer in time", Kind::timed_out);
}

TEST_F(BoundedWait, DeviceThatTakesNothingFailsTheWriteInTime) {
    // A reader that never reads: once the pipe is full the write blocks, as
    // on an offline printer.
    fs::path fifo = dir / "fifo";
    make_fifo(fifo);
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    int filler = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(filler, 0);
    std::string block(4096, 'x');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);

    printer.set(fifo.string());
    platform::PrinterStream* p = platform::fopen("LPT1", "w+");
    ASSERT_NE(p, nullptr);
    platform::fprintf(p, "one line\n");
    EXPECT_EQ(platform::fclose(p), EOF);
    expect_failure(fifo.string(), "no answer in time", Kind::timed_out);
    ::close(reader);
}

TEST_F(BoundedWait, TheTimerLeavesNoSignalBehind) {
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGRTMIN, nullptr, &before), 0);
    fs::path fifo = dir / "fifo";
    make_fifo(fifo);
    printer.set(fifo.string());
    EXPECT_EQ(platform::fopen("LPT1", "w+"), nullptr);
    // A tick still on its way would end the program under the default action.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    struct sigaction after {};
    ASSERT_EQ(sigaction(SIGRTMIN, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGRTMIN), 0);
    // Ordinary blocking calls are not interrupted any more.
    EXPECT_EQ(::usleep(100000), 0);
}

TEST_F(Printer, ProductionBoundIsAFewSeconds) {
    // Long enough for a spooler on a busy machine, short enough that the
    // dialog never seems to hang.
    EXPECT_GE(platform::printer_wait::bound(), std::chrono::seconds(2));
    EXPECT_LE(platform::printer_wait::bound(), std::chrono::seconds(6));
}

// --- print_document ---

TEST_F(Printer, DocumentGoesToEachKindOfDestinationInItsForm) {
    fs::path file = dir / "doc.txt";
    ASSERT_TRUE(platform::print_document(file.string(), kDocument, nullptr));
    ASSERT_TRUE(platform::print_document(file.string(), kDocument, nullptr));
    EXPECT_EQ(read_file(file), kDocumentUtf8 + "\f" + kDocumentUtf8);

    fs::path fifo = dir / "fifo";
    make_fifo(fifo);
    FifoReader reader(fifo);
    ASSERT_TRUE(platform::print_document(fifo.string(), kDocument, nullptr));
    EXPECT_EQ(reader.take(), kDocumentDevice);
}

TEST_F(Printer, DocumentFailureIsFilledIn) {
    ShortWait wait;
    fs::path fifo = dir / "fifo";
    make_fifo(fifo);
    struct Case {
        std::string destination;
        std::string reason;
        Kind kind;
    };
    const Case cases[] = {
        {(dir / "no" / "out.txt").string(), std::strerror(ENOENT), Kind::system},
        {"/dev/full", std::strerror(ENOSPC), Kind::system},
        {fifo.string(), "no answer in time", Kind::timed_out},
        {"lp:-x", "not a printer queue name", Kind::system},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        platform::PrinterFailure failure;
        EXPECT_FALSE(platform::print_document(c.destination, kDocument, &failure));
        expect_failure(failure, c.destination, c.reason, c.kind);
        EXPECT_FALSE(platform::print_document(c.destination, kDocument, nullptr));
    }
    // The stream's failure is its own.
    printer.set(dir.path().string());
    EXPECT_EQ(platform::fopen("LPT1", "w+"), nullptr);
    platform::PrinterFailure failure;
    EXPECT_FALSE(platform::print_document("/dev/full", kDocument, &failure));
    expect_failure(dir.path().string(), std::strerror(EISDIR));
}

// --- the CUPS spooler ---

// A stand-in lp early on PATH that records its arguments and its standard
// input, and acts as the script body says.
class Spooler : public Printer {
protected:
    // The stream's title as at the program's start, whatever tests before
    // this one (a run of the program) left.
    void SetUp() override {
        Printer::SetUp();
        old_title_ = platform::printout_title();
        platform::set_printout_title("");
    }
    void TearDown() override { platform::set_printout_title(old_title_); }

    void fake_lp(const std::string& body) {
        programs.add("lp", "printf '%s\\n' \"$@\" > '" + args_file().string() + "'\n" + body);
    }
    void fake_lpstat(const std::string& body) { programs.add("lpstat", body); }
    fs::path args_file() const { return dir / "args"; }
    fs::path stdin_file() const { return dir / "stdin"; }
    std::string keep_stdin() const { return "cat > '" + stdin_file().string() + "'\n"; }

    FakePrograms programs{dir / "bin"};
    std::string old_title_;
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
    const Case cases[] = {
        {"lp", "\n"},
        {"lp:office", "-d\noffice\n"},
        {"HP_LaserJet", "-d\nHP_LaserJet\n"},
        {"lp:" + odd, "-d\n" + odd + "\n"},
        {"lp:with/slash", "-d\nwith/slash\n"},
    };
    fs::path old = fs::current_path();
    fs::current_path(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        printer.set(c.setting);
        EXPECT_EQ(print_sample(), 0);
        EXPECT_EQ(read_file(args_file()), c.args);
        EXPECT_EQ(read_file(stdin_file()), kSampleUtf8);
        EXPECT_FALSE(fs::exists(marker));
        fs::remove(args_file());
    }
    fs::current_path(old);
    // A bare word is a queue, never a file of that name.
    EXPECT_FALSE(fs::exists(dir / "HP_LaserJet"));
}

TEST_F(Spooler, DocumentIsOneJobInUtf8) {
    fake_lp(keep_stdin());
    ASSERT_TRUE(platform::print_document("lp:office", kDocument, nullptr));
    EXPECT_EQ(read_file(args_file()), "-d\noffice\n");
    EXPECT_EQ(read_file(stdin_file()), kDocumentUtf8);
}

// Runs its function at the end of the scope: a platform setting put back.
class PutBack {
public:
    explicit PutBack(std::function<void()> put_back) : put_back_(std::move(put_back)) {}
    ~PutBack() { put_back_(); }
    PutBack(const PutBack&) = delete;
    PutBack& operator=(const PutBack&) = delete;

private:
    std::function<void()> put_back_;
};

TEST_F(Spooler, LpGetsTheJobsTitle) {
    fake_lp(keep_stdin());
    {
        PutBack title([old = platform::printout_title()] { platform::set_printout_title(old); });
        platform::set_printout_title("gridwright puzzle");
        printer.set("lp:office");
        ASSERT_EQ(print_sample(), 0);
        EXPECT_EQ(read_file(args_file()), "-d\noffice\n-t\ngridwright puzzle\n");
    }
    platform::DocumentJob job;
    job.title = "feldwirk: 20 Rätsel";
    ASSERT_TRUE(platform::print_document("lp", kDocument, nullptr, job));
    EXPECT_EQ(read_file(args_file()), "-t\nfeldwirk: 20 Rätsel\n");
    EXPECT_EQ(read_file(stdin_file()), kDocumentUtf8);
}

// A document of another format goes to lp as it is, with its type for lp
// to tell the scheduler; so does the stream's document in place of its
// text, which only the spooler takes.
TEST_F(Spooler, ADocumentOfAnotherFormatIsOneJobOfItsTypeAsItIs) {
    fake_lp(keep_stdin());
    platform::DocumentJob job;
    job.title = "gridwright: 12 puzzles";
    job.format = "application/pdf";
    ASSERT_TRUE(platform::print_document("lp:office", kPdf, nullptr, job));
    EXPECT_EQ(read_file(args_file()), "-d\noffice\n-t\ngridwright: 12 puzzles\n-o\ndocument-format=application/pdf\n");
    EXPECT_EQ(read_file(stdin_file()), kPdf);

    PutBack title([old = platform::printout_title()] { platform::set_printout_title(old); });
    platform::set_printout_title("gridwright puzzle");
    struct Case {
        std::string setting;
        bool spooler;
    };
    const fs::path file = dir / "printout.txt";
    for (const Case& c : {Case{"lp", true}, Case{"office", true}, Case{file.string(), false}}) {
        SCOPED_TRACE(c.setting);
        fs::remove(args_file());
        printer.set(c.setting);
        platform::PrinterStream* p = platform::fopen("LPT1", "w+");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(platform::goes_to_spooler(p), c.spooler);
        platform::fprintf(p, "%s\n", kBoxes.c_str());
        platform::set_spooler_document(p, kPdf, "application/pdf");
        ASSERT_EQ(platform::fclose(p), 0);
        if (c.spooler) {
            std::string queue = c.setting == "lp" ? "" : "-d\noffice\n";
            EXPECT_EQ(read_file(args_file()), queue + "-t\ngridwright puzzle\n-o\ndocument-format=application/pdf\n");
            EXPECT_EQ(read_file(stdin_file()), kPdf);
        } else {
            EXPECT_FALSE(fs::exists(args_file()));
            EXPECT_EQ(read_file(file), "╔══╗\n");
        }
    }
    EXPECT_FALSE(platform::goes_to_spooler(nullptr));
}

TEST_F(Spooler, ABareWordThatNamesNoQueueSaysAFileNeedsAPath) {
    ShortWait wait;
    const std::string no_such = "lp: The printer or class does not exist.";
    fake_lp("cat >/dev/null\necho '" + no_such + "' >&2\nexit 1\n");
    // lpstat knows the queue office, and answers in the C locale only, as
    // the check asks for it whatever the user's locale.
    fake_lpstat("[ \"$LC_ALL\" = C ] && [ \"$1\" = -p ] && [ \"$2\" = office ] && exit 0\n"
                "[ \"$2\" = slow ] && exec sleep 1000\n"
                "echo \"lpstat: Invalid destination name in list \\\"$2\\\".\" >&2\nexit 1\n");
    EnvSetting lc_all{"LC_ALL"};
    lc_all.set("de_DE.UTF-8");
    using Language = platform::MessageLanguage;
    struct Case {
        const char* setting;
        Language language;
        std::string reason;
    };
    const Case cases[] = {
        {"sheet.txt", Language::english, no_such + " (a file needs a path such as ./sheet.txt)"},
        {"sheet.txt", Language::german, no_such + " (eine Datei braucht einen Pfad wie ./sheet.txt)"},
        {"office", Language::english, no_such},       // the queue is there: lp failed for another reason
        {"lp:sheet.txt", Language::english, no_such},  // named as a queue, not as a bare word
        {"slow", Language::english, no_such},          // lpstat gave no answer in time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        PutBack language([old = platform::message_language()] { platform::set_message_language(old); });
        platform::set_message_language(c.language);
        printer.set(c.setting);
        EXPECT_EQ(print_sample(), EOF);
        std::string queue = std::string_view(c.setting).starts_with("lp:") ? c.setting + 3 : c.setting;
        expect_failure(queue, c.reason);
        platform::PrinterFailure failure;
        EXPECT_FALSE(platform::print_document(c.setting, kDocument, &failure));
        expect_failure(failure, queue, c.reason);
    }
}

TEST_F(Spooler, LpRequestIdNeverReachesOurStandardOutput) {
    fake_lp(keep_stdin() + "echo 'request id is q-1 (1 file(s))'\n");
    printer.set("lp");
    fs::path captured = dir / "stdout";
    std::fflush(stdout);
    int saved = dup(1);
    int fd = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    dup2(fd, 1);
    close(fd);
    int result = print_sample();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read_file(captured), "");
}

TEST_F(Spooler, LpRunsInASessionOfItsOwn) {
    // Away from the dialog's terminal (it could not prompt on it or read its
    // keys), and the leader of its group, which is ended as a whole.
    fs::path ids = dir / "ids";
    fake_lp("cat >/dev/null\necho $$ $(cut -d' ' -f5,6 /proc/$$/stat) > '" + ids.string() + "'\n");
    printer.set("lp");
    ASSERT_EQ(print_sample(), 0);
    std::istringstream in(read_file(ids));
    pid_t pid = 0, group = 0, session = 0;
    in >> pid >> group >> session;
    EXPECT_GT(pid, 0);
    EXPECT_EQ(group, pid);
    EXPECT_EQ(session, pid);
    EXPECT_NE(session, getsid(0));
}

TEST_F(Spooler, LpFailureIsReportedWithItsReason) {
    struct Case {
        const char* body;
        const char* reason;
    };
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
    for (int i = 0; i < 4000; ++i) platform::fprintf(p, "%s\n", line.c_str());
    EXPECT_EQ(platform::fclose(p), EOF);
    EXPECT_EQ(platform::printer_failure().destination, "lp");
    EXPECT_FALSE(platform::printer_failure().reason.empty());
}

// Whether pid is a live process (not gone, not a zombie).
bool running(pid_t pid) {
    std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    std::size_t end = stat.rfind(')');
    return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] != 'Z';
}

TEST_F(Spooler, HungLpIsEndedWithAllItStarted) {
    ShortWait wait;
    fs::path pid_file = dir / "pid";
    struct Case {
        const char* name;
        std::string body;
    };
    // One that reads nothing, one that took the printout and then hangs, each
    // leaving a process of its own that also holds lp's standard error.
    const Case cases[] = {
        {"reads nothing", "sleep 1000 & echo $! > '" + pid_file.string() + "'\nwait\n"},
        {"hangs after reading", "cat >/dev/null\nsleep 1000 & echo $! > '" + pid_file.string() + "'\nwait\n"},
    };
    printer.set("lp:q");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake_lp(c.body);
        EXPECT_EQ(print_sample(), EOF);
        expect_failure("q", "no answer in time", Kind::timed_out);
        pid_t sleeper = std::stoi(read_file(pid_file));
        // Killed with its group: gone, or a zombie until its new parent reaps it.
        bool gone = false;
        for (int i = 0; i < 500 && !gone; ++i) {
            gone = !running(sleeper);
            if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(gone) << "pid " << sleeper;
        fs::remove(pid_file);
    }
}

TEST_F(Spooler, QueueNameThatLooksLikeAnOptionIsRefused) {
    fake_lp(keep_stdin());
    for (const char* setting : {"lp:-dother", "lp:-", "lp:", "-dother", "-"}) {
        SCOPED_TRACE(setting);
        printer.set(setting);
        EXPECT_EQ(platform::fopen("LPT1", "w+"), nullptr);
        expect_failure(setting, "not a printer queue name");
    }
    EXPECT_FALSE(fs::exists(args_file()));
}

TEST_F(Spooler, MissingLpIsAFailure) {
    programs.alone();
    printer.set("lp");
    EXPECT_EQ(print_sample(), EOF);
    expect_failure("lp", std::string("cannot start lp: ") + std::strerror(ENOENT));
}

// --- the default printer ---

// The default printer with the first parallel port at a path of the test's.
class DefaultPrinter : public Spooler {
protected:
    bool open_default(const fs::path& port, platform::printer_target::Target& target,
                      platform::PrinterFailure& failure) {
        return platform::printer_target::open_default(port.string(), target, failure,
                                                      platform::printer_wait::Deadline{});
    }
    void expect_no_printer(const platform::PrinterFailure& failure) {
        expect_failure(failure, "", "no printer: set SUDOKU_PRINTER to a file, a device or lp:QUEUE",
                       Kind::no_printer);
    }
    // lpstat as CUPS answers in the C locale, in other locales in other words.
    void lpstat_with_default(const char* name) {
        fake_lpstat(std::string("if [ \"$LC_ALL\" = C ] && [ \"$1\" = -d ]; then\n"
                                "  echo 'system default destination: ") + name + "'\n"
                    "else\n  echo 'Standardziel des Systems: " + name + "'\nfi\nexit 0\n");
    }
    void lpstat_without_default() { fake_lpstat("echo 'no system default destination'\nexit 0\n"); }

    EnvSetting lc_all{"LC_ALL"};
};

TEST_F(DefaultPrinter, PortThatOpensIsTheDefault) {
    lpstat_with_default("office");
    fs::path port = dir / "lp0";
    make_fifo(port);
    FifoReader reader(port);
    platform::printer_target::Target target;
    platform::PrinterFailure failure;
    ASSERT_TRUE(open_default(port, target, failure));
    EXPECT_EQ(target.destination, port.string());
    ASSERT_TRUE(platform::printer_target::deliver(target, kDocument, true, failure));
    EXPECT_EQ(reader.take(), kDocumentDevice);
}

TEST_F(DefaultPrinter, ElseTheCupsDefaultDestinationThroughPlainLp) {
    ShortWait wait(std::chrono::milliseconds(2000));
    lc_all.set("de_DE.UTF-8");
    lpstat_with_default("office");
    fake_lp(keep_stdin());
    fs::path fifo_without_reader = dir / "fifo";
    make_fifo(fifo_without_reader);
    // A port that is not there, and one that does not answer.
    for (const fs::path& port : {dir / "no-lp0", fifo_without_reader}) {
        SCOPED_TRACE(port.string());
        platform::printer_target::Target target;
        platform::PrinterFailure failure;
        ASSERT_TRUE(open_default(port, target, failure));
        EXPECT_EQ(target.destination, "office");
        ASSERT_TRUE(platform::printer_target::deliver(target, kDocument, true, failure));
        EXPECT_EQ(read_file(args_file()), "\n");  // lp's default is the one lpstat named
        EXPECT_EQ(read_file(stdin_file()), kDocumentUtf8);
    }
    EXPECT_FALSE(fs::exists(dir / "no-lp0"));
}

TEST_F(DefaultPrinter, ElseNoPrinterNamesTheSetting) {
    ShortWait wait;
    struct Case {
        const char* name;
        std::string lpstat;  // empty: no lpstat at all
    };
    const Case cases[] = {
        {"no default", "echo 'no system default destination'\nexit 0\n"},
        {"lpstat cannot reach the scheduler",
         "echo 'lpstat: No destinations added.' >&2\necho 'no system default destination'\nexit 0\n"},
        {"lpstat hangs", "exec /bin/sleep 1000\n"},
        {"an option for a name", "echo 'system default destination: -x'\n"},
        {"no lpstat", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "bin" / "lpstat");
        if (!c.lpstat.empty()) fake_lpstat(c.lpstat);
        programs.alone();
        platform::printer_target::Target target;
        platform::PrinterFailure failure;
        EXPECT_FALSE(open_default(dir / "no-lp0", target, failure));
        expect_no_printer(failure);
    }
}

TEST_F(DefaultPrinter, UnsetSettingNeverCreatesTheFirstParallelPort) {
    if (first_parallel_port_opens()) GTEST_SKIP() << "/dev/lp0 is a printer here";
    bool existed = fs::exists("/dev/lp0");
    lpstat_without_default();
    for (bool empty : {false, true}) {  // an empty setting is no setting
        SCOPED_TRACE(empty ? "empty" : "unset");
        if (empty) printer.set("");
        else printer.unset();
        EXPECT_EQ(platform::fopen("LPT1", "w+"), nullptr);
        expect_no_printer(platform::printer_failure());
        EXPECT_EQ(fs::exists("/dev/lp0"), existed);
        platform::PrinterFailure failure;
        EXPECT_FALSE(platform::print_document("", kDocument, &failure));
        expect_no_printer(failure);
    }
}

TEST_F(Printer, RealLpWithAnUnknownQueueIsAFailure) {
    // With no scheduler running, or with one that has no such queue, lp
    // refuses; the printout must not count as printed either way.
    printer.set("lp:nosuchqueue");
    EXPECT_EQ(print_sample(), EOF);
    EXPECT_EQ(platform::printer_failure().destination, "nosuchqueue");
    EXPECT_FALSE(platform::printer_failure().reason.empty());
}

}  // namespace
