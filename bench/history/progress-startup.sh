#!/usr/bin/env bash
# Time from the start of quorbel-progress to its window mapped, against ten years of daily practice (read on its
# reading thread meanwhile), on an X server of its own; the median of the runs.
# Usage: bench/history/progress-startup.sh [BUILD_FOLDER] [RUNS]  (default: build, 20 runs)
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-20}
timer="$build/bench/app/map_timer"
program="$build/src/progress/quorbel-progress"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/data/Quorbel"
"$build/bench/history/quorbel_generate_history" "$work/data/Quorbel/history.sqlite"

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"

measure() { "$timer" "Quorbel Progress" 0 "$program" | sed 's/[a-z_]*=//g'; }
# One run first, not counted: the file system caches fill.
measure >/dev/null
for ((i = 0; i < runs; i++)); do
    measure >>"$work/runs"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
awk -v t="$(cut -d' ' -f1 "$work/runs" | median)" -v m="$(cut -d' ' -f2 "$work/runs" | median)" \
    -v c="$(cut -d' ' -f3 "$work/runs" | median)" -v runs="$runs" 'BEGIN {
    printf "quorbel-progress, 3650 sessions: mapped %.1f ms, peak %.1f MiB, processor %.1f ms (medians of %d runs)\n",
           t, m / 1024, c, runs
}'
