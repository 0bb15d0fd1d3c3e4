#!/usr/bin/env bash
# Quorbel Progress's start against its lean reference (quorbel_lean_progress_table: a small Qt program that reads the
# sessions and shows them in one table, LeanSessionTable.h), side by side in one run on an X server of its own: ten
# years of daily practice as the user's own history, thirty years, and a class of 30 histories (200 sessions each)
# named on the command line. The programs run alternately, each round in another order; for each the time from the
# launch to the window mapped (map_timer) and to its sessions table first painted with its rows (the probe
# TablePaintProbe.cpp, loaded into both), with the peak memory and the processor time until then. Reported: the
# medians, and the ratio of the medians with the lowest and highest ratio of a round.
# Usage: bench/history/progress-startup.sh [BUILD_FOLDER] [ROUNDS]  (default: build, 20 rounds)
# CASES="10 30 class" (the default) chooses the cases; WM=openbox runs a window manager too; ALSO="PROGRAM..." measures
# other builds of quorbel-progress in the same rounds; SETTLE_MS (default 1500) is how long a program runs after its
# window is mapped.
# COUNT=instructions counts instead, once each, the instructions (callgrind, every thread) from the launch to the
# table painted, where the probe ends the program: repeatable where times on a shared machine are not.
set -euo pipefail

build=$(realpath "${1:-build}")
rounds=${2:-20}
timer="$build/bench/app/map_timer"
probe="$build/bench/history/quorbel_table_paint_probe.so"
generate="$build/bench/history/quorbel_generate_history"
programs=("$build/src/progress/quorbel-progress")
for other in ${ALSO:-}; do programs+=("$(realpath "$other")"); done
programs+=("$build/bench/history/quorbel_lean_progress_table")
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
if [ "${WM:-}" = openbox ]; then
    openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do [ -e "$work/wm-ready" ] && break; sleep 0.05; done
fi

# Each case: its data folder (the own history, if any) and the files named on the command line.
declare -A data=() arguments=() titles=()
for case in ${CASES:-10 30 class}; do
    mkdir -p "$work/$case/Quorbel"
    case $case in
    10) "$generate" "$work/$case/Quorbel/history.sqlite" 3650; titles[$case]="10 years (3650 sessions)" ;;
    30) "$generate" "$work/$case/Quorbel/history.sqlite" 10950; titles[$case]="30 years (10950 sessions)" ;;
    class)
        "$generate" --class "$work/class-files" 30 200
        find "$work/class-files" -name history.sqlite -print0 | sort -z >"$work/class-list"
        arguments[$case]="$work/class-list"
        titles[$case]="a class of 30 files (6000 sessions)"
        ;;
    *) echo "unknown case $case" >&2; exit 2 ;;
    esac
    data[$case]="$work/$case"
done

# One run: "mapped peak_at_map cpu_at_map table table_peak table_cpu peak_at_end"; the table's columns are "-" when
# the table was not painted within the settle time. The end is SETTLE_MS after the map: the facts worked out by then.
measure() {
    local case=$1 program=$2 out="$work/probe"
    rm -f "$out"
    local mapped files=()
    # The class's files, named with spaces ("Pupil 01/history.sqlite").
    [ -n "${arguments[$case]:-}" ] && mapfile -d '' files <"${arguments[$case]}"
    mapped=$(XDG_DATA_HOME="${data[$case]}" QUORBEL_PROBE_OUT="$out" MAP_TIMER_PRELOAD="$probe" \
        "$timer" "Quorbel Progress" "${SETTLE_MS:-1500}" "$program" "${files[@]}" | sed 's/[a-z_]*=//g')
    local table="- - -"
    [ -s "$out" ] && table=$(head -n1 "$out" | sed 's/[a-z_]*=//g')
    # map_timer: mapped peak cpu map_peak map_cpu
    read -r m pe _ mp mc <<<"$mapped"
    echo "$m $mp $mc $table $pe"
}

