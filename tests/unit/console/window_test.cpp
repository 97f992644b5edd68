// The framed windows: which measures are accepted on an 82 x 44 console, the
// frames of both functions cell by cell, the two cursors afterwards, and the
// refusal with its message, tone and abnormal end.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "gridwright/console/terminal.h"
#include "gridwright/console/window.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/test_host.h"
#include "message_test_support.h"

using platform::Cell;
using platform::Position;
using platform::screen;

namespace {

// A test host whose abnormal end throws, so that a test can read the screen
// a refused window leaves behind.
struct Aborted {};
class CatchingHost : public platform::TestHost {
public:
    [[noreturn]] void abort_program() override { throw Aborted{}; }
};

using WindowFunction = void (*)(int, int, int, int, const char*);

struct Pieces {
    const char* name;
    WindowFunction draw;
    std::string top, middle, bottom;  // a window 5 columns wide
};

const Pieces kBoth[] = {
    {"Fenster1", Fenster1, "┌───┐"_cp437, "│   │"_cp437, "└───┘"_cp437},
    {"Fenster2", Fenster2, "╔═══╗"_cp437, "║   ║"_cp437, "╚═══╝"_cp437},
};

bool screen_is_blank_except(int left, int top, int right, int bottom) {
    for (int y = 0; y < screen().rows(); ++y)
        for (int x = 0; x < screen().cols(); ++x) {
            bool inside = x >= left && x < right && y >= top && y <= bottom;
            if (!inside && screen().cell(x, y) != (Cell{' ', 0x07})) return false;
        }
    return true;
}

}  // namespace

TEST(Window, FramesCellByCell) {
    for (const Pieces& p : kBoth) {
        SCOPED_TRACE(p.name);
        platform::TestHost host;
        platform::system("mode 82,44");
        // Something on the screen before: the window clears it all.
        for (int y = 0; y < 44; ++y) {
            v_gotoxy(0, y);
            v_puts("old text old text old text");
        }
        p.draw(2, 1, 7, 5, f114);  // columns 2..6, rows 1..5, yellow on red
        EXPECT_EQ(screen().text(2, 1, 5), p.top);
        for (int y = 2; y <= 4; ++y) EXPECT_EQ(screen().text(2, y, 5), p.middle) << "row " << y;
        EXPECT_EQ(screen().text(2, 5, 5), p.bottom);
        for (int y = 1; y <= 5; ++y)
            for (int x = 2; x <= 6; ++x) EXPECT_EQ(screen().cell(x, y).attr, 0x4E) << x << "," << y;
        EXPECT_TRUE(screen_is_blank_except(2, 1, 7, 5));
    }
}

TEST(Window, SmallestWindowIsThreeColumnsByFourRows) {
    for (const Pieces& p : kBoth) {
        SCOPED_TRACE(p.name);
        platform::TestHost host;
        platform::system("mode 82,44");
        p.draw(30, 20, 33, 23, f07);
        const std::string top = p.top.substr(0, 2) + p.top.substr(4);
        const std::string middle = p.middle.substr(0, 2) + p.middle.substr(4);
        const std::string bottom = p.bottom.substr(0, 2) + p.bottom.substr(4);
        EXPECT_EQ(screen().text(30, 20, 3), top);
        EXPECT_EQ(screen().text(30, 21, 3), middle);
        EXPECT_EQ(screen().text(30, 22, 3), middle);
        EXPECT_EQ(screen().text(30, 23, 3), bottom);
        EXPECT_TRUE(screen_is_blank_except(30, 20, 33, 23));
    }
}

TEST(Window, EveryRowGoesOutAfterTheColourString) {
    // The whole standard output of the smallest window: the two screen
    // clears, each row as one text behind the colour string, then f07.
    for (const Pieces& p : kBoth) {
        SCOPED_TRACE(p.name);
        platform::TestHost host;
        platform::system("mode 82,44");
        p.draw(30, 20, 33, 23, f401);
        auto row = [&](const std::string& wide) { return std::string(f401) + wide.substr(0, 2) + wide.substr(4); };
        EXPECT_EQ(host.output, "\x1b[2J\x1b[2J" + row(p.top) + row(p.middle) + row(p.middle) + row(p.bottom) + f07);
    }
}

TEST(Window, CursorsAndColourAfterwards) {
    platform::TestHost host;
    platform::system("mode 82,44");
    v_attr(1, 14);
    Fenster2(10, 4, 30, 12, f401);
    // The console's cursor stands right of the bottom-right corner; the
    // library still holds its last placement.
    EXPECT_EQ(screen().console_cursor(), (Position{30, 12}));
    EXPECT_EQ(screen().lib_cursor(), (Position{10, 12}));
    EXPECT_EQ(screen().lib_attr(), 0x1E) << "the library's attribute is not touched";
    EXPECT_EQ(screen().out_attr(), 0x07);
    platform::printf("x");
    EXPECT_EQ(screen().cell(30, 12), (Cell{'x', 0x07}));
    EXPECT_EQ(screen().cell(29, 12), (Cell{0xBC, 0x11}));
}

