#!/usr/bin/env bash
# Quorbel Progress's start against its lean reference, counted in instructions (callgrind, every thread) from the
# launch to the sessions table first painted with its rows, where the probe (TablePaintProbe.cpp) ends the program:
# repeatable where times on a shared machine are not. The same cases as progress-startup.sh.
# Usage: bench/history/progress-instructions.sh [BUILD_FOLDER]  (CASES="10 30 class" by default)
set -euo pipefail

build=$(realpath "${1:-build}")
probe="$build/bench/history/quorbel_table_paint_probe.so"
generate="$build/bench/history/quorbel_generate_history"
programs=("$build/src/progress/quorbel-progress" "$build/bench/history/quorbel_lean_progress_table")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME"

printf '%-34s%20s%20s%10s\n' "" "quorbel-progress" "lean reference" "ratio"
for case in ${CASES:-10 30 class}; do
    mkdir -p "$work/$case/Quorbel"
    files=()
    case $case in
    10) "$generate" "$work/$case/Quorbel/history.sqlite" 3650; title="10 years (3650 sessions)" ;;
    30) "$generate" "$work/$case/Quorbel/history.sqlite" 10950; title="30 years (10950 sessions)" ;;
    class)
        "$generate" --class "$work/class-files" 30 200
        mapfile -d '' files < <(find "$work/class-files" -name history.sqlite -print0 | sort -z)
        title="a class of 30 files (6000 sessions)"
        ;;
    *) echo "unknown case $case" >&2; exit 2 ;;
    esac
    counts=()
    for program in "${programs[@]}"; do
        rm -f "$work/probe" "$work/callgrind.out"
        XDG_DATA_HOME="$work/$case" QUORBEL_PROBE_OUT="$work/probe" QUORBEL_PROBE_EXIT=1 \
            QUORBEL_LAUNCHED_AT_NS=0 LD_PRELOAD="$probe" \
            valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" --trace-children=no \
            "$program" "${files[@]}" >/dev/null 2>&1 &
        pid=$!
        # The program ends itself once its table is painted; one that never paints it is ended after a bound.
        for _ in $(seq 1200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        [ -s "$work/probe" ] || { echo "$program: the table was not painted" >&2; exit 1; }
        counts+=("$(awk '/^summary:/ { print $2 }' "$work/callgrind.out")")
    done
    awk -v t="$title" -v q="${counts[0]}" -v l="${counts[1]}" \
        'BEGIN { printf "%-34s%17.1f Mi%17.1f Mi%10.3f\n", t, q / 1e6, l / 1e6, q / l }'
done
