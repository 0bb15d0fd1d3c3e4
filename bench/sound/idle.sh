#!/usr/bin/env bash
# What the program costs while no sound plays: its wake-ups a second and its processor time on each of its windows,
# some seconds after the last sound (or before the first), against a bare Qt window with the same timers; with a
# sound server, the server's figures beside it, and the state its sink has come to. On an X server of its own, with
# each sound set-up in turn:
#   dummy            SDL's dummy driver
#   pulse            a private PulseAudio server whose null sink suspends after 5 s without streams, as a desktop's does
#   pipewire         a private PipeWire (with wireplumber and pipewire-pulse) through SDL's pipewire driver
#   pipewire-pulse   the same PipeWire through SDL's pulseaudio driver and pipewire-pulse
# The windows, in the order a user meets them: the start form, the About box, the operation form, the question form
# before any answer, and the results form after a session of one question, answered A, B, C, D (so the buzz and a
# melody have played).
#
# Usage: bench/sound/idle.sh [BUILD_FOLDER] [SECONDS]   (default: build, 10 s measured on each window)
# Environment: PROGRAM=path/to/quorbel measures another build of the program (with its device modules beside it);
# SETUPS="dummy pulse" picks the set-ups; SETTLE=10 is the wait in seconds between reaching a window and measuring.
# Wake-ups are the context switches of all the process's threads (voluntary and not), from /proc/PID/task/*/status;
# processor time is utime + stime from /proc/PID/stat. A server's figures are its processes' together (pipewire,
# wireplumber and pipewire-pulse for PipeWire).
set -euo pipefail

build=$(realpath "${1:-build}")
seconds=${2:-10}
settle=${SETTLE:-10}
setups=${SETUPS:-dummy pulse pipewire pipewire-pulse}
program_source=$(realpath "${PROGRAM:-$build/src/app/quorbel}")
yardstick="$build/bench/sound/quorbel_idle_yardstick"
# Short: the sound servers' socket paths must fit 108 bytes.
work=$(mktemp -d /tmp/quorbel-idle-XXXXXX)
pids=()        # everything started here, stopped by pid at the end
server_pids=() # the running sound server's processes

cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -CONT "${pids[i]}" 2>/dev/null || true
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "idle.sh: $*" >&2
    exit 1
}

for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
[ -x "$yardstick" ] || fail "no $yardstick: build the benchmarks (-DQUORBEL_BENCHMARKS=ON)"

# The program in a folder of its own, with a settings file for sessions of one question.
mkdir "$work/program"
cp "$program_source" "$(dirname "$program_source")"/*.so "$work/program/"
program="$work/program/quorbel"
printf '1,9,1\r\n' >"$work/program/ini"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"

# --- Measuring -----------------------------------------------------------------------------------------------------
# Context switches of all threads and processor ticks of the given processes together.
snapshot() {
    local switches=0 ticks=0 pid status
    for pid in "$@"; do
        for status in /proc/"$pid"/task/*/status; do
            switches=$((switches + $(awk '/ctxt_switches/ { s += $2 } END { print s + 0 }' "$status" 2>/dev/null || echo 0)))
        done
        ticks=$((ticks + $(awk '{ print $14 + $15 }' /proc/"$pid"/stat 2>/dev/null || echo 0)))
    done
    echo "$switches $ticks"
}

# "WAKEUPS_PER_SECOND CPU_PERCENT" of each group of processes (groups separated by ","), over the same seconds.
measure() {
    local groups=() group before=() after=() i
    IFS=',' read -r -a groups <<<"$*"
    for group in "${groups[@]}"; do before+=("$(snapshot $group)"); done
    sleep "$seconds"
    for group in "${groups[@]}"; do after+=("$(snapshot $group)"); done
    for i in "${!groups[@]}"; do
        read -r s0 t0 <<<"${before[i]}"
        read -r s1 t1 <<<"${after[i]}"
        awk -v s="$((s1 - s0))" -v t="$((t1 - t0))" -v d="$seconds" -v hz="$(getconf CLK_TCK)" \
            'BEGIN { printf "%s %s ", sprintf("%.1f", s / d), sprintf("%.2f", 100 * t / hz / d) }'
    done
    echo
}

# --- The program's windows -----------------------------------------------------------------------------------------
role_of() {
    xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p'
}

# The window with this role ("" for a dialog), waited for up to 2 s (or the given seconds).
wait_for_window() {
    local role=$1 id
    for _ in $(seq $((${2:-2} * 20))); do
        for id in $(xdotool search --onlyvisible --class quorbel 2>/dev/null); do
            if [ "$(role_of "$id")" = "$role" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.05
    done
    fail "no window $role appeared"
}

keys() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id" >/dev/null 2>&1 || true
    sleep 0.1
    xdotool key --delay 80 "$@"
}

click_at() {
    xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.2
}

# --- Sound servers -------------------------------------------------------------------------------------------------
client_env=()
server_runtime=""

sink_state() {
    [ -n "$server_runtime" ] || { echo "-"; return; }
    PULSE_SERVER="unix:$server_runtime/native" pactl list short sinks 2>/dev/null |
        awk '$2 == "nullsink" { print $NF }' | head -n1
}

wait_for_pactl() {
    for _ in $(seq 100); do
        PULSE_SERVER="unix:$1" pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "the sound server at $1 does not answer"
}

