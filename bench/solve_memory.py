#!/usr/bin/env python3
"""Peak memory and time of --solve on many puzzles.

A file of COUNT puzzles (a source file's puzzles repeated, the first field
of each line; without one, 500
puzzles the program makes itself, --free 50 --unique --seed 1) is solved
in several output forms, output to /dev/null (the forms named "file" to a
file of --output, which is replaced); each run's peak RSS (the child's
ru_maxrss from wait4) and wall time are printed. With --against
OTHER, the outputs of the first few thousand puzzles of both programs are
compared byte for byte as well (an older build, say).

Run from a clone after building:
  bench/solve_memory.py [--program build/gridwright] [--count 100000]
                        [--source FILE] [--against OTHER] [--forms pdf,...]
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

FORMS = [
    ("line", ["--format", "line"]),
    ("line --explain", ["--format", "line", "--explain"]),
    ("page", []),
    ("page --explain", ["--explain"]),
    ("line --explain file", ["--format", "line", "--explain", "--output", "{folder}/solved.txt"]),
    ("csv", ["--format", "csv"]),
    ("pdf", ["--format", "pdf"]),
    ("pdf file", ["--output", "{folder}/sheet.pdf"]),
]


def run(program, args, stdout):
    """(status, peak RSS in MB, seconds) of one run."""
    start = time.monotonic()
    child = subprocess.Popen([program, *args], stdout=stdout, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    return child.returncode, usage.ru_maxrss / 1024, time.monotonic() - start


def puzzles_file(program, count, source, folder):
    if source:
        with open(source, encoding="utf-8") as f:
            lines = [line.replace(",", " ").split(" ")[0].strip() for line in f]
        lines = [line for line in lines if len(line) == 81]
    else:
        made = subprocess.run([program, "--free", "50", "--unique", "--count", "500", "--seed", "1",
                               "--format", "line"], capture_output=True, check=True, text=True)
        lines = [line.split(" ")[0] for line in made.stdout.splitlines()]
    path = os.path.join(folder, "puzzles.txt")
    with open(path, "w", encoding="utf-8") as f:
        for k in range(count):
            f.write(lines[k % len(lines)] + "\n")
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default="build/gridwright")
    parser.add_argument("--count", type=int, default=100000)
    parser.add_argument("--source")
    parser.add_argument("--against")
    parser.add_argument("--compared", type=int, default=3000, help="puzzles compared with --against")
    parser.add_argument("--forms", help="the forms to run, by name, comma-separated (default: all)")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="solve_memory.") as folder:
        path = puzzles_file(options.program, options.count, options.source, folder)
        print("%d puzzles, %s" % (options.count, options.program))
        print("%-22s %10s %10s" % ("form", "peak MB", "seconds"))
        chosen = options.forms.split(",") if options.forms else [name for name, _ in FORMS]
        for name, args in FORMS:
            if name not in chosen:
                continue
            args = [a.format(folder=folder) for a in args]
            with open(os.devnull, "wb") as null:
                status, peak, seconds = run(options.program, ["--solve", path, *args], null)
            print("%-22s %10.1f %10.2f%s" % (name, peak, seconds, "" if status == 0 else "  (status %d)" % status))
        if not options.against:
            return 0
        few = os.path.join(folder, "few.txt")
        with open(path, encoding="utf-8") as f, open(few, "w", encoding="utf-8") as out:
            for k, line in zip(range(options.compared), f):
                out.write(line)
        differ = 0
        for name, args in FORMS:
            if name not in chosen or "--output" in args:
                continue
            outputs = []
            for program in (options.program, options.against):
                target = os.path.join(folder, "out-%d" % len(outputs))
                with open(target, "wb") as out:
                    subprocess.run([program, "--solve", few, *args], stdout=out, stderr=subprocess.DEVNULL,
                                   env=dict(os.environ, SOURCE_DATE_EPOCH="0"))
                with open(target, "rb") as out:
                    outputs.append(out.read())
            same = outputs[0] == outputs[1]
            differ += not same
            print("%-22s %s" % (name, "same bytes" if same else "DIFFERENT"))
        return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
