// toolkit-demo: a walk through the console toolkit, screen by screen, for
// people who want to build on it. It uses only the toolkit's public functions
// and the platform's screen-library services, so each step is also an example
// of how to call them:
//   1. a double-line window (Fenster2),
//   2. a single-line window (Fenster1),
//   3. the line editors EditStr, EdkurzStr and EditPwd, with the text
//      helpers schieb and strip on what they return,
//   4. the integer entry fields mCU2Int, mCUInt, mCInt, mCULong, mCLong,
//   5. the floating entry fields mCFloat, mCDouble, mCLongDouble,
//   6. a last screen that ends the program.
// Every screen waits for Enter in a single-key answer field (mCUsChar).
//
// With the argument --impossible-window it asks at once for a window that
// cannot fit, to show how the toolkit refuses one: a red message, a long tone
// and an abnormal end. --language de|en sets the language of the toolkit's
// and the platform's own messages (German unless it says en). --help and
// --version print and end without a terminal.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "gridwright/console/entry_float.h"
#include "gridwright/console/entry_int.h"
#include "gridwright/console/line_editor.h"
#include "gridwright/console/single_key.h"
#include "gridwright/console/terminal.h"
#include "gridwright/console/text_helpers.h"
#include "gridwright/console/window.h"
#include "gridwright/platform/locale_text.h"
#include "gridwright/platform/message_language.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/terminal_host.h"

