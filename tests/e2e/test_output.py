"""What the program writes to its terminal, counted in system calls: the real
program on a pseudo-terminal of 82 x 44 under strace, which logs every write
and writev. From the start to the first screen at most 4 calls, every later
screen update (a key in the count field, the whole main-field grid) at most
2, and never a palette reset (OSC 104). And the terminal's description is
read once at the start, and the screen comes back by itself after a stop."""

import fcntl
import os
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import termios
import time
import unittest

from harness import program_path

QUIET = 0.4  # seconds without output that end an update
COUNT_FIELD = "How many free fields should be made?"


class StracedProgram:
    """The program under strace on its own pseudo-terminal."""

    def __init__(self, name, cols=82, rows=44, trace="write,writev"):
        self.folder = tempfile.mkdtemp(prefix="output-test-")
        self.log = os.path.join(self.folder, "strace.log")
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8", SUDOKU_SOUND="off")
        self.master = master
        self.output = b""
        strace = ["strace", "-f", "-qq", "-e", "trace=" + trace, "-o", self.log] if trace else []
        self.process = subprocess.Popen(
            strace + [program_path(name)],
            stdin=slave, stdout=slave, stderr=slave, env=env, start_new_session=True,
            preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        os.close(slave)

    def settle(self, timeout=15):
        """Reads until the terminal has been quiet for a while; the bytes."""
        data = b""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.master], [], [], QUIET)
            if not ready and data:
                break
            if ready:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                data += chunk
        self.output += data
        return data

    def log_lines(self):
        with open(self.log) as f:
            return f.read().splitlines()

    def writes(self):
        """The program's write calls so far (strace logs each when it returns)."""
        time.sleep(0.05)
        with open(self.log) as f:
            return sum(1 for line in f if " write(" in line or " writev(" in line)

    def key(self, key):
        """Types key; the bytes and the write calls of the update it causes."""
        before = self.writes()
        os.write(self.master, key)
        data = self.settle()
        return data, self.writes() - before

    def close(self):
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            self.settle(timeout=2)
        finally:
            self.process.wait(timeout=10)
            os.close(self.master)
            shutil.rmtree(self.folder, ignore_errors=True)


@unittest.skipUnless(shutil.which("strace"), "strace is not installed (scripts/setup installs it)")
class WritesPerUpdate(unittest.TestCase):
    def test_each_update_reaches_the_terminal_in_one_or_two_writes(self):
        p = StracedProgram("gridwright")
        try:
            first = p.settle()
            self.assertIn(b"numbers? (n)", first)
            self.assertLessEqual(p.writes(), 4, "start to the first screen")

            p.key(b"n")
            grid, writes = p.key(b"\r")  # the main field: a whole grid
            self.assertIn("╔══════╦".encode(), grid)
            self.assertGreater(len(grid), 4096)
            self.assertLessEqual(writes, 2, "the main-field grid")

            p.key(b"y")
            screen, _ = p.key(b"\r")
            self.assertIn(COUNT_FIELD.encode(), screen)
            for key in (b"3", b"\x7f", b"4", b"\x7f"):
                data, writes = p.key(key)
                self.assertTrue(data, "an answer to %r" % key)
                self.assertLessEqual(writes, 2, "key %r" % key)
                self.assertLessEqual(len(data), 10, "key %r: %r" % (key, data))
            self.assertNotIn(b"\x1b]104", p.output)
        finally:
            p.close()


class Stop(unittest.TestCase):
    def test_screen_comes_back_after_a_stop_without_a_key(self):
        # The program runs in a session of its own: SIGTSTP runs ncurses' stop
        # handler (it leaves the screen and enters it again, blank), and the
        # stop itself is void. The screen must be drawn again all the same.
        p = StracedProgram("gridwright", trace=None)
        try:
            self.assertIn(b"numbers? (n)", p.settle())
            p.process.send_signal(signal.SIGTSTP)
            again = p.settle()
            self.assertIn(b"Program to create and print out SUDOKU puzzles", again)
            self.assertIn(b"numbers? (n)", again)
            self.assertIsNone(p.process.poll(), "still running")
            os.write(p.master, b"n")
            os.write(p.master, b"\r")
            self.assertIn("╔══════╦".encode(), p.settle())
        finally:
            p.close()


@unittest.skipUnless(shutil.which("strace"), "strace is not installed (scripts/setup installs it)")
class StartUp(unittest.TestCase):
    def test_terminal_description_is_read_once(self):
        p = StracedProgram("gridwright", trace="open,openat")
        try:
            self.assertIn(b"numbers? (n)", p.settle())
            reads = [line for line in p.log_lines()
                     if "terminfo/" in line and "xterm-256color" in line and "= -1" not in line]
            self.assertEqual(len(reads), 1, "\n".join(reads))
        finally:
            p.close()


if __name__ == "__main__":
    unittest.main()
