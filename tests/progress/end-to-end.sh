#!/usr/bin/env bash
# A session played in the real program on an X server of its own with a real window manager, then the progress
# program showing it: start, Continue, NEXT, two questions answered by key (A, B, C, D, then N), F2 with a name
# (no printer: the certificate becomes a PDF, and a message says so), No to another session. The history written
# is then read through the progress window (by CHECKER, offscreen: the list, the session's questions, the facts view
# and the class table), and quorbel-progress itself started on it.
#
# Usage: end-to-end.sh PROGRAM PROGRESS CHECKER [SCREENSHOT_FOLDER]
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/desktop-session.sh
source "$(dirname "$0")/../support/desktop-session.sh"

program=$(realpath "$1")
progress=$(realpath "$2")
checker=$(realpath "$3")
shots=${4:-}
use_leak_suppressions "$(dirname "$0")/../app/system-leaks.supp"
show_on_failure program "$work/program.log"

require_tools Xvfb openbox xdotool xprop
use_settings 1,9,2
# Everything the programs write stays in the test's folder (desktop-session.sh's home); no printer can answer.
export CUPS_SERVER="$work/no-cups.sock" SDL_AUDIODRIVER=dummy
start_x_desktop 1280x900
history="$XDG_DATA_HOME/Quorbel/history.sqlite"

progress_window_shown() {
    [ -n "$(xdotool search --onlyvisible --name '^Quorbel Progress$' 2>/dev/null | head -n1 || true)" ]
}

step "a session of two questions in the program"
launch_program SDL_AUDIODRIVER=dummy
start=$(wait_for_window startfrm 20)
click_at "$start" 106 8
operation=$(wait_for_window Form6)
keys "$operation" space
question=$(wait_for_window Form1)
answer_questions_by_key "$question" 2
results=$(wait_for_window Form3 30)

step "F2, a name, the certificate saved, no other session"
keys "$results" F2
name_box=$(wait_for_window "")
activate "$name_box"
xdotool type --delay 40 "Ann"
xdotool key Return
wait_until_dialog_closed "$name_box"
saved=$(wait_for_window "" 20)
shot certificate-saved
keys "$saved" Return
wait_until_dialog_closed "$saved"
another=$(wait_for_window "")
# No: Escape answers a Yes/No question with No.
keys "$another" Escape
wait_for_program_end
[ -s "$history" ] || fail "no history at $history"
[ "$(stat -c %a "$history")" = 600 ] || fail "the history is mode $(stat -c %a "$history")"

step "the progress window shows the session"
"$checker" "$history" >"$work/shown" 2>>"$work/program.log" || fail "the checker failed"
sed 's/^/   /' "$work/shown"
grep -q '^message|' "$work/shown" && fail "the progress window had something to say"
[ "$(grep -c '^session|' "$work/shown")" = 1 ] || fail "not one session"
IFS='|' read -r _ _ name outcome count right percentage session_child < <(grep '^session|' "$work/shown")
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

step "the facts view and the class table show the session"
# Each question is a fact asked once, right at the first pick only where A was right (getting there; else it needs
# practice); two questions may be one fact.
asked=0
right=0
while IFS='|' read -r _ fact state asked_line right_line; do
    case "$state" in "getting there" | "needs practice") ;; *) fail "$fact: state '$state'" ;; esac
    asked=$((asked + ${asked_line#asked: }))
    right=$((right + ${right_line#right at the first pick: }))
done < <(grep '^fact|' "$work/shown")
[ "$asked" = 2 ] || fail "the facts view shows $asked askings"
[ "$right" = "$first_right" ] || fail "the facts view shows $right right at the first pick, the questions $first_right"
# The own history is its child's (the account's name, which the history keeps): its row and the class's.
[ "$(grep -c '^class|' "$work/shown")" = 2 ] || fail "not a child's row and the class's"
IFS='|' read -r _ child sessions_count questions_count share < <(grep '^class|' "$work/shown" | head -n1)
[ -n "$child" ] && [ "$child" = "$session_child" ] || fail "the child is '$child', the session's '$session_child'"
[ "$sessions_count|$questions_count" = "1|2" ] || fail "the class table shows $sessions_count sessions, $questions_count questions"
[ "$share" = "$((first_right * 50)) %" ] || fail "the class table shows $share right at the first pick"

step "quorbel-progress starts on it"
"$progress" >>"$work/progress.log" 2>&1 &
progress_pid=$!
stop_at_exit "$progress_pid"
await 10 progress_window_shown || fail "the progress window did not appear: $(cat "$work/progress.log")"
sleep 0.5
shot progress-window
kill -0 "$progress_pid" 2>/dev/null || fail "quorbel-progress ended: $(cat "$work/progress.log")"
echo "PASS"
