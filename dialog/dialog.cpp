// The dialog: a loop over its screens, every choice a single-key question
// that is asked again, after the error tone, until one of its keys is typed.
#include "dialog.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "gridwright/console/entry_int.h"
#include "gridwright/console/single_key.h"
#include "gridwright/console/terminal.h"
#include "puzzle/free_fields.h"
#include "grid.h"
#include "puzzle/main_field.h"
#include "gridwright/platform/cp437.h"
#include "gridwright/platform/locale_text.h"
#include "gridwright/platform/platform.h"
#include "gridwright/platform/printer.h"
#include "print_failure.h"
#include "printout.h"
#include "solver/solver.h"

namespace {

constexpr unsigned error_tone_hz = 884;
constexpr unsigned error_tone_ms = 200;

// The number of free fields a puzzle may have.
constexpr unsigned fewest_free_fields = 1;
constexpr unsigned most_free_fields = 79;

void write_lines(std::span<const Placed> lines) {
    for (const Placed& line : lines) {
        v_gotoxy(line.x, line.y);
        v_puts(line.text);
    }
}

// The error tone, with the cursor hidden while it sounds.
void sound_error() {
    v_hidecursor();
    DosBeep(error_tone_hz, error_tone_ms);
}

void show_cursor_at(int x, int y) {
    v_gotoxy(x, y);
    v_ctype(0, 14);
}

// The question protocol: the prompt lines are already written; asks at
// (x, y) until the answer is one of keys and returns it.
char ask(int x, int y, std::string_view keys) {
    for (;;) {
        show_cursor_at(x, y);
        char answer = static_cast<char>(mCUsChar(4, 15, 15, 4));
        if (answer != 0 && keys.find(answer) != std::string_view::npos) return answer;
        sound_error();
    }
}

char ask(const Question& q, std::string_view keys) {
    write_lines(q.lines);
    return ask(q.answer_x, q.answer_y, keys);
}

// The count screen: returns the number of free fields, 1 to 79.
unsigned count_screen(const Language& l) {
    v_clear();
    write_lines(l.count.lines);
    if (l.count_tone_ms != 0) DosBeep(l.count_tone_hz, l.count_tone_ms);
    unsigned n = 0;
    for (;;) {
        show_cursor_at(l.count.answer_x, l.count.answer_y);
        n = mCU2Int(4, 15, 15, 4);
        if (n >= fewest_free_fields && n <= most_free_fields) break;
        sound_error();
    }
    v_clear();
    return n;
}

// The puzzle g as the solver's grid: its symbols as 1 to 9, free fields 0.
solver::Grid puzzle_grid(bool letters) {
    solver::Grid grid{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            int cell = g[r][c];
            int value = cell == ' ' ? 0 : letters ? cell - 'A' + 1 : cell - '0';
            grid[static_cast<std::size_t>(9 * r + c)] = static_cast<std::uint8_t>(value);
        }
    return grid;
}

// Says under the grid whether the puzzle has exactly one solution, in light
// grey across the whole row, so the other line's longer text leaves nothing.
void write_solution_line(const Language& l, bool letters) {
    bool unique = solver::count_solutions(puzzle_grid(letters), 2) == 1;
    int size[2];
    _scrsize(size);
    v_attr(0, 7);
    v_gotoxy(0, l.one_solution.y);
    v_putn(' ', size[0]);
    v_gotoxy(l.one_solution.x, l.one_solution.y);
    v_puts(unique ? l.one_solution.text : l.several_solutions);
}

// The puzzle screen, drawn again for every new distribution; returns when
// the user keeps the puzzle.
void puzzle_screen(const Language& l, unsigned n, bool letters) {
    for (;;) {
        distribute_free_fields(n, letters);
        draw_grid(g, "%c");
        write_solution_line(l, letters);
        write_count_line(l.count_line.x, l.count_line.y, l.count_line.text, n, l.count_line_rest);
        v_attr(0, 15);
        const char answers[] = {l.keep_key, l.change_key};
        if (ask(l.puzzle, {answers, 2}) == l.keep_key) return;
    }
}

// The print question: true when the user wants the puzzle printed.
bool print_question(const Language& l) {
    for (const PaddedLine& line : l.print_lines) {
        v_gotoxy(line.x, line.y);
        v_printf("%*s%s%*s", line.lead, "", line.text, line.trail, "");
    }
    const char answers[] = {l.print_key, l.print_leave_key};
    return ask(l.print_answer_x, l.print_answer_y, {answers, 2}) == l.print_key;
}

// Shows why the printout failed, in bright red two rows above the final
// question's first line. It stops before that line, so a long destination
// never covers the question (nor hides the reason).
void show_print_failure(const Language& l) {
    const Placed& first = l.final_question.lines.front();
    int size[2];
    _scrsize(size);
    std::size_t room = static_cast<std::size_t>(std::max(0, 2 * size[0] - first.x));
    std::string line = failure_line(l, platform::printer_failure(), room);

    v_attr(0, 12);
    v_gotoxy(first.x, first.y - 2);
    v_puts(line.c_str());
    v_attr(0, 7);
    sound_error();
}

// The final question after printing: true for another puzzle.
bool final_question(const Language& l, bool printed) {
    v_clear();
    write_lines(l.final_question.lines);
    if (!printed) show_print_failure(l);
    const char answers[] = {l.final_leave_key, l.another_puzzle_key};
    const Question& q = l.final_question;
    return ask(q.answer_x, q.answer_y, {answers, 2}) == l.another_puzzle_key;
}

// From the count screen to the end: returns when the user leaves.
void puzzle_dialog(const Language& l, bool letters) {
    for (;;) {
        unsigned n = count_screen(l);
        puzzle_screen(l, n, letters);
        if (!print_question(l)) return;
        bool printed = print_puzzle(n, l.trailer_first, l.trailer_last);
        if (!final_question(l, printed)) return;
    }
}

}  // namespace

int sudoku_main(const Language& l) {
    _putenv(tzstr);
    _tzset();
    platform::system("mode 82,44");
    int saved = v_getattr();
    v_init();
    v_clear();
    v_hidecursor();

    v_attr(0, 15);
    const char symbols[] = {l.letters_key, l.digits_key};
    bool letters = ask(l.opening, {symbols, 2}) == l.letters_key;

    for (;;) {
        make_main_field(letters);
        draw_grid(f, cell_format);
        v_attr(0, 15);
        const char answers[] = {l.puzzle_key, l.other_main_field_key, l.leave_key};
        char answer = ask(l.main_field, {answers, 3});
        if (answer == l.other_main_field_key) continue;
        if (answer == l.puzzle_key) puzzle_dialog(l, letters);
        break;
    }

    v_clear();
    v_attrib(saved);
    platform::system("mode 80,25");
    return 0;
}
