// The terminal host on a pseudo-terminal: keys as terminals send them, what
// reaches the terminal for a screen, the size request and its undoing, and
// the ends (input gone, abort).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <termios.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gridwright/platform/console_model.h"
#include "platform/terminal/curses_host.h"
#include "gridwright/platform/host.h"
#include "message_test_support.h"
#include "pty_terminal.h"

namespace {

using platform::ConsoleModel;
using platform::ControlKeys;
using platform::CursesHost;
using testing_pty::PtyTerminal;

// A UTF-8 locale for the length of a test, as the programs run in.
class Utf8Locale {
public:
    Utf8Locale() : old_(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "C.UTF-8"); }
    ~Utf8Locale() { std::setlocale(LC_ALL, old_.c_str()); }

private:
    std::string old_;
};

// An environment variable set for the length of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct Running {
    Utf8Locale locale;
    PtyTerminal pty;
    std::unique_ptr<CursesHost> host;
    Running(int cols, int rows, const char* term, ControlKeys control_keys = ControlKeys::keys, cc_t intr = 3)
        : pty(cols, rows) {
        termios modes{};
        if (pty.ok() && tcgetattr(pty.slave(), &modes) == 0) {
            modes.c_cc[VINTR] = intr;  // the user's stty intr
            tcsetattr(pty.slave(), TCSANOW, &modes);
        }
        if (pty.ok()) host = CursesHost::open(pty.out(), pty.in(), term, nullptr, control_keys);
        if (host) pty.take_output();  // what ncurses sends at its start
    }
};

// The parameters of every SGR sequence (ESC [ ... m) in out, in order.
std::vector<int> sgr_params(const std::string& out) {
    std::vector<int> params;
    for (std::size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 1)) {
        std::size_t end = out.find_first_not_of("0123456789;", at + 2);
        if (end == std::string::npos || out[end] != 'm') continue;
        std::string body = out.substr(at + 2, end - at - 2);
        std::size_t start = 0;
        while (true) {
            std::size_t semi = body.find(';', start);
            params.push_back(std::atoi(body.substr(start, semi - start).c_str()));
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
    }
    return params;
}

// True when out holds an SGR sequence with parameter n (as in ESC[0;1m).
bool has_sgr(const std::string& out, int n) {
    std::vector<int> params = sgr_params(out);
    return std::find(params.begin(), params.end(), n) != params.end();
}

// True when out sets any foreground or background colour.
bool sets_colour(const std::string& out) {
    for (int p : sgr_params(out))
        if ((p >= 30 && p <= 49) || (p >= 90 && p <= 107)) return true;
    return false;
}

std::vector<int> read_codes(CursesHost& host) {
    std::vector<int> codes{host.read_key()};
    if (codes[0] == 0) codes.push_back(host.read_key());
    return codes;
}

TEST(CursesHost, KeysAsTheTerminalSendsThem) {
    struct Case {
        const char* bytes;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"a", {'a'}},
        {"\xc3\xa4", {132}},          // ä in UTF-8
        {"\r", {13}},
        {"\n", {10}},                // Ctrl+J is not Enter
        {"\x7f", {8}},
        {"\x03", {3}},                // Ctrl+C is a key here (ControlKeys::keys)
        {"\x1bOA", {0, 72}},   // cursor keys in keypad mode
        {"\x1b[3~", {0, 83}},
        {"\x1bOP", {0, 59}},
        {"\x1b[1;2P", {0, 84}},       // Shift+F1
        {"\x1b[Z", {0, 15}},
        {"\x1b[1;5A", {0, 141}},      // Ctrl+Up: a code ncurses assigns at run time
        {"\x1b[1;3D", {0, 155}},      // Alt+Left
        {"\x1b[1;5H", {0, 119}},      // Ctrl+Home
        {"\x1bq", {0, 16}},           // Alt+Q
        {"\x1b", {27}},               // a lone Esc, after the delay
    };
    Running t(80, 25, "xterm-256color");
    ASSERT_TRUE(t.host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes + 1);
        t.pty.type(c.bytes);
        EXPECT_EQ(read_codes(*t.host), c.codes);
    }
}

