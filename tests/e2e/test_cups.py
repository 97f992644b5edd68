"""Printing through the CUPS spooler: a throwaway cupsd on a loopback port
with two file printers, fed by the printer device of the build.

The scheduler runs as the current user with everything of its own (server
root, spool, cache, state, logs) in a temporary folder, listening only on
127.0.0.1 at a free port; it is stopped at the end. Its printers write each
job to a file through a PPD whose filters pass plain text and PDF on
unchanged. The printout comes from build/printout_tool (the generator's
printout of a given puzzle), with SUDOKU_PRINTER=lp, lp:QUEUE, a bare queue
name, or unset (the scheduler's default destination, as lpstat -d names it),
and CUPS_SERVER pointing at the scheduler. The file holds a one-page PDF of
the puzzle, or with SUDOKU_PRINT_FORMAT=text (and where the page cannot be
drawn) the puzzle in UTF-8 with LF line ends. The jobs' titles (the dialog's
in tmux, a batch sheet's) are read from the scheduler's page log.
"""

import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import unittest

from harness import program_path, project_version
from pdf_reading import no_fonts, pdf_info, pdf_pages, pdf_words
from printout_layout import DIGITS, LETTERS, english_trailer, german_trailer, grid_printout, with_free_fields
from test_dialog import ENGLISH, GERMAN, DialogRun

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.path.abspath(os.environ.get("SUDOKU_BUILD_DIR", os.path.join(HERE, "..", "..", "build")))
TOOL = os.path.join(BUILD, "printout_tool")
PPD = os.path.join(HERE, "cups", "pass_through.ppd")

QUEUES = ("sudoku", "feld")  # the first is the scheduler's default destination


def find_program(name):
    return shutil.which(name) or shutil.which(name, path="/usr/sbin:/usr/bin:/sbin:/bin")