TEST(Window, WholeScreenWindowKeepsOffTheLastColumn) {
    platform::TestHost host;
    platform::system("mode 82,44");
    Fenster1(0, 0, 81, 43, f715);
    EXPECT_EQ(screen().cell(0, 0).ch, 0xDA);
    EXPECT_EQ(screen().cell(80, 0).ch, 0xBF);
    EXPECT_EQ(screen().cell(0, 43).ch, 0xC0);
    EXPECT_EQ(screen().cell(80, 43), (Cell{0xD9, 0x7F}));
    for (int y = 0; y < 44; ++y) EXPECT_EQ(screen().cell(81, y), (Cell{' ', 0x07})) << "row " << y;
    EXPECT_EQ(screen().console_cursor(), (Position{81, 43}));
}

TEST(Window, MeasuresOnAnEightyTwoByFortyFourConsole) {
    struct Case {
        int left, top, right, bottom;
        bool accepted;
    } cases[] = {
        {0, 0, 3, 3, true},      // smallest, top left
        {78, 40, 81, 43, true},  // smallest, bottom right
        {0, 0, 81, 43, true},    // the whole screen but its last column
        {10, 5, 60, 30, true},
        {-1, 0, 3, 3, false},    // negative left
        {0, -1, 3, 3, false},    // negative top
        {79, 0, 82, 3, false},   // left too far right
        {0, 0, 82, 3, false},    // right side in the last column
        {0, 0, 3, 44, false},    // bottom below the screen
        {0, 41, 3, 44, false},   // top too far down
        {5, 0, 7, 3, false},     // two columns wide
        {0, 5, 3, 7, false},     // three rows high
        {40, 0, 10, 3, false},   // right bound left of the left side
        {0, 30, 3, 10, false},   // bottom above the top
        {0, 0, 2, 3, false},     // right bound below 3
        {0, 0, 3, 2, false},     // bottom below 3
        // Far beyond the screen: the check must not overflow into acceptance.
        {0, 0, INT_MAX, 3, false},
        {0, 0, 3, INT_MAX, false},
        {INT_MAX, 0, 3, 3, false},
        {0, INT_MAX, 3, 3, false},
        {INT_MIN, 0, 3, 3, false},
        {0, 0, INT_MIN, 3, false},
    };
    for (const Case& c : cases) {
        for (const Pieces& p : kBoth) {
            SCOPED_TRACE(testing::Message() << p.name << "(" << c.left << ", " << c.top << ", " << c.right
                                            << ", " << c.bottom << ")");
            CatchingHost host;
            screen().resize(82, 44);
            bool accepted = true;
            try {
                p.draw(c.left, c.top, c.right, c.bottom, f07);
            } catch (const Aborted&) {
                accepted = false;
            }
            EXPECT_EQ(accepted, c.accepted);
            if (accepted) {
                EXPECT_EQ(screen().cell(c.left, c.top).ch, static_cast<unsigned char>(p.top[0]));
                EXPECT_TRUE(host.tones.empty());
            } else {
                EXPECT_EQ(host.tones, (std::vector<platform::Tone>{{886, 1000}}));
            }
        }
    }
}

TEST(Window, RefusalShowsTheRedMessageOnTheClearedScreen) {
    CatchingHost host;
    screen().resize(82, 44);
    v_gotoxy(0, 10);
    v_puts("old text");
    EXPECT_THROW(Fenster1(5, 5, 7, 10, f114), Aborted);
    const std::string message = "     Unsinnige Maße für das anzuzeigende Fenster!"_cp437;
    EXPECT_EQ(screen().text(0, 2, static_cast<int>(message.size())), message);
    for (int x = 0; x < static_cast<int>(message.size()); ++x) EXPECT_EQ(screen().cell(x, 2).attr, 0x0C) << x;
    for (int y = 0; y < 44; ++y) {
        if (y == 2) continue;
        EXPECT_EQ(screen().text(0, y), std::string(82, ' ')) << "row " << y;
    }
    EXPECT_EQ(screen().out_attr(), 0x07) << "light grey on black again before the end";
    // The one long tone, and no key was waited for.
    EXPECT_EQ(host.events, (std::vector<std::string>{"tone 886 1000"}));
}

// In English the refusal keeps the German one's place and width.
TEST(Window, RefusalInEnglishKeepsTheGermanWidth) {
    message_test::MessageLanguageSetting english(platform::MessageLanguage::english);
    CatchingHost host;
    screen().resize(82, 44);
    EXPECT_THROW(Fenster2(5, 5, 7, 10, f114), Aborted);
    const int width = static_cast<int>(std::string("     Unsinnige Maße für das anzuzeigende Fenster!"_cp437).size());
    EXPECT_EQ(screen().text(0, 2, width), "     Nonsensical measures for the window to show!");
    EXPECT_EQ(screen().text(width, 2), std::string(static_cast<std::size_t>(82 - width), ' '));
    for (int x = 0; x < width; ++x) EXPECT_EQ(screen().cell(x, 2).attr, 0x0C) << x;
    EXPECT_EQ(host.events, (std::vector<std::string>{"tone 886 1000"}));
}

TEST(WindowDeathTest, RefusedWindowEndsTheProgramAbnormally) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (WindowFunction draw : {Fenster1, Fenster2}) {
        platform::TestHost host;
        platform::system("mode 82,44");
        EXPECT_DEATH(draw(0, 0, 2, 10, f07),
                     "^row 2:      Unsinnige Maße für das anzuzeigende Fenster! *\ntone 886 1000\n$");
    }
}
