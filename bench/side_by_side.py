#!/usr/bin/env python3
"""gridwright and nudoku side by side on a pseudo-terminal of 82 x 44.

Each round runs both programs one after the other (interleaved, so that a
busy machine slows both alike) and measures

  - first screen: from the fork to the last byte of the first screen,
  - key to first byte: from writing a key to the first byte of the answer,
  - CPU per key: the program's own CPU time (schedstat) over the keys,
  - bytes per key, and of the first screen with the text in it (what is
    left without control sequences: what any encoding of it must send),
  - peak RSS (VmHWM at the end),

and, in one run of each under strace, the write calls (write, writev) from
the start to the first screen, per key, and for a whole new grid. The keys
are the same work in both: a digit typed into an empty field and taken back
(gridwright: the count field, Backspace; nudoku: the first cell, x).

Then a play round: gridwright --play and nudoku on the same puzzle, sent
the same key script (cursor moves with h j k l along the rows and back,
the solution's digit typed into each free cell but the last, --play-keys
keys), measuring the bytes written per key and the time from each key to
the answer's last byte (the terminal quiet after it). gridwright saves the
game (fsync and rename) at each digit, as it always does; nudoku keeps no
save.

Then the free-field distribution on the real clock, when the benchmarks
binary has BM_DistributionRealClock.

nudoku comes from Debian's archive (apt-get download, dpkg -x into a
temporary folder; nothing is installed); strace is installed when missing.
Run from a clone:  bench/side_by_side.py [--rounds N] [--keys N] [--play-rounds N] [--play-keys N]
"""

import argparse
import fcntl
import os
import re
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COLS, ROWS = 82, 44
SETTLE = 0.3       # quiet time that ends a screen, seconds
KEY_SETTLE = 0.05  # quiet time that ends the answer to a key
ENV = {"TERM": "xterm-256color", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "SUDOKU_SOUND": "off"}

# A solved grid with its first cell (and last) left free, for nudoku -s.
NUDOKU_GRID = ".3467891267219534819834256785976142342685379171392485696153728428741963534528617."


# The play round's puzzle and its solution: a well-known puzzle with each
# row mirrored, so that both programs' cursors start on a free cell (r1c1).
PLAY_PUZZLE = "".join(r[::-1] for r in (
    "53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1", "7...2...6", ".6....28.", "...419..5",
    "....8..79"))
PLAY_SOLUTION = "".join(r[::-1] for r in (
    "534678912", "672195348", "198342567", "859761423", "426853791", "713924856", "961537284", "287419635",
    "345286179"))


def play_keys(count):
    """The play round's key script: along the rows (right, down, left, ...),
    the solution's digit into each free cell but the last (so neither program
    ends the game), then the same way back; count keys of it."""
    moves = []
    for r in range(9):
        cols = range(9) if r % 2 == 0 else range(8, -1, -1)
        moves += [(r, c) for c in cols]
    last_free = max(i for i in range(81) if PLAY_PUZZLE[i] == ".")
    keys = []
    for step, (r, c) in enumerate(moves):
        cell = 9 * r + c
        if PLAY_PUZZLE[cell] == "." and cell != last_free:
            keys.append(PLAY_SOLUTION[cell].encode())
        if step + 1 < len(moves):
            nr, nc = moves[step + 1]
            keys.append(b"j" if nr > r else b"l" if nc > c else b"h")
    back = {b"j": b"k", b"l": b"h", b"h": b"l"}
    keys += [back[k] for k in reversed(keys) if k in back]
    while len(keys) < count:
        keys += keys
    return keys[:count]


class Program:
    """How to start one program and which keys do the measured work."""

    def __init__(self, name, argv, setup_keys, work_keys, grid_keys):
        self.name = name
        self.argv = argv
        self.setup_keys = setup_keys  # from the first screen to the field
        self.work_keys = work_keys    # typed in turn, one measured key each
        self.grid_keys = grid_keys    # from the first screen: the update that draws a whole grid


def gridwright(path):
    # Digits, the main field (a whole grid), a puzzle: the count field.
    return Program("gridwright", [path], [b"n", b"\r", b"y", b"\r"], [b"3", b"\x7f"], [b"n", b"\r"])


def nudoku(path):
    return Program("nudoku", [path, "-s", NUDOKU_GRID], [], [b"5", b"x"], [b"N"])


