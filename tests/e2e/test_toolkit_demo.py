"""toolkit-demo in a real terminal: every screen from the first to the end,
a refused window that ends the program and gives the terminal back, and the
toolkit's messages in German or, with --language en, in English."""

import os
import signal
import tempfile
import time
import unittest

from harness import Terminal, run_detached

BANNER = "the user's screen before the demo\n"

# ANSI colour numbers as the pane reports them.
BLUE, CYAN, RED, YELLOW_BRIGHT = 4, 6, 1, 11


class ToneLog:
    """A file the program appends one line "HZ MS" to per tone."""

    def __init__(self):
        handle, self.path = tempfile.mkstemp(prefix="toolkit-demo-tones-")
        os.close(handle)

    def tones(self):
        with open(self.path) as f:
            return [tuple(int(v) for v in line.split()) for line in f if line.strip()]

    def remove(self):
        os.unlink(self.path)


class ToolkitDemo(unittest.TestCase):
    def setUp(self):
        self.log = ToneLog()
        self.addCleanup(self.log.remove)

    def start(self, *args):
        t = Terminal("toolkit-demo", cols=82, rows=44, args=args, banner=BANNER,
                     env={"SUDOKU_SOUND": "log:" + self.log.path})
        self.addCleanup(t.close)
        return t

    def go_on(self, t, next_title):
        t.send_keys("Enter")
        t.wait_for(next_title)

    def wait_for_tones(self, t, count):
        t.wait_until(lambda: len(self.log.tones()) >= count, what="%d tones" % count)

    def test_walk_through_every_screen_to_a_clean_end(self):
        t = self.start()

        # Step 1: the double-line window, yellow on red inside.
        t.wait_for("Step 1 of 6")
        self.assertEqual(t.cell(4, 2).char, "╔")
        self.assertEqual(t.cell(77, 2).char, "╗")
        self.assertEqual(t.cell(4, 18).char, "╚")
        self.assertEqual(t.cell(77, 18).char, "╝")
        self.assertEqual(t.cell(40, 2).char, "═")
        self.assertEqual(t.cell(4, 10).char, "║")
        self.assertEqual(t.cell(78, 2).char, " ")
        inside = t.cell(20, 12)
        self.assertEqual((inside.fg, inside.bg), (YELLOW_BRIGHT, RED))

        # Step 2: the single-line window.
        self.go_on(t, "Step 2 of 6")
        self.assertEqual(t.cell(10, 6).char, "┌")
        self.assertEqual(t.cell(71, 6).char, "┐")
        self.assertEqual(t.cell(10, 22).char, "└")
        self.assertEqual(t.cell(71, 22).char, "┘")
        self.assertNotIn("╔", t.screen_text(), "the window clears the screen first")

        # Step 3: the line editors, edited with the terminal's own keys.
        self.go_on(t, "Step 3 of 6")
        t.send_text("Hallo!")
        t.send_keys("Left", "DC")       # Del takes the "!" away
        t.send_keys("Home", "Right")
        t.send_text("e")                # overwrites the "a"
        t.send_keys("Enter")
        t.wait_for('You entered "Hello' + " " * 25 + '"')
        self.assertEqual([t.cell(x, 9).bg for x in range(24, 56)], [CYAN] * 32,
                         "EditStr: the whole bar in the closing colours")

        t.send_text("junk")
        t.wait_for("junk")
        t.send_keys("Escape")
        t.wait_gone("junk")
        time.sleep(0.2)                 # past the Esc delay: the next key is no Alt combination
        t.send_keys("Enter")            # an empty entry is refused with the two tones
        self.wait_for_tones(t, 2)
        t.send_text("kurz")
        t.send_keys("BSpace")
        t.send_text("Z")
        t.send_keys("Enter")
        t.wait_for('You entered "kurZ' + " " * 26 + '"')
        t.wait_for('schieb gives "' + " " * 26 + 'kurZ"')
        self.assertEqual([t.cell(x, 13).bg for x in range(24, 55)], [CYAN] * 31)
        self.assertEqual(t.cell(55, 13).bg, BLUE, "EdkurzStr: the right margin keeps the editing colours")

        t.send_text("se cret")
        t.send_keys("Enter")
        t.wait_for("Your password has 7 characters.")
        screen = t.screen_text()
        self.assertIn("** ****", screen)
        self.assertNotIn("se cret", screen)
        self.assertEqual([t.cell(x, 17).bg for x in range(24, 46)], [BLUE] * 22,
                         "EditPwd: the entry stays in the editing colours")
        self.assertEqual(self.log.tones(), [(442, 200), (625, 300)])

        # Step 4: each integer member, one refused number on the way.
        self.go_on(t, "Step 4 of 6")
        t.send_text("42")
        t.send_keys("Enter")
        t.wait_for("accepted 42")
        t.send_text("70000")
        t.send_keys("Enter")
        self.wait_for_tones(t, 4)
        t.send_text("65535")
        t.send_keys("Enter")
        t.wait_for("accepted 65535")
        for text in ("-32768", "4294967294", "-2147483645"):
            t.send_bytes(text.encode())  # a leading minus would read as a tmux flag
            t.send_keys("Enter")
            t.wait_for("accepted " + text)

        # Step 5: each floating member, its accepted values beside it.
        self.go_on(t, "Step 5 of 6")
        self.assertIn("0, or 3.5E-37 < |x| < 1E+37", t.screen_text())
        for text, shown in (("3.25", "3.25"), ("-1.5e3", "-1500"), ("2.5e-300", "2.5e-300")):
            t.send_bytes(text.encode())
            t.send_keys("Enter")
            t.wait_for("accepted " + shown)
        self.assertIn("0, or 3.5E-4932 < |x| < 1E+4932", t.screen_text())

        # Step 6: the last screen, then a clean end.
        self.go_on(t, "Step 6 of 6")
        t.wait_for("Press Enter to leave:")
        t.send_keys("Enter")
        status = t.wait_exit()
        self.assertEqual(status.code, 0)
        self.assertEqual(t.stty_after, t.stty_before)
        self.assertFalse(t.alternate_screen())
        self.assertIn(BANNER.strip(), t.screen_text())
        self.assertEqual(t.size(), (82, 44))
        self.assertEqual(t.stderr(), "")

    def test_refused_window_ends_the_program_and_gives_the_terminal_back(self):
        t = self.start("--impossible-window")
        status = t.wait_exit()
        self.assertEqual(status.signal, signal.SIGABRT)
        self.assertEqual(t.stty_after, t.stty_before)
        self.assertFalse(t.alternate_screen())
        self.assertIn(BANNER.strip(), t.screen_text())
        self.assertIn("Unsinnige Maße für das anzuzeigende Fenster!", t.stderr())
        self.assertEqual(self.log.tones(), [(886, 1000)])

    def test_the_language_option_chooses_the_toolkits_messages(self):
        for args, refusal in ((("--impossible-window",), "Unsinnige Maße für das anzuzeigende Fenster!"),
                              (("--language", "de", "--impossible-window"),
                               "Unsinnige Maße für das anzuzeigende Fenster!"),
                              (("--language=en", "--impossible-window"),
                               "Nonsensical measures for the window to show!")):
            with self.subTest(args=args):
                t = self.start(*args)
                self.assertEqual(t.wait_exit().signal, signal.SIGABRT)
                self.assertIn(refusal, t.stderr())
                t.close()
        for args, line in (((), "toolkit-demo: Standardeingabe und Standardausgabe müssen ein Terminal sein"),
                           (("--language", "en"), "toolkit-demo: standard input and output must be a terminal")):
            with self.subTest(args=args):
                result = run_detached("toolkit-demo", args)
                self.assertEqual((result.returncode, result.stderr.decode("utf-8")), (2, line + "\n"))

    def test_the_enlarge_notice_is_in_the_message_language(self):
        for args, notice in (((), "Bitte das Terminal auf 82 x 44 vergrößern (jetzt 60 x 20)."),
                             (("--language", "en"), "Please enlarge the terminal to 82 x 44 (now 60 x 20).")):
            with self.subTest(args=args), Terminal("toolkit-demo", cols=60, rows=20, args=args) as t:
                t.wait_for(notice)
                t.send_text("q")
                self.assertEqual(t.wait_exit().code, 0)

    def test_an_entry_field_explains_in_english_with_language_en(self):
        t = self.start("--language", "en")
        t.wait_for("Step 1 of 6")
        self.go_on(t, "Step 2 of 6")
        self.go_on(t, "Step 3 of 6")
        for text in ("a", "b", "c"):  # the three line editors
            t.send_text(text)
            t.send_keys("Enter")
        t.wait_for("Your password has 1 characters.")
        self.go_on(t, "Step 4 of 6")
        for text in ("1", "2", "3"):  # mCU2Int, mCUInt, mCInt
            t.send_text(text)
            t.send_keys("Enter")
            t.wait_for("accepted " + text)
        t.send_text("12a")  # mCULong: wrong characters
        t.send_keys("Enter")
        t.wait_for("Go on: Esc")
        self.assertEqual(t.screen()[18][40:50], "Go on: Esc")
        self.assertIn((442, 200), self.log.tones())
        t.send_keys("Escape")
        t.wait_gone("Go on: Esc")
        time.sleep(0.2)  # past the Esc delay: the next key is no Alt combination
        t.send_text("5")
        t.send_keys("Enter")
        t.wait_for("accepted 5")

    def test_a_wrong_language_is_refused(self):
        for args, line in ((("--language", "fr"), 'toolkit-demo: --language takes de or en, not "fr"'),
                           (("--language=\x1b[2J",), 'toolkit-demo: --language takes de or en, not "\\x1b[2J"'),
                           (("--language",),
                            'toolkit-demo: --language needs a value; "toolkit-demo --help" lists the options')):
            with self.subTest(args=args):
                result = run_detached("toolkit-demo", args)
                self.assertEqual((result.returncode, result.stderr.decode("utf-8")), (2, line + "\n"))

    def test_unknown_argument_is_refused_without_touching_the_terminal(self):
        t = self.start("--no-such-flag")
        status = t.wait_exit()
        self.assertEqual(status.code, 2)
        self.assertEqual(t.stderr().strip(),
                         'toolkit-demo: unknown option "--no-such-flag"; "toolkit-demo --help" lists the options')
        self.assertEqual(t.stty_after, t.stty_before)
        self.assertFalse(t.alternate_screen())


if __name__ == "__main__":
    unittest.main()
