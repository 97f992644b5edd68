// The platform services: the text-screen library, the keyboard, tones,
// pauses, the screen size, the "mode" command, the clock, standard output
// and the abnormal end. They behave as the programs of this system expect of
// their console platform; everything waits or reaches the outside only
// through the current host (host.h).
//
// Names that the C library already uses (printf, system, abort) live in the
// namespace platform; the others directly in gridwright, and also in the
// global namespace under the names the callers use.
#pragma once

#include <cstdint>

namespace gridwright {

// --- text-screen library: its own cursor and current attribute ---
void v_init();                        // takes the console's size and cursor
void v_clear();                       // whole screen blank in the current attribute
void v_gotoxy(int x, int y);          // moves both cursors; ignored off the screen
void v_getxy(int* x, int* y);         // the library's cursor
void v_puts(const char* s);           // writes at the cursor and advances
void v_putc(char c);
void v_putn(char c, int n);           // n copies from the cursor; no cursor moves
int v_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void v_attrib(int attr);
int v_getattr();
void v_ctype(int start, int end);     // visible cursor of scan lines start..end
void v_hidecursor();

// --- keyboard: waits, no echo, raw; 0 then the scan code for extended keys ---
int _read_kbd(int echo, int wait, int sig);

// --- tones and pauses; each returns when its time has passed ---
void DosBeep(unsigned hz, unsigned ms);
void _sleep(unsigned seconds);
void _sleep2(unsigned ms);

// --- screen size: v[0] columns, v[1] rows ---
void _scrsize(int v[2]);

// --- clock ---
struct timeb_ms {
    std::int64_t time;              // seconds since the epoch
    unsigned short millitm;         // 0..999
};
int _putenv(const char* setting);   // the text must outlive its use, as with putenv
void _tzset();
void _ftime(timeb_ms* t);
// Sleeps until the clock has moved on from the reading *t, so that the next
// _ftime gives another millisecond; shows nothing.
void _ftime_wait(const timeb_ms* t);

// --- C library helper ---
char* _strrev(char* s);             // reverses s in place

namespace platform {

// Standard output of the console: through the ANSI interpreter into the
// model, never to the process's real stdout. Each call's text is in the
// model on return.
int printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The command processor knows one command, "mode C,R", and carries it out
// itself; any other line is refused with -1. No shell is ever started.
int system(const char* line);
// Ends the program at once, abnormally.
[[noreturn]] void abort();

}  // namespace platform

}  // namespace gridwright

// The same names in the global namespace, unless the program defines
// GRIDWRIGHT_NO_GLOBAL_NAMES (it has names of its own such as strip or j).
#ifndef GRIDWRIGHT_NO_GLOBAL_NAMES
using gridwright::v_init;
using gridwright::v_clear;
using gridwright::v_gotoxy;
using gridwright::v_getxy;
using gridwright::v_puts;
using gridwright::v_putc;
using gridwright::v_putn;
using gridwright::v_printf;
using gridwright::v_attrib;
using gridwright::v_getattr;
using gridwright::v_ctype;
using gridwright::v_hidecursor;
using gridwright::_read_kbd;
using gridwright::DosBeep;
using gridwright::_sleep;
using gridwright::_sleep2;
using gridwright::_scrsize;
using gridwright::timeb_ms;
using gridwright::_putenv;
using gridwright::_tzset;
using gridwright::_ftime;
using gridwright::_ftime_wait;
using gridwright::_strrev;
namespace platform = gridwright::platform;
#endif
