"""The dialog of gridwright and feldwirk in a real terminal (tmux, 82 x 44).

Each build is driven through the typical run (digits, a puzzle with 30 free
fields, keep, print, leave) and through every other way: leaving on the
main-field screen, on the print question and on the final question after
printing; another main field; a new distribution; another puzzle from the
same main field; wrong answers; and a printer that fails. The screens are
read at their positions and colours, the tones from the tone log, the
printout from the printer file, and every run must end with status 0.
"""

import os
import shutil
import tempfile
import unittest

from harness import Terminal

# Terminal colour numbers of the PC colours the dialog uses.
RED, LIGHT_GREY, BRIGHT_RED, LIGHT_CYAN, BRIGHT_WHITE = 1, 7, 9, 14, 15

ENGLISH = {
    "program": "gridwright",
    "opening": [(18, 7, "Program to create and print out SUDOKU puzzles"),
                (20, 11, "A SUDOKO puzzle normally contains numbers"),
                (8, 19, "Do you like to choose for the symbols alphabetic characters (c)")],
    "opening_answer": (24, 20),
    "letters": "c", "digits": "n",
    "main_field": [(1, 40, "Should a SUDOKU puzzle be made based on this SUDOKU main field? (y),"),
                   (1, 41, "or schould be created a SUDOKU main field with changed positions of symbols? (c)"),
                   (1, 42, "or should the program be left? (l)")],
    "main_field_answer": (36, 42),
    "puzzle": "y", "other_main_field": "c", "leave": "l",
    "count": [(2, 17, "To create a SUDOKU puzzle free fields must be made in the main field."),
              (2, 18, "In this program free fields are distributed in an random manner."),
              (2, 19, "How many free fields should be made?")],
    "count_answer": (40, 19),
    "count_tone": False,
    "count_line": (3, 40, "Do you enjoy the positions the ", " empty fields (y) or change positions? (c)"),
    "puzzle_lines": [(12, 41, "If you typ  c  empty fields are distributed diffenrently.)"),
                     (9, 42, "(All variants are based on the same created SUDOKU main field.)")],
    "keep": "y", "change": "c",
    "print": [(17, 40, "Do you like to print this SUDOKU puzzle (y),"),
              (24, 41, "or to leave the program? (l)")],
    "print_answer": (53, 41),
    "print_key": "y", "print_leave": "l",
    "final": [(5, 21, "Do you like to leave the program, (l)"),
              (5, 22, "should be made another SUDOKU puzzle with an other number of empty fields"),
              (5, 23, "based on the same full main field ? (y)")],
    "final_answer": (45, 23),
    "final_leave": "l", "another_puzzle": "y",
    "trailer": "                  This SUDOKU puzzle contains %d empty fields.",
    "failed": "The puzzle could not be printed on %s: ",
    "timed_out": "no answer in time",
    "no_such_file": "No such file or directory",
}

GERMAN = {
    "program": "feldwirk",
    "opening": [(12, 7, "Programm zum Erzeugen und Ausdrucken von SUDOKU-Rätseln"),
                (8, 10, "Es gibt Menschen, denen Buchstaben sympatischer als Zahlen sind."),
                (8, 15, "Buchstaben? (b) oder Zahlen (z) wählen ?")],
    "opening_answer": (49, 15),
    "letters": "b", "digits": "z",
    "main_field": [(1, 40, "Soll von diesem Sudoku-Gesamtfeld ein SUDOKU-Rätsel erzeugt werden? (j),"),
                   (1, 41, "oder soll ein SUDOKU-Gesamtfeld mit anderen Symbolpositionen erzeugt werden? (a)"),
                   (1, 42, "oder soll das Programm verlassen werden? (v)")],
    "main_field_answer": (46, 42),
    "puzzle": "j", "other_main_field": "a", "leave": "v",
    "count": [(2, 17, "Für ein SUDOKU-Rätsel müssen an zufallsbedingten Stellen"),
              (2, 18, "des Gesamtfeldes freie Felder erzeugt werden."),
              (2, 19, "Wie viele freie Felder sollen denn erzeugt werden?")],
    "count_answer": (53, 19),
    "count_tone": True,
    "count_line": (2, 40, "Möchten Sie eine andere Verteilung der ", " leeren Felder (a) oder weiter (w)?"),
    "puzzle_lines": [(7, 41, "(Wenn Sie  a  eingeben, werden die leeren Felder anders verteilt.)"),
                     (2, 42, "(Alle Varianten beruhen auf demselben, hierfür erzeugten SUDOKU-Gesamtfeld.)")],
    "keep": "w", "change": "a",
    "print": [(17, 40, "Möchten Sie dieses Sudoku-Rätsel ausdrucken? (j),"),
              (19, 41, "oder soll das Programm verlassen werden? (v)")],
    "print_answer": (64, 41),
    "print_key": "j", "print_leave": "v",
    "final": [(10, 21, "Soll das Programm verlassen werden? (v)"),
              (10, 22, "oder soll von dem selben vollständig ausgefüllten SUDOKU-Grundschema"),
              (10, 23, "ein weiteres SUDOKU-Rätsel mit einer anderen Anzahl freier Felder"),
              (10, 24, "erzeugt werden? (j)")],
    "final_answer": (30, 24),
    "final_leave": "v", "another_puzzle": "j",
    "trailer": "                   Dieses SUDOKU-Rätsel enthält %d leere Felder.",
    "failed": "Das Rätsel konnte nicht auf %s gedruckt werden: ",
    "timed_out": "keine Antwort in der Wartezeit",
    "no_such_file": "Datei oder Verzeichnis nicht gefunden",
}


