"""The play mode (--play) in a real terminal.

A whole puzzle solved with hints alone, the screen at 80 x 24 and after
resizes (centred when larger, the enlarge notice below 80 x 24, the large
layout with the marks in the cells from 110 x 42 on), a game
killed in the middle (SIGKILL, SIGHUP) and resumed, a stop that is no time played, the German screen,
NO_COLOR, and the command lines that are refused.
"""

import os
import re
import shutil
import signal
import tempfile
import time
import unittest

from harness import Shell, Terminal, program_path, run_detached

PUZZLE = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"


class Play(unittest.TestCase):
    def setUp(self):
        self.state = tempfile.mkdtemp(prefix="sudoku_play.")
        self.addCleanup(shutil.rmtree, self.state, ignore_errors=True)
        self.games = os.path.join(self.state, "gridwright", "games")
        self.save = os.path.join(self.games, PUZZLE.replace(".", "0") + ".game")
        self.old_save = os.path.join(self.state, "gridwright", "game")

    def play(self, *args, program="gridwright", cols=80, rows=24, env=None):
        full = {"XDG_STATE_HOME": self.state}
        full.update(env or {})
        return Terminal(program, cols=cols, rows=rows, env=full, args=["--play", *args])

    def puzzle_file(self):
        path = os.path.join(self.state, "puzzle.txt")
        with open(path, "w") as f:
            f.write(PUZZLE + "\n")
        return path

    def row(self, t, y):
        return t.screen_text().splitlines()[y]

    def test_hints_alone_solve_the_whole_puzzle(self):
        with self.play("--seed", "11") as t:
            t.wait_for("Mode: placing")
            for _ in range(400):
                if "Solved in" in t.screen_text():
                    break
                t.send_text("H")
                t.wait_input_read()
            t.wait_for("Solved in")
            text = t.screen_text()
            hints = int(re.search(r"with (\d+) hints and 0 checks", text).group(1))
            self.assertGreater(hints, 0)
            self.assertIn("n: a new puzzle, q: leave", text)
            # The solved message stays: other keys do nothing.
            t.send_text("u5c")
            t.wait_input_read()
            self.assertIn("Solved in", t.screen_text())
            saves = [n for n in os.listdir(self.games) if n.endswith(".game")]
            self.assertEqual(saves, [], "a solved game's save is removed")
            t.send_text("q")
            self.assertEqual(t.wait_exit().code, 0)

    def test_the_screen_fits_80_by_24_follows_resizes_and_asks_for_80_by_24(self):
        with self.play(self.puzzle_file(), cols=100, rows=30) as t:
            t.wait_for("Mode: placing")
            # Centred: the 80 x 24 area starts at (10, 3).
            self.assertEqual(t.cell(11, 4).char, "╔")
            self.assertEqual(t.cell(13, 5).char, "5")
            t.resize(70, 20)
            t.wait_for("80 x 24")
            t.send_text("4")  # dropped while the notice shows
            t.resize(80, 24)
            t.wait_for("Mode: placing")
            self.assertEqual(t.cell(1, 1).char, "╔")
            self.assertEqual(t.cell(37, 19).char, "╝")
            self.assertEqual(t.cell(12, 2).char, "]")
            t.send_text("4")
            t.wait_until(lambda: t.cell(11, 2).char == "4", what="the 4 placed")
            self.assertIn("q leave", self.row(t, 23))
            t.resize(90, 26)
            t.wait_until(lambda: t.cell(6, 2).char == "╔", what="the screen centred again")
            self.assertEqual(t.cell(16, 3).char, "4")
            t.send_text("qy")
            self.assertEqual(t.wait_exit().code, 0)

    def test_a_large_terminal_shows_every_cells_marks_in_the_cell(self):
        with self.play(self.puzzle_file()) as t:
            t.wait_for("Mode: placing")
            t.send_text("n19")
            t.wait_until(lambda: "│ 1 · · │" in t.screen_text(), what="the marks in the panel")
            self.assertEqual(t.cell(11, 2).char, "·")  # in the cell: a dot
            t.resize(112, 44)
            # The 110 x 42 layout at (1, 1): r1c3's marks in its cell.
            t.wait_until(lambda: t.cell(20, 3).char == "1", what="the mark 1 in the cell")
            self.assertEqual(t.cell(24, 5).char, "9")
            self.assertEqual(t.cell(19, 4).char, "[")
            self.assertEqual(t.cell(2, 2).char, "╔")
            self.assertIn("Mode: pencil marks", t.screen_text())
            t.resize(80, 24)
            t.wait_until(lambda: t.cell(1, 1).char == "╔" and t.cell(11, 2).char == "·",
                         what="the small layout again")
            t.send_text("qy")
            self.assertEqual(t.wait_exit().code, 0)

    def killed_and_resumed(self, kill):
        with self.play(self.puzzle_file()) as t:
            t.wait_for("Mode: placing")
            t.send_text("4l6")
            t.wait_until(lambda: t.cell(15, 2).char == "6", what="the 6 placed")
            time.sleep(1.2)
            kill(t)
            status = t.wait_exit()
            self.assertTrue(status.by_signal, status)
        with open(self.save) as f:
            saved = f.read()
        played = int(re.search(r"^time (\d+)$", saved, re.M).group(1))
        with self.play() as t:
            t.wait_for("Resume the saved game? (y/n)")
            t.send_text("y")
            t.wait_for("The saved game goes on.")
            self.assertEqual(t.cell(11, 2).char, "4")
            self.assertEqual(t.cell(15, 2).char, "6")
            t.send_text("u")
            t.wait_until(lambda: t.cell(15, 2).char == " ", what="the 6 undone")
            t.send_text("qy")
            self.assertEqual(t.wait_exit().code, 0)
        return played

    def test_killed_with_sigkill_the_last_change_is_kept(self):
        self.killed_and_resumed(lambda t: t.signal(signal.SIGKILL))

    def test_sighup_saves_the_time_played_before_ending(self):
        played = self.killed_and_resumed(lambda t: t.signal(signal.SIGHUP))
        self.assertGreaterEqual(played, 1000, "the time up to the signal")

    def test_the_time_stopped_is_not_played(self):
        # Ctrl+Z at a shell's prompt, three seconds stopped, then fg.
        with Shell(cols=80, rows=24, env={"XDG_STATE_HOME": self.state}) as sh:
            sh.run("%s --play %s" % (program_path("gridwright"), self.puzzle_file()))
            sh.wait_for("Mode: placing")
            sh.send_text("4")
            sh.wait_until(lambda: sh.cell(11, 2).char == "4", what="the 4 placed")
            sh.send_keys("C-z")
            sh.wait_for("Stopped")
            time.sleep(3)
            sh.run("fg")
            sh.wait_for("Mode: placing")
            sh.send_text("l6")
            sh.wait_until(lambda: sh.cell(15, 2).char == "6", what="the 6 placed")
            sh.send_text("qy")
            sh.wait_prompt()
        with open(self.save) as f:
            played = int(re.search(r"^time (\d+)$", f.read(), re.M).group(1))
        self.assertLess(played, 2500, "the time stopped was counted")

    def test_a_new_start_with_a_seed_offers_no_resume(self):
        with self.play(self.puzzle_file()) as t:
            t.wait_for("Mode: placing")
            t.send_text("4qy")
            self.assertEqual(t.wait_exit().code, 0)
        with self.play("--seed", "3") as t:
            t.wait_for("Mode: placing")
            self.assertNotIn("Resume", t.screen_text())
            t.send_text("qy")
            t.wait_exit()

    def test_a_damaged_save_is_said_and_set_aside(self):
        os.makedirs(os.path.dirname(self.old_save))
        with open(self.old_save, "w") as f:
            f.write("gridwright-game 1\nnonsense\n")
        with self.play() as t:
            t.wait_for("The saved game was damaged")
            t.send_text("qy")
            t.wait_exit()
        self.assertTrue(os.path.exists(self.old_save + ".damaged"))

    def test_the_german_screen(self):
        with self.play(self.puzzle_file(), program="feldwirk") as t:
            t.wait_for("Modus: setzen")
            text = t.screen_text()
            self.assertIn("feldwirk: spielen", text)
            self.assertIn("Zeile 1, Spalte 3", text)
            self.assertIn("1-9 setzen", text)
            t.send_text("H")
            t.wait_for("Tipps      1")
            t.send_text("?")
            t.wait_for("Tipp: wo; noch einmal: der Schritt; dann: ausführen ║")
            t.send_text(" q")
            t.wait_for("Verlassen? Das Spiel ist gespeichert. (j/n)")
            t.send_text("y")  # the German yes is j
            t.wait_input_read()
            self.assertIn("(j/n)", t.screen_text())
            t.send_text("j")
            self.assertEqual(t.wait_exit().code, 0)

    def test_letters_and_no_color(self):
        with self.play(self.puzzle_file(), "--letters", env={"NO_COLOR": "1"}) as t:
            t.wait_for("1=A ... 9=I")
            self.assertEqual(t.cell(3, 2).char, "E")
            t.send_text("1l")
            t.wait_until(lambda: t.cell(11, 2).char == "A", what="A placed")
            given, entry = t.cell(3, 2), t.cell(11, 2)
            self.assertTrue(given.bold)
            self.assertFalse(entry.bold)
            self.assertIsNone(entry.fg)
            t.send_text("c")
            t.wait_for("wrong entries marked: 1.")
            self.assertTrue(t.cell(11, 2).reverse)
            t.send_text("qy")
            t.wait_exit()

    def test_refused_command_lines(self):
        several = os.path.join(self.state, "several.txt")
        with open(several, "w") as f:
            f.write(PUZZLE[:-8] + "." * 8 + "\n")
        cases = [
            (["--play", "--count", "2"], "gridwright: --count does not go with --play"),
            (["--play", "--output", "x"], "gridwright: --output does not go with --play"),
            (["--play", "--format", "csv"], "gridwright: --format does not go with --play"),
            (["--play", "--solutions"], "gridwright: --solutions does not go with --play"),
            (["--play", several], "the puzzle has more than one solution"),
            (["--play", self.puzzle_file(), "--pick", "2"], "--pick 2:"),
        ]
        for args, said in cases:
            result = run_detached("gridwright", args)
            self.assertEqual(result.returncode, 2, args)
            self.assertIn(said, result.stderr.decode(), args)
            self.assertEqual(result.stdout, b"")


if __name__ == "__main__":
    unittest.main()
