"""The programs in locales that are not UTF-8, or not installed, in a real
terminal (tmux): the frame is always there, letters the locale has show as
themselves, the rest as ASCII, and no byte of another encoding goes out; in
ISO-8859-1 a path's Latin-1 letter shows as itself in the dialog's failure
line and in the batch mode's lines, which go out in ISO-8859-1.

Each program runs behind charset_relay.py, a terminal of the locale's own
character set (as luit is): it shows the program's bytes decoded from that
set, so a byte of another encoding shows as U+FFFD, and it keeps the raw
bytes for a look at what really went out. The ISO-8859-1 locale is built
with localedef into a temporary LOCPATH for this file's tests alone.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from harness import HERE, Terminal, program_path, run_detached
import test_dialog  # as a module: its test classes must not run again here

RELAY = os.path.join(HERE, "charset_relay.py")
LATIN1_LOCALE = "de_DE.ISO-8859-1"
LOCALE_VARIABLES = ("LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_COLLATE", "LC_MESSAGES",
                    "LC_MONETARY", "LC_NUMERIC", "LC_TIME")

# The grid's frame at columns 8..71, rows 2..38, as a UTF-8 terminal shows
# it, and with single lines from the line-drawing set.
DOUBLE_TOP = "╔" + "══════╦" * 8 + "══════╗"
DOUBLE_BOTTOM = "╚" + "══════╩" * 8 + "══════╝"
SINGLE_TOP = "┌" + "──────┬" * 8 + "──────┐"
SINGLE_BOTTOM = "└" + "──────┴" * 8 + "──────┘"


def no_locale():
    return {name: None for name in LOCALE_VARIABLES}


class Run:
    """A program behind the relay, in the character set given."""

    def __init__(self, test, program, encoding, env, cols=82, rows=44):
        self.encoding = encoding
        handle, self.raw_path = tempfile.mkstemp(prefix="locale-raw-")
        os.close(handle)
        test.addCleanup(os.unlink, self.raw_path)
        # PYTHONCOERCECLOCALE=0: the relay must not put a UTF-8 LC_CTYPE into
        # the program's environment when it finds the C locale.
        env = dict(env, PYTHONCOERCECLOCALE="0")
        self.t = Terminal(sys.executable, cols=cols, rows=rows, env=env,
                          args=[RELAY, encoding, self.raw_path, program_path(program)])
        test.addCleanup(self.t.close)

    def raw(self):
        with open(self.raw_path, "rb") as f:
            return f.read()

    def row(self, y, start=0, end=None):
        return "".join(c.char for c in self.t.cells()[y][start:end])


class LocaleTests:
    """The checks for each locale; the classes below give the locale."""

    encoding = None        # the character set of the terminal the relay makes
    env = None
    double_lines = False   # the locale is UTF-8: the frame as it is
    latin1_letters = False  # German letters show as themselves

    def start(self, program):
        return Run(self, program, self.encoding, self.env)

    def check_raw_output(self, run):
        raw = run.raw()
        if self.encoding == "ascii":
            self.assertEqual([b for b in raw if b >= 0x80], [], "only ASCII goes out")
        elif self.encoding == "utf-8":
            raw.decode("utf-8")  # raises on a malformed byte
        else:
            high = {chr(b) for b in raw if b >= 0x80}
            self.assertLessEqual(high, set("äöüßÄÖÜ"), "only the German letters beyond ASCII")
        self.assertNotIn("\ufffd", run.t.screen_text())

    def check_frame(self, run):
        cells = run.t.cells()
        top, bottom = run.row(2, 8, 72), run.row(38, 8, 72)
        if self.double_lines:
            self.assertEqual((top, bottom), (DOUBLE_TOP, DOUBLE_BOTTOM))
        else:
            self.assertEqual((top, bottom), (SINGLE_TOP, SINGLE_BOTTOM))
            self.assertTrue(all(c.line_drawing for c in cells[2][8:72]))
        sides = "║╠╚╔╗╣╝" if self.double_lines else "│├└┌┐┤┘"
        for y in range(2, 39):
            self.assertIn(cells[y][8].char, sides, "left frame, row %d" % y)
            self.assertIn(cells[y][71].char, sides, "right frame, row %d" % y)
            self.assertIn(cells[y][29].char, "│┼┬┴─║╬╦╩═", "inner line, row %d" % y)

    def test_gridwright_draws_its_frame(self):
        run = self.start("gridwright")
        run.t.wait_for("numbers? (n)")
        run.t.send_text("n")
        run.t.send_keys("Enter")
        run.t.wait_for("be left? (l)")
        self.check_frame(run)
        self.check_raw_output(run)
        run.t.send_text("l")
        run.t.send_keys("Enter")
        self.assertEqual(run.t.wait_exit().code, 0)

    def test_feldwirk_draws_its_frame_and_german_letters(self):
        run = self.start("feldwirk")
        title = "Programm zum Erzeugen und Ausdrucken von SUDOKU-R%stseln" % (
            "ä" if self.latin1_letters else "a")
        run.t.wait_for(title)
        run.t.wait_for("Zahlen (z) w%shlen ?" % ("ä" if self.latin1_letters else "a"))
        run.t.send_text("z")
        run.t.send_keys("Enter")
        run.t.wait_for("verlassen werden? (v)")
        self.check_frame(run)
        self.check_raw_output(run)

    def test_toolkit_demo_draws_its_windows(self):
        run = self.start("toolkit-demo")
        run.t.wait_for("Step 1 of 6")
        corners = [run.t.cell(x, y).char for x, y in ((4, 2), (77, 2), (4, 18), (77, 18))]
        self.assertEqual(corners, list("╔╗╚╝" if self.double_lines else "┌┐└┘"))
        self.assertEqual(run.row(2, 5, 77), ("═" if self.double_lines else "─") * 72)
        self.assertEqual(run.t.cell(4, 10).char, "║" if self.double_lines else "│")
        run.t.send_keys("Enter")
        run.t.wait_for("Step 2 of 6")
        self.assertEqual(run.t.cell(10, 6).char, "┌")
        self.check_raw_output(run)


class CLocale(LocaleTests, unittest.TestCase):
    encoding = "ascii"
    env = dict(no_locale(), LC_ALL="C")


class NoLocaleVariables(LocaleTests, unittest.TestCase):
    encoding = "ascii"
    env = no_locale()


class MissingUtf8Locale(LocaleTests, unittest.TestCase):
    # Not installed anywhere: C.UTF-8 stands in for it.
    encoding = "utf-8"
    env = dict(no_locale(), LANG="xx_XX.UTF-8")
    double_lines = True
    latin1_letters = True


class Latin1Locale(LocaleTests, unittest.TestCase):
    encoding = "latin-1"
    latin1_letters = True

    @classmethod
    def setUpClass(cls):
        cls.locpath = tempfile.mkdtemp(prefix="latin1-locale-")
        subprocess.run(["localedef", "-i", "de_DE", "-f", "ISO-8859-1",
                        os.path.join(cls.locpath, LATIN1_LOCALE)],
                       check=True, capture_output=True)
        cls.env = dict(no_locale(), LANG=LATIN1_LOCALE, LOCPATH=cls.locpath)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.locpath, ignore_errors=True)

    def test_typed_german_letters_come_back(self):
        run = self.start("toolkit-demo")
        run.t.wait_for("Step 1 of 6")
        for title in ("Step 2 of 6", "Step 3 of 6"):
            run.t.send_keys("Enter")
            run.t.wait_for(title)
        run.t.send_text("Grüße")
        run.t.send_keys("Enter")
        run.t.wait_for('You entered "Grüße' + " " * 25 + '"')
        self.assertIn(b"Gr\xfc\xdfe", run.raw())
        self.check_raw_output(run)

    def missing_path(self):
        """A path in a missing folder whose name holds a Latin-1 letter (a
        surrogate here, the byte 0xE4 in the program's environment)."""
        folder = tempfile.mkdtemp(prefix="latin1-missing-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        return os.path.join(folder, "no-such-folder", "R\udce4tsel")

    def test_the_failure_line_shows_the_latin1_letter_of_the_destination(self):
        path = self.missing_path()
        run = Run(self, "feldwirk", self.encoding, dict(self.env, SUDOKU_PRINTER=path))
        german = test_dialog.GERMAN
        dialog = test_dialog.DialogRun(self, german, terminal=run.t)
        self.addCleanup(shutil.rmtree, dialog.dir, ignore_errors=True)
        dialog.to_print_question()
        dialog.print_puzzle()
        x, y, _ = german["final"][0]
        message = german["failed"] % path.replace("\udce4", "ä") + german["no_such_file"]
        screen = run.t.screen()
        self.assertEqual((screen[y - 2][x:] + screen[y - 1])[:len(message)], message)
        self.check_raw_output(run)

    def test_batch_lines_are_latin1_with_the_destinations_letter(self):
        path = self.missing_path()
        shown = path.replace("\udce4", "ä")
        for args, line in (
                (("--free", "30", "--output", path),
                 "feldwirk: der Bogen konnte nicht auf %s gedruckt werden: Datei oder Verzeichnis nicht gefunden"
                 % shown),
                (("--free", "70", "--unique"),
                 "feldwirk: Rätsel mit genau einer Lösung haben höchstens 62 freie Felder (mit weniger als 19 "
                 "vorgegebenen Feldern sind sie zu selten, um sie rechtzeitig zu finden); --allow-several lässt "
                 "Rätsel mit mehreren Lösungen zu"),
                (("--bogus",), 'feldwirk: unbekannte Option "--bogus"; "feldwirk --help" zeigt die Optionen')):
            with self.subTest(args=args):
                result = run_detached("feldwirk", args, env=self.env)
                self.assertEqual(result.stderr, (line + "\n").encode("latin-1"))


if __name__ == "__main__":
    unittest.main()
