#!/bin/bash
# Processor time of the program while it shows its animated title page, next to a bare
# window repainted by an empty 10 ms timer, under a virtual X server. The two run in turn.
# Each is measured from /proc over the same time once a warm-up has passed, so that what is
# compared is the steady animation, not the start of either program.
# Usage: bench/idle_cpu.sh BUILD_DIR [runs] [seconds] [scale] [warm-up seconds]
# With scale 2 both run at QT_SCALE_FACTOR=2 on a screen of 2560 x 2048.
set -euo pipefail

build=${1:?usage: idle_cpu.sh BUILD_DIR [runs] [seconds] [scale]}
runs=${2:-5}
seconds=${3:-10}
scale=${4:-1}
warmup=${5:-3}

if [[ -z "${DISPLAY:-}" ]]; then
    screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%dx24", 1280 * s, 1024 * s }')
    exec xvfb-run -a -s "-screen 0 $screen" "$0" "$@"
fi
if [[ "$scale" != 1 ]]; then
    export QT_SCALE_FACTOR=$scale
fi

ticks_per_second=$(getconf CLK_TCK)

# Clock ticks of processor time (user and system) that a process has used so far.
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$1/stat")
    # Fields after the command name in parentheses: utime and stime are fields 14 and 15.
    local fields=(${stat##*) })
    echo $((fields[11] + fields[12]))
}

# Starts a program, lets it warm up and then run, prints "cpu_seconds peak_kib" for the
# time after the warm-up and ends it.
measure() {
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep "$warmup"
    local before
    before=$(cpu_ticks "$pid")
    sleep "$seconds"
    local after
    after=$(cpu_ticks "$pid")
    local peak
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v t="$((after - before))" -v hz="$ticks_per_second" -v m="$peak" \
        'BEGIN { printf "%.2f %d\n", t / hz, m }'
}

printf '%-4s %12s %12s %12s %12s %8s\n' run program_cpu bare_cpu program_kib bare_kib ratio
ratios=()
for ((i = 1; i <= runs; i++)); do
    read -r pcpu pmem < <(measure "$build/gruselomat")
    read -r bcpu bmem < <(measure "$build/bench/bare_timer_window" $((warmup + seconds * 2)))
    ratio=$(awk -v p="$pcpu" -v b="$bcpu" 'BEGIN { printf "%.2f", (b > 0 ? p / b : 0) }')
    ratios+=("$ratio")
    printf '%-4s %12s %12s %12s %12s %8s\n' "$i" "$pcpu" "$bcpu" "$pmem" "$bmem" "$ratio"
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
echo "median ratio program/bare: $median"
