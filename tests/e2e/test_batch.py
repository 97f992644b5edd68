"""The batch mode and the command line, run as plain processes without a
terminal (and once with stderr on a pty, for the progress line).

Every sheet is read back from its UTF-8 text: pages split at form feeds, the
cells read at their columns, each puzzle solved here by a solver of this file
(not the program's), each answer checked against its puzzle.
"""

import os
import re
import select
import shutil
import stat
import subprocess
import tempfile
import threading
import time
import unittest

from harness import program_path, project_version, run_detached
from test_cups import Scheduler, find_program

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = ("gridwright", "feldwirk")
OPTIONS = ("--free", "--difficulty", "--technique", "--symmetry", "--letters", "--count", "--unique", "--allow-several", "--solutions", "--output",
           "--append", "--seed", "--time-limit", "--format", "--per-page", "--paper", "--solve", "--rate", "--explain",
           "-h", "--help", "--version")


def cells_of(page, answer=False):
    """The 81 symbols of a page's grid, " " for a free field: below the
    heading and its empty line on a puzzle page, below the heading on an
    answer page."""
    lines = page.split("\n")[1 if answer else 2:]
    return [lines[4 * r - 2][6 + 7 * c] for r in range(1, 10) for c in range(1, 10)]


def remake_lines(sheet):
    """The last lines of the first page: the command that makes the sheet
    again, each line but the last ending with a shell's continuation."""
    lines = sheet.split("\f")[0].split("\n")[:-1]
    first = len(lines) - 1
    while first > 0 and lines[first - 1].endswith(" \\"):
        first -= 1
    return lines[first:]


def remake_line(sheet):
    """The command that makes the sheet again, on its first line's column,
    its continuation lines joined as a shell joins them."""
    lines = remake_lines(sheet)
    indent = lines[0][:len(lines[0]) - len(lines[0].lstrip())]
    return indent + " ".join(" ".join(line.split()).removesuffix(" \\") for line in lines)


