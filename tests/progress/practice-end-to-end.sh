#!/usr/bin/env bash
# Practice switched on in Quorbel Progress, then seen in the quiz, on an X server of its own with a window manager.
# The child's history holds five sessions in which each of five facts (7 × 8, 6 × 7, 8 × 9, 4 × 7, 3 × 8) was
# missed, practice off. quorbel-progress (from the quiz's folder, so that it reads the same settings file) opens
# Child and practice… by its shortcut, the child's name is typed, Mix in the facts that need practice chosen by its
# key (half a session, every operation, as the dialog offers), and Return saves; the history then keeps the name and
# "mix share=half". A session of 50 multiplications from 2 to 9 played by key in the quiz holds each of those facts at
# least three times (drawn at random, all five that often about once in ten million).
#
# Usage: practice-end-to-end.sh PROGRAM PROGRESS PRACTICE_HISTORY_MAKER [SCREENSHOT_FOLDER]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/desktop-session.sh
source "$(dirname "$0")/../support/desktop-session.sh"

program=$(realpath "$1")
progress=$(realpath "$2")
maker=$(realpath "$3")
shots=${4:-}
use_leak_suppressions "$(dirname "$0")/../app/system-leaks.supp"
show_on_failure program "$work/program.log"
show_on_failure progress "$work/progress.log"

require_tools Xvfb openbox xdotool xprop sqlite3
use_settings 2,9,50
# Installed, both programs are in one folder, where Quorbel Progress finds the quiz's settings file.
ln -f "$progress" "$work/program/" 2>/dev/null || cp -p "$progress" "$work/program/"
progress="$work/program/$(basename "$progress")"
export CUPS_SERVER="$work/no-cups.sock" SDL_AUDIODRIVER=dummy
start_x_desktop 1280x900
history="$XDG_DATA_HOME/Quorbel/history.sqlite"
facts=(7x8 6x7 8x9 4x7 3x8)
profile() { sqlite3 -readonly "$history" "SELECT value FROM profile WHERE key = '$1'"; }

step "a history with five facts missed in each of five sessions, practice off"
"$maker" "$history" off "${facts[@]}" >"$work/maker.log" 2>&1 || fail "no history: $(cat "$work/maker.log")"

step "Quorbel Progress: Child and practice…, the name typed, practice switched on, saved"
"$progress" >>"$work/progress.log" 2>&1 &
progress_pid=$!
stop_at_exit "$progress_pid"
progress_window() { xdotool search --onlyvisible --name '^Quorbel Progress$' 2>/dev/null | head -n1; }
dialog_window() { xdotool search --onlyvisible --name '^Child and practice$' 2>/dev/null | head -n1; }
progress_shown() { [ -n "$(progress_window)" ]; }
dialog_shown() { [ -n "$(dialog_window)" ]; }
await 20 progress_shown || fail "the progress window did not appear"
window=$(progress_window)
# The list is read before the window first shows; the shortcut opens the dialog wherever the focus is.
focus "$window"
xdotool key ctrl+shift+p
await 20 dialog_shown || fail "Child and practice did not open"
dialog=$(dialog_window)
focus "$dialog"
# The child's name has the focus as the dialog opens.
xdotool key ctrl+a
xdotool type --delay 40 "Ann Lee"
xdotool key alt+m
# What the next session will hold is worked out meanwhile; the shot shows it.
sleep 1
shot child-and-practice
xdotool key Return
dialog_gone() { ! dialog_shown; }
await 20 dialog_gone || fail "the dialog did not close"
[ "$(profile child_name)" = "Ann Lee" ] || fail "the history's child is '$(profile child_name)'"
[ "$(profile practice)" = "mix share=half" ] || fail "the history's practice is '$(profile practice)'"
shot progress-after-save
stop "$progress_pid"

step "a session of 50 multiplications in the quiz, played by key with the sound off"
launch_program SDL_AUDIODRIVER=dummy
start=$(wait_for_window startfrm 20)
click_at "$start" 106 8
operation=$(wait_for_window Form6)
play_multiplications_by_key "$operation" 50
ask_for_another_session
keys "$another" Escape
wait_for_program_end
expect_newest_session_asked "$history" 50 3 "${facts[@]}"
echo "PASS"
