"""The terminal host in a real terminal (tmux): the grid read back from the
terminal, the enlarge notice, giving the terminal back at every end and
stop, the terminal's signal keys as a shell shows them, the refusal without
a usable terminal, and tones through the log and ALSA."""

import os
import signal
import struct
import subprocess
import tempfile
import time
import unittest

from harness import Shell, Terminal, program_path, run_detached

PROGRAM = "gridwright"
OPENING = "numbers? (n)"           # the end of the opening question
MAIN_FIELD = "be left? (l)"        # the end of the main-field question
BANNER = "user's own text before the start\n"

# The box lines of the grid: the frame at columns 8..71, rows 2..38; cell
# (r, c), counted from 1, has its symbol at column 5 + 7c, row 4r.
TOP = "╔" + "══════╦" * 8 + "══════╗"
BOTTOM = "╚" + "══════╩" * 8 + "══════╝"
BRIGHT_WHITE, BLACK = 15, 0


def read_text(path):
    try:
        with open(path) as f:
            return f.read()
    except OSError:
        return ""


def symbol_cells():
    return [(5 + 7 * c, 4 * r) for r in range(1, 10) for c in range(1, 10)]


def start_main_field(t):
    """Answers the opening question with digits; waits for the grid."""
    t.wait_for(OPENING)
    t.send_text("n")
    t.send_keys("Enter")
    t.wait_for(MAIN_FIELD)


class GridOnTheTerminal(unittest.TestCase):
    def test_grid_glyphs_and_colours_as_the_terminal_shows_them(self):
        with Terminal(PROGRAM, cols=82, rows=44) as t:
            start_main_field(t)
            rows = t.screen()
            cells = t.cells()
            self.assertEqual(rows[2][8:72], TOP)
            self.assertEqual(rows[38][8:72], BOTTOM)
            self.assertEqual(cells[2][8].char, "╔")
            for y in range(2, 39):
                self.assertIn(rows[y][8], "╔║╠╚", "left frame, row %d" % y)
                self.assertIn(rows[y][71], "╗║╣╝", "right frame, row %d" % y)
            digits = [rows[y][x] for x, y in symbol_cells()]
            for r in range(9):
                self.assertEqual(sorted(digits[9 * r:9 * r + 9]), list("123456789"), "row %d" % (r + 1))
            for x, y in symbol_cells() + [(8, 2), (71, 2), (8, 38), (71, 38), (12, 6), (29, 20)]:
                cell = cells[y][x]
                self.assertEqual((cell.fg, cell.bg), (BRIGHT_WHITE, BLACK), "cell %d,%d %r" % (x, y, cell))

    def test_answer_field_keeps_its_colour_and_stays_visible_without_colour(self):
        # The answer field is the cell under the cursor: a red background
        # in colour, reverse video with NO_COLOR.
        for env, check in (({}, lambda c: c.bg == 1 and not c.reverse),
                           ({"NO_COLOR": "1"}, lambda c: c.reverse and c.fg is None and c.bg is None)):
            with self.subTest(env=env), Terminal(PROGRAM, cols=82, rows=44, env=env) as t:
                t.wait_for(OPENING)
                x, y, visible = t.cursor()
                self.assertTrue(visible)
                cell = t.cell(x, y)
                self.assertTrue(check(cell), repr(cell))

    def test_eight_colour_terminal_shows_bright_white_as_bold(self):
        with Terminal(PROGRAM, cols=82, rows=44, env={"TERM": "xterm"}) as t:
            start_main_field(t)
            frame = t.cell(8, 2)
            self.assertEqual(frame.char, "╔")
            self.assertTrue(frame.bold)
            self.assertEqual((frame.fg, frame.bg), (7, 0))


