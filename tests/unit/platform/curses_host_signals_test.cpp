// The terminal's interrupt, quit and suspend keys and stops, on a
// pseudo-terminal: run_on_terminal in a child process whose standard input
// and output are the pty. With ControlKeys::signals the keys the user's modes
// name end the child by their signals once the terminal is given back, or
// stop it with the terminal given back and take the terminal again when it
// continues; the toolkit's read keeps them as keys.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gridwright/platform/console_model.h"
#include "gridwright/platform/host.h"
#include "gridwright/platform/terminal_host.h"
#include "pty_terminal.h"

namespace {

using platform::ControlKeys;
using testing_pty::PtyTerminal;

// The programs' text, and xterm-256color's strings.
constexpr std::string_view kReady = "ready";
constexpr std::string_view kCursorHidden = "\x1b[?25l";
constexpr std::string_view kCursorShown = "\x1b[?25h";
constexpr std::string_view kAlternateOn = "\x1b[?1049h";
constexpr std::string_view kAlternateOff = "\x1b[?1049l";
constexpr std::string_view kClear = "\x1b[H\x1b[2J";
constexpr std::string_view kKeypadOn = "\x1b[?1h";
constexpr std::string_view kKeypadOff = "\x1b[?1l";

// Where the child's program writes each key it reads.
int keys_fd = -1;

void show_ready() {
    platform::screen().lib_write(std::string(kReady));
    platform::screen().hide_cursor();
}

// Writes every key read to keys_fd until 'q', then ends with status 5.
int record_keys() {
    for (;;) {
        int key = platform::host().read_key();
        if (key == 'q') return 5;
        auto byte = static_cast<unsigned char>(key);
        if (::write(keys_fd, &byte, 1) != 1) return 9;
    }
}

// kReady with the cursor hidden, then the keys.
int ready_then_keys() {
    show_ready();
    return record_keys();
}

// The same with a tone of 800 ms between: kReady shows as it begins.
int ready_tone_then_keys() {
    show_ready();
    platform::host().tone(440, 800);
    return record_keys();
}

// run_on_terminal(program) in a child process on the pty, in a process
// group of its own (so that its stops are not discarded), without core files.
class Child {
public:
    Child(PtyTerminal& pty, int (*program)(), ControlKeys control_keys) {
        int keys[2];
        if (::pipe(keys) != 0) return;
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(keys[0]);
            keys_fd = keys[1];
            ::setpgid(0, 0);
            rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            ::dup2(pty.slave(), STDIN_FILENO);
            ::dup2(pty.slave(), STDOUT_FILENO);
            ::setenv("TERM", "xterm-256color", 1);
            ::setenv("SUDOKU_SOUND", "off", 1);
            ::_exit(platform::run_on_terminal(program, nullptr, control_keys));
        }
        ::close(keys[1]);
        keys_ = keys[0];
    }
    ~Child() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (keys_ >= 0) ::close(keys_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    void signal(int sig) const { ::kill(pid_, sig); }
    // Waits until the child stops or ends: its wait status; -1 when it has
    // done neither within ten seconds (it is killed then).
    int wait() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            pid_t got = ::waitpid(pid_, &status, WUNTRACED | WNOHANG);
            if (got == pid_) {
                if (!WIFSTOPPED(status)) ended_ = true;
                return status;
            }
            if (got < 0) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        ended_ = true;
        return -1;
    }
    // The keys the program read, once it has ended.
    std::vector<int> keys() const {
        std::vector<int> codes;
        unsigned char byte = 0;
        while (::read(keys_, &byte, 1) == 1) codes.push_back(byte);
        return codes;
    }

private:
    pid_t pid_ = -1;
    int keys_ = -1;
    bool ended_ = false;
};

termios modes_of(const PtyTerminal& pty) {
    termios t{};
    tcgetattr(pty.slave(), &t);
    return t;
}

bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
}

// out, all the program wrote, ends with the terminal given back: the cursor
// shown after it was last hidden, the alternate screen and keypad mode left,
// the pty in the user's modes.
void expect_given_back(const std::string& out, const PtyTerminal& pty, const termios& user) {
    std::size_t hidden = out.rfind(kCursorHidden);
    std::size_t shown = out.rfind(kCursorShown);
    EXPECT_NE(hidden, std::string::npos);
    EXPECT_TRUE(shown != std::string::npos && (hidden == std::string::npos || shown > hidden)) << "cursor hidden";
    std::size_t left = out.rfind(kAlternateOff);
    EXPECT_TRUE(left != std::string::npos && left > out.rfind(kAlternateOn)) << "alternate screen not left";
    std::size_t keypad_off = out.rfind(kKeypadOff);
    EXPECT_TRUE(keypad_off != std::string::npos && keypad_off > out.rfind(kKeypadOn)) << "keypad mode not left";
    EXPECT_TRUE(same_modes(modes_of(pty), user));
}

