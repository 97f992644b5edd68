// The current host and the one console model.
#include "gridwright/platform/host.h"

#include <cstdio>
#include <cstdlib>

namespace gridwright::platform {

namespace {

// Stands in until a real host is installed: shows nothing, keeps time with
// the system clock and has no keyboard.
class SilentHost final : public Host {
public:
    void show(const ConsoleModel&) override {}
    int read_key() override {
        std::fputs("no keyboard: no host is installed\n", stderr);
        std::abort();
    }
    void tone(int, int) override {}
    void pause(int) override {}
    std::int64_t now_ms() override { return 0; }
    void wait_clock_moves(std::int64_t) override {}  // its clock stands still
    void mode(int, int) override {}
    [[noreturn]] void abort_program() override { std::abort(); }
};

SilentHost silent;
Host* current = &silent;

}  // namespace

ConsoleModel& screen() {
    static ConsoleModel model;
    return model;
}

void Host::wait_clock_moves(std::int64_t reading) {
    while (now_ms() == reading) pause(1);
}

Position Host::view_size() { return {screen().cols(), screen().rows()}; }

Host& host() { return *current; }

Host* set_host(Host* h) {
    Host* previous = current == &silent ? nullptr : current;
    current = h ? h : &silent;
    return previous;
}

}  // namespace gridwright::platform