class TerminalSize(unittest.TestCase):
    NOTICE = "Please enlarge the terminal to 82 x 44 (now %d x %d)"

    def test_german_program_asks_in_german(self):
        with Terminal("feldwirk", cols=60, rows=20) as t:
            t.wait_for("Bitte das Terminal auf 82 x 44 vergrößern (jetzt 60 x 20)")
            t.resize(82, 44)
            t.wait_for("Zahlen (z) wählen ?")

    def test_small_terminal_shows_the_notice_until_it_fits(self):
        with Terminal(PROGRAM, cols=82, rows=44) as reference:
            reference.wait_for(OPENING)
            opening = reference.screen_text()
        with Terminal(PROGRAM, cols=60, rows=20) as t:
            t.wait_for(self.NOTICE % (60, 20))
            self.assertNotIn(OPENING, t.screen_text())
            t.resize(82, 44)
            t.wait_for(OPENING)
            self.assertEqual(t.screen_text(), opening)
            t.resize(82, 30)
            t.wait_for(self.NOTICE % (82, 30))
            t.resize(90, 50)
            t.wait_for(OPENING)
            self.assertEqual([line[:82].rstrip() for line in t.screen()[:44]], opening.split("\n"))
            # Keys typed once the screen fits reach the dialog.
            t.send_text("n")
            t.send_keys("Enter")
            t.wait_for(MAIN_FIELD)
            self.assertEqual(t.screen()[2][8:72], TOP)


class GivingTheTerminalBack(unittest.TestCase):
    # Modes of the user's own that the program must give back, not "sane" ones.
    USER_MODES = ["intr", "^X", "-echoctl", "erase", "^H"]

    def check_given_back(self, t):
        self.assertEqual(t.stty_after, t.stty_before)
        self.assertFalse(t.alternate_screen())
        self.assertEqual(t.screen()[0].rstrip(), BANNER.strip())
        self.assertTrue(t.cursor()[2], "cursor visible again")
        self.assertNotIn("═", t.screen_text())

    def test_every_way_out_gives_the_terminal_back(self):
        ends = [
            ("normal end", None, 0, None),
            ("SIGTERM", signal.SIGTERM, None, signal.SIGTERM),
            ("SIGHUP", signal.SIGHUP, None, signal.SIGHUP),
            ("SIGINT", signal.SIGINT, None, signal.SIGINT),
            ("SIGQUIT", signal.SIGQUIT, None, signal.SIGQUIT),
        ]
        for name, sig, code, by_signal in ends:
            with self.subTest(name), Terminal(PROGRAM, cols=82, rows=44, banner=BANNER,
                                              stty=self.USER_MODES) as t:
                start_main_field(t)
                self.assertTrue(t.alternate_screen())
                if sig is None:
                    t.send_text("l")
                    t.send_keys("Enter")
                else:
                    t.signal(sig)
                status = t.wait_exit()
                self.assertEqual((status.code, status.signal), (code, by_signal))
                self.check_given_back(t)

    def test_the_terminal_going_away_ends_the_program(self):
        # With SIGHUP ignored the program learns it from its reads: it must
        # end then too, not spin on a dead terminal.
        # The hang-up signal or the failed read, whichever comes first, ends it.
        by_hangup, by_read = (None, signal.SIGHUP), (1, None)
        for ignore, ends in (((), (by_hangup, by_read)), ((signal.SIGHUP,), (by_read,))):
            with self.subTest(ignored=ignore), Terminal(PROGRAM, cols=82, rows=44, ignore=ignore) as t:
                start_main_field(t)
                pid = t.pid
                t.hang_up()
                deadline = time.monotonic() + 10
                while time.monotonic() < deadline and _state(pid) not in ("Z", "gone"):
                    time.sleep(0.05)
                self.assertIn(_state(pid), ("Z", "gone"),
                              "the program is still running after the terminal went away")
                status = t.wait_exit()
                self.assertIn((status.code, status.signal), ends)


class Dialog:
    """A program's way in and out: its opening, its first answer, the screen
    after that and the answer there that leaves (status 0)."""

    def __init__(self, name, opening, answer, main_field, leave):
        self.name, self.opening, self.answer, self.main_field, self.leave = name, opening, answer, main_field, leave

    def start(self, sh):
        """Starts the program from the shell's prompt; waits for its opening."""
        sh.run(program_path(self.name))
        sh.wait_for(self.opening)

    def answer_and_leave(self, sh):
        for text, screen in ((self.answer, self.main_field), (self.leave, None)):
            sh.send_text(text)
            sh.send_keys("Enter")
            if screen:
                sh.wait_for(screen)


