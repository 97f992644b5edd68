"""What the program writes to its terminal, counted in system calls: the real
program on a pseudo-terminal of 82 x 44 under strace, which logs every write
and writev. From the start to the first screen at most 4 calls, every later
screen update (a key in the count field, the whole main-field grid) at most
2, and never a palette reset (OSC 104). And the terminal's description is
read once at the start, and the screen comes back by itself after a stop.

And what --output does to a file that is there: an unprivileged user's run
replaces only what ">" could write, every file keeps its owner and mode
(text written whole and drawn pages streamed alike), and
the file size limit, whether it ends the program or is ignored, leaves the
old file and no temporary file beside it."""

import fcntl
import os
import pwd
import resource
import select
import shutil
import signal
import stat
import struct
import subprocess
import tempfile
import termios
import time
import unittest

from harness import UTF8_ENV, program_path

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


SHEET_ARGS = ("--free", "30", "--count", "2", "--seed", "3")


def run_sheet(args, cwd, preexec_fn=None, user=None):
    """gridwright with args in cwd, its own session and no terminal, run as
    user (a name) when given."""
    env = dict(os.environ, SUDOKU_SOUND="off", SOURCE_DATE_EPOCH="1700000000", PAPERSIZE="a4", **UTF8_ENV)
    return subprocess.run([program_path("gridwright"), *args], env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=60, preexec_fn=preexec_fn, user=user,
                          group=None if user is None else pwd.getpwnam(user).pw_gid,
                          extra_groups=None if user is None else [])


class OutputOverAFile(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp(prefix="sudoku_output.")
        self.addCleanup(shutil.rmtree, self.top, ignore_errors=True)
        os.chmod(self.top, 0o777)  # a folder anyone may write

    def make(self, name, owner, mode, text=b"the old sheet\n"):
        path = os.path.join(self.top, name)
        with open(path, "wb") as f:
            f.write(text)
        os.chown(path, owner.pw_uid, owner.pw_gid)
        os.chmod(path, mode)
        return os.stat(path)

    def read(self, name):
        with open(os.path.join(self.top, name), "rb") as f:
            return f.read()

    def test_the_file_size_limit_leaves_the_old_file_and_no_temporary_one(self):
        for ignored in (False, True):
            with self.subTest(sigxfsz="ignored" if ignored else "default"):
                folder = tempfile.mkdtemp(dir=self.top)
                with open(os.path.join(folder, "old.pdf"), "wb") as f:
                    f.write(b"the old sheet\n")

                def limit(ignored=ignored):
                    signal.signal(signal.SIGXFSZ, signal.SIG_IGN if ignored else signal.SIG_DFL)
                    resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))
                    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))

                result = run_sheet(SHEET_ARGS + ("--count", "20", "--output", "old.pdf"), folder, limit)
                if ignored:
                    self.assertEqual(result.returncode, 1, result.stderr)
                    self.assertIn(b"old.pdf: File too large", result.stderr)
                else:
                    self.assertEqual(result.returncode, -signal.SIGXFSZ, result.stderr)
                with open(os.path.join(folder, "old.pdf"), "rb") as f:
                    self.assertEqual(f.read(), b"the old sheet\n")
                self.assertEqual(os.listdir(folder), ["old.pdf"])

    def test_a_user_replaces_only_what_they_may_write_and_every_file_keeps_its_owner(self):
        try:
            nobody = pwd.getpwnam("nobody")
        except KeyError:
            self.skipTest("no user nobody")
        if os.geteuid() != 0:
            self.skipTest("needs root to make another user's files")
        reach = subprocess.run(["test", "-x", program_path("gridwright"), "-a", "-w", self.top],
                               user="nobody", group=nobody.pw_gid, extra_groups=[])
        if reach.returncode != 0:
            self.skipTest("the build or the temporary folder is out of nobody's reach")
        root = pwd.getpwuid(0)
        # Text goes to the file whole, drawn pages piece by piece as cairo
        # makes them: the same rules either way.
        sheets = {".txt": run_sheet(SHEET_ARGS, self.top).stdout,
                  ".pdf": run_sheet(SHEET_ARGS + ("--format", "pdf", "--output", "-"), self.top).stdout}
        self.assertTrue(all(sheets.values()))
        # Longer than a sheet, so a file written in place shows whether it was emptied first.
        old = b"the old sheet\n" * 8000
        cases = [  # name, owner, mode, what becomes of it
            (name + ext, owner, mode, then)
            for ext in (".txt", ".pdf")
            for name, owner, mode, then in [
                ("own-read-only", nobody, 0o444, "refused"),
                ("roots", root, 0o644, "refused"),
                ("roots-writable", root, 0o666, "written in place"),
                ("own", nobody, 0o640, "replaced"),
            ]
        ]
        for name, owner, mode, then in cases:
            with self.subTest(name):
                before = self.make(name, owner, mode, old)
                result = run_sheet(SHEET_ARGS + ("--output", name), self.top, user="nobody")
                after = os.stat(os.path.join(self.top, name))
                if then == "refused":
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr, b"gridwright: the sheet could not be printed on %s: "
                                                    b"Permission denied\n" % name.encode())
                    self.assertEqual(self.read(name), old)
                else:
                    self.assertEqual((result.returncode, result.stderr), (0, b""))
                    self.assertEqual(self.read(name), sheets[os.path.splitext(name)[1]])
                self.assertEqual((after.st_uid, after.st_gid), (before.st_uid, before.st_gid))
                self.assertEqual(stat.S_IMODE(after.st_mode), mode)
                self.assertEqual(after.st_ino == before.st_ino, then != "replaced")
        self.assertEqual(sorted(os.listdir(self.top)), sorted(name for name, *_ in cases))


if __name__ == "__main__":
    unittest.main()
