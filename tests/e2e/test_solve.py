"""--solve, --rate, --explain and --format, run as plain processes.

The sheets the programs make are read back by --solve in both languages;
the answers it finds are checked against the answer pages and against the
solver of test_batch (not the program's); the line and csv formats make a
round trip; bad lines and puzzles without exactly one solution give their
messages and exit statuses.
"""

import csv
import io
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from harness import program_path, run_detached
from test_batch import cells_of, count_solutions, is_solved

LEVELS = {"gridwright": ("easy", "medium", "hard", "expert", "extreme"),
          "feldwirk": ("leicht", "mittel", "schwer", "experte", "extrem")}
HEADER = "puzzle,solution,free,level,score,technique,seed"


def line_of(cells):
    """The 81-character form of a page's cells (" " for a free field)."""
    return "".join("." if c == " " else c for c in cells)


class Files(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp(prefix="sudoku_solve.")
        self.addCleanup(shutil.rmtree, self.top, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.top, name)

    def write(self, name, text):
        with open(self.path(name), "w", encoding="utf-8") as f:
            f.write(text)
        return self.path(name)

    def run_program(self, program, *args, text=None, **kw):
        """Runs program; with text, that is its standard input."""
        if text is None:
            return run_detached(program, args, timeout=300, **kw)
        with open(self.write("stdin.txt", text), "rb") as stdin:
            return run_detached(program, args, stdin=stdin, timeout=300, **kw)

    def made(self, program, *args):
        result = self.run_program(program, *args)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.decode("utf-8")

    def solved_lines(self, program, *args, text=None):
        """The lines of --solve --format line: (puzzle, solution, level, score) each."""
        result = self.run_program(program, "--solve", *args, "--format", "line", text=text)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        rows = [line.split(" ") for line in result.stdout.decode("utf-8").splitlines()]
        for row in rows:
            self.assertEqual(len(row), 4, row)
            self.assertIn(row[2], LEVELS[program])
            self.assertGreater(int(row[3]), 0)
        return rows


class ReadingSheetsBack(Files):
    def test_own_sheets_read_back_in_both_languages_with_the_answers_of_their_answer_pages(self):
        for maker, letters in (("gridwright", ()), ("feldwirk", ("--letters",))):
            sheet = self.made(maker, "--free", "50", "--unique", "--count", "6", "--solutions", "--seed", "7", *letters)
            pages = sheet.split("\f")
            puzzles = [line_of(cells_of(page)) for page in pages[:6]]
            answers = [line_of(cells_of(page, answer=True)) for page in pages[6:]]
            path = self.write(maker + ".txt", sheet)
            for reader in ("gridwright", "feldwirk"):
                with self.subTest(maker=maker, reader=reader):
                    rows = self.solved_lines(reader, path)
                    self.assertEqual([r[0] for r in rows], puzzles)
                    self.assertEqual([r[1] for r in rows], answers)

    def test_a_printout_of_solved_pages_reads_back_and_every_answer_checks_out(self):
        puzzles = self.made("gridwright", "--free", "55", "--unique", "--count", "4", "--seed", "21", "--format", "line")
        result = self.run_program("feldwirk", "--solve", text=puzzles)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        pages = result.stdout.decode("utf-8").split("\f")
        self.assertEqual(len(pages), 8)
        for k in range(4):
            lines = pages[k].split("\n")
            self.assertRegex(lines[0], r"^ {9}Rätsel %d von 4 · (%s)$" % (k + 1, "|".join(LEVELS["feldwirk"])))
            self.assertRegex(lines[41], r"^ {9}Stufe (%s), Punktzahl \d+\.$" % "|".join(LEVELS["feldwirk"]))
            puzzle, answer = cells_of(pages[k]), cells_of(pages[4 + k], answer=True)
            self.assertEqual(line_of(puzzle), puzzles.splitlines()[k])
            self.assertEqual(count_solutions(puzzle), [answer])
        # The solved pages are a sheet like any: they read back.
        rows = self.solved_lines("gridwright", self.write("solved.txt", result.stdout.decode("utf-8")))
        self.assertEqual([r[0] for r in rows], puzzles.splitlines())


class Formats(Files):
    ARGS = ("--free", "45", "--unique", "--count", "8", "--solutions", "--seed", "3")

    def test_the_same_seed_gives_the_same_puzzles_in_every_format_and_they_round_trip(self):
        pages = self.made("gridwright", *self.ARGS).split("\f")
        puzzles = [line_of(cells_of(page)) for page in pages[:8]]
        answers = [line_of(cells_of(page, answer=True)) for page in pages[8:]]

        lines = self.made("gridwright", *self.ARGS, "--format", "line")
        self.assertEqual(lines, "".join("%s %s\n" % pa for pa in zip(puzzles, answers)))
        self.assertEqual(self.made("gridwright", *self.ARGS[:-3], "--seed", "3", "--format", "line"),
                         "".join(p + "\n" for p in puzzles), "without --solutions, the puzzles alone")

        table = self.made("feldwirk", *self.ARGS, "--format", "csv", "--letters")
        rows = list(csv.reader(io.StringIO(table)))
        self.assertEqual(",".join(rows[0]), HEADER)
        to_letters = str.maketrans("123456789", "ABCDEFGHI")
        self.assertEqual([r[:3] for r in rows[1:]],
                         [[p.translate(to_letters), a.translate(to_letters), "45"] for p, a in zip(puzzles, answers)])
        self.assertEqual({tuple(r[3:]) for r in rows[1:]}, {("", "", "", "3")}, "a sheet without a level is not rated")

        for name, text in (("lines.txt", lines), ("table.csv", table)):
            with self.subTest(form=name):
                rows = self.solved_lines("gridwright", self.write(name, text))
                self.assertEqual([r[0].translate(to_letters) for r in rows], [p.translate(to_letters) for p in puzzles])
                self.assertEqual([r[1].translate(to_letters) for r in rows], [a.translate(to_letters) for a in answers])

    def test_solve_writes_csv_with_its_rating_and_no_seed(self):
        lines = self.made("gridwright", *self.ARGS, "--format", "line")
        result = self.run_program("feldwirk", "--solve", "--format", "csv", text=lines)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        rows = list(csv.reader(io.StringIO(result.stdout.decode("utf-8"))))
        self.assertEqual(",".join(rows[0]), HEADER)
        self.assertEqual(len(rows), 9)
        for row, line in zip(rows[1:], lines.splitlines()):
            self.assertEqual(row[:3], line.split(" ") + ["45"])
            self.assertIn(row[3], LEVELS["gridwright"], "English words in both programs")
            self.assertGreater(int(row[4]), 0)
            self.assertRegex(row[5], r"^[a-z]")
            self.assertEqual(row[6], "")

    def test_appended_lines_and_rows_go_on_without_a_form_feed_or_a_second_header(self):
        for form, header in (("line", []), ("csv", [HEADER])):
            with self.subTest(form=form):
                path = self.path("out." + form)
                outputs = []
                for seed in ("1", "2"):
                    args = ("--free", "30", "--count", "2", "--seed", seed, "--format", form)
                    result = self.run_program("gridwright", *args, "--output", path, "--append")
                    self.assertEqual(result.returncode, 0, result.stderr)
                    outputs.append(self.made("gridwright", *args).splitlines())
                with open(path, encoding="utf-8") as f:
                    self.assertEqual(f.read().splitlines(), header + [l for out in outputs for l in out[len(header):]])


class Rating(Files):
    def test_rate_writes_a_line_of_level_and_score_for_each_of_many_puzzles(self):
        lines = self.made("gridwright", "--free", "52", "--unique", "--count", "300", "--seed", "5", "--format", "line")
        for program in ("gridwright", "feldwirk"):
            with self.subTest(program=program):
                result = self.run_program(program, "--rate", text=lines)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                rated = [line.split(" ") for line in result.stdout.decode("utf-8").splitlines()]
                self.assertEqual([r[0] for r in rated], lines.splitlines())
                for row in rated:
                    self.assertEqual(len(row), 3, row)
                    self.assertIn(row[1], LEVELS[program])
                    self.assertGreater(int(row[2]), 0)
        # The same puzzles rated by --solve have the same levels and scores.
        solved = self.solved_lines("gridwright", text=lines)
        rated = self.run_program("gridwright", "--rate", "-", text=lines).stdout.decode("utf-8").splitlines()
        self.assertEqual([" ".join([r[0], r[2], r[3]]) for r in solved], rated)
        table = self.run_program("gridwright", "--rate", "--format", "csv", text=lines).stdout.decode("utf-8")
        rows = list(csv.reader(io.StringIO(table)))
        self.assertEqual(len(rows), 301)
        self.assertEqual({r[1] for r in rows[1:]}, {""}, "--rate writes no solution")


class Explaining(Files):
    PUZZLES = ("--free", "50", "--unique", "--count", "3", "--seed", "9", "--format", "line")

    def placements(self, steps):
        """The cells and digits that steps place ("r4c7 = 5"), in order; a
        digit tried and led to a contradiction is none."""
        found = []
        for step in steps:
            for r, c, d in re.findall(r"r(\d)c(\d) = ([1-9A-I])(?! leads to a contradiction| führt zu einem Widerspruch)",
                                      step):
                found.append((9 * (int(r) - 1) + int(c) - 1, d))
        return found

    def test_the_steps_follow_each_line_and_place_the_solution_cell_by_cell(self):
        in_digits = self.made("gridwright", *self.PUZZLES).splitlines()
        # A puzzle in letters gets its steps in letters.
        in_letters = [p.translate(str.maketrans("123456789", "ABCDEFGHI")) for p in in_digits]
        for program, word, puzzles in (("gridwright", r"^  [a-zA-Z -]+: ", in_digits),
                                       ("feldwirk", r"^  [a-zA-ZäöüÄÖÜß -]+: ", in_digits),
                                       ("gridwright", r"^  [a-zA-Z -]+: ", in_letters)):
            with self.subTest(program=program, letters=puzzles is in_letters):
                result = self.run_program(program, "--solve", "--explain", "--format", "line", text="\n".join(puzzles))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                lines = result.stdout.decode("utf-8").splitlines()
                starts = [i for i, line in enumerate(lines) if not line.startswith("  ")]
                self.assertEqual([lines[i].split(" ")[0] for i in starts], puzzles)
                for k, start in enumerate(starts):
                    end = starts[k + 1] if k + 1 < len(starts) else len(lines)
                    puzzle, solution = lines[start].split(" ")[:2]
                    steps = lines[start + 1:end]
                    self.assertTrue(steps)
                    for step in steps:
                        self.assertRegex(step, word)
                    # Every free field is placed once, with the solution's digit.
                    placed = self.placements(steps)
                    self.assertEqual(sorted(cell for cell, _ in placed),
                                     [i for i, c in enumerate(puzzle) if c == "."])
                    for cell, digit in placed:
                        self.assertEqual(solution[cell], digit)
                if program == "feldwirk":
                    self.assertTrue(any(re.search(r"einziger|letztes freies Feld", l) for l in lines), lines[:5])

    def test_on_the_pages_the_steps_stand_below_the_answer_grid(self):
        puzzles = self.made("gridwright", *self.PUZZLES)
        result = self.run_program("gridwright", "--solve", "--explain", text=puzzles)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        pages = result.stdout.decode("utf-8").split("\f")
        self.assertEqual(len(pages), 6)
        for k in range(3):
            answer = pages[3 + k].split("\n")
            self.assertEqual(answer[38], "", "an empty line below the grid")
            steps = [line for line in answer[39:] if line]
            self.assertTrue(all(line.startswith(" " * 9) for line in steps))
            cells = cells_of(pages[k])
            self.assertEqual(len(self.placements(steps)), cells.count(" "))
        # The steps are lines without cells: the pages still read back.
        self.assertEqual([r[0] for r in self.solved_lines("gridwright", text=result.stdout.decode("utf-8"))],
                         puzzles.splitlines())


class Problems(Files):
    GOOD = "3...57.9.4........7813...5...5.6.3.........25.1..73.481.4.3958...86.5.375.7.8.91."
    NONE = "11" + "." * 79                      # two 1s in the first row
    SEVERAL = "123456789" + "." * 72

    def test_puzzles_without_exactly_one_solution_are_named_and_end_with_status_1(self):
        text = "\n".join([self.GOOD, self.NONE, self.SEVERAL, self.GOOD]) + "\n"
        for program, none, several, words in (
                ("gridwright", "gridwright: standard input, line 2: the puzzle has no solution "
                               "(two 1s in row 1: r1c1 and r1c2)",
                 "gridwright: standard input, line 3: the puzzle has more than one solution",
                 ("no solution", "several solutions")),
                ("feldwirk", "feldwirk: Standardeingabe, Zeile 2: das Rätsel hat keine Lösung "
                             "(zweimal 1 in Zeile 1: r1c1 und r1c2)",
                 "feldwirk: Standardeingabe, Zeile 3: das Rätsel hat mehr als eine Lösung",
                 ("keine Lösung", "mehrere Lösungen"))):
            with self.subTest(program=program):
                result = self.run_program(program, "--solve", "--format", "line", text=text)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode("utf-8").splitlines(), [none, several])
                out = result.stdout.decode("utf-8").splitlines()
                self.assertEqual(len(out), 4)
                self.assertEqual(out[1:3], [self.NONE + " " + words[0], self.SEVERAL + " " + words[1]])
                self.assertEqual(out[0].split(" ")[:1], [self.GOOD])
                self.assertEqual(out[0], out[3])

    def test_a_line_that_begins_like_a_puzzle_but_is_none_is_named_and_wins_over_status_1(self):
        grid = "\n".join(" ".join(self.GOOD[9 * r:9 * r + 9]) for r in range(9))
        short_row = grid.replace("3 . . . 5 7 . 9 .", "3 . . 5 7 . 9 .")
        lines = ["# puzzles from the paper", self.GOOD[:80], self.GOOD.replace("9", "y", 1), self.NONE, "",
                 short_row, "", grid]
        path = self.write("bad puzzles.txt", "\n".join(lines) + "\n")
        result = self.run_program("gridwright", "--solve", path, "--format", "line")
        self.assertEqual(result.returncode, 2)
        name = path  # a blank is shown as it is
        free = "(a free field is . 0 - x X * _ ?, or a blank in a row of 9 characters)"
        self.assertEqual(result.stderr.decode("utf-8").splitlines(), [
            "gridwright: %s, line 2: 80 cells; a grid row has 9, a puzzle on one line 81 %s" % (name, free),
            "gridwright: %s, line 3: \"y\" is no cell: 1 to 9 or A to I, and . 0 - x X * _ ? for a free field "
            "(or a blank in a row of 9 characters)" % name,
            "gridwright: %s, line 6: 8 cells; a grid row has 9, a puzzle on one line 81 %s" % (name, free),
            "gridwright: %s, line 4: the puzzle has no solution (two 1s in row 1: r1c1 and r1c2)" % name,
        ])
        out = result.stdout.decode("utf-8").splitlines()
        self.assertEqual([l.split(" ")[0] for l in out], [self.NONE, self.GOOD], "the other puzzles are still solved")

        german = self.run_program("feldwirk", "--rate", path)
        self.assertEqual(german.returncode, 2)
        self.assertIn("feldwirk: %s, Zeile 2: 80 Felder; eine Zeile des Gitters hat 9, ein Rätsel in einer Zeile 81 "
                      "(ein freies Feld ist . 0 - x X * _ ? oder ein Leerzeichen in einer Zeile aus 9 Zeichen)"
                      % name, german.stderr.decode("utf-8").splitlines())

    def test_newspaper_grids_rows_with_blanks_and_csv_collections_are_read(self):
        rows = [self.GOOD[9 * r:9 * r + 9] for r in range(9)]
        dashes = "\n".join(" ".join(r.replace(".", "-")) for r in rows) + "\n"
        blanks = "\n".join(r.replace(".", " ").rstrip() for r in rows) + "\n"
        collection = "id,quizzes,solutions\n1,%s,\n2,%s,\n" % (self.GOOD.replace(".", "0"), self.GOOD)
        for name, text in (("dash.txt", dashes), ("blanks.txt", blanks), ("collection.csv", collection)):
            with self.subTest(name=name):
                rows_read = self.solved_lines("gridwright", self.write(name, text))
                self.assertEqual({r[0] for r in rows_read}, {self.GOOD})
                self.assertEqual(len(rows_read), 2 if name == "collection.csv" else 1)

    def test_a_terminal_on_standard_input_is_told_once_how_to_type_puzzles_and_end(self):
        for program, hint in (
                ("gridwright", "gridwright: reading puzzles from the terminal, one a line (81 cells) or as a grid "
                               "of 9 rows; Ctrl+D ends"),
                ("feldwirk", "feldwirk: Rätsel werden vom Terminal gelesen, eines je Zeile (81 Felder) oder als "
                             "Gitter aus 9 Zeilen; Strg+D beendet die Eingabe")):
            with self.subTest(program=program):
                master, slave = os.openpty()
                env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
                process = subprocess.Popen([program_path(program), "--solve", "--format", "line"], stdin=slave,
                                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
                os.close(slave)
                # Two puzzles typed, then Ctrl+D on a line of its own.
                os.write(master, (self.GOOD + "\n" + self.GOOD + "\n").encode() + b"\x04")
                out, err = process.communicate(timeout=60)
                os.close(master)
                self.assertEqual(process.returncode, 0, err)
                self.assertEqual(err.decode("utf-8").splitlines(), [hint])
                self.assertEqual([line.split(" ")[0] for line in out.decode("utf-8").splitlines()], [self.GOOD] * 2)

    def test_an_input_that_cannot_be_read_or_holds_no_puzzle_ends_with_status_2(self):
        missing = self.path("missing.txt")
        for program, args, text, line in (
                ("gridwright", ("--solve", missing), None,
                 "gridwright: cannot read %s: No such file or directory" % missing),
                ("feldwirk", ("--rate", missing), None,
                 "feldwirk: %s kann nicht gelesen werden: Datei oder Verzeichnis nicht gefunden" % missing),
                ("gridwright", ("--solve", self.top), None, "gridwright: cannot read %s: Is a directory" % self.top),
                ("gridwright", ("--solve",), "Puzzle 1 of 1\n\n",
                 "gridwright: no puzzle in standard input: a puzzle is 81 cells on a line, a CSV column headed puzzle, "
                 "quizzes, grid, sudoku or givens, or a grid of 9 rows; its cells 1 to 9 or A to I, and . 0 - x X * _ "
                 "? for a free field (or a blank in a row of 9 characters)"),
                ("feldwirk", ("--rate", "-"), "",
                 "feldwirk: kein Rätsel in Standardeingabe: ein Rätsel ist 81 Felder in einer Zeile, eine CSV-Spalte "
                 "mit der Überschrift puzzle, quizzes, grid, sudoku oder givens, oder ein Gitter aus 9 Zeilen; seine "
                 "Felder 1 bis 9 oder A bis I, und . 0 - x X * _ ? für ein freies Feld (oder ein Leerzeichen in einer "
                 "Zeile aus 9 Zeichen)")):
            with self.subTest(args=args):
                result = self.run_program(program, *args, text=text)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode("utf-8").splitlines(), [line])


if __name__ == "__main__":
    unittest.main()
