"""What each kind of destination gets from the generator's printout, and a
printer that never answers, through build/printout_tool (the real printer
targets, SUDOKU_PRINTER as the user sets it).

A regular file gets UTF-8 with LF line ends, each printout after the first
behind a form feed; a FIFO read by a print filter gets the code page 437
bytes with CR LF, no form feed; a FIFO without a reader, or an lp that
hangs, fails within the program's few seconds of waiting.
"""

import os
import shutil
import stat
import subprocess
import tempfile
import threading
import unittest

from printout_layout import DIGITS, LETTERS, english_trailer, german_trailer, grid_printout, with_free_fields

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.path.abspath(os.environ.get("SUDOKU_BUILD_DIR", os.path.join(HERE, "..", "..", "build")))
TOOL = os.path.join(BUILD, "printout_tool")

EN_CELLS = with_free_fields(DIGITS, {0, 8, 40, 72, 80})
DE_CELLS = with_free_fields(LETTERS, {3, 30, 60})


class Destinations(unittest.TestCase):
    def setUp(self):
        if not os.path.exists(TOOL):
            raise RuntimeError(f"{TOOL} is missing: build the project first")
        self.dir = tempfile.mkdtemp(prefix="sudoku_printer.")
        self.addCleanup(shutil.rmtree, self.dir, ignore_errors=True)

    def print_puzzle(self, printer, language, cells, path=None):
        env = dict(os.environ, SUDOKU_PRINTER=printer)
        if path is not None:
            env["PATH"] = path
        return subprocess.run([TOOL, language, cells], env=env, cwd=self.dir, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=60)

    def test_a_regular_file_gets_utf8_and_a_form_feed_before_each_further_printout(self):
        out = os.path.join(self.dir, "puzzles.txt")
        for language, cells in (("en", EN_CELLS), ("de", DE_CELLS)):
            r = self.print_puzzle("./puzzles.txt", language, cells)
            self.assertEqual(r.returncode, 0, r.stderr)
        with open(out, "rb") as f:
            data = f.read()
        expected = grid_printout(EN_CELLS, english_trailer) + "\f" + grid_printout(DE_CELLS, german_trailer)
        self.assertEqual(data.decode("utf-8"), expected)

    def test_a_fifo_gets_the_code_page_437_bytes_with_cr_lf(self):
        fifo = os.path.join(self.dir, "fifo")
        os.mkfifo(fifo)
        received = []

        def print_filter():  # reads until the last writer is gone
            with open(fifo, "rb") as f:
                received.append(f.read())

        reader = threading.Thread(target=print_filter)
        reader.start()
        r = self.print_puzzle(fifo, "de", DE_CELLS)
        reader.join(60)
        self.assertEqual(r.returncode, 0, r.stderr)
        expected = grid_printout(DE_CELLS, german_trailer).replace("\n", "\r\n").encode("cp437")
        self.assertEqual(received, [expected])
        self.assertTrue(stat.S_ISFIFO(os.stat(fifo).st_mode))

    def test_a_fifo_without_a_reader_fails_in_time(self):
        fifo = os.path.join(self.dir, "fifo")
        os.mkfifo(fifo)
        r = self.print_puzzle(fifo, "en", EN_CELLS)  # would wait for ever without the bound
        self.assertEqual((r.returncode, r.stderr), (1, fifo + ": no answer in time\n"))

    def test_a_hung_lp_is_ended_and_the_printout_fails(self):
        bin_dir = os.path.join(self.dir, "bin")
        os.mkdir(bin_dir)
        lp = os.path.join(bin_dir, "lp")
        with open(lp, "w") as f:
            f.write("#!/bin/sh\nexec sleep 1000\n")
        os.chmod(lp, 0o755)
        r = self.print_puzzle("lp:office", "en", EN_CELLS, path=bin_dir + os.pathsep + os.environ["PATH"])
        self.assertEqual((r.returncode, r.stderr), (1, "office: no answer in time\n"))

    def test_unset_without_any_printer_names_the_setting(self):
        try:
            os.close(os.open("/dev/lp0", os.O_WRONLY | os.O_NONBLOCK | os.O_NOCTTY))
            self.skipTest("/dev/lp0 is the default printer here")
        except OSError:
            pass
        env = {k: v for k, v in os.environ.items() if k != "SUDOKU_PRINTER"}
        env["PATH"] = self.dir  # no lpstat: no CUPS default either
        r = subprocess.run([TOOL, "en", EN_CELLS], env=env, cwd=self.dir, stdin=subprocess.DEVNULL,
                           capture_output=True, text=True, timeout=60)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr, "no printer: set SUDOKU_PRINTER to a file, a device or lp:QUEUE\n")


if __name__ == "__main__":
    unittest.main()
