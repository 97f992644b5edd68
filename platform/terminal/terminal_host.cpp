// run_on_terminal: checks the terminal, sets up the host, runs the program,
// gives the terminal back.
#include "gridwright/platform/terminal_host.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "curses_host.h"
#include "gridwright/platform/host.h"
#include "gridwright/platform/locale_text.h"
#include "gridwright/platform/message_language.h"
#include "terminal_restore.h"

namespace gridwright::platform {

namespace {

// why: UTF-8, in the message language.
int refuse(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, in_locale_encoding(why).c_str());
    return 2;
}

// Registered with atexit, which takes a plain function without arguments. After a normal run
// disarm() has set done, so this writes nothing.
void restore_at_exit() { restore::now(); }

}  // namespace

int run_on_terminal(int (*program)(), const char* enlarge_notice, ControlKeys control_keys) {
    // Comes before the first refuse(): its text is converted to the character set of LC_CTYPE,
    // which is still C until this call.
    set_ctype_locale();
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return refuse(in_message_language("Standardeingabe und Standardausgabe müssen ein Terminal sein",
                                          "standard input and output must be a terminal"));
    // The terminal's description is read once, by the host's start.
    const char* term = std::getenv("TERM");
    if (!term || !*term)
        return refuse(
            in_message_language("TERM ist nicht gesetzt; es muss ein Terminal nennen, das den Cursor setzen kann",
                                "TERM is not set; it must name a terminal that can position the cursor"));

    // The modes saved here are the ones given back later, so this runs before curses opens and
    // changes them. On failure arm() has installed no handler, so there is nothing to disarm.
    if (!restore::arm(STDOUT_FILENO))
        return refuse(in_message_language("die Einstellungen des Terminals lassen sich nicht lesen",
                                          "the terminal's modes cannot be read"));
    std::string error;
    std::unique_ptr<CursesHost> terminal = CursesHost::open(stdout, stdin, nullptr, &error, control_keys);
    if (!terminal) {
        restore::disarm();
        return refuse(error);
    }
    if (enlarge_notice) terminal->set_notice_format(enlarge_notice);
    terminal->set_restore_bytes();
    restore::set_speaker(is_virtual_console(STDOUT_FILENO));
    // Static, so that a second run in the same process does not register the hook again; a
    // registration that failed is tried again then.
    static bool exit_hook = false;
    if (!exit_hook) exit_hook = std::atexit(restore_at_exit) == 0;

    Host* previous = set_host(terminal.get());
    screen().resize(terminal->term_cols(), terminal->term_rows());
    int status = 0;
    try {
        status = program();
    } catch (...) {
        // The same order as after a normal end, without the last drawing. The earlier host must be
        // back before the exception leaves, since unwinding destroys terminal and the host pointer
        // would dangle.
        terminal->give_back();
        restore::disarm();
        set_host(previous);
        throw;
    }
    terminal->show(screen());
    terminal->give_back();
    restore::disarm();
    set_host(previous);
    return status;
}

}  // namespace gridwright::platform
