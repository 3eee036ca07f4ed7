#!/usr/bin/env python3
"""Every measure of the program beside its reference, in one table: each row is measured --runs
times (the benchmark programs and the references in the same run, taking turns) and given as the
minimum, median and maximum of its ratio, with the goal and whether the median meets it.

  read a day of 1-s BRT           the program's reader / numpy.fromfile with the record dtype
  quadratic 14 -> 93, batched      numpy float64 batch / the program's batch (per core: one thread),
                                   at the widest instruction set the machine has; beside numpy's
                                   script, numpy's one product of the prepared 38 terms by the
                                   38 x 93 coefficients (bench/retrieval_numpy.py quadratic-matmul)
  network 17 -> 20 -> 93, batched  numpy float64 batch / the program's batch (per core)
  AVX-512 / AVX2, batched          the AVX2 batch's time / the AVX-512 batch's, each form (only on a
                                   machine with AVX-512)
  BRT viewer's first picture       the viewer's load and first picture / the program's read alone
  tree of 8 days on 4 workers      speed-up per worker: one worker's time / (4 x four workers' time)
  the same tree in memory          the same, its files in a RAM directory (/dev/shm): no disk, so the
                                   difference to the row above is the disk's share (no goal)
  the tree's files alone           the eight files the tree stores, written and made durable by
                                   four threads with nothing computed / the tree on 4 workers: how
                                   much of the tree's time the disk alone takes (no goal)
  a day alone / on every core      one core's time of a day's evaluation (and of a day's
                                   transformation, in /dev/shm) alone / while a process of the same
                                   runs on each core at once: what the machine leaves of a core when
                                   all are busy, the bound of the tree's rows (no goal)
  memory, every history full       the resident memory / the goal of 60 MB, once every ring of the
                                   live objects has wrapped (bench_FullHistories against
                                   radiometer-sim --fast --no-averaging; some ten minutes a run)
  start, resident memory           bench/start/start_load.py (its own table, passed through)

Build the benchmarks in a Release build first:
  cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLENTA_TESTS=OFF
  cmake --build build-rel --target bench_BrightnessFileBench bench_TransformationBench \\
      bench_BRTViewerBench orlenta radiometer-sim bench_MinimalWindow bench_StartProbe bench_LinkYardstick \\
      bench_FullHistories
  python3 bench/compare.py build-rel --cores 0-3
The start and the live memory take about six minutes more (--skip-start, --skip-live leave them
out), the memory with every history full ten to twenty minutes a run (--skip-full; --only memory runs
it alone); --fast-memory S adds the resident memory after S seconds against radiometer-sim --fast. The references need Debian's python3-numpy (scripts/install-deps.sh installs it).
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ONE_THREAD = {"OPENBLAS_NUM_THREADS": "1", "OMP_NUM_THREADS": "1", "MKL_NUM_THREADS": "1"}


class Bench:
    def __init__(self, build, cores):
        self.build = os.path.abspath(build)
        self.cores = cores
        self.first_core = re.split("[-,]", cores)[0]

    def run(self, command, cores=None, env=None, cwd=None, under=None):
        """Standard output of a command pinned to the cores, in a fresh directory of its own (below
        the directory under, or the system's temporary one)."""
        own = tempfile.mkdtemp(prefix="orlenta-compare-", dir=under)
        try:
            full = ["taskset", "-c", cores or self.cores] + command
            environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", **(env or {}))
            done = subprocess.run(full, cwd=cwd or own, env=environment, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, timeout=1800, check=False)
            if done.returncode != 0:
                raise RuntimeError(" ".join(command) + " failed:\n" + done.stdout.decode()[-2000:] +
                                   done.stderr.decode()[-2000:])
            return done.stdout.decode()
        finally:
            shutil.rmtree(own, ignore_errors=True)

    def program(self, name):
        return os.path.join(self.build, "bench", name)

    def google_ms(self, name, pattern, cores=None, under=None):
        """Real time in ms of each benchmark that matches, by its name."""
        out = self.run([self.program(name), "--benchmark_filter=" + pattern, "--benchmark_format=json",
                        "--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"], cores,
                       under=under)
        times = {}
        for b in json.loads(out)["benchmarks"]:
            if b.get("aggregate_name") == "median":
                scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
                times[b["run_name"]] = b["real_time"] * scale
        return times

    def python_seconds(self, script, *args):
        # Debian's python3, which has Debian's numpy.
        python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
        out = self.run([python, os.path.join(HERE, script), *args], self.first_core, ONE_THREAD)
        return float(out.split()[-1])


def ms_of(text, label):
    match = re.search(re.escape(label) + r"[^\n]*?([0-9.]+) ms", text)
    if not match:
        raise RuntimeError("no time for '" + label + "' in:\n" + text)
    return float(match.group(1))


# Each measure: one run gives (the program's figure, the reference's figure, the ratio).
def brt_read(b):
    out = b.run([b.program("bench_BrightnessFileBench"), "--benchmark_filter=^$"])
    if "numpy read the same values" not in out:
        raise RuntimeError("numpy and the reader disagree:\n" + out)
    reader, numpy = ms_of(out, "program reader"), ms_of(out, "numpy.fromfile")
    return reader, numpy, reader / numpy


def widest_isa():
    """The widest instruction set of the program's batches that this machine runs: the batched
    benchmarks' argument (0 baseline, 1 AVX2, 2 AVX-512) and its name."""
    flags = set()
    try:
        with open("/proc/cpuinfo") as f:
            flags = next((set(line.split(":", 1)[1].split()) for line in f if line.startswith("flags")), set())
    except OSError:
        pass
    if "avx512f" in flags:
        return 2, "AVX-512"
    return (1, "AVX2") if "avx2" in flags else (0, "baseline")


WIDEST, WIDEST_NAME = widest_isa()


def batched_ms(b, form, isa):
    name = "BM_EvaluateDay" + ("Quadratic" if form == "quadratic" else "Network") + f"Batched/{isa}"
    return b.google_ms("bench_TransformationBench", "^" + name + "$", b.first_core)[name]


def batched(form, reference):
    """The program's batch at the widest instruction set against a numpy form."""
    def measure(b):
        program = batched_ms(b, form, WIDEST)
        numpy = 1e3 * b.python_seconds("retrieval_numpy.py", reference)
        return program, numpy, numpy / program
    return measure


def wider_path(form):
    """The AVX-512 batch against the AVX2 batch: the wider must be at least as fast."""
    def measure(b):
        wide, narrow = batched_ms(b, form, 2), batched_ms(b, form, 1)
        return wide, narrow, narrow / wide
    return measure


def numpy_blas():
    """The BLAS libraries numpy maps here (its products' speed is theirs)."""
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
    code = ("import numpy, re; print(' '.join(sorted({l.split()[-1] for l in open('/proc/self/maps') "
            "if re.search('blas|lapack', l)})))")
    done = subprocess.run([python, "-c", code], env=dict(os.environ, **ONE_THREAD), stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=60, check=False)
    return done.stdout.decode().strip() or "none found"


def viewer_picture(b):
    out = b.run([b.program("bench_BRTViewerBench")])
    read, picture = ms_of(out, "program read alone"), ms_of(out, "viewer read + first picture")
    return picture, read, picture / read


def tree_of_days(b, under=None):
    times = b.google_ms("bench_TransformationBench", "^BM_TreeOfEightDays/[14]/", under=under)
    one = next(v for k, v in times.items() if k.startswith("BM_TreeOfEightDays/1/"))
    four = next(v for k, v in times.items() if k.startswith("BM_TreeOfEightDays/4/"))
    return four, one, one / (4 * four)


def tree_in_memory(b):
    return tree_of_days(b, "/dev/shm")


def tree_files_alone(b):
    """The disk's share of the tree on 4 workers: the tree's eight files alone, written and made
    durable by four threads as the workers store them, against the whole tree on 4 workers."""
    times = b.google_ms("bench_TransformationBench", "^BM_TreeFilesAlone/4/|^BM_TreeOfEightDays/4/")
    files = next(v for k, v in times.items() if k.startswith("BM_TreeFilesAlone/4/"))
    four = next(v for k, v in times.items() if k.startswith("BM_TreeOfEightDays/4/"))
    return files, four, files / four


def alone_and_together(name):
    """The machine's own share of the tree's row: one day's benchmark on one core alone, then one
    process of it on each core at once (nothing shared but the machine and its kernel), one core's
    time alone / the median core's time together. A worker of the tree cannot go faster than
    this, whatever the program does."""
    def measure(b):
        cores = [str(c) for c in sorted(cores_of(b.cores))]
        def time_on(core):
            return b.google_ms("bench_TransformationBench", "^" + name + "$", core, under="/dev/shm")[name]
        alone = time_on(cores[0])
        with concurrent.futures.ThreadPoolExecutor(len(cores)) as pool:
            together = statistics.median(pool.map(time_on, cores))
        return together, alone, alone / together
    return measure


MEMORY_GOAL_MB = 60.0
memory_notes = []
# The parts of the memory note that are counts, not megabytes.
COUNTS = {"noted-steps"}


def simulator(build):
    return next((p for p in (os.path.join(build, "tests/sim/radiometer-sim"),
                             os.path.join(build, "bench/sim/radiometer-sim")) if os.path.exists(p)),
                "radiometer-sim")


def full_memory(b):
    """The resident memory once every history is full, beside the goal."""
    sys.path.insert(0, os.path.join(HERE, "start"))
    import start_load  # pylint: disable=import-outside-toplevel
    programs = argparse.Namespace(full=b.program("bench_FullHistories"), sim=simulator(b.build))
    os.sched_setaffinity(0, cores_of(b.cores))  # the program and the simulator inherit it
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    rss_mb, threads, samples, seconds, parts = start_load.full_histories(programs)
    shown = (f"{k} {v:.0f}" if k in COUNTS else f"{k} {v:.1f}" for k, v in parts.items())
    memory_notes.append(f"every history full after {samples} samples in {seconds:.0f} s: {rss_mb:.1f} MB, "
                        f"{threads} threads; " + ", ".join(shown))
    bare = start_load.minimal_window_mb(b.program("bench_MinimalWindow"))
    memory_notes.append(f"a bare window of the same libraries: {bare:.1f} MB; it and the histories leave "
                        f"{MEMORY_GOAL_MB - bare - parts.get('histories', 0):.1f} MB of the goal for the "
                        f"program's own code, windows and the rest")
    # What no change to the windows' heap can take back: the pages mapped from the program's and
    # the libraries' files, the histories at the sizes the displays name, and the displays' pictures.
    mapped = parts.get("program", 0) + parts.get("libraries", 0) + parts.get("fonts", 0)
    floor = mapped + parts.get("histories", 0) + parts.get("pictures", 0)
    memory_notes.append(f"the files mapped ({mapped:.1f} MB), the histories ({parts.get('histories', 0):.1f}) and "
                        f"the pictures ({parts.get('pictures', 0):.1f}) alone: {floor:.1f} MB against the goal's "
                        f"{MEMORY_GOAL_MB:.0f}")
    return rss_mb, MEMORY_GOAL_MB, rss_mb / MEMORY_GOAL_MB


ROWS = [
    ("Read a day of 1-s BRT / numpy.fromfile", "reader ms", "numpy ms", brt_read, "<= 1.0", lambda r: r <= 1.0),
    (f"Quadratic 14 -> 93, batched {WIDEST_NAME} / numpy float64 (per core)", "program ms", "numpy ms",
     batched("quadratic", "quadratic"), ">= 1.0", lambda r: r >= 1.0),
    (f"Quadratic 14 -> 93, batched {WIDEST_NAME} / numpy 38 prepared terms x 93 levels, one product (per core)",
     "program ms", "numpy ms", batched("quadratic", "quadratic-matmul"), ">= 1.0", lambda r: r >= 1.0),
    (f"Network 17 -> 20 -> 93, batched {WIDEST_NAME} / numpy float64 (per core)", "program ms", "numpy ms",
     batched("network", "network"), ">= 1.0", lambda r: r >= 1.0),
] + [
    (f"{form.capitalize()}, batched AVX-512 / AVX2", "AVX-512 ms", "AVX2 ms", wider_path(form), ">= 1.0",
     lambda r: r >= 1.0) for form in ("quadratic", "network") if WIDEST == 2
] + [
    ("BRT viewer: first picture / the read alone", "picture ms", "read ms", viewer_picture, "<= 2.0",
     lambda r: r <= 2.0),
    ("Tree of 8 days on 4 workers, speed-up per worker", "4 workers ms", "1 worker ms", tree_of_days, ">= 0.75",
     lambda r: r >= 0.75),
    ("Tree of 8 days on 4 workers, in memory (no disk)", "4 workers ms", "1 worker ms", tree_in_memory,
     "the disk's share", None),
    ("Tree: its 8 files alone, written on 4 threads / the tree on 4 workers", "files ms", "tree ms",
     tree_files_alone, "the disk's floor", None),
    ("Tree: a day's evaluation alone / on every core at once", "together ms", "alone ms",
     alone_and_together(f"BM_EvaluateDayQuadraticBatched/{WIDEST}"), "the machine's share", None),
    ("Tree: a day's transformation alone / on every core at once", "together ms", "alone ms",
     alone_and_together("BM_TransformDayQuadratic"), "the machine's share", None),
    ("Resident memory, every history full / the goal", "program MB", "goal MB", full_memory, "< 1.0",
     lambda r: r < 1.0),
]


def cores_of(text):
    """The cores of a taskset list ("0-3", "1,4,8,9")."""
    cores = set()
    for part in text.split(","):
        low, _, high = part.partition("-")
        cores.update(range(int(low), int(high or low) + 1))
    return cores


def fast_memory(bench, seconds):
    """Resident memory of the program measuring with every sensor and product against
    radiometer-sim --fast (a new sample for every request), after the given seconds: the
    histories fill at the link's pace rather than one sample a second."""
    sys.path.insert(0, os.path.join(HERE, "start"))
    import start_load  # pylint: disable=import-outside-toplevel
    programs = argparse.Namespace(orlenta=os.path.join(bench.build, "orlenta"), sim=simulator(bench.build))
    os.sched_setaffinity(0, cores_of(bench.cores))  # the program and the simulator inherit it
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    options = ["--sensors", "--write-retrievals", "{RETRIEVALS}", "--fast"]
    _, _, _, rss_mb, threads, _ = start_load.live_load(programs, options, 10, seconds)
    return rss_mb, threads


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", help="the Release build directory")
    parser.add_argument("--cores", default="0-3", help="the cores to pin to (taskset -c)")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--only", help="only the rows whose name contains this text")
    parser.add_argument("--skip-start", action="store_true", help="leave out start and memory")
    parser.add_argument("--skip-live", action="store_true", help="the start only, not the live memory")
    parser.add_argument("--skip-full", action="store_true",
                        help="leave out the memory with every history full (some ten minutes a run)")
    parser.add_argument("--fast-memory", type=float, default=0, metavar="SECONDS",
                        help="also the resident memory after SECONDS of a radiometer-sim --fast run")
    args = parser.parse_args()
    bench = Bench(args.build, args.cores)
    rows = [r for r in ROWS if (not args.only or args.only.lower() in r[0].lower()) and
            not (args.skip_full and r[3] is full_memory) and
            not (r[3] is tree_in_memory and not os.path.isdir("/dev/shm"))]
    results = {r[0]: [] for r in rows}
    loads = [load_average()]
    for _ in range(args.runs):  # the rows take turns, run after run
        for name, _, _, measure, _, _ in rows:
            results[name].append(measure(bench))
        loads.append(load_average())

    if rows:
        print(f"pinned to cores {args.cores}; {args.runs} runs; load average (1/5/15 min) before and after "
              f"each run: {' | '.join(loads)}")
        if any("numpy" in r[0] for r in rows):
            print(f"numpy's BLAS: {numpy_blas()}")
        width = max(len(r[0]) for r in rows)
        print(f"{'Measure':{width}} | {'program':>22} | {'reference':>22} | ratio min / median / max | goal")
        for name, program_label, reference_label, _, goal, met in rows:
            runs = results[name]
            ratios = sorted(r[2] for r in runs)
            median = statistics.median(ratios)
            program = statistics.median(r[0] for r in runs)
            reference = statistics.median(r[1] for r in runs)
            print(f"{name:{width}} | {program_label:>12} {program:9.2f} | {reference_label:>12} {reference:9.2f} | "
                  f"{f'{ratios[0]:.2f} / {median:.2f} / {ratios[-1]:.2f}':>24} | {goal}"
                  f"{'' if met is None else ' met' if met(median) else ' NOT met'}")
        for note in memory_notes:
            print("  memory, MB: " + note)
    sys.stdout.flush()

    if args.fast_memory > 0:
        rss_mb, threads = fast_memory(bench, args.fast_memory)
        print(f"Resident memory after {args.fast_memory:.0f} s against radiometer-sim --fast, every sensor and "
              f"product: {rss_mb:.1f} MB, {threads} threads | < 60 MB {'met' if rss_mb < 60 else 'NOT met'}",
              flush=True)

    if not args.skip_start and not args.only:
        command = [sys.executable, os.path.join(HERE, "start", "start_load.py"), bench.build]
        if args.skip_live:
            command.append("--skip-live")
        print("\nStart and live load (bench/start/start_load.py):", flush=True)
        subprocess.run(["taskset", "-c", args.cores] + command,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