def play_programs(gridwright_path, nudoku_path, folder):
    """Both programs at the start of the play round's puzzle."""
    puzzle_file = os.path.join(folder, "play-puzzle.txt")
    with open(puzzle_file, "w") as f:
        f.write(PLAY_PUZZLE + "\n")
    return [Program("gridwright --play", [gridwright_path, "--play", puzzle_file], [], [], []),
            Program("nudoku", [nudoku_path, "-s", PLAY_PUZZLE], [], [], [])]


class Session:
    """One program on its own pseudo-terminal."""

    def __init__(self, program, strace_log=None):
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        argv = program.argv
        if strace_log:
            argv = ["strace", "-f", "-e", "trace=write,writev", "-o", strace_log] + argv
        env = dict(os.environ, **ENV)
        self.master = master
        self.strace_log = strace_log
        self.start = time.perf_counter()
        self.process = subprocess.Popen(argv, stdin=slave, stdout=slave, stderr=slave, env=env,
                                        start_new_session=True, close_fds=True,
                                        preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        os.close(slave)

    def read_until_quiet(self, quiet, limit=10.0):
        """Bytes until the terminal is quiet; the times of the first and last byte."""
        data, first, last = b"", None, None
        deadline = time.perf_counter() + limit
        while time.perf_counter() < deadline:
            ready, _, _ = select.select([self.master], [], [], quiet)
            if not ready:
                break
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                break
            if not chunk:
                break
            now = time.perf_counter()
            first = first or now
            last = now
            data += chunk
        return data, first, last

    def key(self, key, quiet=KEY_SETTLE):
        data, first, _ = self.key_timed(key, quiet)
        return data, first

    def key_timed(self, key, quiet=KEY_SETTLE):
        """The answer to key, with the seconds to its first and its last byte."""
        sent = time.perf_counter()
        os.write(self.master, key)
        data, first, last = self.read_until_quiet(quiet)
        return data, (first - sent if first else None), (last - sent if last else None)

    def pid(self):
        """The program's pid (under strace: strace's child)."""
        if not self.strace_log:
            return self.process.pid
        with open("/proc/%d/task/%d/children" % (self.process.pid, self.process.pid)) as f:
            return int(f.read().split()[0])

    def cpu_ns(self):
        with open("/proc/%d/schedstat" % self.pid()) as f:
            return int(f.read().split()[0])

    def peak_rss_kb(self):
        with open("/proc/%d/status" % self.pid()) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def writes(self):
        if not self.strace_log or not os.path.exists(self.strace_log):
            return 0
        with open(self.strace_log) as f:
            return sum(1 for line in f if " write(" in line or " writev(" in line)

    def close(self):
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.read_until_quiet(0.1, limit=2.0)
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        os.close(self.master)


# Control sequences: CSI, OSC, charset selection, other two-byte escapes, and C0 controls.
CONTROLS = re.compile(rb"\x1b\[[0-?]*[ -/]*[@-~]|\x1b\][^\x07\x1b]*(\x07|\x1b\\)|\x1b[()][0-9A-Za-z]|\x1b.|[\x00-\x1f]")


def text_bytes(data):
    return len(CONTROLS.sub(b"", data))


def timed_round(program, keys):
    s = Session(program)
    try:
        screen, _, last = s.read_until_quiet(SETTLE)
        first_screen = (last - s.start) * 1000 if last else float("nan")
        for k in program.setup_keys:
            s.key(k, SETTLE)
        latencies, sizes = [], []
        cpu_before = s.cpu_ns()
        for i in range(keys):
            data, latency = s.key(program.work_keys[i % len(program.work_keys)])
            if latency is not None:
                latencies.append(latency * 1000)
            sizes.append(len(data))
        cpu_per_key = (s.cpu_ns() - cpu_before) / keys / 1000
        rss = s.peak_rss_kb() / 1024
        return {"first": first_screen, "first_bytes": len(screen), "first_text": text_bytes(screen),
                "latency": statistics.median(latencies) if latencies else float("nan"),
                "cpu": cpu_per_key, "bytes": statistics.median(sizes), "rss": rss}
    finally:
        s.close()


def play_round(program, keys):
    s = Session(program)
    try:
        s.read_until_quiet(SETTLE)
        sizes, quiet = [], []
        for k in keys:
            data, _, last = s.key_timed(k)
            sizes.append(len(data))
            if last is not None:
                quiet.append(last * 1000)
        quiet.sort()
        return {"bytes": statistics.median(sizes), "mean_bytes": sum(sizes) / len(sizes), "most_bytes": max(sizes),
                "quiet": statistics.median(quiet) if quiet else float("nan"),
                "quiet_p90": quiet[int(len(quiet) * 0.9)] if quiet else float("nan"),
                "silent": sum(1 for n in sizes if n == 0)}
    finally:
        s.close()


def play_table(results):
    names = list(results)
    rows = [
        ("bytes per key (median)", "bytes", "%.0f"),
        ("bytes per key (mean)", "mean_bytes", "%.1f"),
        ("bytes, the largest answer", "most_bytes", "%.0f"),
        ("key to quiet (ms, median)", "quiet", "%.3f"),
        ("key to quiet (ms, 90th percentile)", "quiet_p90", "%.3f"),
        ("keys with no answer", "silent", "%.0f"),
    ]
    width = max(len(r[0]) for r in rows)
    lines = ["%-*s  %18s  %12s  %8s" % (width, "", names[0], names[1], "ratio")]
    for label, key, fmt in rows:
        a, b = median(results[names[0]], key), median(results[names[1]], key)
        ratio = "%.2fx" % (a / b) if b else "-"
        lines.append("%-*s  %18s  %12s  %8s" % (width, label, fmt % a, fmt % b, ratio))
    return "\n".join(lines)


def write_counts(program, keys, folder):
    log = os.path.join(folder, program.name + ".strace")
    result = {}
    s = Session(program, log)
    try:
        s.read_until_quiet(SETTLE * 2)
        result["writes_first"] = s.writes()
        for k in program.setup_keys:
            s.key(k, SETTLE)
        counts = []
        for i in range(keys):
            before = s.writes()
            s.key(program.work_keys[i % len(program.work_keys)], SETTLE / 3)
            counts.append(s.writes() - before)
        result["writes_key"] = statistics.median(counts)
        result["writes_key_max"] = max(counts)
    finally:
        s.close()
    s = Session(program, log)
    try:
        s.read_until_quiet(SETTLE * 2)
        for k in program.grid_keys[:-1]:
            s.key(k, SETTLE)
        before = s.writes()
        s.key(program.grid_keys[-1], SETTLE)
        result["writes_grid"] = s.writes() - before
    finally:
        s.close()
    return result


def sudo():
    return [] if os.geteuid() == 0 else ["sudo"]


def fetch_nudoku(folder):
    """nudoku's binary unpacked from its Debian package into folder."""
    download = ["apt-get", "download", "nudoku"]
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    if subprocess.run(download, cwd=folder, **quiet).returncode != 0:
        # A fresh machine may not have the package lists yet.
        subprocess.run(sudo() + ["apt-get", "update", "-qq"], check=True, **quiet)
        subprocess.run(download, cwd=folder, check=True, **quiet)
    deb = [f for f in os.listdir(folder) if f.startswith("nudoku") and f.endswith(".deb")][0]
    subprocess.run(["dpkg", "-x", deb, "unpacked"], cwd=folder, check=True)
    for sub in ("usr/games/nudoku", "usr/bin/nudoku"):
        path = os.path.join(folder, "unpacked", sub)
        if os.path.exists(path):
            return path
    sys.exit("side_by_side: no nudoku in its package")


def ensure_strace():
    if shutil.which("strace"):
        return
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo() + ["apt-get", "update", "-qq"], check=True, env=env)
    subprocess.run(sudo() + ["apt-get", "install", "-y", "-qq", "--no-install-recommends", "strace"], check=True,
                   env=env)


