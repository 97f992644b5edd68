"""The programs' own lines on standard error: gridwright's in English,
feldwirk's in German (the system's reasons and the terminal's refusals
included), and every byte of a value, a TERM or a path visible in them:
a newline, an escape sequence or a byte of another encoding shows escaped on
the one line, never as it is.
"""

import os
import shutil
import tempfile
import unittest

from harness import Terminal, run_detached

# What each program says in its own language.
SAYS = {
    "gridwright": {
        "not_a_terminal": "gridwright: standard input and output must be a terminal",
        "dumb": 'gridwright: the terminal type "dumb" (TERM) cannot position the cursor',
        "unset": "gridwright: TERM is not set; it must name a terminal that can position the cursor",
        "unknown": 'gridwright: unknown terminal type "%s" (TERM); it must name a terminal that can '
                   "position the cursor",
        "print_failed": "gridwright: the sheet could not be printed on %s: No such file or directory",
        "wrong_number": 'gridwright: --free takes a whole number from 1 to 79, not "%s"',
    },
    "feldwirk": {
        "not_a_terminal": "feldwirk: Standardeingabe und Standardausgabe müssen ein Terminal sein",
        "dumb": "feldwirk: der Terminaltyp „dumb“ (TERM) kann den Cursor nicht setzen",
        "unset": "feldwirk: TERM ist nicht gesetzt; es muss ein Terminal nennen, das den Cursor setzen kann",
        "unknown": "feldwirk: unbekannter Terminaltyp „%s“ (TERM); er muss ein Terminal nennen, das den "
                   "Cursor setzen kann",
        "print_failed": "feldwirk: der Bogen konnte nicht auf %s gedruckt werden: "
                        "Datei oder Verzeichnis nicht gefunden",
        "wrong_number": "feldwirk: --free nimmt eine ganze Zahl von 1 bis 79, nicht „%s“",
    },
}


class InTheProgramsLanguage(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="sudoku-messages-")
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)

    def test_without_a_terminal(self):
        for program, says in SAYS.items():
            with self.subTest(program=program):
                result = run_detached(program)  # stdin /dev/null, stdout a pipe
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stderr.decode("utf-8"), says["not_a_terminal"] + "\n")

    def test_terminal_types_that_cannot_position_the_cursor(self):
        for program, says in SAYS.items():
            for term, line in (("dumb", says["dumb"]), (None, says["unset"]),
                               ("no-such-terminal-type", says["unknown"] % "no-such-terminal-type"),
                               ("x\x1b[2Jy", says["unknown"] % "x\\x1b[2Jy")):
                with self.subTest(program=program, TERM=term), \
                        Terminal(program, cols=82, rows=44, env={"TERM": term}) as t:
                    self.assertEqual(t.wait_exit().code, 2)
                    self.assertEqual(t.stderr(), line)  # read without its line end

    def test_a_sheet_to_a_missing_folder_names_the_reason(self):
        path = os.path.join(self.dir, "no-such-folder", "sheet.txt")
        for program, says in SAYS.items():
            with self.subTest(program=program):
                result = run_detached(program, ("--free", "30", "--output", path))
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode("utf-8"), says["print_failed"] % path + "\n")


class OutsideBytesEscaped(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="sudoku-messages-")
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)

    def test_an_output_path_with_a_newline_and_escape_shows_on_one_line(self):
        folder = os.path.join(self.dir, "no-such-folder")
        for program, says in SAYS.items():
            with self.subTest(program=program):
                result = run_detached(program, ("--free", "30", "--output", folder + "/a\nb\x1b[31m\x07.txt"))
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode("utf-8"),
                                 says["print_failed"] % (folder + "/a\\nb\\x1b[31m\\x07.txt") + "\n")

    def test_a_value_is_shown_with_its_bytes_escaped(self):
        # A byte that is not UTF-8 in a UTF-8 locale, a carriage return, a
        # backslash; a German letter stays as it is.
        for value, shown in ((b"3\r\n", "3\\r\\n"), (b"R\xe4tsel", "R\\xe4tsel"), (b"a\\n", "a\\\\n"),
                             ("Rätsel".encode(), "Rätsel")):
            for program, says in SAYS.items():
                with self.subTest(program=program, value=value):
                    result = run_detached(program, (b"--free", value))
                    self.assertEqual(result.returncode, 2)
                    self.assertEqual(result.stderr.decode("utf-8"), says["wrong_number"] % shown + "\n")


if __name__ == "__main__":
    unittest.main()