// After a malformed byte the next key works, however many follow, and only
// the terminal going away ends the program.
TEST(CursesHost, MalformedBytesCostNoMoreThanThemselves) {
    struct Case {
        const char* name;
        std::string bytes;       // typed at once
        std::vector<int> codes;  // what they give
        std::string late;        // typed after those codes were read
        std::vector<int> late_codes;
    };
    const Case cases[] = {
        {"0xFF", "\xff", {}, "", {}},
        {"a lone continuation byte", "\x80", {}, "", {}},
        {"a sequence cut by ASCII", "\xc3" "x", {'x'}, "", {}},
        {"Alt+\xc3\xa4 whose last byte arrives late", "\x1b\xc3", {27}, "\xa4", {132}},
    };
    const std::string many(300, 'b');  // more than ncurses' input buffer
    Running t(80, 25, "xterm-256color");
    ASSERT_TRUE(t.host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.pty.type(c.bytes);
        for (int code : c.codes) EXPECT_EQ(t.host->read_key(), code);
        t.pty.type(c.late + "a" + many);
        for (int code : c.late_codes) EXPECT_EQ(t.host->read_key(), code);
        EXPECT_EQ(t.host->read_key(), 'a');
        std::string rest;
        for (std::size_t i = 0; i < many.size(); ++i) rest += static_cast<char>(t.host->read_key());
        EXPECT_EQ(rest, many);
    }
}

// A tty left non-blocking by another program (they share the open file)
// is no end of input: the read waits for the key.
TEST(CursesHost, NonBlockingTerminalStillWaitsForKeys) {
    Running t(80, 25, "xterm-256color");
    ASSERT_TRUE(t.host);
    int fd = fileno(t.pty.in());
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    std::thread typing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        t.pty.type("\x1bx");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        t.pty.type("y");
    });
    std::vector<int> codes = read_codes(*t.host);
    int next = t.host->read_key();
    typing.join();
    EXPECT_EQ(codes, (std::vector<int>{0, 45}));  // Alt+X
    EXPECT_EQ(next, 'y');
}

// The size is the terminal's, at the start and after a resize, whatever
// LINES and COLUMNS say; the start leaves them as they were.
TEST(CursesHost, SizeComesFromTheTerminalNotFromLinesAndColumns) {
    ScopedEnv lines("LINES", "30");
    ScopedEnv columns("COLUMNS", "80");
    Running t(100, 50, "xterm-256color");
    ASSERT_TRUE(t.host);
    EXPECT_STREQ(std::getenv("LINES"), "30");
    EXPECT_STREQ(std::getenv("COLUMNS"), "80");
    EXPECT_EQ(t.host->term_cols(), 100);
    EXPECT_EQ(t.host->term_rows(), 50);
    t.pty.resize(120, 60);
    std::raise(SIGWINCH);
    t.pty.type("a");
    EXPECT_EQ(t.host->read_key(), 'a');
    EXPECT_EQ(t.host->term_cols(), 120);
    EXPECT_EQ(t.host->term_rows(), 60);
}

TEST(CursesHost, StartLeavesLinesAndColumnsUnsetWhereTheyWereUnset) {
    ASSERT_EQ(unsetenv("LINES"), 0);
    ASSERT_EQ(unsetenv("COLUMNS"), 0);
    Running t(100, 50, "xterm-256color");
    ASSERT_TRUE(t.host);
    EXPECT_EQ(std::getenv("LINES"), nullptr);
    EXPECT_EQ(std::getenv("COLUMNS"), nullptr);
}