TEST(TerminalHostSignalKeys, KeysActAsTheUsersModesSay) {
    constexpr auto signals = ControlKeys::signals;
    struct Case {
        const char* name;
        ControlKeys control_keys;
        void (*user_modes)(termios&);  // set on the pty before the start
        std::string typed;
        std::vector<int> keys;  // what the program reads
        int signal;             // what it ends by; 0: it ends at 'q' (status 5)
    };
    const Case cases[] = {
        {"Ctrl+C interrupts", signals, nullptr, "a\x03", {'a'}, SIGINT},
        {"Ctrl+\\ quits", signals, nullptr, "\x1c", {}, SIGQUIT},
        {"stty intr ^X: ^X interrupts, Ctrl+C is a key", signals, [](termios& t) { t.c_cc[VINTR] = 0x18; },
         "\x03\x18", {3}, SIGINT},
        {"stty intr undef: no interrupt key, NUL none either", signals,
         [](termios& t) { t.c_cc[VINTR] = _POSIX_VDISABLE; }, std::string("\x03\0q", 3), {3, 0, 3}, 0},
        {"stty -isig: no key is a signal", signals, [](termios& t) { t.c_lflag &= ~ISIG; }, "\x03\x1c\x1aq",
         {3, 28, 26}, 0},
        {"the toolkit's read: they are keys", ControlKeys::keys, nullptr, "\x03\x1c\x1aq", {3, 28, 26}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal pty(80, 25);
        ASSERT_TRUE(pty.ok());
        termios user = modes_of(pty);
        if (c.user_modes) c.user_modes(user);
        tcsetattr(pty.slave(), TCSANOW, &user);
        Child child(pty, ready_then_keys, c.control_keys);
        ASSERT_TRUE(child.started());
        std::string out = pty.take_until(kReady);
        ASSERT_FALSE(out.empty());
        pty.type(c.typed);
        int status = child.wait();
        if (c.signal != 0)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 5) << status;
        EXPECT_EQ(child.keys(), c.keys);
        expect_given_back(out + pty.take_output(), pty, user);
    }
}

// At a stop the terminal is the user's (cursor shown, modes); when the
// program continues its modes are back, the whole screen is drawn again, and
// keys go on as before.
TEST(TerminalHostStops, TerminalIsGivenBackAtTheStopAndTakenAgainAfter) {
    struct Case {
        const char* name;
        int (*program)();
        std::string stop;  // typed to stop it; empty: SIGTSTP is sent
        std::vector<int> keys;  // read from "xq" typed after continuing
    };
    const Case cases[] = {
        {"Ctrl+Z at a key read", ready_then_keys, "\x1a", {'x'}},
        {"SIGTSTP during a key read", ready_then_keys, "", {'x'}},
        {"Ctrl+Z in the Esc delay", ready_then_keys, "\x1b\x1a", {27, 'x'}},
        {"SIGTSTP during a tone", ready_tone_then_keys, "", {'x'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal pty(80, 25);
        ASSERT_TRUE(pty.ok());
        termios user = modes_of(pty);
        Child child(pty, c.program, ControlKeys::signals);
        ASSERT_TRUE(child.started());
        std::string out = pty.take_until(kReady);
        ASSERT_FALSE(out.empty());
        if (c.stop.empty())
            child.signal(SIGTSTP);
        else
            pty.type(c.stop);
        int status = child.wait();
        ASSERT_TRUE(WIFSTOPPED(status)) << status;
        expect_given_back(out + pty.take_output(), pty, user);

        child.signal(SIGCONT);
        std::string back = pty.take_until(kReady);
        std::size_t alternate = back.find(kAlternateOn);
        std::size_t clear = back.find(kClear);
        EXPECT_NE(alternate, std::string::npos);
        EXPECT_TRUE(clear != std::string::npos && clear > alternate) << "the screen is not drawn anew";
        EXPECT_NE(back.find(kCursorHidden), std::string::npos) << "the cursor is not hidden again";
        termios program = modes_of(pty);
        EXPECT_FALSE(program.c_lflag & (ICANON | ECHO | ISIG));
        pty.type("xq");
        status = child.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 5) << status;
        EXPECT_EQ(child.keys(), c.keys);
    }
}

}  // namespace
