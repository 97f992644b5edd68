"""Drawn pages from the real programs: a sheet as PDF (read back with
poppler: pages, document information, headings, the puzzles of the same seed
in every grid, answer keys, footer), SVG and PNG files per page with their
names, the format chosen by the --output file's extension, --solve's pages,
the refusals (a text format with --per-page, --append, several files or a
PDF for a terminal), a missing font, and the programs' libraries: cairo is
loaded at run time, never at the start.
"""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from harness import Terminal, program_path, project_version, run_detached
from pdf_reading import no_fonts, pdf_info, pdf_pages, pdf_words, png_header, svg_size

PROGRAMS = ("gridwright", "feldwirk")
SYMBOLS = "123456789ABCDEFGHI"
SHEET = ("--free", "45", "--count", "12", "--per-page", "4", "--solutions", "--seed", "1")
REPRODUCIBLE = {"SOURCE_DATE_EPOCH": "1700000000", "PAPERSIZE": "a4"}

# Per language: the first word of a puzzle's heading and of an answer's, the
# heading's pattern with the puzzle's number, and the count line's start.
WORDS = {
    "gridwright": {"puzzle": "Puzzle", "answer": "Solution", "count": "This",
                   "heading": r"Puzzle (\d+) of (\d+)", "answer_heading": r"Solution of puzzle (\d+) of (\d+)"},
    "feldwirk": {"puzzle": "Rätsel", "answer": "Lösung", "count": "Dieses",
                 "heading": r"Rätsel (\d+) von (\d+)", "answer_heading": r"Lösung von Rätsel (\d+) von (\d+)"},
}


def grids_on_page(words, heading_word, heading_pattern, footer_word, count_word=None):
    """The grids of a page as their puzzle's number and the symbols in reading
    order, row by row: each grid below its heading (whose first word is
    heading_word), centred under it, above its count line (first word
    count_word), the next heading below it or the footer (first word
    footer_word). A word is (text, x0, y0, x1, y1)."""
    heads = []
    for head in (w for w in words if w[0] == heading_word):
        # The heading's line: the words on its baseline that follow it closely.
        line = [head]
        for w in sorted((w for w in words if abs(w[2] - head[2]) < 1 and w[1] > head[1]), key=lambda w: w[1]):
            if w[1] - line[-1][3] > 12:
                break
            line.append(w)
        text = " ".join(w[0] for w in line)
        heads.append((int(re.search(heading_pattern, text).group(1)), head[2], (head[1] + line[-1][3]) / 2))
    footer = min(w[2] for w in words if w[0] == footer_word)
    counts = [w for w in words if count_word and w[0] == count_word]

    def owner(w):
        """The heading a symbol stands under: of the nearest row of headings
        above it, the one whose centre is nearest."""
        above = [h for h in heads if h[1] < w[2]]
        if not above or any(c[2] < w[2] for c in counts if abs(c[1] - w[1]) < 200 and c[2] > max(h[1] for h in above)):
            return None
        top = max(h[1] for h in above)
        return min((h for h in above if abs(h[1] - top) < 1), key=lambda h: abs(h[2] - (w[1] + w[3]) / 2))[0]

    grids = {}
    for number in sorted(h[0] for h in heads):
        cells = sorted((w for w in words if len(w[0]) == 1 and w[0] in SYMBOLS and w[4] < footer and
                        all(abs(w[2] - h[1]) >= 1 for h in heads) and owner(w) == number), key=lambda w: w[2])
        rows = []
        for w in cells:  # a row's symbols stand on one line, a cell's height below the last
            if rows and w[2] - rows[-1][0][2] < 2:
                rows[-1].append(w)
            else:
                rows.append([w])
        grids[number] = "".join(w[0] for row in rows for w in sorted(row, key=lambda w: w[1]))
    return grids