def count_solutions(cells, limit=2):
    """Solutions of a puzzle (a list of 81 symbols or " "), up to limit."""
    symbols = sorted(set(cells) - {" "})
    grid = list(cells)

    def allowed(i):
        r, c = divmod(i, 9)
        br, bc = r // 3 * 3, c // 3 * 3
        used = {grid[9 * r + k] for k in range(9)} | {grid[9 * k + c] for k in range(9)}
        used |= {grid[9 * (br + k // 3) + bc + k % 3] for k in range(9)}
        return [s for s in alphabet if s not in used]

    alphabet = "ABCDEFGHI" if symbols and symbols[0] >= "A" else "123456789"
    found = []

    def search():
        empty = [i for i in range(81) if grid[i] == " "]
        if not empty:
            found.append(list(grid))
            return
        best = min(empty, key=lambda i: len(allowed(i)))
        for s in allowed(best):
            grid[best] = s
            search()
            grid[best] = " "
            if len(found) >= limit:
                return

    search()
    return found


# Each symmetry's image of the cell at row r, column c (from 0).
IMAGES = {
    "none": lambda r, c: (r, c),
    "rotate180": lambda r, c: (8 - r, 8 - c),
    "rotate90": lambda r, c: (c, 8 - r),
    "mirror": lambda r, c: (r, 8 - c),
    "flip": lambda r, c: (8 - r, c),
    "diagonal": lambda r, c: (c, r),
}


def forms_pattern(cells, symmetry):
    """Whether every free cell's image under the symmetry is free too."""
    image = IMAGES[symmetry]
    return all(cells[9 * r + c] != " " or cells[9 * image(r, c)[0] + image(r, c)[1]] == " "
               for r in range(9) for c in range(9))


def is_solved(cells):
    alphabet = set(cells)
    if len(alphabet) != 9 or " " in alphabet:
        return False
    groups = [[9 * r + c for c in range(9)] for r in range(9)] + [[9 * r + c for r in range(9)] for c in range(9)]
    groups += [[9 * (br + k // 3) + bc + k % 3 for k in range(9)] for br in (0, 3, 6) for bc in (0, 3, 6)]
    return all({cells[i] for i in g} == alphabet for g in groups)


class Sheets(unittest.TestCase):
    def run_program(self, name, *args, **kw):
        return run_detached(name, args, timeout=120, **kw)

    def test_a_unique_sheet_with_answers_checks_out_and_repeats_with_its_seed(self):
        args = ("--free", "45", "--unique", "--count", "20", "--solutions", "--seed", "7")
        first = self.run_program("gridwright", *args)
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertEqual(first.stderr, b"", "no progress without a terminal")
        text = first.stdout.decode("utf-8")
        self.assertNotIn("\r", text)
        pages = text.split("\f")
        self.assertEqual(len(pages), 40)
        self.assertEqual(remake_line(text), " " * 9 + "gridwright --free 45 --count 20 --solutions --format page --seed 7")
        for k in range(20):
            puzzle, answer = pages[k], pages[20 + k]
            lines = puzzle.split("\n")
            self.assertEqual(lines[:2], [" " * 9 + "Puzzle %d of 20" % (k + 1), ""])
            self.assertEqual(puzzle.count("\n"), 42 if k == 0 else 40)
            self.assertEqual(lines[39], " " * 18 + "This SUDOKU puzzle contains 45 empty fields.")
            self.assertEqual(answer.split("\n")[0].strip(), "Solution of puzzle %d of 20" % (k + 1))
            cells = cells_of(puzzle)
            self.assertEqual(cells.count(" "), 45)
            solutions = count_solutions(cells)
            self.assertEqual(len(solutions), 1, "puzzle %d" % (k + 1))
            solution = cells_of(answer, answer=True)
            self.assertTrue(is_solved(solution))
            self.assertEqual(solution, solutions[0], "answer %d" % (k + 1))

        again = self.run_program("gridwright", *args)
        self.assertEqual(again.stdout, first.stdout, "the same seed gave another sheet")
        other = self.run_program("gridwright", "--free", "45", "--unique", "--count", "20", "--solutions",
                                 "--seed", "8")
        self.assertNotEqual(other.stdout, first.stdout)

    def test_unique_puzzles_at_the_limit_check_out_and_repeat_with_their_seed(self):
        args = ("--free", "62", "--unique", "--count", "3", "--solutions", "--seed", "11")
        first = self.run_program("gridwright", *args)
        self.assertEqual(first.returncode, 0, first.stderr)
        pages = first.stdout.decode("utf-8").split("\f")
        self.assertEqual(len(pages), 6)
        for k in range(3):
            cells = cells_of(pages[k])
            self.assertEqual(cells.count(" "), 62)
            solutions = count_solutions(cells)
            self.assertEqual(len(solutions), 1, "puzzle %d" % (k + 1))
            self.assertEqual(cells_of(pages[3 + k], answer=True), solutions[0], "answer %d" % (k + 1))
        self.assertEqual(self.run_program("gridwright", *args).stdout, first.stdout,
                         "the same seed gave another sheet")

    def test_the_german_build_prints_in_german_with_letters(self):
        result = self.run_program("feldwirk", "--free", "30", "--letters", "--count", "2")
        self.assertEqual(result.returncode, 0, result.stderr)
        pages = result.stdout.decode("utf-8").split("\f")
        self.assertEqual(len(pages), 2)
        for k, page in enumerate(pages):
            lines = page.split("\n")
            self.assertEqual(lines[0], " " * 9 + "Rätsel %d von 2" % (k + 1))
            self.assertEqual(lines[39], " " * 19 + "Dieses SUDOKU-Rätsel enthält 30 leere Felder.")
            cells = cells_of(page)
            self.assertEqual(cells.count(" "), 30)
            self.assertLessEqual(set(cells) - {" "}, set("ABCDEFGHI"))
        answers = self.run_program("feldwirk", "--free", "3", "--count", "1", "--solutions", "--seed", "1")
        self.assertEqual(answers.stdout.decode("utf-8").split("\f")[1].split("\n")[0].strip(), "Lösung von Rätsel 1 von 1")

    def test_the_remake_line_makes_the_same_sheet_with_a_drawn_seed(self):
        first = self.run_program("feldwirk", "--free", "40", "--letters", "--count", "3", "--solutions")
        self.assertEqual(first.returncode, 0, first.stderr)
        command = remake_line(first.stdout.decode("utf-8")).split()
        self.assertEqual(command[:-1], ["feldwirk", "--free", "40", "--letters", "--count", "3", "--solutions",
                                        "--format", "page", "--seed"])
        again = self.run_program(*command)
        self.assertEqual(again.stdout, first.stdout)

    def test_by_default_every_puzzle_has_exactly_one_solution(self):
        # Without --unique: at 55 free fields a plain draw almost never has one.
        result = self.run_program("gridwright", "--free", "55", "--count", "4", "--solutions", "--seed", "2")
        self.assertEqual(result.returncode, 0, result.stderr)
        pages = result.stdout.decode("utf-8").split("\f")
        self.assertEqual(len(pages), 8)
        for k in range(4):
            self.assertEqual(pages[k].split("\n")[0].strip(), "Puzzle %d of 4" % (k + 1))
            self.assertEqual(count_solutions(cells_of(pages[k])), [cells_of(pages[4 + k], answer=True)])
        self.assertEqual(self.run_program("gridwright", "--free", "55", "--unique", "--count", "4", "--solutions",
                                          "--seed", "2").stdout, result.stdout, "--unique changes nothing")

    def test_allow_several_lets_puzzles_of_every_size_through_and_says_so(self):
        for program, several, one in (("gridwright", "several solutions", "One solution of puzzle %d of 3"),
                                      ("feldwirk", "mehrere Lösungen", "Eine Lösung von Rätsel %d von 3")):
            for n in (1, 64, 79):
                with self.subTest(program=program, n=n):
                    result = self.run_program(program, "--free", str(n), "--allow-several", "--count", "3",
                                              "--solutions")
                    self.assertEqual(result.returncode, 0, result.stderr)
                    text = result.stdout.decode("utf-8")
                    pages = text.split("\f")
                    self.assertEqual(len(pages), 6)
                    self.assertIn(" --allow-several ", remake_line(text))
                    for k in range(3):
                        puzzle, answer = cells_of(pages[k]), cells_of(pages[3 + k], answer=True)
                        self.assertEqual(puzzle.count(" "), n)
                        self.assertTrue(is_solved(answer))
                        self.assertTrue(all(p in (" ", a) for p, a in zip(puzzle, answer)))
                        is_several = len(count_solutions(puzzle)) > 1
                        self.assertEqual(is_several, n > 1)
                        self.assertEqual(pages[k].split("\n")[0].endswith(" · " + several), is_several)
                        self.assertEqual(pages[3 + k].split("\n")[0].strip() == one % (k + 1), is_several)
            lines = self.run_program(program, "--free", "70", "--allow-several", "--count", "2", "--solutions",
                                     "--format", "line").stdout.decode("utf-8").splitlines()
            self.assertEqual([len(line.split(" ")) for line in lines], [3, 3])
            self.assertEqual({line.split(" ")[2] for line in lines}, {"several" if program == "gridwright" else "mehrere"})
            rows = self.run_program(program, "--free", "70", "--allow-several", "--format", "csv").stdout.decode()
            self.assertEqual(rows.splitlines()[1].split(",")[3], "several")

    def test_a_sheet_of_one_level_checks_out_and_repeats_with_its_seed(self):
        # Every puzzle has exactly one solution, its answer, the free fields
        # its trailer names, the level in its heading; --rate rates the
        # sheet's puzzles at that level, and --solve reads the sheet back
        # with the answer pages' solutions at that level.
        args = ("--difficulty", "hard", "--count", "20", "--solutions", "--seed", "3")
        first = self.run_program("gridwright", *args)
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertEqual(first.stderr, b"")
        text = first.stdout.decode("utf-8")
        pages = text.split("\f")
        self.assertEqual(len(pages), 40)
        self.assertEqual(remake_line(text), " " * 9 + "gridwright --difficulty hard --count 20 --solutions --format page "
                                                      "--seed 3")
        for k in range(20):
            puzzle = pages[k]
            self.assertEqual(puzzle.split("\n")[0].strip(), "Puzzle %d of 20 · hard" % (k + 1))
            cells = cells_of(puzzle)
            self.assertIn("This SUDOKU puzzle contains %d empty fields." % cells.count(" "), puzzle)
            self.assertEqual(count_solutions(cells), [cells_of(pages[20 + k], answer=True)], "puzzle %d" % (k + 1))
        with tempfile.NamedTemporaryFile(suffix=".txt") as sheet:
            sheet.write(first.stdout)
            sheet.flush()
            rated = self.run_program("gridwright", "--rate", sheet.name)
            solved = self.run_program("gridwright", "--solve", sheet.name, "--format", "line")
        for result in (rated, solved):
            self.assertEqual((result.returncode, result.stderr), (0, b""))
        rated, solved = (r.stdout.decode("utf-8").splitlines() for r in (rated, solved))
        self.assertEqual((len(rated), len(solved)), (20, 20))
        for k, (rate_line, solve_line) in enumerate(zip(rated, solved)):
            cells, level, score = rate_line.split(" ")
            self.assertEqual(cells.replace(".", " "), "".join(cells_of(pages[k])))
            self.assertEqual(level, "hard", "puzzle %d" % (k + 1))
            answer = "".join(cells_of(pages[20 + k], answer=True))
            self.assertEqual(solve_line, " ".join((cells, answer, level, score)), "puzzle %d" % (k + 1))
        self.assertEqual(self.run_program("gridwright", *args).stdout, first.stdout, "the same seed gave another sheet")

    def test_a_level_and_a_number_of_free_fields_both_hold_in_german_words(self):
        args = ("--difficulty", "leicht", "--free", "40", "--letters", "--symmetry", "diagonal", "--count", "3",
                "--solutions", "--seed", "2")
        result = self.run_program("feldwirk", *args)
        self.assertEqual(result.returncode, 0, result.stderr)
        text = result.stdout.decode("utf-8")
        pages = text.split("\f")
        self.assertEqual(len(pages), 6)
        # Too long for column 9 within 80 columns: broken as a shell continuation.
        self.assertEqual(remake_line(text), " " * 9 + "feldwirk --free 40 --difficulty leicht --symmetry diagonal "
                                            "--letters --count 3 --solutions --format page --seed 2")
        lines = remake_lines(text)
        self.assertGreater(len(lines), 1)
        self.assertTrue(all(len(line) <= 80 and line.startswith(" " * 9) for line in lines), lines)
        for k in range(3):
            cells = cells_of(pages[k])
            self.assertEqual(cells.count(" "), 40)
            self.assertTrue(forms_pattern(cells, "diagonal"))
            self.assertEqual(count_solutions(cells), [cells_of(pages[3 + k], answer=True)], "puzzle %d" % (k + 1))
        self.assertEqual(result.stdout, self.run_program("feldwirk", *args[:1], "easy", *args[2:]).stdout,
                         "the English word makes the same sheet")

    def test_a_sheet_for_techniques_takes_them_in_turn_and_rates_as_they_say(self):
        # Each puzzle's heading names its technique, taken in turn; --rate
        # --explain of the sheet shows the technique as the hardest step of
        # each (the steps of a puzzle only go up to its level's techniques);
        # the German build takes German and English names alike.
        args = ("--technique", "X-wing,xy-wing", "--count", "4", "--seed", "5", "--format", "line")
        result = self.run_program("gridwright", *args)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        lines = result.stdout.decode("utf-8").splitlines()
        self.assertEqual([line.split(" ")[-1] for line in lines], ["x-wing", "xy-wing", "x-wing", "xy-wing"])
        with tempfile.NamedTemporaryFile(suffix=".txt", mode="w") as sheet:
            sheet.write("\n".join(line.split(" ")[0] for line in lines) + "\n")
            sheet.flush()
            solved = self.run_program("gridwright", "--solve", sheet.name, "--explain", "--format", "line")
        self.assertEqual(solved.returncode, 0, solved.stderr)
        explained = solved.stdout.decode("utf-8").split("\n")
        names = ("X-wing", "XY-wing", "X-wing", "XY-wing")
        puzzle_lines = [k for k, line in enumerate(explained) if line and not line.startswith("  ")]
        self.assertEqual(len(puzzle_lines), 4)
        for k, start in enumerate(puzzle_lines):
            end = puzzle_lines[k + 1] if k + 1 < 4 else len(explained)
            steps = [line.strip() for line in explained[start + 1:end] if line]
            self.assertTrue(any(step.startswith(names[k] + ":") for step in steps), steps)
            self.assertTrue(explained[start].split(" ")[2] == "hard", explained[start])
        self.assertEqual(self.run_program("gridwright", *args).stdout, result.stdout, "the same seed gave another sheet")
        german = self.run_program("feldwirk", "--technique", "schwertfisch,X-Wing", "--count", "2", "--seed", "5",
                                  "--format", "line")
        self.assertEqual(german.returncode, 0, german.stderr)
        self.assertEqual([line.split(" ")[-1] for line in german.stdout.decode("utf-8").splitlines()],
                         ["schwertfisch", "x-wing"])

    def test_the_free_fields_form_the_pattern_asked_for(self):
        for symmetry in IMAGES:
            for program, n, unique in (("gridwright", "41", True), ("feldwirk", "56", False)):
                with self.subTest(symmetry=symmetry, program=program):
                    args = ("--free", n, "--symmetry", symmetry, "--count", "3", "--solutions", "--seed", "5")
                    args += () if unique else ("--allow-several",)
                    result = self.run_program(program, *args)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    text = result.stdout.decode("utf-8")
                    pages = text.split("\f")
                    self.assertEqual(len(pages), 6)
                    self.assertIn(" --symmetry %s " % symmetry if symmetry != "none" else " --free ", remake_line(text))
                    for k in range(3):
                        cells, answer = cells_of(pages[k]), cells_of(pages[3 + k], answer=True)
                        self.assertEqual(cells.count(" "), int(n))
                        self.assertTrue(forms_pattern(cells, symmetry), "puzzle %d" % (k + 1))
                        # With an odd N the centre is free under rotate180 and rotate90.
                        if symmetry in ("rotate180", "rotate90"):
                            self.assertEqual(cells[40] == " ", int(n) % 2 == 1)
                        if unique:
                            self.assertEqual(count_solutions(cells), [answer], "puzzle %d" % (k + 1))
                        else:
                            self.assertTrue(is_solved(answer))
                    again = self.run_program(program, *args)
                    self.assertEqual(again.stdout, result.stdout, "the same seed gave another sheet")
        self.assertFalse(forms_pattern(list("1" + " " * 80), "mirror"), "the check itself can fail")

    def test_a_failing_standard_output_is_reported(self):
        for output in ("-", "/dev/stdout"):
            with self.subTest(output=output):
                with open("/dev/full", "wb") as full:
                    result = self.run_program("gridwright", "--free", "30", "--output", output, stdout=full)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.decode().splitlines()), 1, result.stderr)


class SheetsToPrinters(unittest.TestCase):
    """--output: the destinations of SUDOKU_PRINTER, each in its own form."""
    ARGS = ("--free", "30", "--count", "2", "--solutions", "--seed", "3")

    def setUp(self):
        self.top = tempfile.mkdtemp(prefix="sudoku_batch.")
        self.addCleanup(shutil.rmtree, self.top, ignore_errors=True)
        self.sheet = run_detached("gridwright", self.ARGS).stdout.decode("utf-8")
        self.assertEqual(self.sheet.count("\f"), 3)

    def read(self, name):
        with open(os.path.join(self.top, name), "rb") as f:
            return f.read().decode("utf-8")

    def test_a_file_is_replaced_keeping_its_mode_and_append_adds_behind_a_form_feed(self):
        path = os.path.join(self.top, "sheets.txt")
        with open(path, "w") as f:
            f.write("a longer earlier sheet\n" * 1000)
        os.chmod(path, 0o640)
        for extra in ((), (), ("--append",)):
            result = run_detached("gridwright", self.ARGS + ("--output", path) + extra)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout, b"")
        self.assertEqual(self.read("sheets.txt"), self.sheet + "\f" + self.sheet)
        self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o640)
        self.assertEqual(os.listdir(self.top), ["sheets.txt"])

    def test_a_bare_name_is_a_file_in_the_current_folder(self):
        # An lp on PATH would leave its mark if the name went to a queue.
        bin_dir = os.path.join(self.top, "bin")
        os.mkdir(bin_dir)
        with open(os.path.join(bin_dir, "lp"), "w") as f:
            f.write("#!/bin/sh\ntouch %s/lp_ran\n" % self.top)
        os.chmod(os.path.join(bin_dir, "lp"), 0o755)
        env = {"PATH": bin_dir + os.pathsep + os.environ["PATH"]}
        for extra in ((), ("--append",)):
            result = run_detached("gridwright", self.ARGS + ("--output", "sheet.txt") + extra, env=env, cwd=self.top)
            self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.read("sheet.txt"), self.sheet + "\f" + self.sheet)
        self.assertFalse(os.path.exists(os.path.join(self.top, "lp_ran")))

    def test_our_own_standard_output_or_error_gets_what_standard_output_gets(self):
        for output in ("/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"):
            with self.subTest(output=output):
                result = run_detached("gridwright", self.ARGS + ("--output", output))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout.decode("utf-8"), self.sheet)
        result = run_detached("feldwirk", self.ARGS + ("--output", "/dev/stderr"))
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, b"")
        german = run_detached("feldwirk", self.ARGS).stdout
        self.assertEqual(result.stderr, german)
        # Standard output sent to a file: written on there, not replaced.
        path = os.path.join(self.top, "out.txt")
        with open(path, "wb") as out:
            out.write(b"before\n")
            out.flush()
            result = run_detached("gridwright", self.ARGS + ("--output", "/dev/stdout"), stdout=out)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.read("out.txt"), "before\n" + self.sheet)

    def test_a_fifo_gets_code_page_437_with_cr_lf(self):
        path = os.path.join(self.top, "printer")
        os.mkfifo(path)
        received = []

        def read():
            with open(path, "rb") as fifo:
                received.append(fifo.read())

        reader = threading.Thread(target=read)
        reader.start()
        result = run_detached("gridwright", self.ARGS + ("--output", path))
        reader.join(timeout=30)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(received, [self.sheet.replace("\n", "\r\n").encode("cp437")])

    def test_a_destination_that_cannot_take_it_fails_with_one_line(self):
        path = os.path.join(self.top, "no-such-folder", "sheet.txt")
        result = run_detached("feldwirk", self.ARGS + ("--output", path))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        lines = result.stderr.decode("utf-8").splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertTrue(lines[0].startswith("feldwirk: der Bogen konnte nicht auf " + path), lines[0])

    def test_lp_gets_the_whole_run_as_one_text_job_when_asked(self):
        cupsd, lpstat = find_program("cupsd"), find_program("lpstat")
        if not cupsd or not lpstat or not find_program("lp"):
            raise RuntimeError("cupsd and lp are needed (scripts/setup installs cups, cups-client, cups-bsd)")
        os.chmod(self.top, 0o755)  # the scheduler's filters run as its own user
        cups = Scheduler(self.top)
        self.addCleanup(cups.stop)
        cups.start(cupsd)
        result = run_detached("gridwright", self.ARGS + ("--output", "lp:feld", "--format", "page"),
                              env=cups.client_env("unused"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, b"")
        # lp has taken every job before the program ended: there is one.
        jobs = subprocess.run([lpstat, "-W", "all", "-o", "feld"], env=cups.client_env(""),
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=10)
        self.assertEqual(len(jobs.stdout.splitlines()), 1, jobs.stdout)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            done = subprocess.run([lpstat, "-W", "completed", "-o", "feld"], env=cups.client_env(""),
                                  stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=10)
            if done.stdout.strip():
                break
            time.sleep(0.1)
        else:
            self.fail("the job did not end\n" + cups.error_log())
        with open(cups.output("feld"), "rb") as f:
            self.assertEqual(f.read().decode("utf-8"), self.sheet)
        self.assertEqual(cups.job_titles("feld"), ["gridwright: 2 puzzles"])


class Refusals(unittest.TestCase):
    WRONG = (
        ("--free", "0"), ("--free", "80"), ("--free", "x"), ("--free",),
        ("--free", "30", "--count", "0"), ("--free", "30", "--seed", "x"),
        ("--free", "30", "--no-such-option"), ("--no-such-option",), ("--count", "3"),
        ("--free", "30", "extra"), ("--free", "30", "--output", ""),
        ("--free", "30", "--append"), ("--free", "30", "--append", "--output", "-"),
        ("--free", "30", "--output", "lp", "--append"), ("--free", "30", "--append", "--output", "lp:office"),
        ("--free", "30", "--symmetry", "spiral"), ("--symmetry", "mirror"), ("--difficulty", "tricky"),
        ("--difficulty",), ("--difficulty", "hard", "--free", "63"),
    )

    def test_wrong_values_give_one_line_status_2_and_nothing_printed(self):
        for program in PROGRAMS:
            for args in self.WRONG:
                with self.subTest(program=program, args=args):
                    result = run_detached(program, args)
                    self.assertEqual(result.returncode, 2)
                    self.assertEqual(result.stdout, b"")
                    lines = result.stderr.decode("utf-8").splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertTrue(lines[0].startswith(program + ": "), lines[0])

    def test_an_unknown_option_is_named_with_a_hint_to_help(self):
        for program in PROGRAMS + ("toolkit-demo",):
            with self.subTest(program=program):
                result = run_detached(program, ("--frobnicate",))
                self.assertEqual(result.returncode, 2)
                line = result.stderr.decode("utf-8").strip()
                self.assertIn("--frobnicate", line)
                self.assertIn(program + " --help", line)
                self.assertEqual(result.stdout, b"")

    def test_rotate90_refuses_a_count_it_cannot_form_at_once_naming_the_nearest(self):
        for program, words in (("gridwright", "the nearest N that fits is %s"), ("feldwirk", "das nächste passende N ist %s")):
            for n, nearest, extra in (("2", "1", ()), ("3", "4", ()), ("58", "57", ("--unique",)),
                                      ("62", "61", ("--difficulty", "hard"))):
                with self.subTest(program=program, n=n):
                    started = time.monotonic()
                    result = run_detached(program, ("--free", n, "--symmetry", "rotate90", "--count", "1000") + extra)
                    self.assertEqual(result.returncode, 2)
                    self.assertEqual(result.stdout, b"")
                    lines = result.stderr.decode("utf-8").splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertTrue(lines[0].startswith(program + ": --symmetry rotate90 "), lines[0])
                    self.assertTrue(lines[0].endswith(words % nearest), lines[0])
                    self.assertLess(time.monotonic() - started, 10, "no search before the refusal")

    def test_only_feldwirk_takes_the_german_level_words(self):
        result = run_detached("gridwright", ("--difficulty", "schwer"))
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr.decode("utf-8"),
                         'gridwright: --difficulty takes easy, medium, hard, expert or extreme, not "schwer"\n')
        result = run_detached("feldwirk", ("--difficulty", "schwer", "--time-limit", "1", "--free", "1"))
        self.assertEqual(result.returncode, 1, "searched for, and no hard puzzle has 80 givens")

    def test_above_62_is_refused_at_once_with_the_limit_the_reason_and_allow_several(self):
        for program, limit, reason in (
                ("gridwright", "at most 62 free fields", "fewer than 19 givens they are too rare to be found in time"),
                ("feldwirk", "höchstens 62 freie Felder",
                 "weniger als 19 vorgegebenen Feldern sind sie zu selten, um sie rechtzeitig zu finden")):
            for n, extra in (("63", ("--unique",)), ("64", ()), ("79", ())):
                with self.subTest(program=program, n=n):
                    started = time.monotonic()
                    result = run_detached(program, ("--free", n, "--count", "1000") + extra)
                    self.assertEqual(result.returncode, 2)
                    lines = result.stderr.decode("utf-8").splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertIn(limit, lines[0])
                    self.assertIn(reason, lines[0])
                    self.assertIn("--allow-several", lines[0])
                    self.assertEqual(result.stdout, b"")
                    self.assertLess(time.monotonic() - started, 10, "no search before the refusal")


