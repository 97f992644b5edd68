"""End-to-end harness: runs a program of the build in a real terminal (tmux).

Every Terminal is its own tmux server (own socket via -L, no user config),
one detached session of the given size whose pane runs this file as a small
wrapper around the program. The wrapper

  - prints an optional banner first (the "user's screen" before the start),
  - records `stty -g` of the pane before the program starts and after it ends,
  - starts the program with the given environment and writes its pid,
  - waits for it and writes how it ended (exit code or signal),
  - then keeps the pane open, so the screen left behind can be read.

Typical use:

    from harness import Terminal

    class MyTest(unittest.TestCase):
        def test_opening(self):
            with Terminal("gridwright", cols=82, rows=44) as t:
                t.wait_for("numbers? (n)")
                t.send_text("n")
                t.send_keys("Enter")
                self.assertEqual(t.cell(8, 2).char, "╔")
                t.send_text("l"); t.send_keys("Enter")
                self.assertEqual(t.wait_exit().code, 0)

Other checks: t.cells()/t.cell(x, y) give characters with their colours
(ANSI indices 0..15), t.cursor(), t.alternate_screen(), t.resize(cols, rows),
t.signal(sig), t.hang_up() (the terminal goes away), t.wait_exit() (an
ExitStatus), t.stty_before/t.stty_after, t.stderr() (the program's standard
error goes to a file), t.wait_input_read() (everything typed has been read). run_detached() runs a program without a terminal.
Shell is a Terminal running an interactive bash, for programs started from
a prompt: sh.run(command), sh.wait_prompt(), sh.output_of("echo $?"),
sh.job_pid().

Keys for send_keys are tmux key names: "Enter", "Escape", "Tab", "BTab",
"BSpace", "Up", "Down", "Left", "Right", "Home", "End", "PPage", "NPage",
"IC", "DC", "F1".."F12", "C-c", "M-q", "S-F1", "C-Left" ...; send_text sends
text literally. Texts arrive as UTF-8 (tmux and the pane run in C.UTF-8).

The program's path: $SUDOKU_BUILD_DIR/<name> (default ../../build, relative
to this file's folder). SUDOKU_SOUND is "off" unless the caller sets it.
"""

import array
import atexit
import fcntl
import json
import os
import re
import shutil
import signal as _signal
import subprocess
import sys
import tempfile
import termios
import time
import unicodedata
import uuid
import weakref
from dataclasses import dataclass

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_TIMEOUT = float(os.environ.get("SUDOKU_E2E_TIMEOUT", "15"))
POLL_SECONDS = 0.02
UTF8_ENV = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}


def build_dir():
    """The build folder: $SUDOKU_BUILD_DIR, or ../../build from this file."""
    path = os.environ.get("SUDOKU_BUILD_DIR") or os.path.join(HERE, "..", "..", "build")
    return os.path.abspath(path)


def project_version():
    """The version the project's CMakeLists.txt gives."""
    with open(os.path.join(HERE, "..", "..", "CMakeLists.txt")) as f:
        return re.search(r"project\(\s*gridwright\s+VERSION\s+([0-9.]+)", f.read()).group(1)


def program_path(name):
    """Absolute path of a program of the build (or name itself if absolute)."""
    return name if os.path.isabs(name) else os.path.join(build_dir(), name)


class HarnessError(AssertionError):
    """A wait timed out or the terminal did not behave; carries the screen."""


@dataclass
class Cell:
    """One cell of the pane: its character and attributes.

    fg and bg are ANSI colour indices 0..15 (8..15 the bright forms),
    256-colour indices, an (r, g, b) tuple, or None for the default colour.
    line_drawing: the program wrote the cell in the terminal's line-drawing
    set; char is then the glyph the terminal shows for it ("q" shows "─").
    """
    char: str = " "
    fg: object = None
    bg: object = None
    bold: bool = False
    reverse: bool = False
    dim: bool = False
    line_drawing: bool = False


