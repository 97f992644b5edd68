"""The play mode (--play) in a real terminal.

A whole puzzle solved with hints alone, the screen at 80 x 24 and after
resizes (centred when larger, the enlarge notice below 80 x 24, the large
layout with the marks in the cells from 110 x 42 on), up to three marks in
a cell at 80 x 24 and the digit filter, the candidates of a hint's second
press, a game killed in the middle (SIGKILL, SIGHUP) and resumed, a stop
that is no time played, the German screen, a game in letters and its keys,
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
# A hard puzzle with its first singles filled in: no single is left, so its
# first hint removes candidates (today claiming: 7 in column 9 lies only in
# box 3, so r2c7, r2c8 and r3c7 lose the 7).
CLAIMING = "8.49.72..26.8.4...91.625.4...9742.5.4..19...272.35.4.957.28...4342569..1.9847.52."

# ANSI colour numbers of the screen's colours.
GREEN, BRIGHT_RED, BRIGHT_GREEN = 2, 9, 10


def small_cell(r, c):
    """The middle of cell r, c (from 1) at 80 x 24 in the top left corner."""
    return 3 + 4 * (c - 1), 2 + 2 * (r - 1)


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

    def puzzle_file(self, puzzle=PUZZLE):
        path = os.path.join(self.state, "puzzle.txt")
        with open(path, "w") as f:
            f.write(puzzle + "\n")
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

    def test_marks_show_in_the_cells_at_80_by_24_and_the_filter_highlights_a_digit(self):
        with self.play(self.puzzle_file()) as t:
            t.wait_for("Mode: placing")
            t.send_text("n149l")  # marks in r1c3, the cursor on to r1c4
            x, y = small_cell(1, 3)
            t.wait_until(lambda: t.cell(x - 1, y).char == "1", what="the marks in the cell")
            self.assertEqual(t.cell(x, y).char, "4")
            self.assertEqual(t.cell(x + 1, y).char, "9")
            self.assertIn("│ · · · │", t.screen_text(), "the panel: the cursor cell's marks")
            t.send_text("2h")  # one mark in r1c4; back to r1c3
            x4, _ = small_cell(1, 4)
            t.wait_until(lambda: t.cell(x4 - 1, y).char == "2" and t.cell(x4, y).char == "·",
                         what="one mark, a dot after it")
            self.assertEqual(t.cell(x - 1, y).char, "[", "the cursor's cell keeps its brackets")
            self.assertIn("│ 1 · · │", t.screen_text())
            t.send_text("f")
            t.wait_for("Highlight which digit?")
            t.send_text("4")
            t.wait_for("Highlighted: 4")
            for (r, c) in ((5, 1), (8, 4), (2, 3)):  # the given 4s, a cell where 4 can stand
                cx, cy = small_cell(r, c)
                self.assertEqual(t.cell(cx, cy).bg, GREEN, (r, c))
            for (r, c) in ((4, 2), (3, 4), (1, 4)):  # its box, its column hold 4; marked without 4
                cx, cy = small_cell(r, c)
                self.assertIn(t.cell(cx, cy).bg, (None, 0), (r, c))
            self.assertEqual(t.cell(x4 - 1, y).char, "2")
            t.send_text("f")
            t.wait_gone("Highlighted: 4")
            self.assertIn(t.cell(*small_cell(5, 1)).bg, (None, 0))
            t.send_text("qy")
            self.assertEqual(t.wait_exit().code, 0)

    def message(self, t):
        """The two message rows at 80 x 24, joined."""
        return " ".join(row.strip() for row in t.screen_text().splitlines()[21:23])

    def removed_by_step(self, t):
        """The eliminations the step on the message rows names: (r, c, d)."""
        return [tuple(int(g) for g in m) for m in re.findall(r"r(\d)c(\d) <> (\d)", self.message(t))]

    def test_the_hints_second_press_shows_the_candidates_it_uses_and_removes(self):
        # No single is left in the puzzle: its first hint removes candidates.
        with self.play(self.puzzle_file(CLAIMING)) as t:
            t.wait_for("Mode: placing")
            t.send_text("H")
            t.wait_for("Hints   1")
            where = self.message(t)
            t.send_text("H")
            t.wait_until(lambda: self.removed_by_step(t), what="the step with its eliminations")
            removed = self.removed_by_step(t)
            for (r, c, d) in removed:
                x, y = small_cell(r, c)
                shown = [t.cell(x + k, y) for k in (-1, 0, 1)]
                found = [cell for cell in shown if cell.char == str(d)]
                self.assertEqual(len(found), 1, (where, r, c, d, [cell.char for cell in shown]))
                self.assertEqual(found[0].fg, BRIGHT_RED, (r, c, d))
            # Those it reasons with in green, in other cells of the highlight.
            greens = [t.cell(x, y) for y in range(2, 19, 2) for x in range(2, 37)
                      if t.cell(x, y).char.isdigit() and t.cell(x, y).fg == BRIGHT_GREEN]
            self.assertTrue(greens, where)
            # The large layout at (1, 1): a removed one in its 3 x 3, a "-" before it.
            r, c, d = removed[0]
            x = 2 + 1 + 8 * (c - 1) + 1 + 2 * ((d - 1) % 3)
            y = 2 + 1 + 4 * (r - 1) + (d - 1) // 3
            t.resize(112, 44)
            t.wait_until(lambda: t.cell(x, y).char == str(d), what="the removed candidate in the large cell")
            self.assertEqual(t.cell(x - 1, y).char, "-")
            self.assertEqual(t.cell(x, y).fg, BRIGHT_RED)
            t.send_text("H")
            t.wait_until(lambda: t.cell(x, y).char != str(d), what="the step carried out")
            t.send_text("qy")
            self.assertEqual(t.wait_exit().code, 0)
        # Without colour the removed ones stand out of the hint's reverse video
        # (the game left above is offered again: started anew).
        with self.play(self.puzzle_file(CLAIMING), env={"NO_COLOR": "1"}) as t:
            t.wait_for("Resume the saved game? (y/n)")
            t.send_text("n")
            t.wait_for("Mode: placing")
            t.send_text("HH")
            t.wait_until(lambda: self.removed_by_step(t), what="the step with its eliminations")
            r, c, d = self.removed_by_step(t)[0]
            x, y = small_cell(r, c)
            column = next(k for k in (-1, 0, 1) if t.cell(x + k, y).char == str(d))
            self.assertFalse(t.cell(x + column, y).reverse)
            self.assertTrue(t.cell(x + column + (1 if column < 1 else -1), y).reverse,
                            "the rest of the cell highlighted")
            t.send_text("qy")
            t.wait_exit()

    def test_a_game_in_letters_takes_letters_and_moves_the_keys_they_clash_with(self):
        with self.play(self.puzzle_file(), "--letters") as t:
            t.wait_for("A-I/1-9 place  0 clear  n pencil  / filter  u undo  t hint  ? keys  q leave")
            x, y = small_cell(1, 3)
            t.send_text("E")
            t.wait_until(lambda: t.cell(x, y).char == "E", what="E placed")
            t.send_text("d")
            t.wait_until(lambda: t.cell(x, y).char == "D", what="d placed D")
            t.send_text("lh")  # h places H in r1c4 (its letter is F)
            x4, _ = small_cell(1, 4)
            t.wait_until(lambda: t.cell(x4, y).char == "H", what="h placed H")
            t.send_text("6")
            t.wait_until(lambda: t.cell(x4, y).char == "F", what="a digit places too")
            t.send_text("Hy")  # H again; y moves left
            t.wait_until(lambda: t.cell(x - 1, y).char == "[", what="y moved left")
            t.send_text("x")
            t.wait_for("Check: 1 wrong entry marked.")
            t.send_text("t")
            t.wait_for("r1c4 holds a wrong digit")
            t.send_text("/e")
            t.wait_for("Highlighted: E")
            t.send_text("?")
            t.wait_for("t                 hint: where; again: the step; again: do it")
            self.assertIn("A to I, a to i    place that letter", t.screen_text())
            self.assertNotIn("H                 hint", t.screen_text())
            t.send_text(" qy")
            self.assertEqual(t.wait_exit().code, 0)
        with self.play(self.puzzle_file(), "--letters", program="feldwirk") as t:
            # The game left above is offered again: started anew.
            t.wait_for("Das gespeicherte Spiel fortsetzen? (j/n)")
            t.send_text("n")
            t.wait_for("A-I/1-9 setzen  0 leer  n Notiz  / Filter  u zurück  t Tipp  ? Tasten  q Ende")
            t.send_text("?")
            t.wait_for("t                 Tipp: wo; noch einmal: der Schritt; dann: ausführen")
            self.assertIn("A bis I, a bis i  den Buchstaben setzen", t.screen_text())
            t.send_text(" qj")
            self.assertEqual(t.wait_exit().code, 0)

    def test_a_long_message_wraps_whole_onto_the_two_rows_and_after_resizes(self):
        cases = [
            ("gridwright", "The puzzle could not be printed: no printer: set SUDOKU_PRINTER to a file, a "
                           "device or lp:QUEUE", "Mode: placing", "y"),
            ("feldwirk", "Das Rätsel konnte nicht gedruckt werden: kein Drucker: SUDOKU_PRINTER auf eine "
                         "Datei, ein Gerät oder lp:WARTESCHLANGE setzen", "Modus: setzen", "j"),
        ]
        for program, said, ready, yes in cases:
            # Each program in a state folder of its own: the game left by the
            # first is not offered to the second.
            state = os.path.join(self.state, program)
            with self.subTest(program), self.play(self.puzzle_file(), program=program,
                                                   env={"SUDOKU_PRINTER": None, "XDG_STATE_HOME": state}) as t:
                t.wait_for(ready)
                t.send_text("p")

                t.wait_until(lambda: self.message(t) == said, what="the whole message in two rows")
                t.resize(140, 30)
                t.wait_until(lambda: t.cell(31, 4).char == "╔", what="the screen centred")
                self.assertIn(said, " ".join(row.strip() for row in t.screen_text().splitlines()[24:26]))
                t.resize(80, 24)
                t.wait_until(lambda: self.message(t) == said, what="the whole message again at 80 x 24")
                t.send_text("q" + yes)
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
            t.wait_for("H                 Tipp: wo; noch einmal: der Schritt; dann: ausführen")
            t.send_text(" q")
            t.wait_for("Verlassen? Das Spiel ist gespeichert. (j/n)")
            t.send_text("y")  # the German yes is j
            t.wait_input_read()
            self.assertIn("(j/n)", t.screen_text())
            t.send_text("j")
            self.assertEqual(t.wait_exit().code, 0)

    def test_letters_and_no_color(self):
        with self.play(self.puzzle_file(), "--letters", env={"NO_COLOR": "1"}) as t:
            t.wait_for("A-I/1-9 place")
            self.assertEqual(t.cell(3, 2).char, "E")
            t.send_text("1l")
            t.wait_until(lambda: t.cell(11, 2).char == "A", what="A placed")
            given, entry = t.cell(3, 2), t.cell(11, 2)
            self.assertTrue(given.bold)
            self.assertFalse(entry.bold)
            self.assertIsNone(entry.fg)
            t.send_text("x")
            t.wait_for("Check: 1 wrong entry marked.")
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