namespace {

bool impossible_window = false;

// The entry fields' colours: white on blue while typing, then black on cyan
// for the accepted value and for messages.
constexpr unsigned char kTypeBg = 1, kTypeFg = 15, kDoneBg = 3, kDoneFg = 0;

// Writes text at (x, y) in the screen library's current attribute.
void say(int x, int y, const char* text) {
    v_gotoxy(x, y);
    v_puts(text);
}

// Echoes an accepted text in quotes after label from (x, y), each byte as its
// glyph in its own cell: a typed line feed (Ctrl+J) must not break the line.
void echo(int x, int y, const char* label, const char* text) {
    char line[80];
    int n = std::snprintf(line, sizeof line, "%s \"%s\"", label, text);
    n = std::min(n, static_cast<int>(sizeof line) - 1);
    for (int k = 0; k < n; ++k) {
        v_gotoxy(x + k, y);
        v_putn(line[k], 1);
    }
}

// Asks for Enter at (x, y) after the prompt; the answer itself does not
// matter here.
void wait_for_enter(int x, int y, const char* prompt = "Press Enter to go on: ") {
    say(x, y, prompt);
    v_ctype(0, 14);       // mCUsChar leaves the cursor shape to its caller
    mCUsChar(4, 15, 15, 4);  // white on red while typing, red on white after
}

// Step 1: a double-line window. The window writes itself through standard
// output; its interior is yellow on red (f114), so the texts inside are
// written in the same colours with v_attr(4, 14).
void double_line_window() {
    Fenster2(4, 2, 78, 18, f114);
    v_attr(4, 14);
    say(8, 4, "Step 1 of 6: a double-line window");
    say(8, 6, "Fenster2(4, 2, 78, 18, f114) cleared the screen and drew this frame:");
    say(8, 7, "left column 4, top row 2, right side in column 77, bottom row 18,");
    say(8, 8, "every row preceded by the colour string f114 (yellow on red).");
    say(8, 10, "The window writes through the console's standard output; the");
    say(8, 11, "screen library's cursor stays at its last placement (4, 18).");
    wait_for_enter(8, 15);
}

// Step 2: a single-line window in black on light grey (f700).
void single_line_window() {
    Fenster1(10, 6, 72, 22, f700);
    v_attr(7, 0);
    say(14, 8, "Step 2 of 6: a single-line window");
    say(14, 10, "Fenster1(10, 6, 72, 22, f700): the same measures rule,");
    say(14, 11, "single lines, black on light grey.");
    say(14, 13, "A window that does not fit the screen is refused:");
    say(14, 14, "the program then ends with a message and a tone.");
    wait_for_enter(14, 19);
}

// A plain frame for the pages that follow, with a title in row 3.
void page(const char* title) {
    Fenster1(1, 1, 81, 43, f15);
    v_attr(0, 15);
    say(4, 3, title);
    v_attr(0, 7);
}

// Step 3: the three line editors, one below the other, each echoing what it
// accepted. The caller puts the cursor on the first text cell of the field.
void line_editors() {
    page("Step 3 of 6: the line editors");
    say(4, 5, "Type, then Enter. Left, Right, Home, End, Del and Backspace edit;");
    say(4, 6, "Esc starts the field again; an entry of blanks only is refused.");

    char text[31];
    say(4, 9, "EditStr, 30 cells:");
    v_gotoxy(25, 9);
    EditStr(text, 30, kTypeBg, kTypeFg, kDoneBg, kDoneFg);
    echo(25, 10, "You entered", text);

    char short_text[31];
    say(4, 13, "EdkurzStr, 30 cells:");
    v_gotoxy(25, 13);
    EdkurzStr(short_text, 30, kTypeBg, kTypeFg, kDoneBg, kDoneFg);
    echo(25, 14, "You entered", short_text);
    schieb(short_text);  // the trailing blanks move to the front
    echo(25, 15, "schieb gives", short_text);

    char password[21];
    say(4, 17, "EditPwd, 20 cells:");
    v_gotoxy(25, 17);
    EditPwd(password, 20, kTypeBg, kTypeFg, kDoneBg, kDoneFg);
    strip(password);  // the field's blank fill is not part of the password
    v_gotoxy(25, 18);
    v_printf("Your password has %zu characters.", std::strlen(password));
    std::memset(password, 0, sizeof password);

    wait_for_enter(4, 22);
}

// Labels an entry field in row y, with the values it accepts in the row
// below, and places the cursor on the field's first cell in column 40.
void entry_row(int y, const char* label, const char* accepts) {
    say(4, y, label);
    say(6, y + 1, accepts);
    v_gotoxy(40, y);
}

// Step 4: each integer entry field with the value it accepted.
void integer_fields() {
    page("Step 4 of 6: the integer entry fields");
    say(4, 5, "Type a whole number, then Enter. mCU2Int, mCUInt and mCInt refuse a number");
    say(4, 6, "outside their range with two tones; mCULong and mCLong explain it in the");
    say(4, 7, "field (in German, or English with --language en), and Esc goes on.");

    entry_row(9, "mCU2Int, 2 cells:", "0 to 99");
    unsigned int u2 = mCU2Int(kTypeBg, kTypeFg, kDoneBg, kDoneFg);
    v_gotoxy(40, 10);
    v_printf("accepted %u", u2);

    entry_row(12, "mCUInt, 5 cells:", "0 to 65535");
    unsigned int u = mCUInt(kTypeBg, kTypeFg, kDoneBg, kDoneFg);
    v_gotoxy(40, 13);
    v_printf("accepted %u", u);

    entry_row(15, "mCInt, 6 cells:", "-32768 to 32767");
    int i = mCInt(kTypeBg, kTypeFg, kDoneBg, kDoneFg);
    v_gotoxy(40, 16);
    v_printf("accepted %d", i);

    entry_row(18, "mCULong, 10 cells:", "0 to 4294967294");
    unsigned long ul = mCULong(kTypeBg, kTypeFg, kDoneBg, kDoneFg);
    v_gotoxy(40, 19);
    v_printf("accepted %lu", ul);

    entry_row(21, "mCLong, 11 cells:", "-2147483645 to 2147483645");
    long l = mCLong(kTypeBg, kTypeFg, kDoneBg, kDoneFg);
    v_gotoxy(40, 22);
    v_printf("accepted %ld", l);

    wait_for_enter(4, 26);
}

// Step 5: each floating entry field with the value it accepted.
void floating_fields() {
    page("Step 5 of 6: the floating entry fields");
    say(4, 5, "Type a number such as 3.25 or -1.5e3, then Enter. A refused entry");
    say(4, 6, "is explained in the field, in the messages' language; Esc clears it.");

    entry_row(9, "mCFloat, 16 cells:", "0, or 3.5E-37 < |x| < 1E+37");
    float f = mCFloat(kTypeBg, kTypeFg, kDoneBg, kDoneFg);
    v_gotoxy(40, 10);
    v_printf("accepted %g", static_cast<double>(f));

    entry_row(12, "mCDouble, 25 cells:", "0, or 3.5E-306 < |x| < 1E+306");
    double d = mCDouble(kTypeBg, kTypeFg, kDoneBg, kDoneFg);
    v_gotoxy(40, 13);
    v_printf("accepted %.15g", d);

    entry_row(15, "mCLongDouble, 29 cells:", "0, or 3.5E-4932 < |x| < 1E+4932");
    long double ld = mCLongDouble(kTypeBg, kTypeFg, kDoneBg, kDoneFg);
    v_gotoxy(40, 16);
    v_printf("accepted %.18Lg", ld);

    wait_for_enter(4, 20);
}

// Step 6: the last screen.
void last_screen() {
    Fenster2(20, 15, 62, 25, f15);
    v_attr(0, 15);
    say(24, 17, "Step 6 of 6: the end of the demo.");
    v_attr(0, 7);
    say(24, 19, "The console goes back to its size");
    say(24, 20, "and the program ends.");
    wait_for_enter(24, 23, "Press Enter to leave: ");
}

int demo() {
    platform::system("mode 82,44");
    const int saved_attr = v_getattr();
    v_init();
    v_clear();

    if (impossible_window) Fenster1(0, 0, 2, 2, f15);  // refused: the program ends here

    double_line_window();
    single_line_window();
    line_editors();
    integer_fields();
    floating_fields();
    last_screen();

    v_attrib(saved_attr);
    v_clear();
    platform::system("mode 80,25");
    return 0;
}

}  // namespace