# What tmux shows for the letters of the line-drawing set (the VT100 set,
# and tmux's arrows and block).
LINE_DRAWING = dict(zip("`afgjklmnopqrstuvwxyz{|}~+,-.0",
                        "◆▒°±┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·→←↑↓█"))


@dataclass
class ExitStatus:
    """How the program ended: code is its exit status, or None if signal killed it."""
    code: object
    signal: object

    @property
    def by_signal(self):
        return self.signal is not None


class _Style:
    def __init__(self):
        self.reset()

    def reset(self):
        self.fg = self.bg = None
        self.bold = self.reverse = self.dim = False

    def apply(self, params):
        codes = [p for p in params.replace(":", ";").split(";")]
        values = [int(p) if p.isdigit() else 0 for p in codes] or [0]
        i = 0
        while i < len(values):
            v = values[i]
            if v == 0:
                self.reset()
            elif v == 1:
                self.bold = True
            elif v == 2:
                self.dim = True
            elif v == 22:
                self.bold = self.dim = False
            elif v == 7:
                self.reverse = True
            elif v == 27:
                self.reverse = False
            elif 30 <= v <= 37:
                self.fg = v - 30
            elif 90 <= v <= 97:
                self.fg = v - 90 + 8
            elif v == 39:
                self.fg = None
            elif 40 <= v <= 47:
                self.bg = v - 40
            elif 100 <= v <= 107:
                self.bg = v - 100 + 8
            elif v == 49:
                self.bg = None
            elif v in (38, 48):
                colour = None
                kind = values[i + 1] if i + 1 < len(values) else None
                if kind == 5 and i + 2 < len(values):
                    colour = values[i + 2]
                    i += 2
                elif kind == 2 and i + 4 < len(values):
                    colour = tuple(values[i + 2:i + 5])
                    i += 4
                if v == 38:
                    self.fg = colour
                else:
                    self.bg = colour
            i += 1

    def cell(self, char, line_drawing=False):
        if line_drawing:
            char = LINE_DRAWING.get(char, char)
        return Cell(char, self.fg, self.bg, self.bold, self.reverse, self.dim, line_drawing)


def parse_ansi_capture(text, cols):
    """Turns `capture-pane -p -e` output into rows of Cells, cols wide."""
    rows = []
    style = _Style()
    line_drawing = False  # between SO and SI
    for line in text.split("\n"):
        row = []
        i = 0
        while i < len(line):
            ch = line[i]
            if ch in "\x0e\x0f":
                line_drawing = ch == "\x0e"
                i += 1
                continue
            if ch == "\x1b":
                if i + 1 < len(line) and line[i + 1] == "[":
                    j = i + 2
                    while j < len(line) and not ("@" <= line[j] <= "~"):
                        j += 1
                    if j < len(line) and line[j] == "m":
                        style.apply(line[i + 2:j])
                    i = j + 1
                    continue
                if i + 1 < len(line) and line[i + 1] == "]":
                    end = line.find("\x1b\\", i)
                    i = len(line) if end < 0 else end + 2
                    continue
                i += 2
                continue
            row.append(style.cell(ch, line_drawing))
            if unicodedata.east_asian_width(ch) in ("W", "F"):
                row.append(style.cell(""))
            i += 1
        while len(row) < cols:
            row.append(Cell())
        rows.append(row[:cols])
    return rows


# Terminals not closed by their test are closed when the test process ends.
_open_terminals = weakref.WeakSet()


@atexit.register
def _close_leftovers():
    for t in list(_open_terminals):
        t.close()


def _tmux_env():
    env = dict(os.environ)
    env.update(UTF8_ENV)
    env.pop("TMUX", None)
    return env


