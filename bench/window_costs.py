#!/usr/bin/env python3
"""Running costs of Gruselomat next to bare Qt windows that do the same visible work.

Usage: bench/window_costs.py BUILD_DIR [--pairs N] [--pairs-2x N] [--starts N]
                             [--visible-starts N] [--only-visible] [--settle S]
                             [--seconds S] [--warm-up S] [--program PATH] [--breakdown]

Every figure comes from alternating runs of the program and of the references in one
session, so that the machine's load at the time falls on both sides alike:
  - processor time while the title page shows, at 1x and at QT_SCALE_FACTOR=2, measured
    over --seconds after --warm-up;
  - peak resident memory (VmHWM) at 1x and 2x;
  - processor time while the window is unmapped, title page selected;
  - time from starting the process to the window's first frame flushed to the screen;
  - time from starting the process to its window being mapped, as an X client sees it, and
    the peak memory once the program has settled (--settle seconds later).
The references are bench/bare_timer_window: a bare QApplication with one titled 790 x 650
QWidget, shown and repainted by an empty 10 ms timer, once only where the title page lies
("bare") and once wholly ("bare-whole"). The start to a mapped window and the settled peak
are quoted against bare-whole. Each ratio is the median of the ratios of the pairs, not the
ratio of the medians.
--breakdown prints, instead, where the settled resident memory of each side lies: every
mapped file and the heap, anonymous and shared memory, so that the difference can be put down
to the libraries a program pulls in, its own binary and its heap.
Without a display it runs itself under xvfb-run on a screen big enough for 2x.
"""

import argparse
import glob
import os
import statistics
import subprocess
import sys
import time

SCREEN = "2560x2048x24"


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="build directory with gruselomat and bench/bare_timer_window")
    parser.add_argument("--pairs", type=int, default=5, help="alternating runs at 1x (default 5)")
    parser.add_argument("--pairs-2x", type=int, default=3, help="alternating runs at 2x (default 3)")
    parser.add_argument("--starts", type=int, default=11, help="alternating starts for the start-up time")
    parser.add_argument("--visible-starts", type=int, default=11,
                        help="alternating starts for the mapped window and the settled peak (default 11)")
    parser.add_argument("--only-visible", action="store_true",
                        help="measure the mapped window and the settled peak alone")
    parser.add_argument("--settle", type=float, default=2,
                        help="seconds after the window is mapped before the settled peak is read (default 2)")
    parser.add_argument("--seconds", type=float, default=6, help="measured time of each run (default 6)")
    parser.add_argument("--warm-up", type=float, default=3, help="time before measuring (default 3)")
    parser.add_argument("--breakdown", action="store_true",
                        help="print the settled resident memory of each side by mapping, median of --visible-starts")
    parser.add_argument("--program", help="the program to measure instead of BUILD/gruselomat, such as another build")
    return parser.parse_args()


def programs(build, program):
    bare = os.path.join(build, "bench", "bare_timer_window")
    return {
        "gruselomat": [program or os.path.join(build, "gruselomat")],
        "bare": [bare, "3600"],
        "bare-whole": [bare, "--whole", "3600"],
    }


def visible_programs(build, program):
    commands = programs(build, program)
    return {"gruselomat": commands["gruselomat"], "bare-whole": commands["bare-whole"]}


def environment(scale, **extra):
    env = dict(os.environ, **extra)
    env.pop("QT_SCALE_FACTOR", None)
    if scale != 1:
        env["QT_SCALE_FACTOR"] = str(scale)
    return env


def cpu_seconds(pid):
    """Processor time of all the process's threads, in nanosecond resolution: clock ticks
    would round a tenth of a percent of a core away."""
    total = 0
    for stat in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(stat) as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that has just ended
    return total / 1e9


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no VmHWM")


class StartFailed(RuntimeError):
    """The process ended before it showed a window. Xvfb now and then refuses a connection
    while earlier clients are being torn down; such a start is tried again."""


def visible_window(process):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        if process.poll() is not None:
            raise StartFailed(f"{process.args[0]} ended with status {process.returncode} before showing a window")
        time.sleep(0.05)
    raise RuntimeError(f"process {process.pid} showed no window")


