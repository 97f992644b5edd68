// A program outside the project's tree that uses the installed console
// toolkit: on the test host it opens a framed window, reads a number through
// the two-digit entry field and checks what the screen shows. It exits 0 when
// all is as expected, else 1 with the reason on stderr.
#include <cstdio>
#include <string>

#include <gridwright/console/entry_int.h>
#include <gridwright/console/terminal.h>
#include <gridwright/console/window.h>
#include <gridwright/platform/platform.h>
#include <gridwright/platform/test_host.h>

#include "dice.h"

namespace {

int failures = 0;

void expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "consumer: %s\n", what);
        ++failures;
    }
}

}  // namespace

int main() {
    platform::TestHost host;
    host.type("4");
    host.key(8);  // Backspace: the field is edited, not just filled
    host.type("42\r");

    platform::system("mode 82,44");
    Fenster2(10, 4, 40, 12, f07);
    v_gotoxy(12, 6);
    v_puts("How many? ");
    v_attr(0, 7);
    unsigned int n = mCU2Int(1, 15, 3, 0);

    const platform::ConsoleModel& screen = platform::screen();
    expect(screen.cols() == 82 && screen.rows() == 44, "the console is not 82 x 44");
    expect(screen.cell(10, 4).ch == 0xC9, "no double-line corner at (10, 4)");
    expect(screen.cell(39, 12).ch == 0xBC, "no double-line corner at (39, 12)");
    expect(n == 42, "the entry field did not return 42");
    expect(screen.text(22, 6, 2) == "42", "the screen does not show 42 behind the prompt");
    expect(screen.cell(22, 6).attr == 0x30, "the accepted value is not black on cyan");
    expect(host.keys_left() == 0, "keys left over");
    expect(dice::faces() == 6, "the consumer's own random library is not linked");

    if (failures == 0) std::printf("consumer: read %u in a window\n", n);
    return failures == 0 ? 0 : 1;
}
