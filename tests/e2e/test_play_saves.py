"""Saved games of the play mode (--play) with real programs in tmux.

One save per game: starting another game keeps the first, a bare --play
lists the unfinished games and a game can be dropped from the list; two
programs on one state folder; a read-only folder; signals at random
moments while the game is being saved; leftovers of a kill; the key that
shows the solution. The games are pinned by their givens (puzzle files).
"""

import os
import random
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from harness import Terminal

FIRST = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
SECOND = "534.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"


def file_name(puzzle):
    return puzzle.replace(".", "0") + ".game"


class PlaySaves(unittest.TestCase):
    def setUp(self):
        self.state = tempfile.mkdtemp(prefix="sudoku_saves.")
        self.addCleanup(shutil.rmtree, self.state, ignore_errors=True)
        self.games = os.path.join(self.state, "gridwright", "games")

    def play(self, *args, program="gridwright", env=None):
        full = {"XDG_STATE_HOME": self.state}
        full.update(env or {})
        return Terminal(program, cols=80, rows=24, env=full, args=["--play", *args])

    def puzzle_file(self, puzzle):
        path = os.path.join(self.state, "p%d.txt" % len(os.listdir(self.state)))
        with open(path, "w") as f:
            f.write(puzzle + "\n")
        return path

    def saved(self, puzzle):
        """The save's text, or None."""
        try:
            with open(os.path.join(self.games, file_name(puzzle))) as f:
                return f.read()
        except FileNotFoundError:
            return None

    def saves(self):
        return sorted(n for n in os.listdir(self.games) if n.endswith(".game"))

    def row(self, t, y):
        return t.screen_text().splitlines()[y]

    def placed(self, t, keys, x, char):
        t.send_text(keys)
        t.wait_until(lambda: t.cell(x, 2).char == char, what="%s placed" % char)

    def test_starting_another_game_keeps_the_first_and_the_list_offers_both(self):
        hard = ["--difficulty", "hard", "--seed", "9"]
        with self.play(*hard) as t:
            t.wait_for("Mode: placing")
            t.send_text("1\t2")
            t.wait_input_read()
            t.send_text("qy")
            self.assertEqual(t.wait_exit().code, 0)
        first = self.puzzle_file(FIRST)
        with self.play(first) as t:
            t.wait_for("Mode: placing")
            t.send_text("qy")
            self.assertEqual(t.wait_exit().code, 0)
        self.assertEqual(len(self.saves()), 2, "the hard game's save is kept")
        with self.play() as t:
            t.wait_for("Unfinished games")
            # The game saved last first: the file's easy puzzle, nothing filled.
            self.assertIn("> easy", self.row(t, 5))
            self.assertIn(" 0/51 ", self.row(t, 5))
            self.assertIn("hard", self.row(t, 6))
            self.assertIn(" 2/", self.row(t, 6))
            self.assertIn("n new game  d drop  q leave", self.row(t, 23))
            t.send_text("j")
            t.send_keys("Enter")
            t.wait_for("The saved game goes on.")
            t.send_text("qy")
            self.assertEqual(t.wait_exit().code, 0)
        # The same options and seed: the same game, after the question.
        with self.play(*hard) as t:
            t.wait_for("Resume the saved game? (y/n)")
            t.send_text("y")
            t.wait_for("The saved game goes on.")
            t.send_text("qy")
            self.assertEqual(t.wait_exit().code, 0)
        # Dropped from the list: asked, then its save is gone.
        with self.play() as t:
            t.wait_for("Unfinished games")
            t.send_text("d")
            t.wait_for("Drop this game? Its save is removed. (y/n)")
            t.send_text("y")
            t.wait_for("The game was dropped.")
            t.send_text("q")
            self.assertEqual(t.wait_exit().code, 0)
        self.assertEqual(len(self.saves()), 1)
        self.assertIsNotNone(self.saved(FIRST), "the other game's save is kept")

    def test_the_german_list(self):
        for puzzle in (FIRST, SECOND):
            with self.play(self.puzzle_file(puzzle), program="feldwirk") as t:
                t.wait_for("Modus: setzen")
                t.send_text("qj")
                self.assertEqual(t.wait_exit().code, 0)
        with self.play(program="feldwirk") as t:
            t.wait_for("Unbeendete Spiele")
            self.assertIn("Stufe", t.screen_text())
            self.assertIn("> leicht", self.row(t, 5))
            t.send_text("v")
            t.wait_for("Dieses Spiel verwerfen? Sein Spielstand wird gelöscht. (j/n)")
            t.send_text("j")
            t.wait_for("Das Spiel ist verworfen.")
            t.send_keys("Enter")
            t.wait_for("Das gespeicherte Spiel geht weiter.")
            t.send_text("qj")
            self.assertEqual(t.wait_exit().code, 0)
        self.assertEqual(self.saves(), [file_name(FIRST)])

    def test_two_programs_on_one_state_folder(self):
        first, second = self.puzzle_file(FIRST), self.puzzle_file(SECOND)
        with self.play(first) as a:
            a.wait_for("Mode: placing")
            self.placed(a, "4", 11, "4")
            # The same game in a second program, no other game saved: said, status 1.
            with self.play(first) as b:
                self.assertEqual(b.wait_exit().code, 1)
                self.assertIn("this game is open in another window", b.stderr())
            # Another game beside it: both are saved.
            with self.play(second) as b:
                b.wait_for("Mode: placing")
                self.placed(b, "6", 15, "6")
                self.placed(a, "l9", 15, "9")
                b.send_text("qy")
                self.assertEqual(b.wait_exit().code, 0)
            self.assertIn("r1c4:.>6", self.saved(SECOND))
            self.assertIn("r1c4:.>9", self.saved(FIRST))
            # Asked for again: told, and offered the other game.
            with self.play(first) as b:
                b.wait_for("This game is open in another window.")
                self.assertIn("Unfinished games", b.screen_text())
                self.assertNotIn("n new game", b.screen_text())
                b.send_keys("Enter")
                b.wait_for("The saved game goes on.")
                self.assertEqual(b.cell(15, 2).char, "6")
                b.send_text("qy")
                self.assertEqual(b.wait_exit().code, 0)
            # A bare --play offers only the game not open: the question as ever.
            with self.play() as b:
                b.wait_for("Resume the saved game? (y/n)")
                self.assertEqual(b.cell(15, 2).char, "6", "the second game")
                b.send_text("y")
                b.wait_for("The saved game goes on.")
                b.send_text("qy")
                self.assertEqual(b.wait_exit().code, 0)
            self.placed(a, "ll8", 23, "8")
            a.send_text("qy")
            self.assertEqual(a.wait_exit().code, 0)
        self.assertIn("r1c6:.>8", self.saved(FIRST), "the first program's last change")
        self.assertIn("r1c4:.>6", self.saved(SECOND))
        self.assertEqual(sorted(os.listdir(self.games)), sorted([file_name(FIRST), file_name(SECOND)]),
                         "no lock or temporary file left")

    def read_only(self, path):
        """Makes the folder read-only for this user (root: immutable)."""
        os.makedirs(path, exist_ok=True)
        if os.geteuid() == 0:
            if subprocess.run(["chattr", "+i", path], capture_output=True).returncode == 0:
                self.addCleanup(subprocess.run, ["chattr", "-i", path], capture_output=True)
        else:
            os.chmod(path, 0o500)
            self.addCleanup(os.chmod, path, 0o700)
        try:
            open(os.path.join(path, "probe"), "w").close()
        except OSError:
            return
        os.remove(os.path.join(path, "probe"))
        self.skipTest("no read-only folder can be made here")

    def test_a_read_only_folder_plays_unsaved_and_says_so_when_leaving(self):
        first = self.puzzle_file(FIRST)
        with self.play(first) as t:
            t.wait_for("Mode: placing")
            self.placed(t, "4", 11, "4")
            t.send_text("qy")
            self.assertEqual(t.wait_exit().code, 0)
        before = self.saved(FIRST)
        self.read_only(self.games)
        with self.play(first) as t:
            t.wait_for("Resume the saved game? (y/n)")
            t.send_text("y")
            t.wait_for("The saved game goes on. The game could not be saved:")
            self.placed(t, "l6", 15, "6")
            t.send_text("q")
            t.wait_for("Leave without saving? The game could not be saved:")
            self.assertIn("(y/n)", t.screen_text())
            self.assertNotIn("The game is saved", t.screen_text())
            t.send_text("y")
            self.assertEqual(t.wait_exit().code, 1)
        with self.play(program="feldwirk") as t:
            t.wait_for("Das gespeicherte Spiel fortsetzen? (j/n)")
            t.send_text("n")
            t.wait_for("Das Spiel ließ sich nicht speichern:")
            t.send_text("q")
            t.wait_for("Ohne Speichern verlassen? Das Spiel ließ sich nicht speichern:")
            t.send_text("j")
            self.assertEqual(t.wait_exit().code, 1)
        self.assertEqual(self.saved(FIRST), before, "the save is as it was")

    def test_signals_at_random_moments_leave_no_temporary_file(self):
        # SIGKILL may leave one (removed a minute later, below), never a
        # save that is not whole.
        first = self.puzzle_file(FIRST)
        chance = random.Random(22)
        kinds = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGKILL]
        killed = set()
        for round in range(32):
            kind = kinds[round % 4]
            with self.play(first) as t:
                t.wait_until(lambda: "Mode: placing" in t.screen_text() or "(y/n)" in t.screen_text(),
                             what="the start")
                if "(y/n)" in t.screen_text():
                    t.send_text("y")
                    t.wait_for("The saved game goes on.")
                # Each key a change, each change a save.
                t.send_text("4060" * 60)
                time.sleep(chance.uniform(0.0, 0.25))
                t.signal(kind)
                status = t.wait_exit()
                self.assertTrue(status.by_signal, (round, status))
            left = set(n for n in os.listdir(self.games) if n.startswith("."))
            if kind == signal.SIGKILL:
                killed |= left
            self.assertEqual(left - killed, set(), "round %d, %s" % (round, kind))
            text = self.saved(FIRST)
            self.assertTrue(text.startswith("gridwright-game 1\n") and text.endswith("end\n"), round)

    def test_the_leftovers_of_a_kill_are_removed_at_the_next_start(self):
        os.makedirs(self.games)
        old = time.time() - 120
        names = {
            os.path.join(self.games, "." + file_name(FIRST) + ".k3Jd9q"): True,
            os.path.join(self.games, "." + file_name(FIRST) + ".signal.4711"): True,
            os.path.join(self.state, "gridwright", ".game.Xy12Zq"): True,
            os.path.join(self.games, "." + file_name(SECOND) + ".fresh1"): False,
        }
        for path, stale in names.items():
            open(path, "w").close()
            if stale:
                os.utime(path, (old, old))
        with self.play(self.puzzle_file(FIRST)) as t:
            t.wait_for("Mode: placing")
            for path, stale in names.items():
                self.assertEqual(os.path.exists(path), not stale, path)
            t.send_text("qy")
            self.assertEqual(t.wait_exit().code, 0)

    def test_the_solution_is_shown_when_asked_and_ends_the_game(self):
        with self.play(self.puzzle_file(FIRST)) as t:
            t.wait_for("Mode: placing")
            self.placed(t, "4", 11, "4")
            self.assertIsNotNone(self.saved(FIRST))
            t.send_text("S")
            t.wait_for("Show the solution? It counts as a hint and ends the game. (y/n)")
            t.send_text("y")
            t.wait_for("The solution; the game ends unsolved.")
            self.assertEqual(t.cell(15, 2).char, "6")
            self.assertIn("Hints   1", t.screen_text())
            self.assertIsNone(self.saved(FIRST), "its save is removed")
            t.send_text("q")
            self.assertEqual(t.wait_exit().code, 0)


if __name__ == "__main__":
    unittest.main()
