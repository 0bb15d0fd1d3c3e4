#!/usr/bin/env bash
# Time from process start to the start form mapped, with the peak memory and the processor time used up to then, of
# the program against a minimal Qt Widgets program showing the same content, on an X server of their own; the two
# run alternately, and the medians are reported.
# Usage: bench/app/startup.sh [BUILD_FOLDER] [RUNS]  (default: build, 20 runs each)
# With WM=openbox in the environment a window manager runs too; with SETTLE_MS=300 the peak and the processor time
# run on to 300 ms after the mapping (the first paint, and the program's devices loading behind it).
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-20}
timer="$build/bench/app/map_timer"
program="$build/src/app/quorbel"
yardstick="$build/bench/app/quorbel_startup_yardstick"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [ "${WM:-}" = openbox ]; then
    openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do [ -e "$work/wm-ready" ] && break; sleep 0.05; done
fi

measure() { "$timer" Quorbel "${SETTLE_MS:-0}" "$1" | sed 's/[a-z_]*=//g'; }

# One run of each first, not counted: the file system caches fill.
measure "$program" >/dev/null
measure "$yardstick" >/dev/null
for ((i = 0; i < runs; i++)); do
    measure "$program" >>"$work/program"
    measure "$yardstick" >>"$work/yardstick"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
p_time=$(cut -d' ' -f1 "$work/program" | median)
y_time=$(cut -d' ' -f1 "$work/yardstick" | median)
p_mem=$(cut -d' ' -f2 "$work/program" | median)
y_mem=$(cut -d' ' -f2 "$work/yardstick" | median)
p_cpu=$(cut -d' ' -f3 "$work/program" | median)
y_cpu=$(cut -d' ' -f3 "$work/yardstick" | median)
awk -v pt="$p_time" -v yt="$y_time" -v pm="$p_mem" -v ym="$y_mem" -v pc="$p_cpu" -v yc="$y_cpu" -v runs="$runs" 'BEGIN {
    printf "%-10s %12s %12s %14s   (medians of %d runs each)\n", "", "mapped (ms)", "peak (MiB)", "processor (ms)", runs
    printf "%-10s %12.1f %12.1f %14.1f\n", "quorbel", pt, pm / 1024, pc
    printf "%-10s %12.1f %12.1f %14.1f\n", "yardstick", yt, ym / 1024, yc
    printf "%-10s %12.3f %12.3f %14.3f\n", "ratio", pt / yt, pm / ym, pc / yc
}'
