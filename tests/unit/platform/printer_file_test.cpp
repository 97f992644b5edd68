// The printer's files and the command line's way of naming destinations: a
// bare word is a file; a regular file is replaced whole (its mode kept,
// through symbolic links, the old file whole after a failure, a signal or
// the file size limit); appends of several programs at once each start
// behind their form feed; our own standard output or error, and a
// terminal, get UTF-8 with LF as standard output does; a FIFO still gets the printer's bytes; a document
// of another format goes as it is, but not to a terminal.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "gridwright/platform/message_language.h"
#include "gridwright/platform/printer.h"
#include "gridwright/platform/test_host.h"
#include "message_test_support.h"
#include "platform/printer/printer_delivery.h"
#include "printer_test_support.h"

namespace fs = std::filesystem;
using namespace printer_test;

namespace {

const platform::DocumentJob kReplace{.title = {}, .names_are_paths = true, .replace_file = true};
const platform::DocumentJob kAppend{.title = {}, .names_are_paths = true, .replace_file = false};

mode_t mode_of(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// The names in a folder: a temporary file left behind shows here.
std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The current folder changed for one test and put back.
class InFolder {
public:
    explicit InFolder(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
    ~InFolder() { fs::current_path(old_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path old_;
};

class CommandLineDestination : public ::testing::Test {
protected:
    void SetUp() override { host.capture_printer = false; }

    platform::TestHost host;
    TempDir dir;
};

TEST_F(CommandLineDestination, ABareWordIsAFileInTheCurrentFolder) {
    // lp would leave a mark if the word went to a queue.
    FakePrograms programs(dir / "bin");
    programs.add("lp", "touch '" + (dir / "lp_ran").string() + "'\n");
    InFolder in(dir.path());
    for (const platform::DocumentJob& job : {kReplace, kAppend}) {
        SCOPED_TRACE(job.replace_file ? "replace" : "append");
        platform::PrinterFailure failure;
        ASSERT_TRUE(platform::print_document("sheet.txt", kDocument, &failure, job)) << failure.reason;
        EXPECT_EQ(read_file(dir / "sheet.txt"), kDocumentUtf8);
        fs::remove(dir / "sheet.txt");
    }
    EXPECT_FALSE(fs::exists(dir / "lp_ran"));
}

TEST_F(CommandLineDestination, AFileIsReplacedUnlessAppendedTo) {
    fs::path out = dir / "sheet.txt";
    write_file(out, "earlier sheet\n");
    ASSERT_TRUE(platform::print_document(out.string(), kDocument, nullptr, kReplace));
    ASSERT_TRUE(platform::print_document(out.string(), kDocument, nullptr, kReplace));
    EXPECT_EQ(read_file(out), kDocumentUtf8);
    ASSERT_TRUE(platform::print_document(out.string(), kDocument, nullptr, kAppend));
    EXPECT_EQ(read_file(out), kDocumentUtf8 + "\f" + kDocumentUtf8);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"sheet.txt"});
}

// A document of lines goes on from the file's last line, without its head
// once the file holds something.
TEST_F(CommandLineDestination, LinesAppendedGoOnWithoutAFormFeedOrASecondHead) {
    fs::path out = dir / "table.csv";
    platform::DocumentJob rows = kAppend;
    rows.pages = false;
    rows.head = 6;
    const std::string table = "a,b,c\n1,2,\x84\n";  // code page 437, as documents are
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(platform::print_document(out.string(), table, nullptr, rows));
    EXPECT_EQ(read_file(out), "a,b,c\n1,2,ä\n1,2,ä\n1,2,ä\n");
    fs::path empty = dir / "empty.csv";
    write_file(empty, "");
    ASSERT_TRUE(platform::print_document(empty.string(), table, nullptr, rows));
    EXPECT_EQ(read_file(empty), "a,b,c\n1,2,ä\n");
}

TEST_F(CommandLineDestination, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
    struct Case {
        const char* name;
        mode_t old_mode;  // 0: no file yet
        mode_t umask;
        mode_t expected;
    };
    const Case cases[] = {
        {"private", 0600, 022, 0600},
        {"shared with the group", 0664, 077, 0664},
        {"read-only for others", 0604, 022, 0604},
        {"new", 0, 022, 0644},
        {"new, private umask", 0, 077, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path out = dir / c.name;
        if (c.old_mode != 0) {
            write_file(out, "old\n");
            ASSERT_EQ(::chmod(out.c_str(), c.old_mode), 0);
        }
        mode_t old_mask = ::umask(c.umask);
        bool printed = platform::print_document(out.string(), kDocument, nullptr, kReplace);
        ::umask(old_mask);
        ASSERT_TRUE(printed);
        EXPECT_EQ(read_file(out), kDocumentUtf8);
        EXPECT_EQ(mode_of(out), c.expected);
    }
}

TEST_F(CommandLineDestination, ASymbolicLinkIsFollowedAndItsTargetReplaced) {
    // sheet -> ./link2 -> sub/real.txt, both relative to the link's folder.
    fs::create_directory(dir / "sub");
    write_file(dir / "sub" / "real.txt", "old\n");
    ::chmod((dir / "sub" / "real.txt").c_str(), 0640);
    fs::create_symlink("./link2", dir / "sheet");
    fs::create_symlink("sub/real.txt", dir / "link2");
    fs::create_symlink(dir / "sub" / "new.txt", dir / "dangling");
    {
        InFolder in(dir.path());
        ASSERT_TRUE(platform::print_document("sheet", kDocument, nullptr, kReplace));
        ASSERT_TRUE(platform::print_document("dangling", kDocument, nullptr, kReplace));
    }
    EXPECT_TRUE(fs::is_symlink(dir / "sheet"));
    EXPECT_TRUE(fs::is_symlink(dir / "link2"));
    EXPECT_EQ(read_file(dir / "sub" / "real.txt"), kDocumentUtf8);
    EXPECT_EQ(mode_of(dir / "sub" / "real.txt"), 0640u);
    EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
    EXPECT_EQ(read_file(dir / "sub" / "new.txt"), kDocumentUtf8);
    EXPECT_EQ(names_in(dir / "sub"), (std::vector<std::string>{"new.txt", "real.txt"}));

    fs::create_symlink("loop_b", dir / "loop_a");
    fs::create_symlink("loop_a", dir / "loop_b");
    platform::PrinterFailure failure;
    EXPECT_FALSE(platform::print_document((dir / "loop_a").string(), kDocument, &failure, kReplace));
    EXPECT_EQ(failure.reason, platform::system_reason(ELOOP));
}

TEST_F(CommandLineDestination, AFailedReplaceLeavesTheOldFileWhole) {
    fs::path out = dir / "sheet.txt";
    write_file(out, "the old sheet\n");
    std::string big(10000, 'x');
    platform::PrinterFailure failure;
    {
        SmallFileLimit limit(100);
        EXPECT_FALSE(platform::print_document(out.string(), big, &failure, kReplace));
    }
    EXPECT_EQ(failure.destination, out.string());
    EXPECT_EQ(failure.reason, platform::system_reason(EFBIG));
    EXPECT_EQ(read_file(out), "the old sheet\n");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"sheet.txt"});

    // A folder that is not there.
    fs::path nowhere = dir / "gone" / "sheet.txt";
    EXPECT_FALSE(platform::print_document(nowhere.string(), kDocument, &failure, kReplace));
    EXPECT_EQ(failure.reason, platform::system_reason(ENOENT));
}

// No core file from a signal that would leave one, in a child.
void no_core_file() {
    rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
}

TEST_F(CommandLineDestination, ASignalWhileReplacingRemovesTheTemporaryFile) {
    fs::path out = dir / "sheet.txt";
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ,
                       SIGVTALRM, SIGPROF}) {
        SCOPED_TRACE(strsignal(signal));
        write_file(out, "the old sheet\n");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The signal comes when the temporary file is written, just before the rename.
            no_core_file();
            std::signal(signal, SIG_DFL);
            platform::printer_delivery::replace_file(out.string(), "new sheet\n", platform::printer_wait::Deadline{},
                                                     [signal] { ::raise(signal); });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_EQ(read_file(out), "the old sheet\n");
        EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"sheet.txt"});
    }

    // The file size limit reached while the temporary file is written.
    write_file(out, "the old sheet\n");
    pid_t limited = ::fork();
    ASSERT_GE(limited, 0);
    if (limited == 0) {
        no_core_file();
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &small);
        platform::printer_delivery::replace_file(out.string(), std::string(10000, 'x'),
                                                 platform::printer_wait::Deadline{});
        ::_exit(0);
    }
    int limited_status = 0;
    ASSERT_EQ(::waitpid(limited, &limited_status, 0), limited);
    EXPECT_TRUE(WIFSIGNALED(limited_status) && WTERMSIG(limited_status) == SIGXFSZ) << "status " << limited_status;
    EXPECT_EQ(read_file(out), "the old sheet\n");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"sheet.txt"});

    // An ignored signal (nohup) stays ignored: the file is replaced.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGHUP, SIG_IGN);
        int error = platform::printer_delivery::replace_file(out.string(), "new sheet\n",
                                                             platform::printer_wait::Deadline{}, [] { ::raise(SIGHUP); });
        ::_exit(error == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(read_file(out), "new sheet\n");
}

