#!/usr/bin/env python3
"""Start time and live load of orlenta, beside a minimal Qt Widgets window built in the same run.

Start: the driver takes the monotonic clock, starts the program and reads the monotonic clock the
program prints when it is ready: the minimal window once its event loop has turned, the program
(bench_StartProbe, the same entry as orlenta) once its start-up sequence is through. Each is
started --starts times, in turn, each time in a fresh program directory; the medians count.

Live load: orlenta runs in a fresh program directory against radiometer-sim (model 3, a
measurement already running, one sample a second) on a pseudo-terminal, connecting at start,
once with every sensor and product (--sensors and the simulator's retrievals) and once with
brightness temperatures only (a measurement that names no retrieval and derives no product:
--no-products). After --warmup seconds its CPU time is read from /proc/PID/stat for
--seconds seconds (the share of one core, in all, for each of the windows of 20 s and for the
threads that took the most of it), then its resident memory and threads from /proc/PID/status.
The run fails when the program stored no sample.

Yardstick of the live load: beside the brightness-temperatures-only run, bench_LinkYardstick
runs the same package cycles over a pseudo-terminal for --yardstick-seconds, with nothing parsed
or shown: a 200 ms pulse wakes a thread that writes, waits and reads as the two-wire protocol
asks, against a child that answers at once. Its share of a core is what this machine charges for
the protocol's exchanges alone; on a virtual machine that cost (a thread's wake-up above all)
changes from one hour to the next, and the program's figure with it.

Run it from a Release build, on a display (Xvfb) or with QT_QPA_PLATFORM=offscreen:
  cmake --build build-rel --target bench_start_load
or  python3 bench/start/start_load.py build-rel [--starts N] [--warmup S] [--seconds S] [--skip-live]
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK_TICK = os.sysconf("SC_CLK_TCK")
START_TIMER_MS = 100  # the program's start timer: the sequence runs once it fires
WINDOW_S = 20  # the windows over which the CPU share is also given
# The start-up connection settings: scan the ports, detect both line modes, connect at once.
ESC_CFG = bytes([1] + [0] * 11 + [1] + [0] * 11)


def fresh_dir(tag):
    return tempfile.mkdtemp(prefix="orlenta-bench-" + tag + "-")


def own_lock(program_dir):
    """The environment with the single-instance lock in the program directory: a copy of the
    program that someone else runs on this machine is no second instance of this one."""
    return dict(os.environ, ORLENTA_LOCK_DIR=program_dir)


def timed_start(command, tag, steps=None):
    """Milliseconds from the start of the process until it printed its ready clock. With steps
    (a dict), the probe's milestones ("name clock faults" lines on standard error) are added to
    it as milliseconds from the start, by name."""
    cwd = fresh_dir(tag)
    before = time.monotonic_ns()
    run = subprocess.run(command + (["--milestones"] if steps is not None else []), cwd=cwd,
                         env=own_lock(cwd), stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE if steps is not None else subprocess.DEVNULL,
                         timeout=60, check=False)
    shutil.rmtree(cwd, ignore_errors=True)
    out = run.stdout.decode().split()
    if not out:
        raise RuntimeError(" ".join(command) + " printed no ready time")
    if steps is not None:
        for line in run.stderr.decode().splitlines():
            fields = line.rsplit(" ", 2)
            if len(fields) == 3 and fields[1].isdigit() and fields[2].isdigit():
                steps.setdefault(fields[0], []).append((int(fields[1]) - before) / 1e6)
    return (int(out[-1]) - before) / 1e6


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def thread_ticks(pid):
    """CPU ticks of each thread of the process by its name (threads of one name added up)."""
    ticks = {}
    task_dir = f"/proc/{pid}/task"
    for tid in os.listdir(task_dir):
        try:
            with open(os.path.join(task_dir, tid, "stat")) as f:
                head, tail = f.read().rsplit(")", 1)
        except OSError:
            continue  # the thread ended meanwhile
        name = head.split("(", 1)[1]
        fields = tail.split()
        ticks[name] = ticks.get(name, 0) + int(fields[11]) + int(fields[12])
    return ticks


def busiest_threads(before, after, seconds, count=3):
    """The threads that took the most CPU between two readings, as "name share %"."""
    used = sorted(((after[n] - before.get(n, 0), n) for n in after), reverse=True)[:count]
    return ", ".join(f"{n} {100.0 * t / CLOCK_TICK / seconds:.2f}" for t, n in used if t > 0)


def status_field(pid, name):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    return -1


def stored_bytes(program_dir):
    total = 0
    for folder in ("TEMP", "DATA"):
        path = os.path.join(program_dir, folder)
        if os.path.isdir(path):
            total += sum(os.path.getsize(os.path.join(path, n)) for n in os.listdir(path)
                         if n.upper().startswith("BRT") or n.upper().endswith(".BRT"))
    return total


class Measuring:
    """A fresh program directory with the simulator on its pseudo-terminal (model 3, a measurement
    already running, the options given; "{RETRIEVALS}" stands for the directory's RETRIEVALS) and
    a program started there by start(), connecting at start. Both end with the block, the program
    asked first (SIGTERM), and the directory goes."""

    def __init__(self, sim, sim_options, tag):
        self.dir = fresh_dir(tag)
        with open(os.path.join(self.dir, "ESC.CFG"), "wb") as f:
            f.write(ESC_CFG)
        self.link = os.path.join(self.dir, "radiometer-tty")
        command = [sim, "--model", "3", "--link", self.link, "--measuring"]
        command += [o.replace("{RETRIEVALS}", os.path.join(self.dir, "RETRIEVALS")) for o in sim_options]
        self.sim = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.program = None

    def start(self, command, **streams):
        for _ in range(100):
            if os.path.exists(self.link):
                break
            time.sleep(0.05)
        env = dict(own_lock(self.dir), ORLENTA_COMPORTS="COM1=" + self.link)
        self.program = subprocess.Popen(command, cwd=self.dir, env=env, **streams)
        return self.program

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.program:
            self.program.send_signal(signal.SIGTERM)
            try:
                self.program.wait(timeout=90)
            except subprocess.TimeoutExpired:
                self.program.kill()
        self.sim.terminate()
        self.sim.wait(timeout=10)
        shutil.rmtree(self.dir, ignore_errors=True)


def live_load(programs, sim_options, warmup, seconds):
    with Measuring(programs.sim, sim_options, "live") as run:
        program = run.start([programs.orlenta], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(warmup)
        stored0 = stored_bytes(run.dir)
        shares = []
        first = last = cpu_ticks(program.pid)
        threads_before = thread_ticks(program.pid)
        begin = time.monotonic()
        while time.monotonic() - begin < seconds:
            time.sleep(min(WINDOW_S, seconds - (time.monotonic() - begin)))
            now = cpu_ticks(program.pid)
            shares.append(100.0 * (now - last) / CLOCK_TICK / WINDOW_S)
            last = now
        elapsed = time.monotonic() - begin
        share = 100.0 * (last - first) / CLOCK_TICK / elapsed
        by_thread = busiest_threads(threads_before, thread_ticks(program.pid), elapsed)
        rss_mb = status_field(program.pid, "VmRSS") / 1024.0
        threads = status_field(program.pid, "Threads")
        if stored_bytes(run.dir) <= stored0:
            raise RuntimeError("the program stored no sample in " + run.dir)
        return share, min(shares), max(shares), rss_mb, threads, by_thread


def memory_parts(pid):
    """What the resident memory is made of, in MB: the main heap, the other anonymous memory
    (the threads' heaps and stacks, the large blocks and rings mapped on their own), the program's
    own code and data, the libraries and the fonts (and any other file mapped)."""
    parts = {"heap": 0, "anonymous": 0, "program": 0, "libraries": 0, "fonts": 0}
    exe = os.path.realpath(f"/proc/{pid}/exe")
    name = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if not fields:
                continue
            if "-" in fields[0] and not fields[0].endswith(":"):
                path = fields[5] if len(fields) > 5 else ""
                if path == "[heap]":
                    name = "heap"
                elif path == "" or path.startswith("["):
                    name = "anonymous"
                elif path == exe:
                    name = "program"
                elif "/fonts/" in path:
                    name = "fonts"
                else:
                    name = "libraries"
            elif fields[0] == "Rss:" and name:
                parts[name] += int(fields[1]) / 1024.0
    return parts


def full_histories(programs, interval_ms=1, settle=30, limit=3600):
    """Resident memory (MB), threads, the samples and seconds the filling took and the parts of
    the memory, once every history of the live objects is full: bench_FullHistories (the program
    itself) measures against radiometer-sim --fast --no-averaging with every sensor and product,
    asking for a package every interval_ms until every ring has wrapped, then settle seconds at
    the program's own pace."""
    options = ["--sensors", "--write-retrievals", "{RETRIEVALS}", "--fast", "--no-averaging"]
    with Measuring(programs.sim, options, "full") as run:
        with open(os.path.join(run.dir, "progress.txt"), "w") as progress:
            program = run.start([programs.full, "--interval-ms", str(interval_ms), "--settle", str(settle),
                                 "--limit", str(limit)], stdout=subprocess.PIPE, stderr=progress)
        words = program.stdout.readline().decode().split()
        if len(words) != 3 or words[0] != "full":
            with open(os.path.join(run.dir, "progress.txt")) as f:
                tail = f.read()[-3000:]
            raise RuntimeError("the histories did not fill: " + " ".join(words) + "\n" + tail)
        blocks = program.stdout.readline().decode().split()
        rss_mb = status_field(program.pid, "VmRSS") / 1024.0
        threads = status_field(program.pid, "Threads")
        parts = memory_parts(program.pid)
        # The probe's own line: what the live objects' rings and the retrieval sets take, then
        # the pictures' pixels and the heap's figures.
        if blocks[:1] == ["blocks"]:
            given = {name: float(mb) for name, mb in zip(blocks[1::2], blocks[2::2])}
            parts.update(given)
            # The rings and sets listed first, before the heap's own figures.
            parts["histories"] = sum(mb for name, mb in given.items()
                                     if not name.startswith(("noted-", "malloc-", "pictures")))
        return rss_mb, threads, int(words[1]), float(words[2]), parts


def minimal_window_mb(minimal, settle=2.0):
    """Resident memory (MB) of the minimal window once it is shown: the least any program with a
    window of these libraries holds here, beside which the program's own share is read."""
    window = subprocess.Popen([minimal, "--stay"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        window.stdout.readline()  # its event loop has turned after the window was shown
        time.sleep(settle)
        return status_field(window.pid, "VmRSS") / 1024.0
    finally:
        window.terminate()
        window.wait(timeout=10)


def yardstick(command, seconds):
    """The bare exchanges' share of a core (%) and their cost per exchange (µs)."""
    run = subprocess.run([command, "--seconds", str(seconds)], stdout=subprocess.PIPE, timeout=seconds + 30,
                         check=True)
    share, per_exchange = (float(v) for v in run.stdout.decode().split())
    return share, per_exchange


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", help="the build directory (Release)")
    parser.add_argument("--orlenta", help="the program (default: BUILD/orlenta)")
    parser.add_argument("--sim", help="the simulator (default: found in BUILD)")
    parser.add_argument("--minimal", help="the minimal window (default: BUILD/bench/bench_MinimalWindow)")
    parser.add_argument("--probe", help="the start probe (default: BUILD/bench/bench_StartProbe)")
    parser.add_argument("--yardstick", help="the bare link loop (default: BUILD/bench/bench_LinkYardstick)")
    parser.add_argument("--yardstick-seconds", type=float, default=30)
    parser.add_argument("--starts", type=int, default=7)
    parser.add_argument("--warmup", type=float, default=30)
    parser.add_argument("--seconds", type=float, default=120)
    parser.add_argument("--skip-live", action="store_true", help="measure the start only")
    parser.add_argument("--milestones", action="store_true",
                        help="also give the medians of the start's steps (the probe's --milestones)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    args.orlenta = args.orlenta or os.path.join(build, "orlenta")
    args.minimal = args.minimal or os.path.join(build, "bench/bench_MinimalWindow")
    args.probe = args.probe or os.path.join(build, "bench/bench_StartProbe")
    args.yardstick = args.yardstick or os.path.join(build, "bench/bench_LinkYardstick")
    # The simulator is built with the tests, or by the benchmarks alone when the tests are off.
    args.sim = args.sim or next((p for p in (os.path.join(build, "tests/sim/radiometer-sim"),
                                             os.path.join(build, "bench/sim/radiometer-sim"))
                                 if os.path.exists(p)), "radiometer-sim")

    minimal, program = [], []
    steps = {} if args.milestones else None
    for _ in range(args.starts):
        minimal.append(timed_start([args.minimal], "minimal"))
        program.append(timed_start([args.probe], "start", steps))
    minimal_ms, program_ms = statistics.median(minimal), statistics.median(program)
    goal_ms = 2 * minimal_ms + START_TIMER_MS

    notes = []
    if steps:
        # In the order of the steps' medians; a window painted in some starts only says how often.
        medians = sorted((statistics.median(v), name, len(v)) for name, v in steps.items())
        notes.append("start steps, median ms from the start: " + ", ".join(
            f"{name} {ms:.1f}" + (f" ({n} of {args.starts})" if n < args.starts else "")
            for ms, name, n in medians))
    rows = [("Start to the end of the start sequence",
             f"{program_ms:.0f} ms ({min(program):.0f}-{max(program):.0f}), "
             f"{program_ms / minimal_ms:.1f}x the minimal window ({minimal_ms:.0f} ms)",
             f"<= {goal_ms:.0f} ms", program_ms <= goal_ms)]
    if not args.skip_live:
        # The last field: whether the bare exchanges are measured after the run (the light load
        # is the one they make up most of).
        scenarios = [("every sensor and product", ["--sensors", "--write-retrievals", "{RETRIEVALS}"], 1.0, False),
                     ("brightness temperatures only", ["--no-products"], 0.5, True)]
        rss = []
        for name, options, goal, with_yardstick in scenarios:
            share, low, high, rss_mb, threads, by_thread = live_load(args, options, args.warmup, args.seconds)
            rows.append((f"CPU measuring at 1 Hz, {name}",
                         f"{share:.2f} % of a core ({low:.2f}-{high:.2f} by {WINDOW_S} s)", f"< {goal} %",
                         share < goal))
            rss.append((rss_mb, threads))
            notes.append(f"{name}, the busiest threads in % of a core: {by_thread}")
            if with_yardstick:
                bare, per_exchange = yardstick(args.yardstick, args.yardstick_seconds)
                notes.append(f"{name}, the same package cycles alone (bench_LinkYardstick, right after): "
                             f"{bare:.2f} % of a core, {per_exchange:.0f} µs an exchange")
        rss_mb, threads = max(rss)
        rows.append(("Resident memory (the larger run)", f"{rss_mb:.0f} MB, {threads} threads", "< 60 MB",
                     rss_mb < 60))

    width = max(len(r[0]) for r in rows)
    value_width = max(len(r[1]) for r in rows)
    print(f"{'':{width}} | {'measured':{value_width}} | goal")
    for label, value, goal, met in rows:
        print(f"{label:{width}} | {value:{value_width}} | {goal} {'met' if met else 'NOT met'}")
    for note in notes:
        print(note)
    return 0


if __name__ == "__main__":
    sys.exit(main())