def distribution(benchmarks):
    if not benchmarks or not os.path.exists(benchmarks):
        return "(no benchmarks binary)"
    listed = subprocess.run([benchmarks, "--benchmark_list_tests=true"], capture_output=True, text=True).stdout
    if "BM_DistributionRealClock" not in listed:
        return "(the benchmarks have no BM_DistributionRealClock)"
    run = subprocess.run([benchmarks, "--benchmark_filter=BM_DistributionRealClock"], capture_output=True, text=True)
    return run.stdout.strip()


def median(rounds, key):
    return statistics.median(r[key] for r in rounds)


def table(results, counts):
    names = list(results)
    rows = [
        ("first screen, fork to last byte (ms)", lambda n: median(results[n], "first"), "%.2f"),
        ("key to first byte (ms)", lambda n: median(results[n], "latency"), "%.3f"),
        ("CPU per key (us)", lambda n: median(results[n], "cpu"), "%.0f"),
        ("bytes per key", lambda n: median(results[n], "bytes"), "%.0f"),
        ("bytes, first screen", lambda n: median(results[n], "first_bytes"), "%.0f"),
        ("  of which text", lambda n: median(results[n], "first_text"), "%.0f"),
        ("write calls, start to first screen", lambda n: counts[n]["writes_first"], "%d"),
        ("write calls per key (median / most)", lambda n: counts[n]["writes_key"], "%g"),
        ("write calls, a whole new grid", lambda n: counts[n]["writes_grid"], "%d"),
        ("peak RSS (MB)", lambda n: median(results[n], "rss"), "%.2f"),
    ]
    width = max(len(r[0]) for r in rows)
    lines = ["%-*s  %12s  %12s  %8s" % (width, "", names[0], names[1], "ratio")]
    for label, value, fmt in rows:
        a, b = value(names[0]), value(names[1])
        ratio = "%.2fx" % (a / b) if b else "-"
        cell_a, cell_b = fmt % a, fmt % b
        if label.startswith("write calls per key"):
            cell_a += " / %d" % counts[names[0]]["writes_key_max"]
            cell_b += " / %d" % counts[names[1]]["writes_key_max"]
        lines.append("%-*s  %12s  %12s  %8s" % (width, label, cell_a, cell_b, ratio))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--rounds", type=int, default=15, help="interleaved rounds (default 15)")
    parser.add_argument("--keys", type=int, default=40, help="measured keys per round (default 40)")
    parser.add_argument("--program", help="the gridwright to measure (default: build/ built as scripts/run builds it)")
    parser.add_argument("--benchmarks", help="the benchmarks binary (default: beside the program)")
    parser.add_argument("--nudoku", help="a nudoku binary (default: from its Debian package)")
    parser.add_argument("--play-rounds", type=int, default=3, help="interleaved play rounds (default 3)")
    parser.add_argument("--play-keys", type=int, default=200, help="keys of the play round's script (default 200)")
    args = parser.parse_args()

    if args.program:
        program = os.path.abspath(args.program)
    else:
        subprocess.run([os.path.join(ROOT, "scripts", "setup")], check=True)
        # build/ as the run command builds it, with the benchmarks beside.
        subprocess.run([os.path.join(ROOT, "scripts", "build"), "build", "-DGRIDWRIGHT_BENCH=ON"], check=True,
                       stdout=subprocess.DEVNULL)
        program = os.path.join(ROOT, "build", "gridwright")
    benchmarks = args.benchmarks or os.path.join(os.path.dirname(program), "benchmarks")
    ensure_strace()

    with tempfile.TemporaryDirectory(prefix="side-by-side-") as folder:
        nudoku_path = args.nudoku or fetch_nudoku(folder)
        programs = [gridwright(program), nudoku(nudoku_path)]
        results = {p.name: [] for p in programs}
        for _ in range(args.rounds):
            for p in programs:
                results[p.name].append(timed_round(p, args.keys))
        counts = {p.name: write_counts(p, min(args.keys, 10), folder) for p in programs}
        # The play round; gridwright's saves go to a folder of its own.
        os.environ["XDG_STATE_HOME"] = os.path.join(folder, "state")
        players = play_programs(program, nudoku_path, folder)
        script = play_keys(args.play_keys)
        played = {p.name: [] for p in players}
        for _ in range(args.play_rounds):
            for p in players:
                shutil.rmtree(os.path.join(folder, "state"), ignore_errors=True)
                played[p.name].append(play_round(p, script))

    print("gridwright and nudoku on a pty of %d x %d, TERM=%s: medians of %d interleaved rounds, %d keys each"
          % (COLS, ROWS, ENV["TERM"], args.rounds, args.keys))
    print(table(results, counts))
    print()
    print("The play round: the same %d keys (moves and digits) to both on the same puzzle, medians of %d rounds"
          % (args.play_keys, args.play_rounds))
    print(play_table(played))
    print()
    print("Free-field distribution on the real clock:")
    print(distribution(benchmarks))


if __name__ == "__main__":
    main()