TEST_F(CommandLineDestination, AFifoOrADeviceStillGetsThePrintersBytes) {
    fs::path fifo = dir / "printer";
    make_fifo(fifo);
    FifoReader reader(fifo);
    ASSERT_TRUE(platform::print_document(fifo.string(), kDocument, nullptr, kReplace));
    EXPECT_EQ(reader.take(), kDocumentDevice);
    EXPECT_TRUE(fs::is_fifo(fifo));
    platform::PrinterFailure failure;
    EXPECT_FALSE(platform::print_document("/dev/full", kDocument, &failure, kReplace));
    EXPECT_EQ(failure.reason, platform::system_reason(ENOSPC));
}

// fd (1 or 2) sent to a file of the test for the life of the object.
class Redirected {
public:
    Redirected(int fd, const fs::path& to) : fd_(fd), saved_(::dup(fd)) {
        int file = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, fd);
        ::close(file);
    }
    ~Redirected() {
        ::dup2(saved_, fd_);
        ::close(saved_);
    }
    Redirected(const Redirected&) = delete;
    Redirected& operator=(const Redirected&) = delete;

private:
    int fd_;
    int saved_;
};

TEST_F(CommandLineDestination, OurOwnStandardOutputOrErrorGetsTheTextAsStandardOutputDoes) {
    struct Case {
        int fd;
        std::vector<std::string> names;
    };
    fs::path out = dir / "out.txt";
    const Case cases[] = {
        {1, {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", out.string()}},
        {2, {"/dev/stderr", "/dev/fd/2", "/proc/self/fd/2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fd);
        std::vector<bool> printed;
        struct stat before {};
        ::stat(out.c_str(), &before);
        {
            // Nothing of the test's own may reach the file meanwhile: results are checked after.
            std::fflush(nullptr);
            Redirected redirected(c.fd, out);
            ::stat(out.c_str(), &before);
            for (const std::string& name : c.names)
                printed.push_back(platform::print_document(name, kDocument, nullptr, kReplace));
        }
        for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_TRUE(printed[i]) << c.names[i];
        // Written on, one document after the other, not replaced and without form feeds.
        std::string expected;
        for (std::size_t i = 0; i < c.names.size(); ++i) expected += kDocumentUtf8;
        EXPECT_EQ(read_file(out), expected);
        struct stat after {};
        ASSERT_EQ(::stat(out.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
}

// A pseudo-terminal in raw mode, so it passes on exactly what it was given.
class RawTerminal {
public:
    RawTerminal() : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        EXPECT_GE(master_, 0);
        EXPECT_EQ(::grantpt(master_), 0);
        EXPECT_EQ(::unlockpt(master_), 0);
        name_ = ::ptsname(master_);
        slave_ = ::open(name_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_GE(slave_, 0);
        termios raw {};
        ::tcgetattr(slave_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
        ::fcntl(master_, F_SETFL, O_NONBLOCK);
    }
    ~RawTerminal() {
        ::close(slave_);
        ::close(master_);
    }
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;
    const std::string& name() const { return name_; }
    // What reached the terminal so far.
    std::string shown() {
        std::string got;
        char buf[256];
        for (ssize_t n; (n = ::read(master_, buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
        return got;
    }

private:
    int master_;
    int slave_ = -1;
    std::string name_;
};

TEST_F(CommandLineDestination, ATerminalGetsUtf8WithLf) {
    RawTerminal terminal;
    platform::PrinterFailure failure;
    EXPECT_TRUE(platform::print_document(terminal.name(), kDocument, &failure, kReplace)) << failure.reason;
    EXPECT_EQ(terminal.shown(), kDocumentUtf8);
}

// A document of another format than text goes to a file, a FIFO or our own
// standard output byte for byte (appended without a form feed), and never
// to a terminal.
TEST_F(CommandLineDestination, ADocumentOfAnotherFormatGoesAsItIsButNotToATerminal) {
    platform::DocumentJob replace = kReplace, append = kAppend;
    replace.format = append.format = "application/pdf";
    fs::path out = dir / "sheet.pdf";
    write_file(out, "an earlier, longer sheet\n");
    ASSERT_TRUE(platform::print_document(out.string(), kPdf, nullptr, replace));
    EXPECT_EQ(read_file(out), kPdf);
    ASSERT_TRUE(platform::print_document(out.string(), kPdf, nullptr, append));
    EXPECT_EQ(read_file(out), kPdf + kPdf);

    fs::path fifo = dir / "printer";
    make_fifo(fifo);
    FifoReader reader(fifo);
    ASSERT_TRUE(platform::print_document(fifo.string(), kPdf, nullptr, replace));
    EXPECT_EQ(reader.take(), kPdf);

    fs::path standard_output = dir / "stdout";
    bool printed = false;
    {
        std::fflush(nullptr);
        Redirected redirected(1, standard_output);
        printed = platform::print_document("/dev/stdout", kPdf, nullptr, replace);
    }
    EXPECT_TRUE(printed);
    EXPECT_EQ(read_file(standard_output), kPdf);

    message_test::MessageLanguageSetting language{platform::MessageLanguage::english};
    RawTerminal terminal;
    platform::PrinterFailure failure;
    EXPECT_FALSE(platform::print_document(terminal.name(), kPdf, &failure, replace));
    EXPECT_EQ(failure.kind, platform::PrinterFailure::Kind::terminal);
    EXPECT_EQ(failure.destination, terminal.name());
    EXPECT_EQ(failure.reason, "a terminal takes text only");
    EXPECT_EQ(terminal.shown(), "");
}

// --- appends of several programs at once ---

TEST(ConcurrentAppends, EverySheetStartsBehindItsFormFeed) {
    // Writers started together, each appending a sheet of many pages of
    // its own, several rounds: the file holds every sheet whole, one after
    // the other, a form feed between each two.
    constexpr int kWriters = 4, kPages = 200, kRounds = 4;
    platform::TestHost host;
    host.capture_printer = false;
    TempDir dir;
    for (bool command_line : {false, true}) {
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE((command_line ? "--append, round " : "SUDOKU_PRINTER, round ") + std::to_string(round));
            fs::path out = dir / ("sheets" + std::to_string(round) + (command_line ? "a" : "s"));
            int start[2];
            ASSERT_EQ(::pipe(start), 0);
            std::vector<pid_t> writers;
            for (int w = 0; w < kWriters; ++w) {
                pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    ::close(start[1]);
                    std::string sheet;
                    for (int p = 0; p < kPages; ++p) {
                        if (p > 0) sheet += '\f';
                        sheet += "writer " + std::to_string(w) + " page " + std::to_string(p) + "\n";
                        sheet += std::string(3000, 'a' + w) + "\n";
                    }
                    char go;
                    (void)!::read(start[0], &go, 1);  // until the parent closes the pipe
                    bool printed = platform::print_document(out.string(), sheet, nullptr,
                                                            command_line ? kAppend : platform::DocumentJob{});
                    ::_exit(printed ? 0 : 1);
                }
                writers.push_back(child);
            }
            ::close(start[0]);
            ::close(start[1]);
            for (pid_t child : writers) {
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            std::string text = read_file(out);
            std::vector<std::string> pages;
            for (std::size_t start_at = 0;;) {
                std::size_t ff = text.find('\f', start_at);
                pages.push_back(text.substr(start_at, ff - start_at));
                if (ff == std::string::npos) break;
                start_at = ff + 1;
            }
            ASSERT_EQ(pages.size(), static_cast<std::size_t>(kWriters * kPages));
            for (int sheet = 0; sheet < kWriters; ++sheet) {
                std::string first = pages[sheet * kPages].substr(0, pages[sheet * kPages].find(" page"));
                for (int p = 0; p < kPages; ++p)
                    ASSERT_TRUE(pages[sheet * kPages + p].starts_with(first + " page " + std::to_string(p) + "\n"))
                        << "sheet " << sheet << " page " << p;
            }
        }
    }
}

}  // namespace