// The demo's own command line: --help and --version print and end;
// --impossible-window and --language de|en are taken, anything else is
// refused.
constexpr const char* help_text =
    "Usage: toolkit-demo [--impossible-window] [--language de|en]\n"
    "       toolkit-demo --help | --version\n"
    "\n"
    "Walks through the console toolkit of gridwright in six screens: framed\n"
    "windows, the line editors, the integer and the floating entry fields.\n"
    "Every screen waits for Enter; the last one ends the demo.\n"
    "\n"
    "  --impossible-window  ask at once for a window that cannot fit: a red\n"
    "                       message, a long tone and an abnormal end\n"
    "  --language de|en     the language of the toolkit's own messages (the entry\n"
    "                       fields', the windows', the terminal's): de, German\n"
    "                       (the default), or en, English\n"
    "  --help               show this help and end\n"
    "  --version            show the version and end\n"
    "\n"
    "Settings (environment): SUDOKU_SOUND (auto, speaker, alsa, bell, off or\n"
    "log:FILE) chooses the tones; NO_COLOR set shows no colours.\n";

// A refusal of the command line: one line (UTF-8) on stderr, status 2.
int refuse(const std::string& line) {
    std::fprintf(stderr, "toolkit-demo: %s\n", platform::in_locale_encoding(line).c_str());
    return 2;
}

// An argument in a refusal: quoted, as the user gave it, every byte visible.
std::string quoted(const char* arg) { return "\"" + platform::escaped(arg) + "\""; }

constexpr const char* kHelpHint = "; \"toolkit-demo --help\" lists the options";

int main(int argc, char** argv) {
    platform::set_ctype_locale();
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0) {
            std::fputs(help_text, stdout);
            return 0;
        }
        if (std::strcmp(arg, "--version") == 0) {
            std::printf("toolkit-demo (gridwright) %s\n", GRIDWRIGHT_VERSION);
            return 0;
        }
        if (std::strcmp(arg, "--impossible-window") == 0) {
            impossible_window = true;
            continue;
        }
        if (std::strncmp(arg, "--language", 10) == 0 && (arg[10] == '\0' || arg[10] == '=')) {
            const char* value = arg[10] == '=' ? arg + 11 : i + 1 < argc ? argv[++i] : nullptr;
            if (!value) return refuse(std::string("--language needs a value") + kHelpHint);
            if (std::strcmp(value, "de") == 0)
                platform::set_message_language(platform::MessageLanguage::german);
            else if (std::strcmp(value, "en") == 0)
                platform::set_message_language(platform::MessageLanguage::english);
            else
                return refuse("--language takes de or en, not " + quoted(value));
            continue;
        }
        const char* what = arg[0] == '-' && arg[1] != 0 ? "unknown option " : "unexpected argument ";
        return refuse(what + quoted(arg) + kHelpHint);
    }
    return platform::run_on_terminal(demo);
}
