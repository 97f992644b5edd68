// The platform services, on the console model and the current host.
#include "gridwright/platform/platform.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "gridwright/platform/host.h"

namespace gridwright {

using platform::host;
using platform::screen;

namespace {

// Formats in two passes, first to measure, then to write. The first runs on a copy, because
// vsnprintf uses up the list it is given. A format error gives the same empty string as empty
// output, so the callers return 0 for both, never a negative count.
std::string vformat(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    // One byte more for the NUL that vsnprintf writes, cut off again below: "%d" with 42 needs 3
    // bytes and leaves 2.
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(s.data(), s.size(), fmt, args);
    s.resize(static_cast<std::size_t>(n));
    return s;
}

}  // namespace

// The v_ functions change only the model; the host is handed the screen later, when the program
// waits for a key, sounds a tone, pauses or aborts.
void v_init() { screen().lib_init(); }
void v_clear() { screen().lib_clear(); }
void v_gotoxy(int x, int y) { screen().lib_gotoxy(x, y); }

void v_getxy(int* x, int* y) {
    platform::Position p = screen().lib_cursor();
    *x = p.x;
    *y = p.y;
}

void v_puts(const char* s) { screen().lib_write(s); }
// A view of length one, as c has no terminating NUL behind it.
void v_putc(char c) { screen().lib_write(std::string_view(&c, 1)); }
void v_putn(char c, int n) { screen().lib_putn(c, n); }

int v_printf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = vformat(fmt, args);
    va_end(args);
    screen().lib_write(s);
    return static_cast<int>(s.size());
}

// Only the low eight bits count: 0x107 sets 0x07.
void v_attrib(int attr) { screen().lib_set_attr(static_cast<std::uint8_t>(attr)); }
int v_getattr() { return screen().lib_attr(); }
void v_ctype(int start, int end) { screen().set_cursor_shape(start, end); }
void v_hidecursor() { screen().hide_cursor(); }

// The three arguments have no effect. The screen is shown first, so that what was written so far
// is visible while the program waits.
int _read_kbd(int, int, int) {
    host().show(screen());
    return host().read_key();
}

void DosBeep(unsigned hz, unsigned ms) {
    host().show(screen());
    host().tone(static_cast<int>(hz), static_cast<int>(ms));
}

void _sleep(unsigned seconds) { _sleep2(seconds * 1000u); }

void _sleep2(unsigned ms) {
    host().show(screen());
    host().pause(static_cast<int>(ms));
}

void _scrsize(int v[2]) {
    v[0] = screen().cols();
    v[1] = screen().rows();
}

int _putenv(const char* setting) { return ::putenv(const_cast<char*>(setting)); }
void _tzset() { ::tzset(); }

// A clock of 1234567 ms gives time 1234 and millitm 567; _ftime_wait joins them to the same number
// again.
void _ftime(timeb_ms* t) {
    std::int64_t now = host().now_ms();
    t->time = now / 1000;
    t->millitm = static_cast<unsigned short>(now % 1000);
}

void _ftime_wait(const timeb_ms* t) { host().wait_clock_moves(t->time * 1000 + t->millitm); }

char* _strrev(char* s) {
    std::reverse(s, s + std::strlen(s));
    return s;
}

namespace platform {

int printf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = vformat(fmt, args);
    va_end(args);
    screen().out_write(s);
    host().standard_output(s);
    return static_cast<int>(s.size());
}

int system(const char* line) {
    int cols = 0;
    int rows = 0;
    // Catches anything but white space after the second number: "mode 82,44" converts two values
    // and passes, "mode 82,44x" converts three and is refused.
    char rest = 0;
    // At most four characters per number: no conversion can overflow, and a
    // longer number leaves bytes that fail the match.
    if (std::sscanf(line, " mode %4d , %4d %c", &cols, &rows, &rest) != 2 || cols < 1 || rows < 1 ||
        cols > 1000 || rows > 1000)
        return -1;
    // The model has its new size before the host hears of it.
    screen().resize(cols, rows);
    host().mode(cols, rows);
    return 0;
}

[[noreturn]] void abort() {
    host().show(screen());
    host().abort_program();
    std::abort();  // a host's abort_program never returns; this keeps the promise if one did
}

}  // namespace platform

}  // namespace gridwright