def symbol_cells():
    """(r, c, column, row) of every cell of the grid on the screen."""
    return [(r, c, 5 + 7 * c, 4 * r) for r in range(1, 10) for c in range(1, 10)]


class DialogRun:
    """One run of a build in its own terminal, with a tone log and a printer
    file (or the printer given); env: more of the program's environment. Or,
    given a terminal another test has started the build in, the dialog there."""

    def __init__(self, test, build, printer=None, env=None, terminal=None):
        self.test = test
        self.b = build
        self.dir = tempfile.mkdtemp(prefix="sudoku-dialog-")
        self.tone_log = os.path.join(self.dir, "tones")
        self.printer = printer or os.path.join(self.dir, "printout")
        self.t = terminal or Terminal(build["program"], cols=82, rows=44,
                                      env={"SUDOKU_SOUND": "log:" + self.tone_log,
                                           "SUDOKU_PRINTER": self.printer, **(env or {})})

    def close(self):
        self.t.close()
        shutil.rmtree(self.dir, ignore_errors=True)

    # --- reading ---

    def text_at(self, x, y, length):
        return self.t.screen()[y][x:x + length]

    def expect_lines(self, lines, fg=None):
        screen = self.t.screen()
        cells = self.t.cells() if fg is not None else None
        for x, y, text in lines:
            self.test.assertEqual(screen[y][x:x + len(text)], text, "row %d" % y)
            if cells is not None:
                for k in range(len(text)):
                    cell = cells[y][x + k]
                    self.test.assertEqual((cell.fg, cell.bg), (fg, 0), "colour at (%d, %d)" % (x + k, y))

    def expect_waiting_at(self, at):
        x, y = at
        cx, cy, visible = self.t.cursor()
        self.test.assertEqual((cx, cy), (x, y))
        self.test.assertTrue(visible)
        cell = self.t.cell(x, y)
        self.test.assertEqual((cell.char, cell.bg, cell.fg), (" ", RED, BRIGHT_WHITE))

    def grid(self):
        """The symbols shown in the grid, row by row ("." for an empty cell)."""
        screen = self.t.screen()
        return ["".join(screen[y][x] if screen[y][x] != " " else "." for r2, c, x, y in symbol_cells() if r2 == r)
                for r in range(1, 10)]

    def tones(self):
        try:
            with open(self.tone_log) as f:
                return [tuple(int(v) for v in line.split()) for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def printouts(self):
        """The printouts in the printer file, each a list of its lines as text:
        UTF-8 with LF line ends, a form feed before each printout after the
        first."""
        with open(self.printer, "rb") as f:
            data = f.read()
        self.test.assertNotIn(b"\r", data)
        pages = data.decode("utf-8").split("\f")
        result = []
        for page in pages:
            self.test.assertTrue(page.endswith("\n"), repr(page[-80:]))
            lines = page.split("\n")[:-1]
            self.test.assertEqual(len(lines), 38)
            result.append(lines)
        return result

    # --- answering ---

    def wait_answer_field(self, at, width=1):
        x, y = at
        self.t.wait_until(lambda: self.t.cursor()[:2] == (x, y) and
                          all(self.t.cell(x + k, y).bg == RED for k in range(width)),
                          what="the answer field at (%d, %d)" % (x, y))

    def answer(self, at, key, width=1):
        """Types key into the answer field at `at`, waits until it shows, then Enter."""
        self.wait_answer_field(at, width)
        self.t.send_text(key)
        x, y = at
        self.t.wait_until(lambda: self.text_at(x, y, len(key)) == key, what="%r in the answer field" % key)
        self.t.send_keys("Enter")
        # Confirmed: the field turns red on white, or the screen goes on.
        self.t.wait_until(lambda: self.t.cell(x, y).bg != RED or self.text_at(x, y, len(key)) != key,
                          what="the answer %r to be taken" % key)

    def to_main_field(self, letters=False):
        self.t.wait_for(self.b["opening"][0][2])
        self.answer(self.b["opening_answer"], self.b["letters"] if letters else self.b["digits"])
        self.t.wait_for(self.b["main_field"][1][2])
        self.wait_answer_field(self.b["main_field_answer"])

    def to_count_screen(self):
        self.to_main_field()
        self.answer(self.b["main_field_answer"], self.b["puzzle"])
        self.t.wait_for(self.b["count"][2][2])
        self.wait_answer_field(self.b["count_answer"], 2)

    def enter_count(self, n):
        self.answer(self.b["count_answer"], "%d" % n, width=2)
        first = self.b["count_line"]
        self.t.wait_for(first[2] + "%d" % n + first[3])
        self.wait_answer_field((79, 40))

    def to_puzzle_screen(self, n=30):
        self.to_count_screen()
        self.enter_count(n)

    def to_print_question(self):
        self.to_puzzle_screen()
        self.answer((79, 40), self.b["keep"])
        self.t.wait_for(self.b["print"][0][2])
        self.wait_answer_field(self.b["print_answer"])

    def print_puzzle(self):
        self.answer(self.b["print_answer"], self.b["print_key"])
        self.t.wait_for(self.b["final"][1][2])
        self.wait_answer_field(self.b["final_answer"])

    def leave(self, at, key):
        self.answer(at, key)
        status = self.t.wait_exit()
        self.test.assertEqual((status.code, status.signal), (0, None))


class DialogTests:
    """The tests, run for each build by the classes below."""

    build = None

    def run_program(self, printer=None):
        run = DialogRun(self, self.build, printer)
        self.addCleanup(run.close)
        return run

    def error_tone_then_another_puzzle(self, run):
        """After a failed printout: only the error tone (behind the count
        tone where the build has one), and the dialog goes on to another
        puzzle and out."""
        b = self.build
        count_tone = [(1200, 500)] if b["count_tone"] else []
        self.assertEqual(run.tones(), count_tone + [(884, 200)])
        run.answer(b["final_answer"], b["another_puzzle"])
        run.t.wait_for(b["count"][2][2])
        run.enter_count(1)
        run.answer((79, 40), b["keep"])
        run.t.wait_for(b["print"][0][2])
        run.leave(b["print_answer"], b["print_leave"])

    def expect_puzzle_shown(self, run, n):
        grid = run.grid()
        self.assertEqual(sum(row.count(".") for row in grid), n)
        return grid

    def test_typical_run(self):
        b = self.build
        run = self.run_program()
        run.t.wait_for(b["opening"][0][2])
        run.expect_lines(b["opening"], BRIGHT_WHITE)
        run.expect_waiting_at(b["opening_answer"])

        run.answer(b["opening_answer"], b["digits"])
        run.t.wait_for(b["main_field"][1][2])
        run.wait_answer_field(b["main_field_answer"])
        self.assertEqual(run.t.cell(8, 2).char, "╔")
        self.assertEqual(run.t.cell(71, 38).char, "╝")
        self.assertEqual((run.t.cell(8, 2).fg, run.t.cell(8, 2).bg), (BRIGHT_WHITE, 0))
        main_field = run.grid()
        for row in main_field:
            self.assertEqual(sorted(row), list("123456789"))
        run.expect_lines(b["main_field"], BRIGHT_WHITE)
        run.expect_waiting_at(b["main_field_answer"])

        run.answer(b["main_field_answer"], b["puzzle"])
        run.t.wait_for(b["count"][2][2])
        run.wait_answer_field(b["count_answer"], 2)
        run.expect_lines(b["count"], LIGHT_GREY)
        run.expect_waiting_at(b["count_answer"])

        run.enter_count(30)
        puzzle = self.expect_puzzle_shown(run, 30)
        for row, full in zip(puzzle, main_field):
            for shown, symbol in zip(row, full):
                self.assertIn(shown, (".", symbol))
        x, y, first, rest = b["count_line"]
        run.expect_lines([(x, y, first)], BRIGHT_WHITE)
        run.expect_lines([(x + len(first), y, "30")], LIGHT_CYAN)
        run.expect_lines([(x + len(first) + 2, y, rest)], BRIGHT_WHITE)
        run.expect_lines(b["puzzle_lines"], BRIGHT_WHITE)
        run.expect_waiting_at((79, 40))

        run.answer((79, 40), b["keep"])
        run.t.wait_for(b["print"][0][2])
        run.wait_answer_field(b["print_answer"])
        run.expect_lines(b["print"], LIGHT_GREY)
        self.assertEqual(run.text_at(0, 42, 82), " " * 82)
        self.assertEqual(run.grid(), puzzle)
        run.expect_waiting_at(b["print_answer"])

        run.print_puzzle()
        run.expect_lines(b["final"], LIGHT_GREY)
        run.expect_waiting_at(b["final_answer"])
        self.assertEqual(run.t.screen_text().count("╔"), 0)

        run.leave(b["final_answer"], b["final_leave"])
        (printout,) = run.printouts()
        self.assertEqual(printout[-1], b["trailer"] % 30)
        self.assertEqual(printout[0], " " * 9 + "╔" + "══════╦" * 8 + "══════╗")
        self.assertEqual(printout[36], " " * 9 + "╚" + "══════╩" * 8 + "══════╝")
        for r, c, x, y in symbol_cells():
            printed = printout[4 * r - 2][6 + 7 * c]
            self.assertEqual("." if printed == " " else printed, puzzle[r - 1][c - 1])
        self.assertEqual(run.tones(), [(1200, 500)] if b["count_tone"] else [])

    def test_leave_on_the_main_field_screen(self):
        run = self.run_program()
        run.to_main_field(letters=True)
        for row in run.grid():
            self.assertEqual(sorted(row), list("ABCDEFGHI"))
        run.leave(self.build["main_field_answer"], self.build["leave"])
        self.assertFalse(os.path.exists(run.printer))
        self.assertEqual(run.tones(), [])

    def test_leave_on_the_print_question(self):
        run = self.run_program()
        run.to_print_question()
        run.leave(self.build["print_answer"], self.build["print_leave"])
        self.assertFalse(os.path.exists(run.printer))

    def test_another_main_field_keeps_the_kind_of_symbols(self):
        b = self.build
        run = self.run_program()
        run.to_main_field(letters=True)
        fields = [run.grid()]
        for _ in range(3):
            run.answer(b["main_field_answer"], b["other_main_field"])
            run.wait_answer_field(b["main_field_answer"])
            run.expect_lines(b["main_field"], BRIGHT_WHITE)
            fields.append(run.grid())
        for field in fields:
            for row in field:
                self.assertEqual(sorted(row), list("ABCDEFGHI"))
        self.assertGreater(len(set(tuple(f) for f in fields)), 1)
        run.leave(b["main_field_answer"], b["leave"])

    def test_new_distribution_with_the_same_count(self):
        b = self.build
        run = self.run_program()
        run.to_puzzle_screen(45)
        layouts = [run.grid()]
        for _ in range(3):
            run.answer((79, 40), b["change"])
            run.wait_answer_field((79, 40))
            x, y, first, rest = b["count_line"]
            run.expect_lines([(x, y, first + "45" + rest)])
            layouts.append(self.expect_puzzle_shown(run, 45))
        self.assertGreater(len(set(tuple(p) for p in layouts)), 1)
        # Every distribution shows the same main field's symbols.
        known = {}
        for layout in layouts:
            for r, row in enumerate(layout):
                for c, symbol in enumerate(row):
                    if symbol != ".":
                        self.assertEqual(known.setdefault((r, c), symbol), symbol)
        run.answer((79, 40), b["keep"])
        run.t.wait_for(b["print"][0][2])
        run.print_puzzle()
        run.leave(b["final_answer"], b["final_leave"])
        (printout,) = run.printouts()
        for r, c, x, y in symbol_cells():
            printed = printout[4 * r - 2][6 + 7 * c]
            self.assertEqual("." if printed == " " else printed, layouts[-1][r - 1][c - 1])

    def test_another_puzzle_from_the_same_main_field(self):
        b = self.build
        run = self.run_program()
        run.to_print_question()
        first = run.grid()
        run.print_puzzle()
        run.answer(b["final_answer"], b["another_puzzle"])
        run.t.wait_for(b["count"][2][2])
        run.wait_answer_field(b["count_answer"], 2)
        run.expect_lines(b["count"], LIGHT_GREY)
        run.enter_count(5)
        second = self.expect_puzzle_shown(run, 5)
        for row1, row2 in zip(first, second):
            for s1, s2 in zip(row1, row2):
                if "." not in (s1, s2):
                    self.assertEqual(s1, s2)
        run.answer((79, 40), b["keep"])
        run.t.wait_for(b["print"][0][2])
        run.print_puzzle()
        run.leave(b["final_answer"], b["final_leave"])
        printouts = run.printouts()
        self.assertEqual([p[-1] for p in printouts], [b["trailer"] % 30, b["trailer"] % 5])
        self.assertEqual(run.tones(), [(1200, 500)] * 2 if b["count_tone"] else [])

    def test_wrong_answers_sound_the_error_tone(self):
        b = self.build
        run = self.run_program()
        run.t.wait_for(b["opening"][0][2])
        wrong = b["digits"].upper()
        run.answer(b["opening_answer"], wrong)
        run.wait_answer_field(b["opening_answer"])
        run.t.wait_until(lambda: run.tones().count((884, 200)) == 1, what="the error tone")
        run.wait_answer_field(b["opening_answer"])
        run.t.send_keys("Enter")  # an empty answer
        run.t.wait_until(lambda: run.tones().count((884, 200)) == 2, what="the second error tone")
        run.answer(b["opening_answer"], b["digits"])
        run.t.wait_for(b["main_field"][1][2])
        run.answer(b["main_field_answer"], b["puzzle"])
        run.t.wait_for(b["count"][2][2])
        for refused in ("0", "80"):
            run.answer(b["count_answer"], refused, width=2)
            run.wait_answer_field(b["count_answer"], 2)
        run.enter_count(79)
        self.expect_puzzle_shown(run, 79)
        run.answer((79, 40), b["keep"])
        run.t.wait_for(b["print"][0][2])
        run.leave(b["print_answer"], b["print_leave"])
        count_tone = [(1200, 500)] if b["count_tone"] else []
        self.assertEqual(run.tones(), [(884, 200)] * 2 + count_tone + [(884, 200)] * 2)

    def test_a_failing_printer_shows_a_red_line_and_the_dialog_goes_on(self):
        b = self.build
        missing = os.path.join(tempfile.gettempdir(), "sudoku-dialog-missing-dir", "printout")
        self.assertFalse(os.path.exists(os.path.dirname(missing)))
        run = self.run_program(printer=missing)
        run.to_print_question()
        run.print_puzzle()
        x, y, _ = b["final"][0]
        message = b["failed"] % missing + b["no_such_file"]
        screen = run.t.screen()
        shown = (screen[y - 2][x:] + screen[y - 1])[:len(message)]
        self.assertEqual(shown, message)
        cells = run.t.cells()
        for k in range(len(message)):
            cell = cells[y - 2 + (x + k) // 82][(x + k) % 82]
            self.assertEqual((cell.fg, cell.bg), (BRIGHT_RED, 0), "colour of character %d" % k)
        run.expect_lines(b["final"], LIGHT_GREY)
        run.expect_waiting_at(b["final_answer"])
        self.error_tone_then_another_puzzle(run)
        self.assertFalse(os.path.exists(missing))

    def test_a_printer_that_never_answers_fails_in_time_and_the_dialog_goes_on(self):
        # A FIFO that nobody reads blocks every open; the program gives up
        # after its few seconds of waiting.
        b = self.build
        folder = tempfile.mkdtemp(prefix="sudoku-dialog-fifo-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        fifo = os.path.join(folder, "fifo")
        os.mkfifo(fifo)
        run = self.run_program(printer=fifo)
        run.to_print_question()
        run.answer(b["print_answer"], b["print_key"])
        run.t.wait_for(b["final"][1][2], timeout=60)
        run.wait_answer_field(b["final_answer"])
        x, y, _ = b["final"][0]
        message = b["failed"] % fifo + b["timed_out"]
        screen = run.t.screen()
        self.assertEqual((screen[y - 2][x:] + screen[y - 1])[:len(message)], message)
        self.assertEqual(run.t.cell(x, y - 2).fg, BRIGHT_RED)
        self.error_tone_then_another_puzzle(run)


class EnglishDialog(DialogTests, unittest.TestCase):
    build = ENGLISH


class GermanDialog(DialogTests, unittest.TestCase):
    build = GERMAN


if __name__ == "__main__":
    unittest.main()