def retried(measure, attempts=3):
    """measure(), tried again after a failed start."""
    for _ in range(attempts - 1):
        try:
            return measure()
        except StartFailed as failure:
            print(f"tried again: {failure}", file=sys.stderr, flush=True)
    return measure()


def share_of_core(pid, seconds):
    """Processor time over `seconds` of wall time, as a percentage of one core."""
    start, cpu = time.monotonic(), cpu_seconds(pid)
    time.sleep(seconds)
    return (cpu_seconds(pid) - cpu) / (time.monotonic() - start) * 100


def run_once(command, scale, args):
    """Seen, then unmapped: {cpu, peak, unmapped} of one run."""
    process = subprocess.Popen(command, env=environment(scale),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = visible_window(process)
        time.sleep(args.warm_up)
        figures = {"cpu": share_of_core(process.pid, args.seconds), "peak": peak_mib(process.pid)}
        subprocess.run(["xdotool", "windowunmap", "--sync", window], check=True)
        time.sleep(1)
        figures["unmapped"] = share_of_core(process.pid, args.seconds)
        return figures
    finally:
        process.kill()
        process.wait()


def start_once(command):
    """Seconds from starting the process to the first flush of its window, which Qt's
    repaint manager reports on its logging category as it happens."""
    env = environment(1, QT_LOGGING_RULES="qt.widgets.painting.info=true", QT_MESSAGE_PATTERN="%{message}")
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        for line in process.stderr:
            if line.startswith(b"Flushing"):
                return time.monotonic() - start
        raise StartFailed(f"{command[0]} ended with status {process.wait()} without a frame")
    finally:
        process.kill()
        process.wait()


def resident_by_mapping(pid, executable):
    """{mapping: KiB resident}: each mapped file by its name (the executable as such), the
    heap, and the rest of the anonymous and the shared memory, from /proc/PID/smaps."""
    kib, name = {}, None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if "-" in fields[0] and not fields[0].endswith(":"):
                path = fields[5] if len(fields) > 5 else ""
                name = path if path.startswith(("/", "[heap]")) and "memfd:" not in path else (
                    "(shared)" if "s" in fields[1] else "(anonymous)")
                if name == executable:
                    name = "(the executable)"
            elif fields[0] == "Rss:":
                kib[name] = kib.get(name, 0) + int(fields[1])
    return kib


def breakdown_once(command, settle):
    """resident_by_mapping once the window has been mapped for `settle` seconds."""
    process = subprocess.Popen(command, env=environment(1), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        visible_window(process)
        time.sleep(settle)
        return resident_by_mapping(process.pid, os.path.realpath(command[0]))
    finally:
        process.kill()
        process.wait()


def print_breakdown(args):
    commands = visible_programs(args.build, args.program)
    names = list(commands)
    runs = alternating(names, args.visible_starts, lambda n: breakdown_once(commands[n], args.settle))
    mappings = {m for side in runs.values() for run in side for m in run}
    table = {m: [statistics.median(run.get(m, 0) for run in runs[n]) for n in names] for m in mappings}
    print(f"{'resident KiB, ' + str(args.settle) + ' s after mapping':60}" + "".join(f"{n:>12}" for n in names)
          + f"{'more':>10}")
    for m, (own, bare) in sorted(table.items(), key=lambda item: item[1][1] - item[1][0]):
        if abs(own - bare) >= 16:
            print(f"{m[-60:]:60}{own:>12.0f}{bare:>12.0f}{own - bare:>+10.0f}")
    own, bare = (sum(v[i] for v in table.values()) for i in (0, 1))
    print(f"{'all':60}{own:>12.0f}{bare:>12.0f}{own - bare:>+10.0f}")
    print(f"Medians of {args.visible_starts} alternating starts, each mapping on its own.")


def visible_once(command, settle, poll=0.01):
    """{visible, peak}: seconds from starting the process to the first time
    `xdotool search --onlyvisible` finds its window, and the peak memory `settle` seconds
    later. The search is repeated every `poll` seconds from the start (xdotool's own --sync
    waits half a second between searches): the moment the window is mapped, as a user or a
    test script outside the process sees it."""
    start = time.monotonic()
    process = subprocess.Popen(command, env=environment(1), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while time.monotonic() - start < 10:
            asked = time.monotonic()
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                   capture_output=True, text=True).stdout.split()
            if found:
                visible = time.monotonic() - start
                time.sleep(settle)
                return {"visible": visible, "peak": peak_mib(process.pid)}
            if process.poll() is not None:
                raise StartFailed(f"{command[0]} ended with status {process.returncode} before showing a window")
            time.sleep(max(0.0, poll - (time.monotonic() - asked)))
        raise RuntimeError(f"process {process.pid} showed no window")
    finally:
        process.kill()
        process.wait()


def alternating(names, pairs, measure):
    """{name: [figures of each pair]}, the order turned round from pair to pair."""
    results = {name: [] for name in names}
    for i in range(pairs):
        for name in (names if i % 2 == 0 else list(reversed(names))):
            results[name].append(retried(lambda: measure(name)))
    return results


def ratio(results, key, name, reference="bare"):
    pairs = zip((r[key] if key else r for r in results[name]), (r[key] if key else r for r in results[reference]))
    return statistics.median(p / b if b > 0 else float("inf") for p, b in pairs)


def median(results, name, key=None):
    return statistics.median(r[key] if key else r for r in results[name])


def print_visible(args):
    commands = visible_programs(args.build, args.program)
    names = list(commands)
    visible = alternating(names, args.visible_starts, lambda n: visible_once(commands[n], args.settle))
    print(f"{'figure':38}" + "".join(f"{n:>12}" for n in names) + f"{'ratio':>10}")
    for label, key, form in [("start to mapped window (xdotool), s", "visible", "{:.3f}"),
                             (f"peak memory {args.settle:g} s after, MiB", "peak", "{:.1f}")]:
        line = f"{label:38}" + "".join(f"{form.format(median(visible, n, key)):>12}" for n in names)
        print(line + f"{ratio(visible, key, 'gruselomat', 'bare-whole'):>9.2f}x")
    print(f"Medians of {args.visible_starts} alternating starts; ratios are medians of the pairs' ratios.")


def main():
    args = parse_arguments()
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", f"-screen 0 {SCREEN}", sys.executable] + sys.argv)
    commands = programs(args.build, args.program)
    names = list(commands)
    if args.only_visible:
        print_visible(args)
        return
    if args.breakdown:
        print_breakdown(args)
        return

    print(f"{args.starts} starts ({args.visible_starts} for the visible window), "
          f"{args.pairs} runs at 1x and {args.pairs_2x} at 2x; "
          f"{args.seconds:g} s measured after {args.warm_up:g} s", flush=True)
    starts = alternating(names, args.starts, lambda n: start_once(commands[n]))
    at1 = alternating(names, args.pairs, lambda n: run_once(commands[n], 1, args))
    at2 = alternating(names, args.pairs_2x, lambda n: run_once(commands[n], 2, args))

    rows = [
        ("title page CPU 1x, % of a core", at1, "cpu", "{:.2f}"),
        ("title page CPU 2x, % of a core", at2, "cpu", "{:.2f}"),
        ("peak resident memory 1x, MiB", at1, "peak", "{:.1f}"),
        ("peak resident memory 2x, MiB", at2, "peak", "{:.1f}"),
        ("CPU while unmapped, % of a core", at1, "unmapped", "{:.3f}"),
        ("start to first frame, s", starts, None, "{:.3f}"),
    ]
    header = f"{'figure':34}" + "".join(f"{n:>12}" for n in names) + f"{'vs bare':>10}{'vs whole':>10}"
    print(header)
    for label, results, key, form in rows:
        line = f"{label:34}" + "".join(f"{form.format(median(results, n, key)):>12}" for n in names)
        line += f"{ratio(results, key, 'gruselomat'):>9.2f}x{ratio(results, key, 'gruselomat', 'bare-whole'):>9.2f}x"
        print(line)
    print("Columns are medians; ratios are medians of the ratios of alternating pairs.")
    print_visible(args)


if __name__ == "__main__":
    main()
