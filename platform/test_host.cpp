// The test host: keys from a script, time from a fake clock.
#include "gridwright/platform/test_host.h"

#include <cstdio>
#include <cstdlib>

#include "gridwright/platform/cp437.h"

namespace gridwright::platform {

// Plays a scripted session without a real console: the script calls fill one queue of keys, and
// read_key takes from it without waiting. Resizes and stops are marks in that queue, with their
// values in queues of their own, so mark and value are added together and taken in the same order.
// Time is a counter moved by tones, pauses, stops and clock readings, and what happens is logged
// in events in order. The constructor installs the object as the host and the destructor puts the
// earlier one back, so nested test hosts must end in reverse order.
TestHost::TestHost() {
    previous_ = set_host(this);
    screen().resize(80, 25);
    screen().lib_set_attr(0x07);
    screen().set_cursor_shape(12, 13);
}

TestHost::~TestHost() { set_host(previous_); }

TestHost& TestHost::type(std::string_view chars) {
    for (char c : chars) keys_.push_back(static_cast<unsigned char>(c));
    return *this;
}

TestHost& TestHost::key(int code) {
    keys_.push_back(code);
    return *this;
}

// Takes two reads: first the 0, then the scan code.
TestHost& TestHost::extended(int scan) {
    keys_.push_back(0);
    keys_.push_back(scan);
    return *this;
}

TestHost& TestHost::resize_view(int cols, int rows) {
    keys_.push_back(resize_mark);
    views_.push_back({cols, rows});
    return *this;
}

TestHost& TestHost::stop_for(std::int64_t ms) {
    keys_.push_back(stop_mark);
    stops_.push_back(ms);
    return *this;
}

Position TestHost::view_size() {
    // A negative x means that no resize has been played yet, so the view is the whole screen.
    return view_.x < 0 ? Position{screen().cols(), screen().rows()} : view_;
}

int TestHost::read_key() {
    if (keys_.empty()) throw KeysExhausted();
    int k = keys_.front();
    keys_.pop_front();
    // Marks are carried out here until a real key turns up. With stop_for(500) and type("a")
    // queued, one call moves the clock by 500, logs "stop 500" and "key 97" and returns 97.
    while (k == resize_mark || k == stop_mark) {
        if (k == stop_mark) {
            std::int64_t ms = stops_.front();
            stops_.pop_front();
            clock_ms += ms;
            stopped_ms_ += ms;
            events.push_back("stop " + std::to_string(ms));
            if (keys_.empty()) throw KeysExhausted();
            k = keys_.front();
            keys_.pop_front();
            continue;
        }
        view_ = views_.front();
        views_.pop_front();
        events.push_back("view " + std::to_string(view_.x) + " " + std::to_string(view_.y));
        if (report_resizes_) {
            // A reported resize reads as an extended key: 0 now, and the scan code at the front,
            // so the next read gets it before the rest of the script.
            keys_.push_front(resize_scan);
            k = 0;
            break;
        }
        if (keys_.empty()) throw KeysExhausted();
        k = keys_.front();
        keys_.pop_front();
    }
    events.push_back("key " + std::to_string(k));
    return k;
}

void TestHost::tone(int hz, int ms) {
    tones.push_back(Tone{hz, ms});
    events.push_back("tone " + std::to_string(hz) + " " + std::to_string(ms));
    clock_ms += ms;
}

void TestHost::pause(int ms) {
    events.push_back("pause " + std::to_string(ms));
    clock_ms += ms;
}

std::int64_t TestHost::now_ms() {
    clock_ms += clock_step;
    return clock_ms;
}

void TestHost::wait_clock_moves(std::int64_t reading) {
    ++clock_waits;
    // With the clock at 100 and a reading of 100 it moves to 101; a clock already past the reading
    // stays.
    if (clock_ms <= reading) clock_ms = reading + 1;
}

void TestHost::mode(int cols, int rows) {
    modes.push_back(Position{cols, rows});
    events.push_back("mode " + std::to_string(cols) + " " + std::to_string(rows));
}

void TestHost::abort_program() {
    const ConsoleModel& m = screen();
    for (int y = 0; y < m.rows(); ++y) {
        std::string row = m.text(0, y);
        if (row.find_first_not_of(' ') == std::string::npos) continue;
        std::fprintf(stderr, "row %d: %s\n", y, cp437::to_utf8(row).c_str());
    }
    for (const Tone& t : tones) std::fprintf(stderr, "tone %d %d\n", t.hz, t.ms);
    std::fflush(stderr);
    std::abort();
}

}  // namespace gridwright::platform
