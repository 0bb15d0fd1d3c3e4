#!/usr/bin/env bash
# Practice in the real program, on an X server of its own with a window manager. The child's history holds five
# sessions in which each of five facts (7 × 8, 6 × 7, 8 × 9, 4 × 7, 3 × 8) was missed, and practice on at half a
# session; a session of 50 multiplications from 2 to 9 is played by key with the sound off, and the questions it
# recorded hold each of those facts at least three times (the plan gives each fact that needs practice three rows,
# and a session of 50 asks every row; drawn at random, a fact comes three times in a session about once in 25, all
# five about once in ten million). Then, with another program holding the history's write lock, a session starts at
# once and is left, and the program ends within its bound.
#
# Usage: practice-end-to-end.sh PROGRAM PRACTICE_HISTORY_MAKER HISTORY_PROBE [SCREENSHOT_FOLDER]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/desktop-session.sh
source "$(dirname "$0")/../support/desktop-session.sh"

program=$(realpath "$1")
maker=$(realpath "$2")
probe=$(realpath "$3")
shots=${4:-}
use_leak_suppressions "$(dirname "$0")/../app/system-leaks.supp"
show_on_failure program "$work/program.log"

require_tools Xvfb openbox xdotool xprop sqlite3
use_settings 2,9,50
export CUPS_SERVER="$work/no-cups.sock" SDL_AUDIODRIVER=dummy
start_x_desktop 1280x900
history="$XDG_DATA_HOME/Quorbel/history.sqlite"
facts=(7x8 6x7 8x9 4x7 3x8)

# Starts the program and goes to the operation form; sets operation to its id.
to_the_operation_form() {
    launch_program SDL_AUDIODRIVER=dummy
    local start
    start=$(wait_for_window startfrm 20)
    click_at "$start" 106 8
    operation=$(wait_for_window Form6)
}

step "a history with five facts missed in each of five sessions, practice on at half a session"
"$maker" "$history" "mix share=half" "${facts[@]}" >"$work/maker.log" 2>&1 || fail "no history: $(cat "$work/maker.log")"

step "a session of 50 multiplications, played by key with the sound off"
to_the_operation_form
play_multiplications_by_key "$operation" 50
ask_for_another_session
keys "$another" Escape
wait_for_program_end

expect_newest_session_asked "$history" 50 3 "${facts[@]}"

step "another program holds the history's write lock: a session starts at once"
"$probe" hold-lock "$history" 600000 >"$work/holder.log" 2>&1 &
holder=$!
stop_at_exit "$holder"
holding() { grep -q '^locked$' "$work/holder.log"; }
await 10 holding || fail "the probe never held the lock: $(cat "$work/holder.log")"
to_the_operation_form
began=$(date +%s%N)
keys "$operation" space
question=$(wait_for_window Form1)
echo "   from NEXT to the question form: $((($(date +%s%N) - began) / 1000000)) ms (with the key's delay)"
kill -0 "$holder" 2>/dev/null && ! grep -q released "$work/holder.log" || fail "the lock was not held meanwhile"
shot question-while-locked
began=$(date +%s%N)
keys "$question" e
wait_for_program_end
echo "   from E to the program's end: $((($(date +%s%N) - began) / 1000000)) ms (with the key's delay)"
stop "$holder"
echo "PASS"