class Terminal:
    """A program running in a fresh detached tmux session of cols x rows.

    program: name in the build folder or an absolute path.
    env: extra environment for the program (SUDOKU_SOUND defaults to "off";
         TERM defaults to tmux-256color; a value of None removes the variable).
    args: command-line arguments.
    banner: text the wrapper prints in the pane before the program starts.
    stty: arguments for `stty` run on the pane before the start (modes of
          the user's own, which the program must give back as they were).
    ignore: signals the program starts with ignored (as under nohup).
    stderr_file: the program's standard error goes to a file (t.stderr());
          False: to the terminal.
    """

    def __init__(self, program, cols=82, rows=44, env=None, args=(), banner=None,
                 stty=(), ignore=(), start=True, stderr_file=True):
        self.program = program_path(program)
        self.cols = cols
        self.rows = rows
        self.socket = "e2e-%d-%s" % (os.getpid(), uuid.uuid4().hex[:10])
        self.dir = tempfile.mkdtemp(prefix="sudoku-e2e-")
        self._env = {"SUDOKU_SOUND": "off", "TERM": "tmux-256color"}
        self._env.update(UTF8_ENV)
        self._env.update(env or {})
        self._args = list(args)
        self._banner = banner
        self._stty = list(stty)
        self._ignore = [int(sig) for sig in ignore]
        self._stderr_file = stderr_file
        self._status = None
        self._pid = None
        self._started = False
        self._socket_path = None
        if start:
            try:
                self.start()
            except BaseException:
                self.close()
                raise

    # --- life cycle ---

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _file(self, name):
        return os.path.join(self.dir, name)

    def tmux(self, *args, check=True):
        """Runs one tmux command on this terminal's server; returns its stdout."""
        result = subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null", *args],
                                env=_tmux_env(), capture_output=True, timeout=30)
        if check and result.returncode != 0:
            raise HarnessError("tmux %s failed: %s" % (" ".join(args),
                                                       result.stderr.decode(errors="replace")))
        return result.stdout.decode("utf-8", errors="replace")

    def start(self):
        config = {
            "argv": [self.program, *self._args],
            "env": self._env,
            "banner": self._banner,
            "stty": self._stty,
            "ignore": self._ignore,
            "stderr_file": self._stderr_file,
            "dir": self.dir,
        }
        with open(self._file("config.json"), "w") as f:
            json.dump(config, f)
        command = "exec %s %s --wrap %s" % (_quote(sys.executable), _quote(os.path.abspath(__file__)),
                                             _quote(self._file("config.json")))
        self.tmux("start-server", ";",
                  "set-option", "-g", "default-terminal", "tmux-256color", ";",
                  "set-option", "-g", "history-limit", "0", ";",
                  "set-option", "-g", "status", "off", ";",
                  "new-session", "-d", "-s", "main", "-x", str(self.cols), "-y", str(self.rows),
                  command)
        self._started = True
        _open_terminals.add(self)
        self._socket_path = self.tmux("display-message", "-p", "#{socket_path}").strip()
        self.wait_until(lambda: os.path.exists(self._file("pid")) or self._read_status(),
                        what="the program to start")

    def close(self):
        """Kills the session and the server; removes the temporary files."""
        self._kill_server()
        pid = self.pid
        if pid and self._read_status() is None:
            # The pane's hang-up ends the program; make sure nothing is left behind.
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline and _alive(pid):
                time.sleep(POLL_SECONDS)
            if _alive(pid):
                os.kill(pid, _signal.SIGKILL)
        shutil.rmtree(self.dir, ignore_errors=True)

    # --- input ---

    def send_text(self, text):
        """Types text literally (UTF-8)."""
        self.tmux("send-keys", "-t", "main", "-l", "--", text)

    def send_keys(self, *keys):
        """Presses keys by their tmux names ("Enter", "Escape", "Up", "F1", "M-q" ...)."""
        self.tmux("send-keys", "-t", "main", *keys)

    def send_bytes(self, data):
        """Sends raw bytes to the pane, as a terminal would (e.g. b"\\x1b[1;5A")."""
        self.tmux("send-keys", "-t", "main", "-H", *["%02x" % b for b in data])

    def wait_input_read(self, timeout=None):
        """Waits until the program has read every byte typed so far."""
        tty = self.tmux("display-message", "-p", "-t", "main", "#{pane_tty}").strip()
        fd = os.open(tty, os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
        try:
            def pending():
                count = array.array("i", [0])
                fcntl.ioctl(fd, termios.FIONREAD, count)
                return count[0]
            self.wait_until(lambda: pending() == 0, timeout, "the program to read its input")
        finally:
            os.close(fd)

    def resize(self, cols, rows):
        """Resizes the window (the program sees SIGWINCH)."""
        self.tmux("resize-window", "-t", "main", "-x", str(cols), "-y", str(rows))
        self.cols, self.rows = cols, rows

    def size(self):
        """The pane's (cols, rows) as tmux has it now."""
        out = self.tmux("display-message", "-p", "-t", "main", "#{pane_width} #{pane_height}")
        cols, rows = out.split()
        return int(cols), int(rows)

    def signal(self, sig):
        """Sends a signal to the program (not to the wrapper)."""
        os.kill(self.pid, sig)

    def hang_up(self):
        """Takes the terminal away: kills the pane, as closing the window would."""
        self._kill_server()

    def _kill_server(self):
        if not self._started:
            return
        self.tmux("kill-server", check=False)
        self._started = False
        _open_terminals.discard(self)
        if self._socket_path:
            try:
                os.unlink(self._socket_path)
            except OSError:
                pass

    # --- output ---

    def screen(self):
        """The pane as a list of rows of text, each padded to the width."""
        out = self.tmux("capture-pane", "-p", "-N", "-t", "main")
        lines = out.split("\n")[:self.rows]
        lines += [""] * (self.rows - len(lines))
        return [_pad(line, self.cols) for line in lines]

    def screen_text(self):
        """The pane as one text, rows joined by newlines, trailing blanks stripped."""
        return "\n".join(line.rstrip() for line in self.screen())

    def screen_ansi(self):
        """The pane with its attributes as escape sequences (capture-pane -e)."""
        return self.tmux("capture-pane", "-p", "-e", "-N", "-t", "main")

    def cells(self):
        """The pane as rows of Cells."""
        return parse_ansi_capture(self.screen_ansi(), self.cols)[:self.rows]

    def cell(self, x, y):
        """The Cell at column x, row y (0-based)."""
        rows = self.cells()
        if y >= len(rows):
            return Cell()
        return rows[y][x]

    def cursor(self):
        """(x, y, visible) of the pane's cursor."""
        out = self.tmux("display-message", "-p", "-t", "main",
                        "#{cursor_x} #{cursor_y} #{cursor_flag}")
        x, y, flag = out.split()
        return int(x), int(y), flag == "1"

    def alternate_screen(self):
        """True while the pane shows its alternate screen."""
        out = self.tmux("display-message", "-p", "-t", "main", "#{alternate_on}")
        return out.strip() == "1"

    # --- waiting ---

    def wait_until(self, predicate, timeout=None, what="the condition"):
        """Polls predicate until it is true; raises HarnessError with the screen on timeout."""
        deadline = time.monotonic() + (timeout or DEFAULT_TIMEOUT)
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() > deadline:
                raise HarnessError("timed out waiting for %s; screen:\n%s" % (what, self._safe_screen()))
            time.sleep(POLL_SECONDS)

    def wait_for(self, text, timeout=None):
        """Waits until text appears on the screen; returns the screen text."""
        return self.wait_until(lambda: (lambda s: s if text in s else None)(self.screen_text()),
                               timeout, "%r on the screen" % text)

    def wait_gone(self, text, timeout=None):
        """Waits until text is no longer on the screen."""
        return self.wait_until(lambda: text not in self.screen_text(), timeout,
                               "%r to leave the screen" % text)

    def wait_exit(self, timeout=None):
        """Waits for the program to end; returns its ExitStatus."""
        return self.wait_until(self._read_status, timeout, "the program to end")

    def exited(self):
        """The ExitStatus if the program has ended, else None."""
        return self._read_status()

    # --- wrapper records ---

    @property
    def pid(self):
        if self._pid is None:
            try:
                with open(self._file("pid")) as f:
                    self._pid = int(f.read())
            except (OSError, ValueError):
                return None
        return self._pid

    @property
    def stty_before(self):
        """`stty -g` of the pane just before the program started."""
        return self._read_text("stty_before")

    @property
    def stty_after(self):
        """`stty -g` of the pane just after the program ended (wait_exit first)."""
        self.wait_until(lambda: os.path.exists(self._file("stty_after")), what="stty after the end")
        return self._read_text("stty_after")

    def stderr(self):
        """What the program wrote to its standard error (it goes to a file)."""
        return self._read_text("stderr") or ""

    def _read_text(self, name):
        try:
            with open(self._file(name), encoding="utf-8", errors="replace") as f:
                return f.read().strip()
        except OSError:
            return None

    def _read_status(self):
        if self._status is None:
            text = self._read_text("status")
            if text:
                data = json.loads(text)
                self._status = ExitStatus(data["code"], data["signal"])
        return self._status

    def _safe_screen(self):
        try:
            return self.screen_text()
        except Exception as e:  # the server may be gone already
            return "(no screen: %s)" % e


class Shell(Terminal):
    """An interactive bash at a prompt "$ " (no startup files, no history,
    no core files), in the wrapper like any program: what a user sees who
    starts a program from a shell, with job control (Ctrl+Z, fg) and the
    shell's own view of an end (`echo $?`).

        with Shell() as sh:
            sh.run(program_path("gridwright"))
            sh.send_keys("C-c")
            sh.wait_prompt()
            self.assertEqual(sh.output_of("echo $?"), "130")

    env: extra environment of the shell, and so of the programs it starts
    (SUDOKU_SOUND "off" and TERM tmux-256color as for Terminal).
    """

    def __init__(self, cols=82, rows=44, env=None):
        shell_env = {"PS1": "$ ", "HISTFILE": "/dev/null"}
        shell_env.update(env or {})
        super().__init__(shutil.which("bash") or "/bin/bash", cols, rows, env=shell_env,
                         args=["--norc", "--noprofile", "-i"], stderr_file=False)
        self._outputs = 0
        self.wait_prompt()
        self.run("ulimit -c 0; cd %s" % _quote(self.dir))
        self.wait_prompt()

    def run(self, command):
        """Types command at the prompt and presses Enter."""
        self.send_text(command)
        self.send_keys("Enter")

    def wait_prompt(self, timeout=None):
        """Waits until the cursor stands behind a fresh prompt "$ "."""
        def at_prompt():
            x, y, _ = self.cursor()
            return x == 2 and self.screen()[y].rstrip() == "$"
        self.wait_until(at_prompt, timeout, "the shell's prompt")

    def output_of(self, command):
        """Runs command at the prompt (once it shows) and returns its standard
        output, stripped; it goes to a file, so lines on the screen may wrap."""
        self.wait_prompt()
        self._outputs += 1
        path = self._file("output%d" % self._outputs)
        self.run("%s > %s.tmp; mv %s.tmp %s" % (command, _quote(path), _quote(path), _quote(path)))
        self.wait_until(lambda: os.path.exists(path), what="the output of %r" % command)
        return self._read_text(os.path.basename(path))

    def job_pid(self):
        """The pid of the program the shell runs (the shell's only child)."""
        def child():
            for entry in os.listdir("/proc"):
                if not entry.isdigit():
                    continue
                try:
                    with open("/proc/%s/stat" % entry) as f:
                        if int(f.read().rsplit(")", 1)[1].split()[1]) == self.pid:
                            return int(entry)
                except (OSError, IndexError, ValueError):
                    continue
            return None
        return self.wait_until(child, what="the shell's child")


def _pad(line, cols):
    width = sum(2 if unicodedata.east_asian_width(c) in ("W", "F") else 1 for c in line)
    return line + " " * max(0, cols - width)


def _quote(s):
    return "'" + s.replace("'", "'\\''") + "'"


def _alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    # A zombie is not alive: its parent (the wrapper) may be gone already.
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False


def run_detached(program, args=(), env=None, stdin=None, stdout=None, timeout=None, cwd=None):
    """Runs a program without a terminal; returns the CompletedProcess (stderr captured).

    stdin/stdout: subprocess values (default /dev/null and a pipe); cwd: its folder.
    """
    full_env = dict(os.environ)
    full_env.update({"SUDOKU_SOUND": "off"})
    full_env.update(UTF8_ENV)
    for key, value in (env or {}).items():
        if value is None:
            full_env.pop(key, None)
        else:
            full_env[key] = value
    return subprocess.run([program_path(program), *args], env=full_env,
                          stdin=subprocess.DEVNULL if stdin is None else stdin,
                          stdout=subprocess.PIPE if stdout is None else stdout,
                          stderr=subprocess.PIPE, timeout=timeout or DEFAULT_TIMEOUT, cwd=cwd)


# --- the wrapper that runs inside the pane ---

def _stty_g():
    result = subprocess.run(["stty", "-g"], stdin=0, capture_output=True)
    return result.stdout.decode().strip()


def _wrap(config_path):
    # The pane's parent is the tmux server; when it changes, the server is gone.
    server = os.getppid()
    with open(config_path) as f:
        config = json.load(f)
    folder = config["dir"]

    def write(name, text):
        tmp = os.path.join(folder, name + ".tmp")
        with open(tmp, "w") as out:
            out.write(text)
        os.replace(tmp, os.path.join(folder, name))

    env = dict(os.environ)
    for key, value in config["env"].items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    if config.get("banner"):
        sys.stdout.write(config["banner"])
        sys.stdout.flush()
    if config.get("stty"):
        subprocess.run(["stty", *config["stty"]], stdin=0, check=True)
    write("stty_before", _stty_g())
    # The wrapper outlives a hang-up of the pane only long enough to record it.
    for sig in (_signal.SIGINT, _signal.SIGQUIT, _signal.SIGTSTP):
        _signal.signal(sig, _signal.SIG_IGN)
    stderr_fd = os.open(os.path.join(folder, "stderr"), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    pid = os.fork()
    if pid == 0:
        try:
            for sig in (_signal.SIGINT, _signal.SIGQUIT, _signal.SIGTSTP, _signal.SIGHUP,
                        _signal.SIGTERM, _signal.SIGPIPE):
                _signal.signal(sig, _signal.SIG_DFL)
            for sig in config.get("ignore", []):
                _signal.signal(sig, _signal.SIG_IGN)
            if config["stderr_file"]:
                os.dup2(stderr_fd, 2)
            os.execve(config["argv"][0], config["argv"], env)
        finally:
            os._exit(127)
    os.close(stderr_fd)
    _signal.signal(_signal.SIGHUP, _signal.SIG_IGN)
    write("pid", str(pid))
    _, status = os.waitpid(pid, 0)
    if os.WIFSIGNALED(status):
        result = {"code": None, "signal": os.WTERMSIG(status)}
    else:
        result = {"code": os.WEXITSTATUS(status), "signal": None}
    try:
        write("stty_after", _stty_g())
    finally:
        write("status", json.dumps(result))
    # Keep the pane (and the screen left behind) until the tmux server goes.
    while os.getppid() == server:
        time.sleep(0.2)


if __name__ == "__main__" and len(sys.argv) == 3 and sys.argv[1] == "--wrap":
    _wrap(sys.argv[2])