class TimeBound(unittest.TestCase):
    # A thousand puzzles at the limit take minutes, far more than the second given.
    ARGS = ("--free", "62", "--unique", "--count", "1000", "--time-limit", "1")
    # Quick to find with this seed, but far too many for one second.
    PARTIAL = ("--free", "59", "--unique", "--count", "1000", "--solutions", "--seed", "1", "--time-limit", "1")

    def test_the_puzzles_made_in_time_are_written_with_their_answers(self):
        for program, line in (("gridwright", r"gridwright: time limit: (\d+) of 1000 puzzles written"),
                              ("feldwirk", r"feldwirk: Zeitgrenze: (\d+) von 1000 Rätseln ausgegeben")):
            with self.subTest(program=program):
                result = run_detached(program, self.PARTIAL, timeout=60)
                self.assertEqual(result.returncode, 1)
                lines = result.stderr.decode("utf-8").splitlines()
                self.assertEqual(len(lines), 1, lines)
                made = int(re.fullmatch(line, lines[0]).group(1))
                self.assertTrue(0 < made < 1000, made)
                text = result.stdout.decode("utf-8")
                pages = text.split("\f")
                self.assertEqual(len(pages), 2 * made)
                heading = "Puzzle %d of %d" if program == "gridwright" else "Rätsel %d von %d"
                self.assertEqual(pages[made - 1].split("\n")[0].strip(), heading % (made, made))
                # The remake line asks for what was asked for.
                self.assertEqual(remake_line(text).strip(),
                                 program + " --free 59 --count 1000 --solutions --format page --seed 1")
                for k in (0, made - 1):  # (the solver here is slow at 59 free fields)
                    puzzle, answer = cells_of(pages[k]), cells_of(pages[made + k], answer=True)
                    self.assertEqual(count_solutions(puzzle), [answer], "puzzle %d" % (k + 1))

    def test_a_level_that_cannot_be_found_in_time_gives_up(self):
        # No hard puzzle has 71 givens.
        for program, line in (
                ("gridwright", r"gridwright: gave up: no hard puzzle with 10 free fields found within 1 s "
                               r"\(puzzle 1 of 5, try \d+\); nothing was printed\. .*"),
                ("feldwirk", r"feldwirk: aufgegeben: kein Rätsel der Stufe schwer mit 10 freien Feldern innerhalb von 1 s "
                             r"gefunden \(Rätsel 1 von 5, Versuch \d+\); nichts wurde ausgegeben\. .*")):
            with self.subTest(program=program):
                result = run_detached(program, ("--difficulty", "hard", "--free", "10", "--count", "5", "--time-limit", "1"))
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, b"")
                lines = result.stderr.decode("utf-8").splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertRegex(lines[0], line)

    def test_progress_shows_on_a_terminal_and_is_wiped(self):
        master, slave = os.openpty()
        env = dict(os.environ, SUDOKU_SOUND="off", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        # Standard output goes to a file: a pipe that nobody reads while the
        # terminal is read would fill up and hold the program.
        with tempfile.TemporaryFile() as sheet:
            process = subprocess.Popen([program_path("feldwirk"), *self.ARGS], stdin=subprocess.DEVNULL,
                                       stdout=sheet, stderr=slave, env=env)
            seen = read_until_exit(master, slave, process)
            process.wait(timeout=60)
            sheet.seek(0)
            out = sheet.read()
        self.assertEqual(process.returncode, 1)
        self.assertNotEqual(out, b"")
        text = seen.decode("utf-8")
        self.assertRegex(text, r"feldwirk: Rätsel \d+ von 1000, Versuch \d+")
        last = text.split("\r\x1b[K")[-1]
        self.assertRegex(last, r"^feldwirk: Zeitgrenze: \d+ von 1000 Rätseln ausgegeben\r?\n$")


def read_until_exit(master, slave, process, timeout=60):
    """What a pty got from process until it ended, then closes both ends. The
    slave stays open here until then: once every slave is closed, Linux may
    drop bytes the master has not read yet."""
    seen = b""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        ready, _, _ = select.select([master], [], [], 0.2)
        if ready:
            seen += os.read(master, 65536)
        elif process.poll() is not None:
            break
    os.close(slave)
    os.close(master)
    return seen


def on_terminal(program, args, cols=80, stdin=subprocess.DEVNULL, env_extra=None):
    """Runs program with standard output on a pty of cols columns; its
    status and what the terminal got, line ends as the program wrote them."""
    import fcntl
    import struct
    import termios
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 50, cols, 0, 0))
    attrs = termios.tcgetattr(slave)
    attrs[1] &= ~termios.OPOST  # no CR added: the bytes as written
    termios.tcsetattr(slave, termios.TCSANOW, attrs)
    env = dict(os.environ, SUDOKU_SOUND="off", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    env.update(env_extra or {})
    process = subprocess.Popen([program_path(program), *args], stdin=stdin, stdout=slave, stderr=subprocess.PIPE,
                               env=env)
    seen = read_until_exit(master, slave, process)
    _, err = process.communicate(timeout=60)
    return process.returncode, seen.decode("utf-8"), err.decode("utf-8")


def grid_cells(lines, top, left):
    """The 81 cells of the compact grid whose heading is lines[top], its
    frame from column left."""
    rows = [lines[top + 2 + r + r // 3] for r in range(9)]
    return [rows[r][left + 2 + 2 * c + 2 * (c // 3)] for r in range(9) for c in range(9)]


class TerminalGrid(unittest.TestCase):
    def test_a_terminal_gets_compact_grids_side_by_side(self):
        for cols, per_row in ((80, 3), (120, 4)):
            with self.subTest(cols=cols):
                status, text, err = on_terminal("gridwright", ("--free", "40", "--count", "4", "--solutions",
                                                               "--seed", "5"), cols)
                self.assertEqual((status, err), (0, ""))
                lines = text.split("\n")
                self.assertTrue(lines[0].startswith("Puzzle 1 of 4  "), lines[0])
                self.assertEqual(lines[1][:25], "╔═══════╦═══════╦═══════╗")
                self.assertEqual(lines[0].count("Puzzle "), per_row)
                self.assertTrue(all(len(line) <= cols for line in lines))
                puzzles = [grid_cells(lines, 15 * (k // per_row), 27 * (k % per_row)) for k in range(4)]
                top = 15 * ((4 + per_row - 1) // per_row)
                self.assertEqual(lines[top].split("  ")[0], "Solution of puzzle 1 of 4")
                for k, puzzle in enumerate(puzzles):
                    answer = grid_cells(lines, top + 15 * (k // per_row), 27 * (k % per_row))
                    cells = [" " if c == "." else c for c in puzzle]
                    self.assertEqual(cells.count(" "), 40)
                    self.assertEqual(count_solutions(cells), [answer], "puzzle %d" % (k + 1))
                # The remake line names the grid, and remakes these grids.
                command = remake_line(text.rstrip("\n") + "\n").split()
                self.assertIn("--format", command)
                self.assertEqual(command[command.index("--format") + 1], "grid")
                if cols == 80:  # a pipe's grids are 80 columns wide
                    again = run_detached(command[0], command[1:])
                    self.assertEqual(again.stdout.decode("utf-8"), text)

    def test_the_c_locale_gets_ascii_box_lines(self):
        status, text, _ = on_terminal("feldwirk", ("--free", "30", "--seed", "1"), env_extra={"LC_ALL": "C"})
        self.assertEqual(status, 0)
        lines = text.split("\n")
        self.assertTrue(lines[0].startswith("R"), lines[0])
        self.assertTrue(all(ord(ch) < 128 for ch in text), text[:200])
        self.assertEqual(len([line for line in lines[1:14] if line]), 13)

    def test_page_format_and_pipes_keep_the_printout(self):
        status, text, _ = on_terminal("gridwright", ("--free", "30", "--seed", "1", "--format", "page"))
        self.assertEqual(status, 0)
        self.assertEqual(text.split("\n")[0], " " * 9 + "Puzzle 1 of 1")
        self.assertGreater(text.count("\n"), 40)
        piped = run_detached("gridwright", ("--free", "30", "--seed", "1"))
        self.assertEqual(piped.stdout.decode("utf-8"), text)

    def test_solve_on_a_terminal_writes_the_solution_as_a_grid(self):
        made = run_detached("gridwright", ("--free", "45", "--seed", "3", "--format", "line")).stdout
        with tempfile.NamedTemporaryFile(suffix=".txt") as f:
            f.write(made)
            f.flush()
            status, text, err = on_terminal("gridwright", ("--solve", f.name))
        self.assertEqual((status, err), (0, ""))
        lines = text.split("\n")
        self.assertRegex(lines[0], r"^Puzzle 1 of 1 · (easy|medium|hard|expert|extreme)\s+Solution of puzzle 1 of 1$")
        self.assertEqual("".join(grid_cells(lines, 0, 0)), made.decode().split()[0])
        self.assertTrue(is_solved(grid_cells(lines, 0, lines[0].index("Solution"))))


class HelpAndVersion(unittest.TestCase):
    def test_help_and_version_to_a_full_disk_fail(self):
        for program in PROGRAMS:
            for option in ("--help", "-h", "--version"):
                with self.subTest(program=program, option=option):
                    with open("/dev/full", "wb") as full:
                        result = run_detached(program, (option,), stdout=full)
                    self.assertEqual(result.returncode, 1)
                    lines = result.stderr.decode("utf-8").splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertTrue(lines[0].startswith(program + ": "), lines[0])

    def test_help_points_to_the_manual(self):
        self.assertIn("man gridwright", run_detached("gridwright", ("-h",)).stdout.decode())
        self.assertIn("man -L de feldwirk", run_detached("feldwirk", ("--help",)).stdout.decode())

    def test_help_lists_the_options_without_a_terminal(self):
        for program in PROGRAMS:
            with self.subTest(program=program):
                result = run_detached(program, ("--help",))
                self.assertEqual(result.returncode, 0)
                text = result.stdout.decode("utf-8")
                for option in OPTIONS + ("SUDOKU_PRINTER", "SUDOKU_PRINT_FORMAT", "SUDOKU_SOUND", "NO_COLOR"):
                    self.assertIn(option, text)
                self.assertIn("--unique", text)
                self.assertEqual(result.stderr, b"")
        self.assertIn("Usage: gridwright", run_detached("gridwright", ("--help",)).stdout.decode())
        self.assertIn("Aufruf: feldwirk", run_detached("feldwirk", ("--help",)).stdout.decode())
        demo = run_detached("toolkit-demo", ("--help",))
        self.assertEqual(demo.returncode, 0)
        self.assertIn("--impossible-window", demo.stdout.decode())

    def test_version_names_the_program_and_the_project_version(self):
        version = project_version()
        for program, line in (("gridwright", "gridwright " + version), ("feldwirk", "feldwirk " + version),
                              ("toolkit-demo", "toolkit-demo (gridwright) " + version)):
            with self.subTest(program=program):
                result = run_detached(program, ("--version",))
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout.decode(), line + "\n")


if __name__ == "__main__":
    unittest.main()
