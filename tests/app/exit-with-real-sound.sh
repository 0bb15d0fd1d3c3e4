#!/usr/bin/env bash
# The program with a real sound server: a PulseAudio server of the test's own (a null sink), a private X display
# with openbox. The program starts, its sound device connects to the server, and Exit ends it: it must end with
# status 0 and no sanitizer report. In a sanitizer build this shows that the leak suppressions the program's runs
# use cover what the system's libraries leave at the exit: libpulse keeps a reply of SDL's hot-plug thread, and with
# LOCPATH set (a locale compiled into a folder of one's own) glibc keeps the locale search path of libp11-kit's
# start-up, loaded with the devices module. The program runs with LOCPATH set.
#
# Usage: exit-with-real-sound.sh PROGRAM [SUPPRESSIONS]
# SUPPRESSIONS is the LeakSanitizer file to run with (default: system-leaks.supp beside this script, as the
# end-to-end test uses it).
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/desktop-session.sh
source "$(dirname "$0")/../support/desktop-session.sh"

program=$(realpath "$1")
use_leak_suppressions "${2:-$(dirname "$0")/system-leaks.supp}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
show_on_failure program "$work/program.log"
show_on_failure pulseaudio "$work/pulse.log"

require_tools Xvfb openbox xdotool xprop pulseaudio pactl

# --- A sound server, an X server and a window manager of our own --------------------------------------------------
mkdir -m 700 "$work/pulse"
cat >"$work/pulse/server.pa" <<END
load-module module-null-sink sink_name=nullsink rate=48000 channels=1 format=s16le
load-module module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1
set-default-sink nullsink
END
# As root the server only warns; its own HOME keeps it out of the real user's files.
PULSE_RUNTIME_PATH="$work/pulse" HOME="$work/pulse" XDG_CONFIG_HOME="$work/pulse/config" \
    XDG_RUNTIME_DIR="$work/pulse" pulseaudio -n -F "$work/pulse/server.pa" --daemonize=no --exit-idle-time=-1 \
    --disallow-exit --log-level=warning >"$work/pulse.log" 2>&1 &
stop_at_exit $!
export PULSE_SERVER="unix:$work/pulse/native"

pulse_answers() {
    pactl info >/dev/null 2>&1
}
await 30 pulse_answers || fail "the PulseAudio server did not start"

start_x_desktop 1024x768

# --- The program, on the server's default output -------------------------------------------------------------------
mkdir "$work/locales"
launch_program SDL_AUDIODRIVER=pulseaudio LOCPATH="$work/locales"
start=$(wait_for_window startfrm 20)

# The sound device starts in the background once the start form is shown and opens the default output at once:
# it is up when the server has a stream of the program's. The sink waking for it is what makes SDL's hot-plug
# thread ask for the sources, whose reply libpulse keeps; a second lets that round trip end.
program_plays() {
    pactl list sink-inputs 2>/dev/null | grep -q "application.process.id = \"$program_pid\""
}
await 10 program_plays || fail "the program's sound device never opened an output on the server"
sleep 1

# Exit, from the menu bar's first entry.
click_at "$start" 15 8
xdotool key Down Return

await_program_end 10
grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/program.log" &&
    fail "sanitizer report (status $program_status)"
[ "$program_status" -eq 0 ] || fail "the program ended with status $program_status"
echo "PASS"