// A resize while the read waits ends the wait: the next key is read at the
// new size, a program that asked for resizes gets one, and the end leaves
// the cursor on the new last line (a terminal without an alternate screen
// shows the shell's prompt there).
TEST(CursesHost, ResizeDuringTheReadIsFollowedToTheEnd) {
    Running t(82, 44, "vt100");
    ASSERT_TRUE(t.host);
    ConsoleModel m(20, 5);
    t.host->show(m);
    t.host->report_resizes(true);
    pthread_t reader = pthread_self();
    std::thread resizing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the read waits by then
        t.pty.resize(90, 30);
        pthread_kill(reader, SIGWINCH);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        t.pty.type("a");
    });
    std::vector<int> first = read_codes(*t.host);
    int next = t.host->read_key();
    resizing.join();
    EXPECT_EQ(first, (std::vector<int>{0, platform::resize_scan}));
    EXPECT_EQ(next, 'a');
    EXPECT_EQ(t.host->term_cols(), 90);
    EXPECT_EQ(t.host->term_rows(), 30);
    t.pty.take_output();
    t.host->give_back();
    EXPECT_NE(t.pty.take_output().find("\x1b[30;1H"), std::string::npos);
}

// While a window edge is dragged, resizes come every few milliseconds; an
// Esc and a letter typed 200 ms later stay two keys, not Alt+letter.
TEST(CursesHost, EscWaitRunsFromTheEscWhateverResizesComeBetween) {
    Running t(80, 25, "xterm-256color");
    ASSERT_TRUE(t.host);
    t.pty.type("\x1b");
    pthread_t reader = pthread_self();
    std::thread dragging([&] {
        t.pty.wait_until_read();  // the 200 ms count from the Esc's arrival
        auto start = std::chrono::steady_clock::now();
        bool typed = false;
        for (int i = 0; std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300); ++i) {
            if (!typed && std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(200)) {
                t.pty.type("q");
                typed = true;
            }
            t.pty.resize(80 + i % 5, 25);
            pthread_kill(reader, SIGWINCH);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!typed) t.pty.type("q");
    });
    int first = t.host->read_key();
    int second = t.host->read_key();
    dragging.join();
    EXPECT_EQ(first, 27);
    EXPECT_EQ(second, 'q');
}

// While the notice shows, keys are dropped; once the terminal fits, they
// reach the program again.
TEST(CursesHost, KeysTypedWhileTheNoticeShowsAreDropped) {
    message_test::MessageLanguageSetting english(platform::MessageLanguage::english);
    Running t(60, 20, "xterm-256color");
    ASSERT_TRUE(t.host);
    ConsoleModel m(82, 44);
    t.host->show(m);
    std::string notice = t.pty.take_output();
    EXPECT_NE(notice.find("Please enlarge the terminal to 82 x 44 (now 60 x 20)."), std::string::npos);
    EXPECT_NE(notice.find("Press q, Esc or Ctrl+C to quit."), std::string::npos);
    t.pty.type("n\rl\r\x1bOA");
    pthread_t reader = pthread_self();
    bool all_read = false;
    std::thread growing([&] {
        all_read = t.pty.wait_until_read();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        t.pty.resize(82, 44);
        pthread_kill(reader, SIGWINCH);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        t.pty.type("z");
    });
    int key = t.host->read_key();
    growing.join();
    EXPECT_TRUE(all_read);
    EXPECT_EQ(key, 'z');
}

