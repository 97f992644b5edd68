// Test support for the field editor and the entry fields: a test host that
// also records what a stretch of one screen row showed at every tone and
// pause, small readers of the model, and a locale with the comma as
// decimal separator.
#pragma once

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

// While it lives, LC_NUMERIC is a locale built on the spot whose decimal
// separator is the comma (as a German LANG would select); active() is false
// where the locale tools are missing.
class CommaLocale {
public:
    CommaLocale() {
        char dir[] = "/tmp/entry_locale_XXXXXX";
        if (!mkdtemp(dir)) return;
        dir_ = dir;
        std::string src = dir_ + "/comma.src";
        std::FILE* f = std::fopen(src.c_str(), "w");
        if (!f) return;
        std::fputs("LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                   "grouping 3;3\nEND LC_NUMERIC\n", f);
        std::fclose(f);
        std::string cmd = "localedef -c -f UTF-8 -i " + src + " " + dir_ + "/comma.UTF-8 >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == -1) return;
        setenv("LOCPATH", dir_.c_str(), 1);
        active_ = std::setlocale(LC_NUMERIC, "comma.UTF-8") != nullptr;
    }
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return active_; }

private:
    std::string dir_;
    bool active_ = false;
};

}  // namespace entry_test
