// Test support for the field editor and the entry fields: a test host that
// also records what a stretch of one screen row showed at every tone and
// pause, small readers of the model, and a locale with the comma as
// decimal separator.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

#include "built_locale.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/test_host.h"

namespace entry_test {

// What the watched cells held when a tone sounded or a pause began.
struct Snapshot {
    std::string event;               // "tone 442 200", "pause 1000"
    std::string text;                // the cells' bytes
    std::vector<std::uint8_t> attrs; // the cells' attributes
};

class WatchingHost : public platform::TestHost {
public:
    WatchingHost(int x, int y, int count) : x_(x), y_(y), count_(count) {}

    std::vector<Snapshot> snapshots;

    void tone(int hz, int ms) override {
        take("tone " + std::to_string(hz) + " " + std::to_string(ms));
        TestHost::tone(hz, ms);
    }
    void pause(int ms) override {
        take("pause " + std::to_string(ms));
        TestHost::pause(ms);
    }

    // Events other than key reads, in order.
    std::vector<std::string> waits() const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind("key ", 0) != 0) out.push_back(e);
        return out;
    }

private:
    void take(std::string event) {
        Snapshot s{std::move(event), platform::screen().text(x_, y_, count_), {}};
        for (int i = 0; i < count_; ++i) s.attrs.push_back(platform::screen().cell(x_ + i, y_).attr);
        snapshots.push_back(std::move(s));
    }

    int x_;
    int y_;
    int count_;
};

// The attributes of count cells of row y from column x.
inline std::vector<std::uint8_t> attrs(int x, int y, int count) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < count; ++i) out.push_back(platform::screen().cell(x + i, y).attr);
    return out;
}

inline std::vector<std::uint8_t> same(std::uint8_t attr, int count) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(count), attr);
}

// The waits of one error sequence: both tones, a second, both tones again.
inline const std::vector<std::string> kErrorSequenceWaits = {
    "tone 442 200", "tone 625 300", "pause 1000", "tone 442 200", "tone 625 300"};

// What a message and the go-on text after it filled of a field width cells
// wide at (x, y) on a row of dashes, the three cells beside it included:
// keys make the message, Esc ends the error sequence, then ends the call,
// which call runs (and checks). A message in exactly the field's cells
// shows as itself followed by "---".
struct Shown {
    std::string message;
    std::string cont;
};

template <typename Call>
Shown messages_shown(int x, int y, int width, const char* keys, const char* then, Call call) {
    WatchingHost host(x, y, width + 3);
    v_gotoxy(0, y);
    v_puts(std::string(static_cast<std::size_t>(x + width + 3), '-').c_str());
    host.type(keys).type("\x1b").type(then);
    call();
    if (host.snapshots.size() != 5u) {
        ADD_FAILURE() << "not one error sequence: " << host.snapshots.size() << " waits";
        return {};
    }
    return {host.snapshots[0].text, host.snapshots[4].text};
}

// While it lives, LC_NUMERIC is a locale built on the spot whose decimal
// separator is the comma (as a German LANG would select); active() is false
// where the locale tools are missing.
class CommaLocale {
public:
    bool active() const { return locale_.ok(); }

private:
    test_locale::BuiltLocale locale_{LC_NUMERIC, "comma.UTF-8", "-c -f UTF-8",
                                     "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                     "grouping 3;3\nEND LC_NUMERIC\n"};
};

}  // namespace entry_test