class Files(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp(prefix="sudoku_pages.")
        self.addCleanup(shutil.rmtree, self.top, ignore_errors=True)

    def run_program(self, program, *args, env=None, **kw):
        return run_detached(program, args, env=dict(REPRODUCIBLE, **(env or {})), cwd=self.top, timeout=120, **kw)

    def read(self, name):
        with open(os.path.join(self.top, name), "rb") as f:
            return f.read()

    def files(self):
        return sorted(os.listdir(self.top))


class Sheets(Files):
    def test_twelve_puzzles_four_to_a_page_and_their_answers_nine_to_a_page(self):
        for program in PROGRAMS:
            with self.subTest(program=program):
                words = WORDS[program]
                r = self.run_program(program, *SHEET, "--output", "sheet.pdf")
                self.assertEqual((r.returncode, r.stdout, r.stderr), (0, b"", b""))
                data = self.read("sheet.pdf")
                info = pdf_info(data)
                title = program + (": 12 puzzles" if program == "gridwright" else ": 12 Rätsel")
                self.assertEqual(info["Pages"], "5")
                self.assertEqual(info["Title"], title)
                self.assertEqual(info["Creator"], program + " " + project_version())
                self.assertEqual(info["CreationDate"], "2023-11-14T22:13:20Z")
                self.assertTrue(info["Page size"].startswith("595.276 x 841.89 pts"), info["Page size"])

                # The same seed in lines: the puzzles and solutions each grid must show.
                lines = self.run_program(program, *SHEET[:4], *SHEET[6:], "--format", "line").stdout.decode()
                puzzles = [line.split()[0].replace(".", "") for line in lines.splitlines()]
                solutions = [line.split()[1] for line in lines.splitlines()]
                pages = pdf_words(data)
                for k in range(3):
                    grids = grids_on_page(pages[k], words["puzzle"], words["heading"], program, words["count"])
                    numbers = list(range(4 * k + 1, 4 * k + 5))
                    self.assertEqual(sorted(grids), numbers, "page %d" % (k + 1))
                    for n in numbers:
                        self.assertEqual(grids[n], puzzles[n - 1], "puzzle %d" % n)
                for k, numbers in ((3, range(1, 10)), (4, range(10, 13))):
                    grids = grids_on_page(pages[k], words["answer"], words["answer_heading"], program)
                    self.assertEqual(sorted(grids), list(numbers), "page %d" % (k + 1))
                    for n in numbers:
                        self.assertEqual(grids[n], solutions[n - 1], "answer %d" % n)

                # The footer names every option that shaped the sheet (its
                # paper too), broken as a shell continuation where it is too
                # long for its line, and remakes the very same file.
                remake = "%s --free 45 --count 12 --solutions --format pdf --per-page 4 --paper a4 --seed 1" % program
                footer = "%s %s · %s" % (program, project_version(), remake)
                texts = pdf_pages(data)
                for k, text in enumerate(texts):
                    self.assertIn(footer, re.sub(r" \\\n\s*", " ", text), "page %d" % (k + 1))
                again = self.run_program(*remake.split(), "--output", "again.pdf")
                self.assertEqual(again.returncode, 0, again.stderr)
                self.assertEqual(self.read("again.pdf"), data)
                count_line = ("This SUDOKU puzzle contains 45 empty fields." if program == "gridwright"
                              else "Dieses SUDOKU-Rätsel enthält 45 leere Felder.")
                self.assertEqual([text.count(count_line) for text in texts], [4, 4, 4, 0, 0])

    def test_the_same_seed_gives_the_same_bytes(self):
        for name in ("one.pdf", "two.pdf"):
            self.assertEqual(self.run_program("feldwirk", *SHEET, "--output", name).returncode, 0)
        self.assertEqual(self.read("one.pdf"), self.read("two.pdf"))

    def test_solved_pages_name_the_level_and_score_below_each_puzzle(self):
        lines = self.run_program("gridwright", "--free", "40", "--unique", "--count", "2", "--seed", "9",
                                 "--format", "line").stdout
        with open(os.path.join(self.top, "puzzles.txt"), "wb") as f:
            f.write(lines)
        r = self.run_program("gridwright", "--solve", "puzzles.txt", "--output", "solved.pdf", "--per-page", "2")
        self.assertEqual((r.returncode, r.stderr), (0, b""))
        data = self.read("solved.pdf")
        self.assertEqual(pdf_info(data)["Pages"], "2")
        first, answers = pdf_pages(data)
        self.assertRegex(first, r"Puzzle 1 of 2 · (easy|medium|hard|expert|extreme)")
        self.assertEqual(len(re.findall(r"Level (easy|medium|hard|expert|extreme), score \d+\.", first)), 2)
        self.assertIn("Solution of puzzle 2 of 2", answers)
        self.assertIn("gridwright " + project_version(), answers)
        self.assertNotIn("--seed", first + answers, "no remake line for puzzles read in")


class SvgAndPng(Files):
    ARGS = ("--free", "30", "--count", "3", "--per-page", "2", "--solutions", "--seed", "4")

    def test_a_file_per_page_beside_the_given_name(self):
        r = self.run_program("gridwright", *self.ARGS, "--output", "sheet.SVG")
        self.assertEqual((r.returncode, r.stdout, r.stderr), (0, b"", b""))
        r = self.run_program("gridwright", *self.ARGS, "--format", "png", "--output", "pages")
        self.assertEqual((r.returncode, r.stdout, r.stderr), (0, b"", b""))
        self.assertEqual(self.files(), ["pages-1-solution.png", "pages-1.png", "pages-2.png",
                                        "sheet-1-solution.SVG", "sheet-1.SVG", "sheet-2.SVG"])
        for name in ("sheet-1.SVG", "sheet-2.SVG", "sheet-1-solution.SVG"):
            width, height = svg_size(self.read(name))
            self.assertEqual((round(float(width.removesuffix("pt")), 2), round(float(height.removesuffix("pt")), 2)),
                             (595.28, 841.89), name)
        for name in ("pages-1.png", "pages-2.png", "pages-1-solution.png"):
            self.assertEqual(png_header(self.read(name)), (2480, 3508, 300), name)

    def test_one_page_is_one_file_of_the_given_name_or_standard_output(self):
        r = self.run_program("feldwirk", "--free", "30", "--count", "2", "--per-page", "2", "--output", "one.svg")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(self.files(), ["one.svg"])
        r = self.run_program("feldwirk", "--free", "30", "--format", "png", "--paper", "letter")
        self.assertEqual((r.returncode, r.stderr), (0, b""))
        self.assertEqual(png_header(r.stdout), (2550, 3300, 300))


class FormatChoice(Files):
    def test_the_extension_chooses_unless_format_says_otherwise(self):
        args = ("--free", "30", "--count", "2", "--seed", "5")
        for name, extra, start in (("sheet.PDF", (), b"%PDF-"), ("sheet.pdf", ("--format", "page"), b" " * 9),
                                   ("sheet.Csv", (), b"puzzle,solution,free"), ("sheet.txt", (), b" " * 9),
                                   ("sheet.txt", ("--format", "pdf"), b"%PDF-")):
            with self.subTest(name=name, extra=extra):
                r = self.run_program("gridwright", *args, *extra, "--output", name)
                self.assertEqual((r.returncode, r.stderr), (0, b""))
                self.assertEqual(self.read(name)[:len(start)], start)
        text = self.run_program("gridwright", *args).stdout
        self.assertEqual(self.read("sheet.pdf"), text, "--format page in a .pdf file: the text pages")


class Refusals(Files):
    WRONG = (
        ("--free", "30", "--per-page", "4"),
        ("--free", "30", "--per-page", "4", "--format", "line"),
        ("--free", "30", "--paper", "a4", "--output", "sheet.csv"),
        ("--free", "30", "--per-page", "3", "--format", "pdf"),
        ("--free", "30", "--paper", "a99", "--format", "pdf"),
        ("--free", "30", "--output", "sheet.pdf", "--append"),
        ("--free", "30", "--format", "png", "--output", "sheet.png", "--append"),
        ("--free", "30", "--format", "svg", "--output", "lp"),
        ("--free", "30", "--count", "2", "--format", "svg"),
    )

    def test_wrong_combinations_give_one_line_status_2_and_write_nothing(self):
        with open(os.path.join(self.top, "sheet.pdf"), "wb") as f:
            f.write(b"an earlier sheet")
        for program in PROGRAMS:
            for args in self.WRONG:
                with self.subTest(program=program, args=args):
                    r = self.run_program(program, *args)
                    self.assertEqual((r.returncode, r.stdout), (2, b""))
                    lines = r.stderr.decode("utf-8").splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertTrue(lines[0].startswith(program + ": "), lines[0])
        self.assertEqual(self.files(), ["sheet.pdf"])
        self.assertEqual(self.read("sheet.pdf"), b"an earlier sheet")

    def test_a_pdf_never_goes_to_a_terminal(self):
        for program, output, line in (
                ("gridwright", None, "gridwright: pdf does not go to a terminal: give --output FILE.pdf"),
                ("feldwirk", "/dev/tty", "feldwirk: pdf geht nicht auf ein Terminal: bitte --output DATEI.pdf")):
            with self.subTest(program=program, output=output):
                args = ("--free", "30", "--format", "pdf") + (("--output", output) if output else ())
                with Terminal(program, cols=100, rows=30, args=args) as t:
                    self.assertEqual(t.wait_exit().code, 2)
                    self.assertTrue(t.stderr().startswith(line), t.stderr())
                    self.assertNotIn("PDF", "\n".join(t.screen()))

    def test_without_the_font_drawn_pages_fail_with_its_name_and_text_still_works(self):
        env = no_fonts(self.top)
        for program, words in (("gridwright", "the font DejaVu Sans is not installed (Debian package fonts-dejavu-core)"),
                               ("feldwirk", "die Schrift DejaVu Sans ist nicht installiert (Debian-Paket fonts-dejavu-core)")):
            with self.subTest(program=program):
                r = self.run_program(program, "--free", "30", "--output", "sheet.pdf", env=env)
                self.assertEqual(r.returncode, 1)
                self.assertIn(words, r.stderr.decode("utf-8"))
                self.assertFalse(os.path.exists(os.path.join(self.top, "sheet.pdf")))
                self.assertEqual(self.run_program(program, "--free", "30", env=env).returncode, 0)


class Libraries(unittest.TestCase):
    def test_cairo_and_fontconfig_are_loaded_at_run_time_not_at_the_start(self):
        for program in PROGRAMS:
            with self.subTest(program=program):
                dynamic = subprocess.run(["readelf", "-d", program_path(program)], capture_output=True, text=True,
                                         check=True).stdout
                needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)
                self.assertTrue(needed, dynamic)
                for library in needed:
                    self.assertNotRegex(library, r"cairo|fontconfig|freetype|pixman|png|X11|xcb")


if __name__ == "__main__":
    unittest.main()
