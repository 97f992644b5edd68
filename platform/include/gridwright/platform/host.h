// The host: who shows the console model and feeds the keys.
//
// Every platform service that waits or touches the outside world goes through
// the current host: the terminal host in the real programs, the test host in
// unit tests. The model itself never does I/O.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gridwright/platform/console_model.h"

namespace gridwright::platform {

// The scan code of the key a host reads when the view changed its size,
// for a program that asked for it (Host::report_resizes).
inline constexpr int resize_scan = 0xFF;

class Host {
public:
    virtual ~Host() = default;

    // Brings the outside view up to date with the model; called before every
    // wait (key, tone, pause) and at the end.
    virtual void show(const ConsoleModel& model) = 0;
    // The next platform key code: 1..255, or 0 and then the scan code.
    virtual int read_key() = 0;
    // Sounds a tone and returns when it has ended.
    virtual void tone(int hz, int ms) = 0;
    virtual void pause(int ms) = 0;
    // Milliseconds since the epoch.
    virtual std::int64_t now_ms() = 0;
    // Milliseconds the program has spent stopped (Ctrl+Z, SIGTSTP, until it
    // continued) since it started; now_ms() runs on meanwhile, so a clock
    // of the time the program ran is now_ms() - stopped_ms(). In the
    // terminal host both may be called from a signal handler.
    virtual std::int64_t stopped_ms() { return 0; }
    // Returns once the clock has moved on from the reading `reading` of
    // now_ms(), sleeping meanwhile; shows nothing. The default pauses one
    // millisecond at a time.
    virtual void wait_clock_moves(std::int64_t reading);
    // The model has been given a new size by the "mode" command.
    virtual void mode(int cols, int rows) = 0;
    // Ends the program at once, abnormally; the host gives the terminal back.
    [[noreturn]] virtual void abort_program() = 0;
    // The size of what shows the model (the terminal's), which may differ
    // from the model's; by default the model's.
    virtual Position view_size();
    // With on, a change of the view's size reads as a key, 0 then
    // resize_scan, also while the view is smaller than the model. Off at
    // the start; a host without a view of its own never reads it.
    virtual void report_resizes(bool) {}
    // Where a host keeps the printouts instead of printing them: the printer
    // appends each printout there, as the device would get it (code page 437,
    // CR LF), and opening it never fails. Null: printouts go to the printer.
    virtual std::string* printer_capture() { return nullptr; }
    // Sees each text written to the console's standard output, after the
    // model has taken it.
    virtual void standard_output(std::string_view) {}
};

// The one console model of the program.
ConsoleModel& screen();

// The current host. There is always one: until a host is installed, a silent
// host with no keys (reading a key aborts) stands in.
Host& host();
// The current host's clock of the time the program ran: it stands still
// while the program is stopped.
inline std::int64_t running_ms() { return host().now_ms() - host().stopped_ms(); }

// Installs h as the current host (nullptr: the silent stand-in); returns the previous one.
Host* set_host(Host* h);

}  // namespace gridwright::platform

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
namespace platform = gridwright::platform;
#endif
