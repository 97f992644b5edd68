"""Keys and size in a real terminal (tmux), for all three programs: stray
bytes do not stop the keyboard, the size is the terminal's whatever LINES and
COLUMNS say, and while the enlarge notice shows keys do not reach the
program, except q, Esc and Ctrl+C, which leave it."""

import unittest

from harness import Terminal

BANNER = "user's own text before the start\n"
USER_MODES = ["intr", "^X", "-echoctl", "erase", "^H"]


class Program:
    def __init__(self, name, first_screen, answer, next_screen, notice):
        self.name = name
        self.first_screen = first_screen  # text on the first screen
        self.answer = answer              # keys that answer it (tmux names or text)
        self.next_screen = next_screen    # text on the screen after that
        self.notice = notice              # the notice's two lines, %d x %d the terminal's size

    def answer_first_screen(self, t):
        for key in self.answer:
            if key == "Enter":
                t.send_keys("Enter")
            else:
                t.send_text(key)


ENGLISH_NOTICE = ("Please enlarge the terminal to 82 x 44 (now %d x %d).",
                  "Press q, Esc or Ctrl+C to quit.")
GERMAN_NOTICE = ("Bitte das Terminal auf 82 x 44 vergrößern (jetzt %d x %d).",
                 "Beenden mit q, Esc oder Strg+C.")
PROGRAMS = [
    Program("gridwright", "numbers? (n)", ["n", "Enter"], "be left? (l)", ENGLISH_NOTICE),
    Program("feldwirk", "Zahlen (z) wählen ?", ["z", "Enter"], "verlassen werden? (v)", GERMAN_NOTICE),
    # The toolkit's messages are German unless --language en says otherwise.
    Program("toolkit-demo", "Step 1 of 6", ["Enter"], "Step 2 of 6", GERMAN_NOTICE),
]
GRIDWRIGHT = PROGRAMS[0]


def notice_rows(program, cols, rows):
    return [program.notice[0] % (cols, rows), program.notice[1]]


def wait_for_notice(t, program, cols, rows):
    """Waits for the notice's first line (up to its closing bracket)."""
    t.wait_for(notice_rows(program, cols, rows)[0].rstrip("."))


class StrayBytes(unittest.TestCase):
    def test_malformed_bytes_do_not_stop_the_keyboard(self):
        # 0xFF, a lone continuation byte, and sequences cut short by the next
        # byte; then the first screen's answer must work as ever.
        junk = b"\xff\x80\xe2\x95" + b"\xc3"
        for program in PROGRAMS:
            with self.subTest(program.name), Terminal(program.name, cols=82, rows=44) as t:
                t.wait_for(program.first_screen)
                t.send_bytes(junk)
                program.answer_first_screen(t)
                t.wait_for(program.next_screen)
                self.assertIsNone(t.exited())

    def test_many_stray_bytes_cost_only_themselves(self):
        # More stray bytes than the terminal library's input buffer holds.
        with Terminal("gridwright", cols=82, rows=44) as t:
            t.wait_for(GRIDWRIGHT.first_screen)
            for _ in range(4):
                t.send_bytes(b"\xff" * 60)
            GRIDWRIGHT.answer_first_screen(t)
            t.wait_for(GRIDWRIGHT.next_screen)
            self.assertIsNone(t.exited())


class SizeFromTheTerminal(unittest.TestCase):
    def test_lines_and_columns_in_the_environment_do_not_count(self):
        env = {"LINES": "30", "COLUMNS": "80"}
        for program in PROGRAMS:
            with self.subTest(program.name), Terminal(program.name, cols=100, rows=50, env=env) as t:
                t.wait_for(program.first_screen)
                t.resize(82, 30)
                wait_for_notice(t, program, 82, 30)
                t.resize(90, 46)
                t.wait_for(program.first_screen)
                program.answer_first_screen(t)
                t.wait_for(program.next_screen)


class KeysUnderTheNotice(unittest.TestCase):
    def test_notice_says_how_to_leave(self):
        for program in PROGRAMS:
            with self.subTest(program.name), Terminal(program.name, cols=80, rows=24) as t:
                t.wait_for(program.notice[1])
                self.assertEqual([row.rstrip() for row in t.screen()[:2]], notice_rows(program, 80, 24))

    def test_notice_in_a_locale_without_umlauts(self):
        env = {"LC_ALL": "C", "LANG": "C"}
        with Terminal("feldwirk", cols=80, rows=24, env=env) as t:
            t.wait_for("Beenden mit q, Esc oder Strg+C.")
            self.assertEqual(t.screen()[0].rstrip(),
                             "Bitte das Terminal auf 82 x 44 vergroessern (jetzt 80 x 24).")

    def test_keys_typed_under_the_notice_do_not_reach_the_dialog(self):
        with Terminal("gridwright", cols=82, rows=44) as reference:
            reference.wait_for(GRIDWRIGHT.first_screen)
            opening = reference.screen_text()
        with Terminal("gridwright", cols=80, rows=24) as t:
            wait_for_notice(t, GRIDWRIGHT, 80, 24)
            # Answers that would make a puzzle and leave, typed blind.
            for text in ("n", "j", "30", "b", "d", "l"):
                t.send_text(text)
                t.send_keys("Enter")
            t.send_keys("Up", "F1", "M-q")
            t.wait_input_read()
            t.resize(82, 44)
            t.wait_for(GRIDWRIGHT.first_screen)
            self.assertIsNone(t.exited())
            self.assertEqual(t.screen_text(), opening)
            GRIDWRIGHT.answer_first_screen(t)
            t.wait_for(GRIDWRIGHT.next_screen)

    def test_q_esc_and_ctrl_c_leave_with_the_terminal_given_back(self):
        cases = [(GRIDWRIGHT, key) for key in (["q"], ["Escape"], ["C-c"])]
        cases += [(program, ["q"]) for program in PROGRAMS[1:]]
        for program, keys in cases:
            with self.subTest(program=program.name, keys=keys), \
                    Terminal(program.name, cols=80, rows=24, banner=BANNER, stty=USER_MODES) as t:
                wait_for_notice(t, program, 80, 24)
                t.send_keys(*keys)
                status = t.wait_exit()
                self.assertEqual((status.code, status.signal), (0, None))
                self.assertEqual(t.stty_after, t.stty_before)
                self.assertFalse(t.alternate_screen())
                self.assertEqual(t.screen()[0].rstrip(), BANNER.strip())
                self.assertTrue(t.cursor()[2], "cursor visible again")
                self.assertEqual(t.stderr(), "")


if __name__ == "__main__":
    unittest.main()
