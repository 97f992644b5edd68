"""What the programs map to run the dialog: neither libm nor libpaper nor
cairo, at the opening screen and through a puzzle, while a drawn sheet
(which loads libpaper and cairo) still gets its paper by name and from the
system's setting; and neither program needs libpaper or libm to start.
"""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from harness import Terminal, program_path, run_detached
from pdf_reading import pdf_info

# Per program: the end of the opening question, its digits key, the end of the
# main-field question, its puzzle key and words of the count screen.
DIALOG = {
    "gridwright": ("numbers? (n)", "n", "be left? (l)", "y", "free fields"),
    "feldwirk": ("Zahlen (z)", "z", "verlassen werden? (v)", "j", "freie Felder"),
}
NOT_MAPPED = r"/(libpaper|libcairo|libfontconfig)[.-]"


def needed(program):
    dynamic = subprocess.run(["readelf", "-d", program_path(program)], capture_output=True, text=True,
                             check=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)


def mapped_files(pid):
    with open("/proc/%d/maps" % pid) as f:
        return sorted({line.split()[-1] for line in f if len(line.split()) >= 6 and line.split()[-1].startswith("/")})


class DialogMapsOnlyWhatItRuns(unittest.TestCase):
    def assert_maps_none_of_them(self, program, t, where):
        files = mapped_files(t.pid)
        self.assertTrue(any("ncurses" in f for f in files), files)
        for f in files:
            self.assertNotRegex(f, NOT_MAPPED, where)
        # libm comes with a shared C++ runtime; the run command's build links that in.
        if not any(n.startswith("libstdc++") for n in needed(program)):
            self.assertFalse([f for f in files if re.search(r"/libm[.-]", f)], where)

    def test_neither_libm_nor_libpaper_nor_cairo_through_the_dialog(self):
        for program, (opening, digits, main_field, puzzle, count) in DIALOG.items():
            with self.subTest(program=program):
                with Terminal(program, cols=82, rows=44) as t:
                    t.wait_for(opening)
                    self.assert_maps_none_of_them(program, t, "at the opening screen")
                    t.send_text(digits)
                    t.send_keys("Enter")
                    t.wait_for(main_field)
                    t.send_text(puzzle)
                    t.send_keys("Enter")
                    t.wait_for(count)
                    self.assert_maps_none_of_them(program, t, "at the count screen")


class ProgramsStartWithoutThem(unittest.TestCase):
    def test_libpaper_and_libm_are_not_needed_to_start(self):
        for program in DIALOG:
            with self.subTest(program=program):
                libraries = needed(program)
                self.assertTrue(libraries)
                for library in libraries:
                    self.assertNotRegex(library, r"paper|cairo")
                if not any(n.startswith("libstdc++") for n in libraries):
                    self.assertNotIn("libm.so.6", libraries)

    def test_thread_local_storage_stays_small(self):
        # Every start zeroes the main thread's thread-local storage, so what
        # lies there is resident in the dialog too: the solver's large kept
        # searches belong on the heap, made when they are first used.
        for program in DIALOG:
            with self.subTest(program=program):
                headers = subprocess.run(["readelf", "-lW", program_path(program)], capture_output=True, text=True,
                                         check=True).stdout
                sizes = [int(line.split()[5], 16) for line in headers.splitlines() if line.split()[:1] == ["TLS"]]
                self.assertLessEqual(sum(sizes), 32 * 1024, headers)


class DrawnSheetsStillGetTheirPaper(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp(prefix="start-paper-")
        self.addCleanup(shutil.rmtree, self.top, ignore_errors=True)

    def page_size(self, env, *args):
        path = os.path.join(self.top, "sheet.pdf")
        r = run_detached("gridwright", args=("--free", "30", "--seed", "3", "--output", path) + args,
                         env=dict(env, SOURCE_DATE_EPOCH="1700000000"), cwd=self.top)
        self.assertEqual((r.returncode, r.stderr), (0, b""))
        with open(path, "rb") as f:
            size = re.match(r"([0-9.]+) x ([0-9.]+) pts", pdf_info(f.read())["Page size"])
        return round(float(size.group(1))), round(float(size.group(2)))

    def test_by_name_and_from_the_system(self):
        self.assertEqual(self.page_size({"PAPERSIZE": "a4"}, "--paper", "letter"), (612, 792))
        self.assertEqual(self.page_size({"PAPERSIZE": "a5"}), (420, 595))
        self.assertEqual(self.page_size({"PAPERSIZE": "legal"}), (612, 1008))


if __name__ == "__main__":
    unittest.main()