# The instructions of one program up to its table painted.
instructions() {
    local case=$1 program=$2 files=()
    [ -n "${arguments[$case]:-}" ] && mapfile -d '' files <"${arguments[$case]}"
    rm -f "$work/probe" "$work/callgrind.out"
    XDG_DATA_HOME="${data[$case]}" QUORBEL_PROBE_OUT="$work/probe" QUORBEL_PROBE_EXIT=1 QUORBEL_LAUNCHED_AT_NS=0 \
        LD_PRELOAD="$probe" valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
        "$program" "${files[@]}" >/dev/null 2>&1 &
    local pid=$!
    # The program ends itself once its table is painted; one that never paints it is ended after a bound.
    for _ in $(seq 1200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -s "$work/probe" ] || { echo "$program: the table was not painted" >&2; exit 1; }
    awk '/^summary:/ { print $2 }' "$work/callgrind.out"
}
if [ "${COUNT:-}" = instructions ]; then
    printf '%-34s%20s%20s%10s\n' "" "quorbel-progress" "lean reference" "ratio"
    for case in ${CASES:-10 30 class}; do
        q=$(instructions "$case" "${programs[0]}")
        l=$(instructions "$case" "${programs[${#programs[@]} - 1]}")
        awk -v t="${titles[$case]}" -v q="$q" -v l="$l" \
            'BEGIN { printf "%-34s%17.1f Mi%17.1f Mi%10.3f\n", t, q / 1e6, l / 1e6, q / l }'
    done
    exit 0
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
count=${#programs[@]}
y=$((count - 1))
for case in ${CASES:-10 30 class}; do
    # One run of each first, not counted: the file system caches fill.
    for program in "${programs[@]}"; do measure "$case" "$program" >/dev/null; done
    for ((i = 0; i < rounds; i++)); do
        for ((k = 0; k < count; k++)); do
            j=$(((i + k) % count))
            echo "$i $(measure "$case" "${programs[$j]}")" >>"$work/$case-$j"
        done
    done
    printf '\n%s, medians of %d rounds (ratio to the lean reference: of the medians, lowest-highest of the rounds)\n' \
        "${titles[$case]}" "$rounds"
    printf '%-26s%22s%22s%22s%22s%22s%22s\n' "" "mapped (ms)" "table painted (ms)" "peak at table (MiB)" \
        "CPU to table (ms)" "peak at map (MiB)" "peak at end (MiB)"
    # Columns of a run: round, mapped, map peak, map cpu, table, table peak, table cpu, end peak.
    for ((j = 0; j < count; j++)); do
        name=$(basename "${programs[$j]}")
        [ "$j" -gt 0 ] && [ "$j" -lt "$y" ] && name="${programs[$j]%/src/progress/*}"
        [ "${#name}" -gt 25 ] && name="...${name: -22}"
        printf '%-26s' "$name"
        for c in 2 5 6 7 3 8; do
            v=$(cut -d' ' -f$c "$work/$case-$j" | { grep -v -- - || true; } | median)
            awk -v v="$v" -v c="$c" 'BEGIN { printf "%22.1f", (c == 3 || c == 6 || c == 8) ? v / 1024 : v }'
        done
        printf '\n'
        if [ "$j" -lt "$y" ]; then
            printf '%-26s' "  ratio"
            for c in 2 5 6 7 3 8; do
                v=$(cut -d' ' -f$c "$work/$case-$j" | { grep -v -- - || true; } | median)
                r=$(cut -d' ' -f$c "$work/$case-$y" | grep -v -- - | median)
                range=$(join <(sort -k1,1 "$work/$case-$j") <(sort -k1,1 "$work/$case-$y") |
                    awk -v c="$c" -v n=7 '$c != "-" && $(c + n) != "-" { r = $c / $(c + n); if (NR == 1 || r < lo) lo = r; if (NR == 1 || r > hi) hi = r }
                        END { printf "%.2f-%.2f", lo, hi }')
                awk -v v="$v" -v r="$r" -v range="$range" 'BEGIN { printf "%8.3f %13s", v / r, "(" range ")" }'
            done
            printf '\n'
        fi
        missing=$(grep -c -- ' - ' "$work/$case-$j" || true)
        [ "$missing" -gt 0 ] && printf '%-26s%s\n' "" "(table not painted within the settle time in $missing rounds)"
    done
done