def first_parallel_port_opens():
    try:
        os.close(os.open("/dev/lp0", os.O_WRONLY | os.O_NONBLOCK | os.O_NOCTTY))
        return True
    except OSError:
        return False


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Scheduler:
    """A cupsd of its own in folder `top`, with a file printer per queue."""

    def __init__(self, top):
        self.top = top
        self.root = os.path.join(top, "root")
        self.out = os.path.join(top, "out")
        self.log = os.path.join(top, "log")
        self.port = None
        self.process = None

    def output(self, queue):
        return os.path.join(self.out, queue + ".txt")

    def write_config(self):
        dirs = {name: os.path.join(self.top, name) for name in ("spool", "cache", "state", "tmp")}
        for d in [self.root, os.path.join(self.root, "ppd"), self.out, self.log, *dirs.values()]:
            os.makedirs(d, exist_ok=True)
        with open(os.path.join(self.root, "cupsd.conf"), "w") as f:
            f.write(
                "LogLevel debug\n"
                f"Listen 127.0.0.1:{self.port}\n"
                "Browsing No\n"
                "DefaultAuthType None\n"
                "WebInterface No\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
        with open(os.path.join(self.root, "cups-files.conf"), "w") as f:
            f.write(
                f"ServerRoot {self.root}\n"
                f"RequestRoot {dirs['spool']}\n"
                f"CacheDir {dirs['cache']}\n"
                f"StateDir {dirs['state']}\n"
                f"TempDir {dirs['tmp']}\n"
                f"AccessLog {self.log}/access_log\n"
                f"ErrorLog {self.log}/error_log\n"
                f"PageLog {self.log}/page_log\n"
                "FileDevice Yes\n")
        with open(os.path.join(self.root, "printers.conf"), "w") as f:
            for i, queue in enumerate(QUEUES):
                tag = "DefaultPrinter" if i == 0 else "Printer"
                f.write(
                    f"<{tag} {queue}>\n"
                    f"Info Text file {queue}\n"
                    f"DeviceURI file://{self.output(queue)}\n"
                    "State Idle\nAccepting Yes\nShared No\nJobSheets none none\n"
                    "OpPolicy default\nErrorPolicy abort-job\n"
                    f"</{tag}>\n")
                shutil.copyfile(PPD, os.path.join(self.root, "ppd", queue + ".ppd"))

    def client_env(self, printer):
        """The environment for a client of this scheduler alone: no user or
        system lpoptions, no PRINTER/LPDEST choosing another destination."""
        env = {k: v for k, v in os.environ.items() if k not in ("PRINTER", "LPDEST")}
        env.update(CUPS_SERVER=f"127.0.0.1:{self.port}", CUPS_SERVERROOT=self.root,
                   HOME=self.top, LC_ALL="C.UTF-8", SUDOKU_PRINTER=printer)
        if printer is None:  # unset: the default printer
            del env["SUDOKU_PRINTER"]
        return env

    def job_titles(self, queue):
        """The titles of the queue's ended jobs, from the page log: its
        "total" line per job holds the job's name between the host and the
        media and sides."""
        titles = []
        try:
            with open(os.path.join(self.log, "page_log"), encoding="utf-8") as f:
                for line in f:
                    m = re.fullmatch(r"(\S+) \S+ \d+ \[[^\]]*\] total \d+ \S+ \S+ (.*) \S+ \S+", line.rstrip("\n"))
                    if m and m.group(1) == queue:
                        titles.append(m.group(2))
        except FileNotFoundError:
            pass
        return titles

    def error_log(self):
        try:
            with open(os.path.join(self.log, "error_log"), errors="replace") as f:
                return "".join(l for l in f.readlines() if not l.startswith("D "))[-3000:]
        except OSError:
            return "(no error_log)"

    def start(self, cupsd):
        for _ in range(3):  # another process may take the free port first
            self.port = free_port()
            self.write_config()
            with open(os.path.join(self.log, "cupsd.out"), "ab") as out:
                self.process = subprocess.Popen(
                    [cupsd, "-f", "-c", os.path.join(self.root, "cupsd.conf"),
                     "-s", os.path.join(self.root, "cups-files.conf")],
                    stdin=subprocess.DEVNULL, stdout=out, stderr=out)
            if self.wait_ready():
                return
            self.stop()
        raise RuntimeError("cupsd did not come up:\n" + self.error_log())

    def wait_ready(self, timeout=30):
        lpstat = find_program("lpstat")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                return False
            r = subprocess.run([lpstat, "-a", *QUEUES], env=self.client_env(""),
                               stdin=subprocess.DEVNULL, capture_output=True, timeout=10)
            if r.returncode == 0:
                return True
            time.sleep(0.2)
        return False

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None


class PrintThroughCups(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cupsd = find_program("cupsd")
        lp = find_program("lp")
        if not cupsd or not lp:
            raise RuntimeError("cupsd and lp are needed (scripts/setup installs cups, cups-client, cups-bsd)")
        if not os.path.exists(TOOL):
            raise RuntimeError(f"{TOOL} is missing: build the project first")
        top = tempfile.mkdtemp(prefix="sudoku_cups.")
        cls.addClassCleanup(shutil.rmtree, top, ignore_errors=True)
        # The scheduler runs its filters as its own unprivileged user, which
        # must reach the spool below this folder.
        os.chmod(top, 0o755)
        cls.cups = Scheduler(top)
        cls.addClassCleanup(cls.cups.stop)
        cls.cups.start(cupsd)

    def print_puzzle(self, printer, language, cells, print_format="text", env=None):
        """printout_tool's run; print_format: SUDOKU_PRINT_FORMAT (None: unset)."""
        full_env = dict(self.cups.client_env(printer), **(env or {}))
        full_env.pop("SUDOKU_PRINT_FORMAT", None)
        if print_format is not None:
            full_env["SUDOKU_PRINT_FORMAT"] = print_format
        return subprocess.run([TOOL, language, cells], env=full_env, cwd=self.cups.top,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)

    def completed_jobs(self, queue):
        """How many jobs of the queue have ended (completed, or aborted or
        cancelled: the scheduler lists all three as completed)."""
        lpstat = find_program("lpstat")
        r = subprocess.run([lpstat, "-W", "completed", "-o", queue], env=self.cups.client_env(""),
                           stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=10)
        return len(r.stdout.splitlines())

    def wait_for_job(self, queue, done_before, timeout=30):
        """The bytes the printer's file holds once one more of the queue's
        jobs has ended than had before."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.completed_jobs(queue) > done_before:
                try:
                    with open(self.cups.output(queue), "rb") as f:
                        return f.read()
                except FileNotFoundError:
                    self.fail(f"the job on {queue} ended without output\n" + self.cups.error_log())
            time.sleep(0.1)
        self.fail(f"the job on {queue} did not end\n" + self.cups.error_log())

    def check_printout(self, printer, queue, language, cells, trailer, **kw):
        expected = grid_printout(cells, trailer)
        done_before = self.completed_jobs(queue)
        r = self.print_puzzle(printer, language, cells, **kw)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout, "", "lp's request id must not reach the program's output")
        data = self.wait_for_job(queue, done_before)
        self.assertEqual(data.count(b"\r"), 0, "CR in the printout: " + repr(data[:120]))
        text = data.decode("utf-8")  # strict: every byte must be UTF-8
        self.assertEqual(text.splitlines(), expected.splitlines())
        self.assertEqual(text, expected)
        return text

    def test_the_printout_is_one_pdf_page_of_the_puzzle_in_the_builds_language(self):
        for printer, queue, language, cells, line in (
                ("lp:feld", "feld", "de", with_free_fields(LETTERS, {0, 10, 20, 40, 44, 80}),
                 "Dieses SUDOKU-Rätsel enthält 6 leere Felder."),
                ("lp", "sudoku", "en", with_free_fields(DIGITS, set(range(0, 81, 4))),
                 "This SUDOKU puzzle contains 21 empty fields.")):
            for print_format in (None, "pdf"):
                with self.subTest(language=language, print_format=print_format):
                    done_before = self.completed_jobs(queue)
                    r = self.print_puzzle(printer, language, cells, print_format=print_format)
                    self.assertEqual((r.returncode, r.stdout, r.stderr), (0, "", ""))
                    data = self.wait_for_job(queue, done_before)
                    self.assertTrue(data.startswith(b"%PDF-"), data[:20])
                    self.assertEqual(pdf_info(data)["Pages"], "1")
                    self.assertIn(line, pdf_pages(data)[0])
                    words = pdf_words(data)[0]
                    below = min(y_min for w, x_min, y_min, x_max, y_max in words if w == line.split()[0])
                    givens = [w for w, x_min, y_min, x_max, y_max in words if y_max < below]
                    self.assertEqual(sorted(givens), sorted(c for c in cells if c != "."))

    def test_where_the_page_cannot_be_drawn_the_printout_is_the_text_job(self):
        cells = with_free_fields(DIGITS, {3, 33})
        self.check_printout("lp:feld", "feld", "en", cells, english_trailer, print_format=None,
                            env=no_fonts(self.cups.top))

    def test_named_queue_gets_the_german_puzzle_in_utf8(self):
        cells = with_free_fields(LETTERS, {0, 10, 20, 40, 44, 80})
        text = self.check_printout("lp:feld", "feld", "de", cells, german_trailer)
        lines = text.split("\n")
        self.assertEqual(len(lines), 39)  # 38 lines, each with its LF
        self.assertEqual(lines[0][9], "╔")
        self.assertEqual(lines[2][6 + 7 * 1], " ")  # cell (1, 1) is free
        self.assertEqual(lines[2][6 + 7 * 2], LETTERS[1])
        self.assertIn("Rätsel enthält 6 leere Felder.", lines[37])

    def test_default_destination_gets_the_english_puzzle(self):
        cells = with_free_fields(DIGITS, set(range(0, 81, 4)))
        self.check_printout("lp", "sudoku", "en", cells, english_trailer)

    def test_a_bare_word_is_a_queue_name(self):
        cells = with_free_fields(DIGITS, {1, 2, 3})
        self.check_printout("feld", "feld", "en", cells, english_trailer)
        self.assertFalse(os.path.exists(os.path.join(self.cups.top, "feld")))

    def test_unset_setting_prints_on_the_cups_default_destination(self):
        if first_parallel_port_opens():
            self.skipTest("/dev/lp0 is the default printer here")
        cells = with_free_fields(LETTERS, {5, 50})
        self.check_printout(None, "sudoku", "de", cells, german_trailer)

    def test_a_bare_word_that_names_no_queue_says_a_file_needs_a_path(self):
        r = self.print_puzzle("sheet.txt", "en", DIGITS)
        self.assertEqual(r.returncode, 1, r.stderr)
        self.assertTrue(r.stderr.startswith("sheet.txt: lp:"), r.stderr)
        self.assertTrue(r.stderr.endswith(" ./sheet.txt)\n"), r.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.cups.top, "sheet.txt")))
        # A queue named as one (lp:QUEUE) gets no such hint.
        r = self.print_puzzle("lp:nosuchqueue", "en", DIGITS)
        self.assertNotIn("./", r.stderr)

    def test_the_dialogs_printout_is_a_pdf_page_titled_in_its_language_or_text_when_asked(self):
        env = {k: v for k, v in self.cups.client_env("").items() if k in ("CUPS_SERVER", "CUPS_SERVERROOT", "HOME")}
        env.update(PRINTER=None, LPDEST=None)
        for build, title, line in ((ENGLISH, "gridwright puzzle", "This SUDOKU puzzle contains"),
                                   (GERMAN, "feldwirk-Rätsel", "Dieses SUDOKU-Rätsel enthält")):
            for print_format in (None, "text"):
                with self.subTest(title=title, print_format=print_format):
                    done_before = self.completed_jobs("feld")
                    run = DialogRun(self, build, "lp:feld", env=dict(env, SUDOKU_PRINT_FORMAT=print_format))
                    self.addCleanup(run.close)
                    run.to_print_question()
                    run.print_puzzle()
                    run.leave(build["final_answer"], build["final_leave"])
                    data = self.wait_for_job("feld", done_before)
                    self.assertEqual(self.cups.job_titles("feld")[-1], title)
                    if print_format is None:
                        info = pdf_info(data)
                        self.assertEqual((info["Pages"], info["Title"], info["Creator"]),
                                         ("1", title, build["program"] + " " + project_version()))
                        self.assertIn(line, pdf_pages(data)[0])
                    else:
                        text = data.decode("utf-8")
                        self.assertTrue(text.startswith(" " * 9 + "╔"), text[:40])
                        self.assertIn(line, text)

    def test_a_sheet_to_lp_is_one_pdf_job_with_its_title(self):
        for program, title, headings in (
                ("gridwright", "gridwright: 12 puzzles", (r"Puzzle (\d+) of 12", r"Solution of puzzle (\d+) of 12")),
                ("feldwirk", "feldwirk: 12 Rätsel", (r"Rätsel (\d+) von 12", r"Lösung von Rätsel (\d+) von 12"))):
            with self.subTest(program=program):
                done_before = self.completed_jobs("sudoku")
                r = subprocess.run([program_path(program), "--free", "45", "--unique", "--count", "12",
                                    "--per-page", "4", "--solutions", "--seed", "1", "--output", "lp:sudoku"],
                                   env=self.cups.client_env(None), stdin=subprocess.DEVNULL, capture_output=True,
                                   timeout=60)
                self.assertEqual((r.returncode, r.stdout, r.stderr), (0, b"", b""))
                data = self.wait_for_job("sudoku", done_before)
                self.assertEqual(self.completed_jobs("sudoku"), done_before + 1, "one job")
                self.assertEqual(self.cups.job_titles("sudoku")[-1], title)
                info = pdf_info(data)
                self.assertEqual((info["Pages"], info["Title"]), ("5", title))
                pages = pdf_pages(data)
                on_pages = [sorted(int(k) for k in re.findall(headings[0], page)) for page in pages[:3]]
                on_pages += [sorted(int(k) for k in re.findall(headings[1], page)) for page in pages[3:]]
                self.assertEqual(on_pages, [[1, 2, 3, 4], [5, 6, 7, 8], [9, 10, 11, 12], list(range(1, 10)), [10, 11, 12]])

    def test_a_sheet_is_titled_with_its_number_of_puzzles(self):
        for program, count, title in (("gridwright", "2", "gridwright: 2 puzzles"),
                                      ("feldwirk", "1", "feldwirk: 1 Rätsel"),
                                      ("feldwirk", "3", "feldwirk: 3 Rätsel")):
            with self.subTest(title=title):
                done_before = self.completed_jobs("feld")
                r = subprocess.run([program_path(program), "--free", "30", "--count", count, "--output", "lp:feld"],
                                   env=self.cups.client_env(None), stdin=subprocess.DEVNULL, capture_output=True,
                                   timeout=60)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.wait_for_job("feld", done_before)
                self.assertEqual(self.cups.job_titles("feld")[-1], title)

    def test_unknown_queue_on_a_running_scheduler_is_a_failure(self):
        r = self.print_puzzle("lp:nosuchqueue", "en", DIGITS)
        self.assertEqual(r.returncode, 1, r.stderr)
        self.assertTrue(r.stderr.startswith("nosuchqueue: lp:"), r.stderr)
        self.assertIn("does not exist", r.stderr)


if __name__ == "__main__":
    unittest.main()
