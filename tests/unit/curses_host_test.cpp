// The terminal host on a pseudo-terminal: keys as terminals send them, what
// reaches the terminal for a screen, the size request and its undoing, and
// the ends (input gone, abort).
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gridwright/platform/console_model.h"
#include "platform/terminal/curses_host.h"
#include "gridwright/platform/host.h"
#include "pty_terminal.h"

namespace {

using platform::ConsoleModel;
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

struct Running {
    Utf8Locale locale;
    PtyTerminal pty;
    std::unique_ptr<CursesHost> host;
    Running(int cols, int rows, const char* term) : pty(cols, rows) {
        if (pty.ok()) host = CursesHost::open(pty.out(), pty.in(), term);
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
        {"\x7f", {8}},
        {"\x03", {3}},                // Ctrl+C is a key, not a signal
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