start_pulse() {
    local folder="$work/pulse"
    mkdir -m 700 "$folder"
    cat >"$folder/server.pa" <<EOT
load-module module-null-sink sink_name=nullsink rate=48000 channels=1 format=s16le
load-module module-native-protocol-unix socket=$folder/native auth-anonymous=1
set-default-sink nullsink
load-module module-suspend-on-idle timeout=5
EOT
    PULSE_RUNTIME_PATH="$folder" HOME="$folder" XDG_RUNTIME_DIR="$folder" XDG_CONFIG_HOME="$folder/config" \
        pulseaudio -n -F "$folder/server.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit --log-level=error \
        >"$folder/log" 2>&1 &
    pids+=($!)
    server_pids=($!)
    wait_for_pactl "$folder/native"
    server_runtime=$folder
    client_env=(PULSE_SERVER="unix:$folder/native" SDL_AUDIODRIVER=pulseaudio XDG_RUNTIME_DIR="$work/runtime")
}

start_pipewire() {
    local runtime="$work/pw"
    mkdir -m 700 "$runtime"
    local env=(XDG_RUNTIME_DIR="$runtime" HOME="$runtime" XDG_STATE_HOME="$runtime/state"
        XDG_CONFIG_HOME="$runtime/config" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus")
    env "${env[@]}" dbus-daemon --session --address="unix:path=$runtime/bus" --nofork >"$runtime/dbus.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$runtime/bus" ] && break; sleep 0.05; done
    env "${env[@]}" pipewire >"$runtime/pipewire.log" 2>&1 &
    pids+=($!)
    server_pids=($!)
    for _ in $(seq 100); do [ -S "$runtime/pipewire-0" ] && break; sleep 0.05; done
    env "${env[@]}" wireplumber >"$runtime/wireplumber.log" 2>&1 &
    pids+=($!)
    server_pids+=($!)
    env "${env[@]}" pipewire-pulse >"$runtime/pipewire-pulse.log" 2>&1 &
    pids+=($!)
    server_pids+=($!)
    wait_for_pactl "$runtime/pulse/native"
    PULSE_SERVER="unix:$runtime/pulse/native" pactl load-module module-null-sink sink_name=nullsink rate=48000 \
        channels=1 format=s16le >/dev/null
    PULSE_SERVER="unix:$runtime/pulse/native" pactl set-default-sink nullsink
    server_runtime="$runtime/pulse"
    if [ "$1" = pipewire ]; then
        client_env=(XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=pipewire)
    else
        client_env=(PULSE_SERVER="unix:$runtime/pulse/native" SDL_AUDIODRIVER=pulseaudio XDG_RUNTIME_DIR="$work/runtime")
    fi
}

stop_servers() {
    local pid
    for pid in "${pids[@]:1}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    pids=("${pids[0]}")
    server_pids=()
    server_runtime=""
    rm -rf "$work/pulse" "$work/pw"
}

# --- One set-up ----------------------------------------------------------------------------------------------------
# Prints one row: WINDOW, the program's wake-ups/s and CPU % (PID - for none), the server's, and the sink's state.
row() {
    local name=$1 pid=$2 figures
    sleep "$settle"
    if [ "$pid" = - ]; then
        figures="- - $(measure "${server_pids[*]}")"
    elif [ ${#server_pids[@]} -gt 0 ]; then
        figures=$(measure "$pid" , "${server_pids[*]}")
    else
        figures="$(measure "$pid")- - "
    fi
    read -r pw pc sw sc <<<"$figures"
    printf "  %-24s %10s %8s %12s %10s   %s\n" "$name" "$pw" "$pc" "$sw" "$sc" "$(sink_state)"
}

run_setup() {
    local setup=$1
    mkdir -p -m 700 "$work/runtime"
    client_env=(SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/runtime")
    case $setup in
    dummy) ;;
    pulse) start_pulse ;;
    pipewire | pipewire-pulse) start_pipewire "$setup" ;;
    *) fail "unknown set-up $setup" ;;
    esac
    echo "== $setup"
    printf "  %-24s %10s %8s %12s %10s   %s\n" "" "wake-ups/s" "CPU %" "server wk/s" "server CPU" "sink"

    if [ ${#server_pids[@]} -gt 0 ]; then
        row "server alone" -
    fi
    local bare
    env "${client_env[@]}" "$yardstick" >/dev/null 2>&1 &
    bare=$!
    pids+=("$bare")
    row "bare window" "$bare"
    kill "$bare"
    wait "$bare" 2>/dev/null || true
    env "${client_env[@]}" "$yardstick" 200 >/dev/null 2>&1 &
    bare=$!
    pids+=("$bare")
    row "bare window, 200 ms timer" "$bare"
    kill "$bare"
    wait "$bare" 2>/dev/null || true

    local pid start about operation question results
    env "${client_env[@]}" "$program" >"$work/program.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    start=$(wait_for_window startfrm 20)
    row "start form" "$pid"
    # The menu bar's entries in the start form's client area: Help at 56, Continue at 106.
    click_at "$start" 56 8
    xdotool key Down Down Return
    about=$(wait_for_window AboutBox)
    row "About box" "$pid"
    keys "$about" Escape
    sleep 0.5
    click_at "$start" 106 8
    operation=$(wait_for_window Form6)
    row "operation form" "$pid"
    # Addition ticked (a click gives it the focus, the space bar ticks it), then NEXT; their places in pixels. A
    # refusal (the box was not ticked) is answered and the tick tried again.
    for _ in 1 2 3; do
        click_at "$operation" 20 48
        keys "$operation" space
        click_at "$operation" 76 136
        question=$(wait_for_window Form1 2>/dev/null) && break
        keys "$(wait_for_window "")" Return
    done
    question=$(wait_for_window Form1)
    row "question form" "$pid"
    keys "$question" a b c d n
    # The picks' sounds play first: up to four buzzes and a melody, twice each.
    results=$(wait_for_window Form3 30)
    row "results, after sounds" "$pid"
    : "$results"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    stop_servers
}

echo "program: $program_source; $seconds s measured on each window, $settle s after reaching it"
for setup in $setups; do
    run_setup "$setup"
done