DIALOGS = [Dialog(PROGRAM, OPENING, "n", MAIN_FIELD, "l"),
           Dialog("feldwirk", "Zahlen (z) wählen ?", "z", "verlassen werden? (v)", "v")]


class KeysOfTheTerminal(unittest.TestCase):
    """Ctrl+C, Ctrl+\\ and Ctrl+Z (or the keys stty names) act as in any
    terminal program, as the user sees it at a shell prompt."""

    def check_given_back(self, sh, stty_before, status):
        """The shell's prompt is back with the program's status, the terminal as it was."""
        sh.wait_prompt()
        self.assertEqual(sh.output_of("echo $?"), str(status))
        self.assertFalse(sh.alternate_screen())
        self.assertTrue(sh.cursor()[2], "cursor visible")
        self.assertEqual(sh.output_of("stty -g"), stty_before)

    def test_ctrl_c_and_ctrl_backslash_end_the_program_as_their_signals(self):
        for dialog in DIALOGS:
            for key, status in (("C-c", 128 + signal.SIGINT), ("C-\\", 128 + signal.SIGQUIT)):
                with self.subTest(program=dialog.name, key=key), Shell() as sh:
                    stty_before = sh.output_of("stty -g")
                    dialog.start(sh)
                    sh.send_keys(key)
                    self.check_given_back(sh, stty_before, status)

    def test_the_users_own_interrupt_key_counts_and_ctrl_c_is_then_a_key(self):
        with Shell() as sh:
            sh.run("stty intr ^X")
            stty_before = sh.output_of("stty -g")
            dialog = DIALOGS[0]
            dialog.start(sh)
            sh.send_keys("C-c")
            sh.wait_for("♥")  # Ctrl+C typed into the answer field
            sh.send_keys("C-x")
            self.check_given_back(sh, stty_before, 128 + signal.SIGINT)

    def test_ctrl_z_stops_the_program_and_fg_brings_back_the_whole_screen(self):
        for dialog in DIALOGS:
            with self.subTest(dialog.name), Shell() as sh:
                stty_before = sh.output_of("stty -g")
                dialog.start(sh)
                screen = sh.screen_text()
                sh.send_keys("C-z")
                sh.wait_for("Stopped")
                self.check_given_back(sh, stty_before, 128 + signal.SIGTSTP)
                sh.run("fg")
                sh.wait_until(lambda: sh.screen_text() == screen, what="the whole screen again")
                dialog.answer_and_leave(sh)
                self.check_given_back(sh, stty_before, 0)

    def test_a_stop_during_a_tone_gives_the_cursor_back(self):
        # A wrong answer sounds the error tone (200 ms) with the cursor
        # hidden; SIGTSTP from outside stops the program while it sounds.
        with Shell() as sh:
            stty_before = sh.output_of("stty -g")
            dialog = DIALOGS[0]
            dialog.start(sh)
            pid = sh.job_pid()
            sh.send_text("x\r")
            sh.wait_until(lambda: not sh.cursor()[2], what="the tone, the cursor hidden")
            os.kill(pid, signal.SIGTSTP)
            sh.wait_for("Stopped")
            self.check_given_back(sh, stty_before, 128 + signal.SIGTSTP)
            sh.run("fg")
            sh.wait_until(lambda: sh.cursor()[2], what="the question again, the cursor shown")
            dialog.answer_and_leave(sh)
            self.check_given_back(sh, stty_before, 0)


