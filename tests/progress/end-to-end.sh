#!/usr/bin/env bash
# A session played in the real program on an X server of its own with a real window manager, then the progress
# program showing it: start, Continue, NEXT, two questions answered by key (A, B, C, D, then N), F2 with a name
# (no printer: the certificate becomes a PDF, and a message says so), No to another session. The history written
# is then read through the progress window (by CHECKER, offscreen), and quorbel-progress itself started on it.
#
# Usage: end-to-end.sh PROGRAM PROGRESS CHECKER [SCREENSHOT_FOLDER]
set -euo pipefail

program=$(realpath "$1")
progress=$(realpath "$2")
checker=$(realpath "$3")
shots=${4:-}
export LSAN_OPTIONS="suppressions=$(realpath "$(dirname "$0")")/../app/system-leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
settings="$(dirname "$program")/ini"
work=$(mktemp -d)
pids=()

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/program.log" ] && sed 's/^/   program: /' "$work/program.log" >&2
    exit 1
}
step() { echo "-- $*"; }
cleanup() {
    local status=$?
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    if [ -e "$work/ini.saved" ]; then mv -f "$work/ini.saved" "$settings"; else rm -f "$settings"; fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
[ -e "$settings" ] && cp -p "$settings" "$work/ini.saved"
printf '1,9,2\r\n' >"$settings"

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
# Everything the programs write stays in the test's folder; no printer can answer.
export QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/runtime" CUPS_SERVER="$work/no-cups.sock" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
history="$XDG_DATA_HOME/Quorbel/history.sqlite"

openbox --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -e "$work/wm-ready" ] && break; sleep 0.05; done
[ -e "$work/wm-ready" ] || fail "openbox did not start"

shot() { [ -n "$shots" ] && import -window root "$shots/$1.png" 2>/dev/null || true; }
role_of() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p'; }
window_with_role() {
    local id
    for id in $(xdotool search --onlyvisible --class quorbel 2>/dev/null); do
        if [ "$(role_of "$id")" = "$1" ] && [ -n "$(xdotool getwindowname "$id")" ]; then
            echo "$id"
            return 0
        fi
    done
}
wait_for_window() {
    local id=""
    for _ in $(seq $((${2:-5} * 20))); do
        id=$(window_with_role "$1")
        [ -n "$id" ] && break
        sleep 0.05
    done
    [ -n "$id" ] || fail "no window with role '$1' appeared"
    echo "$id"
}
wait_until_gone() {
    for _ in $(seq 100); do
        [ -z "$(window_with_role "$1")" ] && return 0
        sleep 0.05
    done
    fail "the window with role '$1' is still open"
}
activate() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
    sleep 0.1
}
keys() {
    local id=$1
    shift
    activate "$id"
    xdotool key --delay 60 "$@"
    sleep 0.2
}

step "a session of two questions in the program"
SDL_AUDIODRIVER=dummy "$program" >>"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
start=$(wait_for_window startfrm 20)
activate "$start"
xdotool mousemove --window "$start" 106 8 click 1
operation=$(wait_for_window Form6)
keys "$operation" space
question=$(wait_for_window Form1)
for number in 1 2; do
    keys "$question" a b c d
    shot "question-$number"
    keys "$question" n
done
results=$(wait_for_window Form3 30)

step "F2, a name, the certificate saved, no other session"
keys "$results" F2
name_box=$(wait_for_window "")
activate "$name_box"
xdotool type --delay 40 "Ann"
xdotool key Return
for _ in $(seq 100); do [ "$(window_with_role "")" != "$name_box" ] && break; sleep 0.05; done
saved=$(wait_for_window "" 20)
shot certificate-saved
keys "$saved" Return
for _ in $(seq 100); do [ "$(window_with_role "")" != "$saved" ] && break; sleep 0.05; done
another=$(wait_for_window "")
# No: Escape answers a Yes/No question with No.
keys "$another" Escape
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end"
wait "$program_pid" || fail "the program ended with status $?"
[ -s "$history" ] || fail "no history at $history"
[ "$(stat -c %a "$history")" = 600 ] || fail "the history is mode $(stat -c %a "$history")"

step "the progress window shows the session"
"$checker" "$history" >"$work/shown" 2>>"$work/program.log" || fail "the checker failed"
sed 's/^/   /' "$work/shown"
grep -q '^message|' "$work/shown" && fail "the progress window had something to say"
[ "$(grep -c '^session|' "$work/shown")" = 1 ] || fail "not one session"
IFS='|' read -r _ _ name outcome count right percentage < <(grep '^session|' "$work/shown")
[ "$name" = Ann ] || fail "name '$name'"
[ "$outcome" = finished ] || fail "outcome '$outcome'"
[ "$count" = 2 ] || fail "$count questions"
[ "$(grep -c '^question|' "$work/shown")" = 2 ] || fail "not two questions"
# A to D were all picked, in that order: the first pick was right only where A was the right answer.
first_right=0
while IFS='|' read -r _ number result picks; do
    [ "$(echo "$picks" | tr ',' '\n' | sed 's/^ //' | cut -c1 | tr -d '\n')" = ABCD ] ||
        fail "question $number: picks '$picks'"
    case "$result" in *right) first_right=$((first_right + 1)) ;; esac
done < <(grep '^question|' "$work/shown")
[ "$right" = "$first_right" ] || fail "right first time $right, the questions say $first_right"
[ "$percentage" = "$((first_right * 50)).00%" ] || fail "percentage $percentage"

step "quorbel-progress starts on it"
"$progress" >>"$work/progress.log" 2>&1 &
progress_pid=$!
pids+=("$progress_pid")
window=""
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Quorbel Progress$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || fail "the progress window did not appear: $(cat "$work/progress.log")"
sleep 0.5
shot progress-window
kill -0 "$progress_pid" 2>/dev/null || fail "quorbel-progress ended: $(cat "$work/progress.log")"
echo "PASS"
