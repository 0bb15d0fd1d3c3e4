#!/usr/bin/env bash
# What hostile class files cost quorbel-progress, each given on its command line on an X server of its own: the
# seconds until its window is mapped, until a message about the file is on the screen, how long a Ctrl+O (the file
# dialog) takes to be answered while a large export is read, and the program's peak memory. A program that has not
# answered within LIMIT seconds is ended. The files are made by class_file_maker (tests/progress).
# Usage: bench/history/class-files.sh [BUILD_FOLDER] [LIMIT] [PROGRAM]  (default: build, 150 s, its quorbel-progress)
set -euo pipefail

build=$(realpath "${1:-build}")
limit=${2:-150}
program=$(realpath "${3:-$build/src/progress/quorbel-progress}")
maker="$build/tests/progress/class_file_maker"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

"$maker" slow-view "$work/slow-view.sqlite"
"$maker" many-view "$work/many-view.sqlite" 3000000
"$maker" hostile-values "$work/hostile-values.sqlite"
mkfifo "$work/pipe.sqlite"
"$maker" big-csv "$work/huge" 5000000
"$maker" big-csv "$work/large" 100000 5

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"

now() { date +%s.%N; }
seconds() { echo "$(now) - $1" | bc; }
windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# One file: prints its line of figures.
measure() {
    local name=$1 file=$2 start mapped="" message="" probe="" window
    start=$(now)
    /usr/bin/time -f %M -o "$work/peak" "$program" "$file" >/dev/null 2>&1 &
    local timed=$!
    while [ -z "$mapped" ] && [ "$(echo "$(seconds "$start") < $limit" | bc)" = 1 ]; do
        [ "$(windows '^Quorbel Progress$')" -ge 1 ] && mapped=$(seconds "$start")
        sleep 0.02
    done
    while [ -n "$mapped" ] && [ -z "$message" ] && [ "$(echo "$(seconds "$start") < $limit" | bc)" = 1 ]; do
        if [ "$(windows '^Quorbel Progress$')" -ge 2 ]; then
            message=$(seconds "$start")
        elif [ -z "$probe" ] && [ "$name" = large-export ]; then
            window=$(xdotool search --onlyvisible --name '^Quorbel Progress$' | head -n1)
            xdotool windowfocus --sync "$window" key --window "$window" ctrl+o
            local asked
            asked=$(now)
            while [ "$(windows '^Open history files')" -eq 0 ] && [ "$(echo "$(seconds "$start") < $limit" | bc)" = 1 ]; do
                sleep 0.01
            done
            probe=$(seconds "$asked")
            xdotool key Escape
        elif [ -n "$probe" ]; then
            break
        fi
        sleep 0.05
    done
    local child
    child=$(pgrep -P "$timed" || true)
    [ -n "$child" ] && kill -TERM "$child"
    wait "$timed" 2>/dev/null || true
    printf '%-15s mapped %8s s  message %8s s  Ctrl+O %6s s  peak %8.1f MiB\n' "$name" "${mapped:-never}" \
        "${message:--}" "${probe:--}" "$(echo "$(tail -n1 "$work/peak") / 1024" | bc -l)"
}

measure slow-view "$work/slow-view.sqlite"
measure many-view "$work/many-view.sqlite"
measure hostile-values "$work/hostile-values.sqlite"
measure named-pipe "$work/pipe.sqlite"
measure huge-export "$work/huge/Quorbel sessions big.csv"
measure large-export "$work/large/Quorbel sessions big.csv"
