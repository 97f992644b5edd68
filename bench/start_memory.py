#!/usr/bin/env python3
"""Where the dialog's memory goes: gridwright and nudoku at their opening
screen on a pseudo-terminal of 82 x 44, the resident kB of each part of the
process from /proc/PID/smaps (the program's own file, the heap, libc,
ncurses with its terminfo library, libm, libpaper, the dynamic loader, the
locale's files, the stack, other anonymous memory), then the peak RSS
(VmHWM) after the keys bench/side_by_side.py sends. Medians of interleaved
rounds.

nudoku comes from Debian's archive as in bench/side_by_side.py. Run from a
clone, after a build:  bench/start_memory.py [--rounds N] [--program PATH]
"""

import argparse
import os
import re
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import side_by_side  # noqa: E402

ROOT = side_by_side.ROOT

# The parts, by the file a mapping comes from; the first that matches counts.
PARTS = [
    ("the program's own pages", None),
    ("heap", re.compile(r"^\[heap\]$")),
    ("libc", re.compile(r"/libc\.so")),
    ("ncurses (libncursesw, libtinfo)", re.compile(r"/lib(ncursesw|tinfo)\.so")),
    ("libm", re.compile(r"/libm\.so")),
    ("libpaper", re.compile(r"/libpaper\.so")),
    ("dynamic loader", re.compile(r"/ld-linux")),
    ("locale files (LC_*, gconv)", re.compile(r"/(LC_[A-Z_]+|locale-archive|gconv-modules\.cache)$")),
    ("stack", re.compile(r"^\[stack\]$")),
    ("other anonymous memory", re.compile(r"^$")),
]
OTHER = "everything else (vdso, other libraries)"


def breakdown(pid, program_path):
    """Resident kB per part of the process pid."""
    own = os.path.realpath(program_path)
    kb = {name: 0 for name, _ in PARTS}
    kb[OTHER] = 0
    part = OTHER
    with open("/proc/%d/smaps" % pid) as f:
        for line in f:
            fields = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+$", fields[0]):
                name = fields[5] if len(fields) >= 6 else ""
                if name == own:
                    part = PARTS[0][0]
                else:
                    part = next((p for p, pattern in PARTS[1:] if pattern.search(name)), OTHER)
            elif fields[0] == "Rss:":
                kb[part] += int(fields[1])
    return kb


def measure(program, path):
    s = side_by_side.Session(program)
    try:
        s.read_until_quiet(side_by_side.SETTLE)
        kb = breakdown(s.pid(), path)
        with open("/proc/%d/status" % s.pid()) as f:
            kb["RSS at the opening screen"] = next(int(l.split()[1]) for l in f if l.startswith("VmRSS:"))
        for k in program.setup_keys:
            s.key(k, side_by_side.SETTLE)
        for i in range(10):
            s.key(program.work_keys[i % len(program.work_keys)])
        kb["peak RSS after the keys"] = s.peak_rss_kb()
        return kb
    finally:
        s.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--rounds", type=int, default=9, help="interleaved rounds (default 9)")
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "gridwright"),
                        help="the gridwright to measure (default: build/gridwright)")
    parser.add_argument("--nudoku", help="a nudoku binary (default: from its Debian package)")
    args = parser.parse_args()
    program = os.path.abspath(args.program)

    with tempfile.TemporaryDirectory(prefix="start-memory-") as folder:
        nudoku_path = args.nudoku or side_by_side.fetch_nudoku(folder)
        programs = [(side_by_side.gridwright(program), program), (side_by_side.nudoku(nudoku_path), nudoku_path)]
        rounds = {p.name: [] for p, _ in programs}
        for _ in range(args.rounds):
            for p, path in programs:
                rounds[p.name].append(measure(p, path))

    names = list(rounds)
    rows = [name for name, _ in PARTS] + [OTHER, "RSS at the opening screen", "peak RSS after the keys"]
    print("Resident kB at the opening screen on a pty of %d x %d, TERM=%s, medians of %d interleaved rounds"
          % (side_by_side.COLS, side_by_side.ROWS, side_by_side.ENV["TERM"], args.rounds))
    print("| | %s | %s |" % tuple(names))
    print("|---|---|---|")
    for row in rows:
        print("| %s | %s |" % (row, " | ".join("%.0f" % statistics.median(r[row] for r in rounds[n]) for n in names)))


if __name__ == "__main__":
    main()
