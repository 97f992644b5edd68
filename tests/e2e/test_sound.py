"""Sound in the real programs: libasound is not linked but loaded when the
first tone goes to ALSA; without a loadable libasound a tone is silence of
its length; in a remote session, or with sound off in any spelling, ALSA is
never loaded."""

import os
import subprocess
import tempfile
import time
import unittest

from harness import Terminal, program_path

PROGRAM = "gridwright"
OPENING = "numbers? (n)"           # the end of the opening question
MAIN_FIELD = "be left? (l)"        # the end of the main-field question
WRONG_KEY_MS = 200                 # the generator's error tone
TOP = "╔" + "══════╦" * 8 + "══════╗"
LOCAL = {"SSH_CONNECTION": None, "SSH_TTY": None}
# ALSA's default device is a card that does not exist: opening it fails
# at once, whatever the machine has.
NO_CARD = "pcm.!default { type hw card 99 }\n"


def libasound_mapped(pid):
    """Whether a libasound is mapped into the process."""
    with open("/proc/%d/maps" % pid) as f:
        return "libasound" in f.read()


def libasound_installed():
    result = subprocess.run(["ldconfig", "-p"], capture_output=True, text=True)
    return "libasound.so.2" in result.stdout


class Sound(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.config = os.path.join(self.dir.name, "asound.conf")
        with open(self.config, "w") as f:
            f.write(NO_CARD)

    def tearDown(self):
        self.dir.cleanup()

    def wrong_key_then_digits(self, t):
        """A wrong answer (its tone), then the digits: the grid shows. The
        time from the wrong key to the grid."""
        t.wait_for(OPENING)
        before = time.monotonic()
        t.send_text("x")
        t.send_keys("Enter")
        t.send_text("n")
        t.send_keys("Enter")
        t.wait_for(MAIN_FIELD)
        return time.monotonic() - before

    def test_the_programs_do_not_need_libasound(self):
        for name in ("gridwright", "feldwirk", "toolkit-demo"):
            with self.subTest(name):
                out = subprocess.run(["readelf", "-d", program_path(name)], capture_output=True, text=True,
                                     check=True).stdout
                needed = [line for line in out.splitlines() if "(NEEDED)" in line]
                self.assertTrue(needed, out)
                self.assertFalse([line for line in needed if "libasound" in line], needed)

    def test_libasound_is_loaded_with_the_first_alsa_tone(self):
        if not libasound_installed():
            self.skipTest("libasound.so.2 is not installed here")
        env = dict(LOCAL, SUDOKU_SOUND="alsa", ALSA_CONFIG_PATH=self.config)
        with Terminal(PROGRAM, env=env) as t:
            t.wait_for(OPENING)
            self.assertFalse(libasound_mapped(t.pid), "loaded before any tone")
            self.assertGreaterEqual(self.wrong_key_then_digits(t), WRONG_KEY_MS / 1000)
            self.assertTrue(libasound_mapped(t.pid), "not loaded for the tone")
            self.assertEqual(t.stderr(), "")

    def test_without_a_loadable_libasound_a_tone_is_silence_of_its_length(self):
        # A file by the library's name first in the loader's path that is no
        # library: dlopen fails as where libasound is not installed.
        libs = os.path.join(self.dir.name, "lib")
        os.mkdir(libs)
        with open(os.path.join(libs, "libasound.so.2"), "w") as f:
            f.write("not a library\n")
        for sound in ("alsa", "auto"):
            env = dict(LOCAL, SUDOKU_SOUND=sound, LD_LIBRARY_PATH=libs)
            with self.subTest(sound), Terminal(PROGRAM, env=env) as t:
                self.assertGreaterEqual(self.wrong_key_then_digits(t), WRONG_KEY_MS / 1000)
                self.assertFalse(libasound_mapped(t.pid))
                self.assertEqual(t.screen()[2][8:72], TOP)
                self.assertEqual(t.stderr(), "")
                self.assertIsNone(t.exited())

    def test_remote_sessions_and_sound_off_never_load_alsa(self):
        cases = [
            ("auto over ssh", {"SUDOKU_SOUND": "auto", "SSH_CONNECTION": "192.0.2.1 50000 192.0.2.2 22",
                               "SSH_TTY": None}),
            ("unset, ssh tty", {"SUDOKU_SOUND": None, "SSH_CONNECTION": None, "SSH_TTY": "/dev/pts/9"}),
            ("OFF", dict(LOCAL, SUDOKU_SOUND="OFF")),
            ("none", dict(LOCAL, SUDOKU_SOUND="none")),
            ("Silent", dict(LOCAL, SUDOKU_SOUND="Silent")),
            ("0", dict(LOCAL, SUDOKU_SOUND="0")),
        ]
        for name, env in cases:
            env = dict(env, ALSA_CONFIG_PATH=self.config)
            with self.subTest(name), Terminal(PROGRAM, env=env) as t:
                self.assertGreaterEqual(self.wrong_key_then_digits(t), WRONG_KEY_MS / 1000)
                self.assertFalse(libasound_mapped(t.pid))
                self.assertEqual(t.stderr(), "")


if __name__ == "__main__":
    unittest.main()
