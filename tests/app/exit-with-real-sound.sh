#!/usr/bin/env bash
# The program with a real sound server: a PulseAudio server of the test's own (a null sink), a private X display
# with openbox. The program starts, its sound device connects to the server, and Exit ends it: it must end with
# status 0 and no sanitizer report. In a sanitizer build this shows that the leak suppressions the program's runs
# use cover what the system's sound libraries leave at the exit (libpulse keeps a reply of SDL's hot-plug thread).
#
# Usage: exit-with-real-sound.sh PROGRAM [SUPPRESSIONS]
# SUPPRESSIONS is the LeakSanitizer file to run with (default: system-leaks.supp beside this script, as the
# end-to-end test uses it).
set -euo pipefail

program=$(realpath "$1")
suppressions=$(realpath "${2:-$(dirname "$0")/system-leaks.supp}")
export LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
# The socket's path must fit 108 bytes.
work=$(mktemp -d /tmp/quorbel-sound-exit-XXXXXX)
pids=()

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/program.log" ] && sed 's/^/   program: /' "$work/program.log" >&2
    [ -s "$work/pulse.log" ] && sed 's/^/   pulseaudio: /' "$work/pulse.log" >&2
    exit 1
}

cleanup() {
    local status=$?
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

for tool in Xvfb openbox xdotool xprop pulseaudio pactl; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

# --- A sound server, an X server and a window manager of our own --------------------------------------------------
mkdir -m 700 "$work/pulse" "$work/runtime"
cat >"$work/pulse/server.pa" <<EOF
load-module module-null-sink sink_name=nullsink rate=48000 channels=1 format=s16le
load-module module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1
set-default-sink nullsink
EOF
# As root the server only warns; its own HOME keeps it out of the real user's files.
PULSE_RUNTIME_PATH="$work/pulse" HOME="$work/pulse" XDG_CONFIG_HOME="$work/pulse/config" \
    XDG_RUNTIME_DIR="$work/pulse" pulseaudio -n -F "$work/pulse/server.pa" --daemonize=no --exit-idle-time=-1 \
    --disallow-exit --log-level=warning >"$work/pulse.log" 2>&1 &
pids+=($!)
export PULSE_SERVER="unix:$work/pulse/native"
for _ in $(seq 300); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || fail "the PulseAudio server did not start"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
openbox --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -e "$work/wm-ready" ] && break; sleep 0.05; done
[ -e "$work/wm-ready" ] || fail "openbox did not start: $(cat "$work/openbox.log")"

# --- The program, on the server's default output -------------------------------------------------------------------
SDL_AUDIODRIVER=pulseaudio "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

start=""
for _ in $(seq 400); do
    for id in $(xdotool search --onlyvisible --class quorbel 2>/dev/null); do
        xprop -id "$id" WM_WINDOW_ROLE 2>/dev/null | grep -q '"startfrm"' && start=$id
    done
    [ -n "$start" ] && break
    sleep 0.05
done
[ -n "$start" ] || fail "the start form did not appear"

# The sound device starts in the background once the start form is shown and opens the default output at once:
# it is up when the server has a stream of the program's. The sink waking for it is what makes SDL's hot-plug
# thread ask for the sources, whose reply libpulse keeps; a second lets that round trip end.
playing=""
for _ in $(seq 200); do
    pactl list sink-inputs 2>/dev/null | grep -q "application.process.id = \"$program_pid\"" && playing=yes && break
    sleep 0.05
done
[ -n "$playing" ] || fail "the program's sound device never opened an output on the server"
sleep 1

# Exit, from the menu bar's first entry.
xdotool windowactivate --sync "$start" >/dev/null 2>&1 || xdotool windowfocus --sync "$start"
sleep 0.1
xdotool mousemove --window "$start" 15 8 click 1
sleep 0.2
xdotool key Down Return

for _ in $(seq 200); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after Exit"
status=0
wait "$program_pid" || status=$?
grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/program.log" && fail "sanitizer report (status $status)"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
