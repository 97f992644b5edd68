// The test host: scripted keys, a fake clock, recorded tones and pauses.
//
// Installing one (construct it) gives the console model a fresh 80 x 25
// screen; destroying it puts the previous host back. Tests read the model
// through platform::screen() cell by cell.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gridwright/platform/host.h"

namespace gridwright::platform {

// Thrown by read_key when the script has no key left: the code under test
// is still waiting for input.
struct KeysExhausted : std::runtime_error {
    KeysExhausted() : std::runtime_error("the key script is exhausted") {}
};

struct Tone {
    int hz;
    int ms;
    bool operator==(const Tone&) const = default;
};

class TestHost : public Host {
public:
    TestHost();
    ~TestHost() override;
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Queues each byte of chars as a key code ("\r" is Enter, "\x1b" Esc).
    TestHost& type(std::string_view chars);
    // Queues one key code.
    TestHost& key(int code);
    // Queues an extended key: 0, then its scan code.
    TestHost& extended(int scan);
    // Queues a change of the view's size: once read, view_size() gives it,
    // and with report_resizes on the key 0, resize_scan is read.
    TestHost& resize_view(int cols, int rows);
    // Queues a stop of the program: once read, the clock and stopped_ms()
    // move on by ms, as a Ctrl+Z and a later fg would.
    TestHost& stop_for(std::int64_t ms);
    std::size_t keys_left() const { return keys_.size(); }

    // What happened, in order: "key 13", "tone 442 200", "pause 1000",
    // "mode 82 44".
    std::vector<std::string> events;
    std::vector<Tone> tones;
    std::vector<Position> modes;  // columns (x) and rows (y) of each "mode" command

    // The fake clock: milliseconds since the epoch. Tones and pauses move it
    // on by their length; every reading moves it on by clock_step first;
    // waiting for it to move on from a reading moves it to the next
    // millisecond, counted in clock_waits.
    std::int64_t clock_ms = 0;
    std::int64_t clock_step = 0;
    int clock_waits = 0;
    int shows = 0;

    // Every printout, as the printer device would get it. With
    // capture_printer false the printer goes where SUDOKU_PRINTER says.
    std::string printed;
    // Every byte written to the console's standard output, escapes included.
    std::string output;
    bool capture_printer = true;

    void show(const ConsoleModel&) override { ++shows; }
    int read_key() override;
    void tone(int hz, int ms) override;
    void pause(int ms) override;
    std::int64_t now_ms() override;
    std::int64_t stopped_ms() override { return stopped_ms_; }
    void wait_clock_moves(std::int64_t reading) override;
    void mode(int cols, int rows) override;
    Position view_size() override;
    void report_resizes(bool on) override { report_resizes_ = on; }
    std::string* printer_capture() override { return capture_printer ? &printed : nullptr; }
    void standard_output(std::string_view text) override { output += text; }
    // Writes the screen's non-blank rows and the tones to stderr, then aborts,
    // so that a death test can read what the program showed.
    [[noreturn]] void abort_program() override;

private:
    static constexpr int resize_mark = -1;  // in keys_: the next of views_
    static constexpr int stop_mark = -2;    // in keys_: the next of stops_
    std::deque<int> keys_;
    std::deque<Position> views_;
    std::deque<std::int64_t> stops_;
    std::int64_t stopped_ms_ = 0;
    Position view_{-1, -1};  // -1: the model's size
    bool report_resizes_ = false;
    Host* previous_ = nullptr;
};

// Scan codes of the extended keys.
namespace scan {
inline constexpr int f1 = 59, f10 = 68, f11 = 133, f12 = 134;
inline constexpr int home = 71, up = 72, page_up = 73, left = 75, right = 77;
inline constexpr int end = 79, down = 80, page_down = 81, insert = 82, del = 83;
inline constexpr int shift_tab = 15;
}  // namespace scan

}  // namespace gridwright::platform

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
namespace platform = gridwright::platform;
#endif