// Also where the terminal's signal keys act: the interrupt key (Ctrl+C, or
// the user's own) leaves the notice as Ctrl+C does.
TEST(CursesHostDeathTest, QEscOrCtrlCLeaveTheNoticeWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* leave;
        ControlKeys control_keys;
        cc_t intr;
    };
    const Case cases[] = {
        {"q", ControlKeys::keys, 3},         {"Q", ControlKeys::keys, 3},
        {"\x1b", ControlKeys::keys, 3},      {"\x03", ControlKeys::keys, 3},
        {"\x03", ControlKeys::signals, 3},   {"\x18", ControlKeys::signals, 0x18},  // stty intr ^X
        {"\x03", ControlKeys::signals, 0x18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.leave[0]) << (c.control_keys == ControlKeys::signals ? " signals" : ""));
        EXPECT_EXIT(
            {
                Running t(60, 20, "xterm-256color", c.control_keys, c.intr);
                if (!t.host) std::exit(9);
                ConsoleModel m(82, 44);
                t.host->show(m);
                // Alt+q, F1 (ESC O P) and a 0, 3 pair (Ctrl+@) are no way out.
                t.pty.type(std::string("ab\x1bq\x1bOP") + '\0' + c.leave);
                t.host->read_key();
                std::exit(8);  // read_key must not return
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST(CursesHost, DrawsOnlyWhatChanged) {
    Running t(20, 5, "xterm-256color");
    ASSERT_TRUE(t.host);
    ConsoleModel m(20, 5);
    m.lib_set_attr(0x1E);  // yellow on blue
    m.lib_write("\xC9\xCD");
    m.lib_set_attr(0xC0);  // black on light red
    m.lib_write("x");
    t.host->show(m);
    std::string first = t.pty.take_output();
    EXPECT_NE(first.find("\u2554\u2550"), std::string::npos);  // the glyphs of 0xC9 0xCD
    EXPECT_TRUE(has_sgr(first, 93));   // PC 14 is bright yellow, ANSI 11
    EXPECT_TRUE(has_sgr(first, 44));   // PC 1 is blue, ANSI 4
    EXPECT_TRUE(has_sgr(first, 101));  // PC 12, a bright background

    t.host->show(m);
    EXPECT_EQ(t.pty.take_output(), "");

    m.lib_gotoxy(10, 3);
    m.lib_write("\x84");
    t.host->show(m);
    std::string change = t.pty.take_output();
    EXPECT_NE(change.find("\u00e4"), std::string::npos);
    EXPECT_LT(change.size(), 48u);
}

// The count screen's entry field: a key typed into it reaches the terminal
// as the character alone (its colour set at most once), and no update of the
// whole session touches the terminal's palette.
TEST(CursesHost, KeyInAnEntryFieldIsOneShortUpdate) {
    Running t(82, 44, "xterm-256color");
    ASSERT_TRUE(t.host);
    ConsoleModel m(82, 44);
    m.lib_set_attr(0x0F);
    m.lib_gotoxy(2, 19);
    m.lib_write("How many free fields should be made?");
    m.lib_set_attr(0x4F);  // the field: white on red
    m.lib_gotoxy(40, 19);
    m.lib_write("  ");
    m.lib_set_attr(0x07);
    m.lib_gotoxy(0, 42);
    m.lib_write("a line below");
    m.lib_gotoxy(40, 19);
    t.host->show(m);
    std::string session = t.pty.take_output();

    m.lib_set_attr(0x4F);
    m.lib_write("3");
    t.host->show(m);
    std::string first = t.pty.take_output();
    EXPECT_EQ(first.back(), '3');
    EXPECT_LE(first.size(), 10u);  // "\e[97;41m3"
    for (int i = 0; i < 3; ++i) {
        m.lib_gotoxy(40, 19);
        m.lib_write(" ");
        m.lib_gotoxy(40, 19);
        t.host->show(m);
        EXPECT_EQ(t.pty.take_output(), "\b \b");  // back, blank, back
        m.lib_write("3");
        t.host->show(m);
        EXPECT_EQ(t.pty.take_output(), "3");
    }
    t.host->give_back();
    session += first + t.pty.take_output();
    EXPECT_EQ(session.find("\x1b]104"), std::string::npos);
}

TEST(CursesHost, EightColourTerminalUsesBoldForBrightColours) {
    Running t(20, 5, "xterm");
    ASSERT_TRUE(t.host);
    EXPECT_EQ(t.host->depth(), platform::ColourDepth::eight);
    ConsoleModel m(20, 5);
    m.lib_set_attr(0xCE);  // yellow on light red
    m.lib_write("y");
    t.host->show(m);
    std::string out = t.pty.take_output();
    EXPECT_TRUE(has_sgr(out, 33));
    EXPECT_TRUE(has_sgr(out, 41));
    EXPECT_TRUE(has_sgr(out, 1));
    EXPECT_FALSE(has_sgr(out, 93));
    EXPECT_FALSE(has_sgr(out, 101));
}

TEST(CursesHost, NoColorShowsFieldsInReverseVideo) {
    setenv("NO_COLOR", "1", 1);
    Running t(20, 5, "xterm-256color");
    unsetenv("NO_COLOR");
    ASSERT_TRUE(t.host);
    ConsoleModel m(20, 5);
    m.lib_set_attr(0x70);  // an entry field: black on light grey
    m.lib_write("12");
    t.host->show(m);
    std::string out = t.pty.take_output();
    EXPECT_TRUE(has_sgr(out, 7));
    EXPECT_FALSE(sets_colour(out));
}

TEST(CursesHost, TooSmallTerminalAsksToGrowAndGetsItsSizeBack) {
    message_test::MessageLanguageSetting english(platform::MessageLanguage::english);
    Running t(60, 20, "xterm-256color");
    ASSERT_TRUE(t.host);
    ConsoleModel m(82, 44);
    t.host->mode(82, 44);
    EXPECT_EQ(t.pty.take_output(), "\x1b[8;44;82t");
    t.host->mode(82, 44);
    EXPECT_EQ(t.pty.take_output(), "");  // asked once
    EXPECT_NE(t.host->leave_bytes().find("\x1b[8;20;60t"), std::string::npos);

    t.host->show(m);
    EXPECT_NE(t.pty.take_output().find("Please enlarge the terminal to 82 x 44 (now 60 x 20)"), std::string::npos);

    t.host->give_back();
    std::string end = t.pty.take_output();
    EXPECT_NE(end.find("\x1b[?1049l"), std::string::npos);
    EXPECT_EQ(end.substr(end.size() - 10), "\x1b[8;20;60t");
}

TEST(CursesHost, LargeEnoughTerminalIsNeverResized) {
    Running t(100, 50, "xterm-256color");
    ASSERT_TRUE(t.host);
    t.host->mode(82, 44);
    t.host->mode(80, 25);
    EXPECT_EQ(t.pty.take_output(), "");
    EXPECT_EQ(t.host->leave_bytes().find("\x1b[8;"), std::string::npos);
    t.host->give_back();
    EXPECT_EQ(t.pty.take_output().find("\x1b[8;"), std::string::npos);
}

TEST(CursesHost, CursorFollowsTheConsoleCursor) {
    Running t(20, 5, "xterm-256color");
    ASSERT_TRUE(t.host);
    ConsoleModel m(20, 5);
    m.lib_gotoxy(7, 3);
    t.host->show(m);
    std::string out = t.pty.take_output();
    EXPECT_NE(out.find("\x1b[4;8H"), std::string::npos);
    m.hide_cursor();
    t.host->show(m);
    EXPECT_NE(t.pty.take_output().find("\x1b[?25l"), std::string::npos);
}

TEST(CursesHostDeathTest, EndOfInputEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Running t(80, 25, "xterm-256color");
            if (!t.host) std::exit(9);
            t.pty.close_master();
            t.host->read_key();
            std::exit(8);  // read_key must not return
        },
        testing::ExitedWithCode(1), "");
}

TEST(CursesHostDeathTest, AbortWritesTheScreenToStderr) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Running t(80, 25, "xterm-256color");
            if (!t.host) std::exit(9);
            ConsoleModel m(80, 25);
            m.lib_gotoxy(5, 10);
            m.lib_write("Fenster zu gro\xE1");
            t.host->show(m);
            t.host->abort_program();
        },
        testing::KilledBySignal(SIGABRT), "^     Fenster zu groß\n$");
}

}  // namespace
