#!/usr/bin/env bash
# Time from process start to the start form mapped, with the peak memory and the processor time used up to then
# (read as the map is reported) and up to the end (the program is ended SETTLE_MS after the map, at once by
# default), of the program against a minimal Qt Widgets program showing the same content, on an X server of their
# own; they run alternately, each round in another order, and the medians are reported, with the ratios of the
# medians, the lowest and highest ratio of a round and the median of the ratios of the rounds.
# Usage: bench/app/startup.sh [BUILD_FOLDER] [RUNS]  (default: build, 20 runs each)
# With WM=openbox in the environment a window manager runs too; with SETTLE_MS=1500 the end is 1.5 s after the
# mapping (the first paint, and what the program does behind it).
# YARDSTICK=devices measures against the minimal program that, once painted, also starts SDL's audio as the program
# does (quorbel_devices_yardstick); with PRINT_LIBRARY=1 that one also loads the print library then.
# ALSO="PROGRAM..." measures other builds of the program in the same rounds, e.g. an earlier commit's.
# COUNT=instructions counts instead, RUNS times each (default 3), the instructions (callgrind, every thread) from the
# launch to the start form first painted, where the probe FirstPaintProbe.cpp ends the program: repeatable where
# times on a shared machine are not. The medians are reported, with the ratio to the yardstick.
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-20}
timer="$build/bench/app/map_timer"
case "${YARDSTICK:-window}" in
window) yardstick="$build/bench/app/quorbel_startup_yardstick" ;;
devices) yardstick="$build/bench/app/quorbel_devices_yardstick" ;;
*) echo "YARDSTICK is window or devices" >&2; exit 2 ;;
esac
programs=("$build/src/app/quorbel")
for other in ${ALSO:-}; do programs+=("$(realpath "$other")"); done
programs+=("$yardstick")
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
export QUORBEL_YARDSTICK_PRINT_LIBRARY="${PRINT_LIBRARY:-0}"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [ "${WM:-}" = openbox ]; then
    openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do [ -e "$work/wm-ready" ] && break; sleep 0.05; done
fi

# The instructions of one program up to its start form painted.
instructions() {
    rm -f "$work/callgrind.out"
    LD_PRELOAD="$build/bench/app/quorbel_first_paint_probe.so" valgrind --tool=callgrind \
        --callgrind-out-file="$work/callgrind.out" "$1" >/dev/null 2>&1 || true
    awk '/^summary:/ { print $2 }' "$work/callgrind.out"
}
if [ "${COUNT:-}" = instructions ]; then
    rounds=${2:-3}
    y=$((${#programs[@]} - 1))
    for ((j = 0; j <= y; j++)); do
        for ((i = 0; i < rounds; i++)); do instructions "${programs[$j]}"; done | sort -n |
            awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[1], v[NR] }' \
                >"$work/count-$j"
    done
    printf '%-40s%16s%26s%10s\n' "instructions to the first paint" "median" "lowest-highest" "ratio"
    for ((j = 0; j <= y; j++)); do
        read -r m lo hi <"$work/count-$j"
        read -r r _ <"$work/count-$y"
        name=$(basename "${programs[$j]}")
        [ "$j" -gt 0 ] && [ "$j" -lt "$y" ] && name="${programs[$j]%/src/app/*}"
        awk -v n="$name" -v m="$m" -v lo="$lo" -v hi="$hi" -v r="$r" -v runs="$rounds" \
            'BEGIN { printf "%-40s%13.2f Mi%12.2f-%.2f Mi%10.3f\n", n " (" runs " runs)", m / 1e6, lo / 1e6, hi / 1e6, m / r }'
    done
    exit 0
fi

measure() { "$timer" Quorbel "${SETTLE_MS:-0}" "$1" | sed 's/[a-z_]*=//g'; }

# One run of each first, not counted: the file system caches fill.
for program in "${programs[@]}"; do measure "$program" >/dev/null; done
count=${#programs[@]}
for ((i = 0; i < runs; i++)); do
    # Each round starts with another one, so that none always runs right after the same other.
    for ((k = 0; k < count; k++)); do
        j=$(((i + k) % count))
        echo "$i $(measure "${programs[$j]}")" >>"$work/$j"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The ratios of a figure (column) of one program to the yardstick's in the same round, one a line.
round_ratios() { join <(sort -k1,1 "$work/$1") <(sort -k1,1 "$work/$((count - 1))") |
    awk -v c="$2" -v n=5 '{ printf "%.6f\n", $c / $(c + n) }'; }
# Their lowest and highest.
ratios() { round_ratios "$1" "$2" | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.2f-%.2f", lo, hi }'; }
# The columns of a run: round, mapped, peak and processor time at the end, peak and processor time at the map.
columns=(2 5 6 3 4)
printf '%-26s' ""
printf '%18s' "mapped (ms)" "peak at map (MiB)" "CPU to map (ms)" "peak at end (MiB)" "CPU to end (ms)"
printf '\n%-26s(medians of %d runs each; the end: %s ms after the map; ratio: of the medians, lowest-highest of the rounds;\n' \
    "" "$runs" "${SETTLE_MS:-0}"
printf '%-26s round ratio: the median of the ratios of the rounds, which a load that changes between rounds sways less)\n' ""
for ((j = 0; j < count; j++)); do
    for c in "${columns[@]}"; do cut -d' ' -f$c "$work/$j" | median >"$work/median-$j-$c"; done
done
y=$((count - 1))
for ((j = 0; j < count; j++)); do
    name=$(basename "${programs[$j]}")
    # Another build is named by its folder.
    [ "$j" -gt 0 ] && [ "$j" -lt "$y" ] && name="${programs[$j]%/src/app/*}"
    [ "${#name}" -gt 25 ] && name="...${name: -22}"
    printf '%-26s' "$name"
    for c in "${columns[@]}"; do
        awk -v v="$(cat "$work/median-$j-$c")" -v c="$c" 'BEGIN { printf "%18.1f", (c == 3 || c == 5) ? v / 1024 : v }'
    done
    printf '\n'
    if [ "$j" -lt "$y" ]; then
        printf '%-26s' "  ratio"
        for c in "${columns[@]}"; do
            awk -v v="$(cat "$work/median-$j-$c")" -v r="$(cat "$work/median-$y-$c")" -v range="$(ratios "$j" "$c")" \
                'BEGIN { printf "%7.3f %10s", v / r, "(" range ")" }'
        done
        printf '\n%-26s' "  round ratio"
        for c in "${columns[@]}"; do printf '%18.3f' "$(round_ratios "$j" "$c" | median)"; done
        printf '\n'
    fi
done
