// The terminal host in locales that are not UTF-8, on a pseudo-terminal: the
// C locale (ASCII only) and an ISO-8859-1 locale generated for these tests.
// What goes out must be the frame in the terminal's line-drawing set, the
// glyphs the character set has as themselves, ASCII for the rest, and no
// byte of another encoding; typed Latin-1 letters arrive as code page 437.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "gridwright/platform/console_model.h"
#include "platform/terminal/curses_host.h"
#include "pty_terminal.h"

extern char** environ;

namespace {

using platform::ConsoleModel;
using platform::CursesHost;
using testing_pty::PtyTerminal;

// xterm's switches into and out of its line-drawing set.
constexpr std::string_view kLineDrawingOn = "\x1b(0";
constexpr std::string_view kLineDrawingOff = "\x1b(B";

// The letters written while the line-drawing set is on, in order.
std::string line_drawn(const std::string& out) {
    std::string letters;
    bool on = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::string_view rest = std::string_view(out).substr(i);
        if (rest.starts_with(kLineDrawingOn) || rest.starts_with(kLineDrawingOff)) {
            on = rest.starts_with(kLineDrawingOn);
            i += 2;
        } else if (out[i] == '\x1b') {  // another sequence: skip to its final byte
            std::size_t end = out.find_first_of("ABCDEFGHJKLMPSTXZabcdfghlmnprsu", i + 2);
            i = end == std::string::npos ? out.size() : end;
        } else if (on) {
            letters += out[i];
        }
    }
    return letters;
}

// The bytes of out from 0x80 up.
std::string high_bytes(const std::string& out) {
    std::string high;
    for (char ch : out)
        if (static_cast<unsigned char>(ch) >= 0x80) high += ch;
    return high;
}

// A model row holding the glyphs these tests look for: a double-line frame
// piece, German letters, a smiley and a solid block.
ConsoleModel sample_model() {
    ConsoleModel m(30, 3);
    m.lib_gotoxy(0, 1);
    m.lib_write("\xC9\xCD\xBB R\x84tsel gr\xE1\xE1 \x01\xDB\xDF");  // ╔═╗ Rätsel größ ☺█▀
    return m;
}

// LC_CTYPE set to name (in the folder locpath, when given) for a test's length.
class CtypeLocale {
public:
    explicit CtypeLocale(const char* name, const std::string& locpath = "")
        : old_(std::setlocale(LC_CTYPE, nullptr)) {
        if (!locpath.empty()) setenv("LOCPATH", locpath.c_str(), 1);
        ok_ = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~CtypeLocale() {
        std::setlocale(LC_CTYPE, old_.c_str());
        unsetenv("LOCPATH");
    }
    bool ok() const { return ok_; }

private:
    std::string old_;
    bool ok_ = false;
};

struct Running {
    CtypeLocale locale;
    PtyTerminal pty{30, 3};
    std::unique_ptr<CursesHost> host;
    explicit Running(const char* name, const std::string& locpath = "") : locale(name, locpath) {
        if (locale.ok() && pty.ok()) host = CursesHost::open(pty.out(), pty.in(), "xterm-256color");
        if (host) pty.take_output();
    }
};

TEST(CursesHostInCLocale, FrameInLineDrawingSetEverythingElseAscii) {
    Running t("C");
    ASSERT_TRUE(t.host);
    t.host->show(sample_model());
    std::string out = t.pty.take_output();
    EXPECT_EQ(high_bytes(out), "");
    // xterm's set has no solid block: ncurses writes its own '#' for it.
    EXPECT_EQ(line_drawn(out), "lqk");
    EXPECT_NE(out.find("Ratsel grss o##"), std::string::npos) << testing::PrintToString(out);
}

TEST(CursesHostInCLocale, EnlargeNoticeInAscii) {
    Running t("C");
    ASSERT_TRUE(t.host);
    t.host->set_notice_format("Bitte das Terminal auf %d x %d vergrößern (jetzt %d x %d)");
    t.host->show(ConsoleModel(82, 44));
    std::string out = t.pty.take_output();
    EXPECT_EQ(high_bytes(out), "");
    EXPECT_NE(out.find("vergroessern"), std::string::npos) << testing::PrintToString(out);
}

TEST(CursesHostInCLocaleDeathTest, AbortWritesTheScreenToStderrInAscii) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Running t("C");
            if (!t.host) std::exit(9);
            ConsoleModel m(30, 3);
            m.lib_write("\xC9\xCD Fenster zu gro\xE1");
            t.host->show(m);
            t.host->abort_program();
        },
        testing::KilledBySignal(SIGABRT), "^\\+= Fenster zu gross\n$");
}

// An ISO-8859-1 locale built with localedef into a folder of its own.
class Latin1Locale : public testing::Test {
protected:
    static constexpr const char* kName = "de_DE.ISO-8859-1";

    static void SetUpTestSuite() {
        char folder[] = "/tmp/latin1-locale-XXXXXX";
        if (!mkdtemp(folder)) return;
        folder_ = folder;
        std::string target = folder_ + "/" + kName;
        const char* argv[] = {"localedef", "-i", "de_DE", "-f", "ISO-8859-1", target.c_str(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int status = -1;
        if (posix_spawnp(&pid, "localedef", &quiet, nullptr, const_cast<char**>(argv), environ) == 0)
            waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&quiet);
        built_ = status == 0;
    }
    static void TearDownTestSuite() {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    void SetUp() override { ASSERT_TRUE(built_) << "localedef could not build " << kName << " (package locales)"; }

    static inline std::string folder_;
    static inline bool built_ = false;
};

TEST_F(Latin1Locale, LettersAsLatin1FrameInLineDrawingSet) {
    Running t(kName, folder_);
    ASSERT_TRUE(t.host);
    t.host->show(sample_model());
    std::string out = t.pty.take_output();
    EXPECT_EQ(high_bytes(out), "\xE4\xDF\xDF");  // ä ß ß, nothing of UTF-8
    EXPECT_EQ(line_drawn(out), "lqk");
    EXPECT_NE(out.find("R\xE4tsel gr\xDF\xDF o##"), std::string::npos) << testing::PrintToString(out);
}

TEST_F(Latin1Locale, NoticeInLatin1) {
    Running t(kName, folder_);
    ASSERT_TRUE(t.host);
    t.host->set_notice_format("Bitte das Terminal auf %d x %d vergrößern (jetzt %d x %d)");
    t.host->show(ConsoleModel(82, 44));
    std::string out = t.pty.take_output();
    EXPECT_EQ(high_bytes(out), "\xF6\xDF");
    EXPECT_NE(out.find("vergr\xF6\xDF"), std::string::npos) << testing::PrintToString(out);
}

TEST_F(Latin1Locale, TypedLatin1LettersArriveAsCodePage437) {
    Running t(kName, folder_);
    ASSERT_TRUE(t.host);
    ConsoleModel m = sample_model();  // one that fits: keys typed under the enlarge notice are dropped
    t.host->show(m);
    const std::pair<const char*, int> keys[] = {{"\xE4", 132}, {"\xD6", 153}, {"\xDF", 225}, {"a", 'a'}};
    for (const auto& [bytes, code] : keys) {
        t.pty.type(bytes);
        EXPECT_EQ(t.host->read_key(), code) << code;
    }
}

}  // namespace