def _state(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return "gone"


class NoUsableTerminal(unittest.TestCase):
    def assert_refused(self, status, stderr, stdout=b""):
        self.assertNotEqual(status, 0)
        lines = stderr.decode().splitlines()
        self.assertEqual(len(lines), 1, stderr)
        self.assertRegex(lines[0], r"(?i)terminal|TERM")
        self.assertEqual(stdout, b"")

    def test_stdin_not_a_terminal(self):
        result = run_detached(PROGRAM)  # stdin /dev/null, stdout a pipe
        self.assert_refused(result.returncode, result.stderr, result.stdout)

    def test_stdout_not_a_terminal(self):
        master, slave = os.openpty()
        try:
            result = run_detached(PROGRAM, stdin=slave)
        finally:
            os.close(master)
            os.close(slave)
        self.assert_refused(result.returncode, result.stderr, result.stdout)

    def test_terminal_types_that_cannot_position_the_cursor(self):
        for term in ("dumb", None, "no-such-terminal-type"):
            with self.subTest(TERM=term), Terminal(PROGRAM, cols=82, rows=44, banner=BANNER,
                                                   env={"TERM": term}) as t:
                status = t.wait_exit()
                self.assert_refused(status.code, t.stderr().encode() + b"\n")
                self.assertEqual(t.stty_after, t.stty_before)
                self.assertEqual(t.screen_text().strip(), BANNER.strip())


class Tones(unittest.TestCase):
    WRONG_KEY_TONE = (884, 200)

    def wrong_key(self, t):
        t.wait_for(OPENING)
        t.send_text("x")
        t.send_keys("Enter")

    def test_log_records_each_tone(self):
        with tempfile.TemporaryDirectory() as d:
            log = os.path.join(d, "tones.log")
            with Terminal(PROGRAM, cols=82, rows=44, env={"SUDOKU_SOUND": "log:" + log}) as t:
                self.wrong_key(t)
                t.wait_until(lambda: read_text(log), what="the tone log")
                t.send_text("x")
                t.send_keys("Enter")
                t.wait_until(lambda: read_text(log).count("\n") == 2, what="the second tone")
                self.assertEqual(read_text(log), "884 200\n884 200\n")

    def test_alsa_plays_the_tone_as_a_square_wave(self):
        with tempfile.TemporaryDirectory() as d:
            raw = os.path.join(d, "tone.raw")
            config = os.path.join(d, "asound.conf")
            with open(config, "w") as f:
                f.write('pcm.!default { type file slave.pcm { type null } file "%s" format "raw" }\n' % raw)
            env = {"SUDOKU_SOUND": "alsa", "ALSA_CONFIG_PATH": config}
            with Terminal(PROGRAM, cols=82, rows=44, env=env) as t:
                self.wrong_key(t)
                hz, ms = self.WRONG_KEY_TONE
                rate = 44100
                want = rate * ms // 1000 * 2
                t.wait_until(lambda: os.path.exists(raw) and os.path.getsize(raw) >= want - 2 * rate // hz,
                             what="the wave in the file")
                time.sleep(0.3)
                with open(raw, "rb") as f:
                    data = f.read()
                samples = struct.unpack("<%dh" % (len(data) // 2), data)
                rising = [i for i in range(1, len(samples)) if samples[i] > 0 >= samples[i - 1]]
                self.assertAlmostEqual(len(samples), rate * ms / 1000, delta=rate / hz)
                self.assertAlmostEqual(len(rising) + 1, hz * ms / 1000, delta=1)
                period = (rising[-1] - rising[0]) / (len(rising) - 1)
                self.assertAlmostEqual(rate / period, hz, delta=hz * 0.01)
                self.assertEqual(t.stderr(), "")

    def test_no_sound_device_is_silence_and_nothing_on_the_screen(self):
        with tempfile.TemporaryDirectory() as d:
            config = os.path.join(d, "asound.conf")
            with open(config, "w") as f:
                f.write("pcm.!default { type hw card 99 }\n")
            for sound in ("alsa", "auto"):
                env = {"SUDOKU_SOUND": sound, "ALSA_CONFIG_PATH": config}
                with self.subTest(sound), Terminal(PROGRAM, cols=82, rows=44, env=env) as t:
                    before = time.monotonic()
                    self.wrong_key(t)
                    t.send_text("n")
                    t.send_keys("Enter")
                    t.wait_for(MAIN_FIELD)
                    # The wrong key's tone takes its time before the next answer is read.
                    self.assertGreaterEqual(time.monotonic() - before, self.WRONG_KEY_TONE[1] / 1000)
                    self.assertNotIn("ALSA", t.screen_text())
                    self.assertNotIn("cannot", t.screen_text())
                    self.assertEqual(t.stderr(), "")
                    self.assertEqual(t.screen()[2][8:72], TOP)


if __name__ == "__main__":
    unittest.main()
