#!/usr/bin/env bash
# The real program on a machine of a school: its school setting names a private PostgreSQL (school_server_probe),
# and the setting is where the program reads it, /etc/quorbel/school.conf, in a mount namespace of the test's own
# whose /etc is the system's with the test's folder laid over it (read-only), so that nothing outside the test sees
# it and the program reads no other path than in use. The pupil's credential is the account's own, a ~/.pgpass in the
# test's home. A session played there reaches the server with the history's child's name; with the server down, a
# session played waits, the program ends within its bound all the same, and it reaches the server at the next start
# once the server is back. Quorbel Progress's window (school_view_probe), opened by the school's teacher with the same
# setting and the teacher's own credential, shows each session the server holds.
#
# Usage: program-end-to-end.sh PROGRAM SCHOOL_SERVER_PROBE SCHOOL_VIEW_PROBE [SCREENSHOT_FOLDER]
# (status 77 when not root)
set -euo pipefail
if [ "$(id -u)" != 0 ]; then
    echo "SKIP: needs root, for a mount namespace with /etc/quorbel of the test's own"
    exit 77
fi
if [ -z "${QUORBEL_PRIVATE_MOUNTS:-}" ]; then
    QUORBEL_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
# shellcheck source=SCRIPTDIR/../support/desktop-session.sh
source "$(dirname "$0")/../support/desktop-session.sh"

program=$(realpath "$1")
probe=$(realpath "$2")
view_probe=$(realpath "$3")
shots=${4:-}
use_leak_suppressions "$(dirname "$0")/../app/system-leaks.supp"
show_on_failure program "$work/program.log"
show_on_failure server "$work/server.log" 40

require_tools Xvfb openbox xdotool xprop sqlite3
use_settings 1,9,2
export CUPS_SERVER="$work/no-cups.sock" SDL_AUDIODRIVER=dummy
history="$XDG_DATA_HOME/Quorbel/history.sqlite"

step "a school's server of the test's own, and its setting in this namespace's /etc/quorbel"
login=$(id -un)
mkfifo "$work/server.in"
"$probe" "$login" "$work/etc/quorbel" "$HOME/.pgpass" "$work/teacher.pgpass" <"$work/server.in" >"$work/server.log" 2>&1 &
server=$!
stop_at_exit "$server" 30
exec 7>"$work/server.in"
server_said() { grep -q "^$1" "$work/server.log"; }
await 120 server_said ready || {
    grep -q '^Skipped' "$work/server.log" && { echo "SKIP: $(cat "$work/server.log")"; exit 77; }
    fail "the server did not start"
}
mount -t overlay overlay -o "lowerdir=$work/etc:/etc" /etc
# The probe stops its server as it ends; the test's status is kept for cleanup, which ends the test with it.
trap 'status=$?; set +e; { echo quit >&7; } 2>/dev/null; await 30 process_ended "$server"; umount -l /etc 2>/dev/null
      (exit "$status"); cleanup' EXIT
[ -f /etc/quorbel/school.conf ] || fail "no /etc/quorbel/school.conf in the test's namespace"
start_x_desktop 1280x900

# The sessions the server holds, a line "UUID|CHILD|OUTCOME|QUESTIONS" each.
server_sessions() {
    local before
    before=$(grep -c '^end$' "$work/server.log" || true)
    echo sessions >&7
    ended() { [ "$(grep -c '^end$' "$work/server.log" || true)" -gt "$before" ]; }
    await 30 ended || fail "the server probe did not answer"
    awk -v n="$before" '/^end$/ { seen++; next } seen == n && /^session / { sub(/^session /, ""); print }' \
        "$work/server.log"
}
holds_sessions() { [ "$(server_sessions | wc -l)" -ge "$1" ]; }
command_to_server() {
    echo "$1" >&7
    await 60 server_said "$2" || fail "the server probe did not say '$2'"
}

# Starts the program and a session; sets question to the question form's id.
begin_a_session() {
    launch_program SDL_AUDIODRIVER=dummy
    local start operation
    start=$(wait_for_window startfrm 20)
    click_at "$start" 106 8
    operation=$(wait_for_window Form6)
    keys "$operation" space
    question=$(wait_for_window Form1)
    # The loudspeaker (Picture8, 4380, 5760, 495 x 555 twips): no melody holds the questions up.
    click_at "$question" 308 402
}

# Plays the session of two questions to its results and, once the command after the name (if any) succeeds, says No
# to another one; the end's time in ms in ended_in.
play_and_end() {
    local name=$1
    shift
    begin_a_session
    answer_questions_by_key "$question" 2
    results=$(wait_for_window Form3 30)
    shot "results-$name"
    ask_for_another_session
    if [ $# -gt 0 ]; then
        await 30 "$@" || fail "not so before the program's end: $*"
    fi
    local began
    began=$(date +%s%N)
    keys "$another" Escape
    wait_for_program_end
    ended_in=$((($(date +%s%N) - began) / 1000000))
}

expected_child() {
    local gecos
    gecos=$(getent passwd "$(id -u)" | cut -d: -f5 | cut -d, -f1 | sed 's/^[ \t]*//; s/[ \t]*$//')
    echo "${gecos:-$login}"
}

step "a session played reaches the server, with the child's name, before the program ends"
play_and_end first holds_sessions 1
server_sessions >"$work/stored"
sed 's/^/   /' "$work/stored"
[ "$(wc -l <"$work/stored")" = 1 ] || fail "the server holds $(wc -l <"$work/stored") sessions"
IFS='|' read -r uuid child outcome questions <"$work/stored"
[ "$uuid" = "$(sqlite3 -readonly "$history" "SELECT uuid FROM sessions")" ] || fail "another session: $uuid"
[ "$child" = "$(expected_child)" ] || fail "the child '$child', expected '$(expected_child)'"
[ "$outcome" = finished ] || fail "outcome '$outcome'"
[ "$questions" = 2 ] || fail "$questions questions"
[ "$(sqlite3 -readonly "$history" "SELECT count(*) FROM sent_to_server")" = 1 ] || fail "not recorded as sent"

# Quorbel Progress's school view, as the teacher: the sessions it lists, a "UUID|CHILD" line each, newest first.
teachers_view() {
    QT_QPA_PLATFORM=offscreen PGUSER=teacher4b PGPASSFILE="$work/teacher.pgpass" \
        "$view_probe" ${shots:+"$shots/teachers-view-$1.png"} >"$work/view.log" 2>&1 ||
        { cat "$work/view.log"; fail "Quorbel Progress did not show the class"; }
    sed 's/^/   /' "$work/view.log"
    grep -qx 'libpq before: no' "$work/view.log" || fail "Quorbel Progress loaded libpq before the school was opened"
    grep -qx "status Connected to $(hostname_in_setting), class 4b" "$work/view.log" || fail "the status line"
}
hostname_in_setting() { sed -n 's/^host = //p' /etc/quorbel/school.conf; }
view_sessions() { sed -n 's/^session //p' "$work/view.log"; }

step "Quorbel Progress's school view shows the session, as the teacher reads it"
teachers_view first
[ "$(view_sessions)" = "$uuid|$(expected_child)" ] || fail "the view shows: $(view_sessions | tr '\n' ' ')"
grep -qx "child $(expected_child)|2" "$work/view.log" || fail "the class table has no row of 2 questions for the child"

step "the server down: a session played waits in the history, and the program ends within its bound"
command_to_server stop stopped
play_and_end second
echo "   from No to the program's end: $ended_in ms (with the key's delay)"
[ "$(sqlite3 -readonly "$history" "SELECT count(*) FROM sessions")" = 2 ] || fail "the second session is not kept"
[ "$(sqlite3 -readonly "$history" "SELECT count(*) FROM sent_to_server")" = 1 ] || fail "recorded as sent"

step "the server back: the next start sends it"
command_to_server start started
launch_program SDL_AUDIODRIVER=dummy
start=$(wait_for_window startfrm 20)
await 60 holds_sessions 2 || fail "the session never reached the server: $(server_sessions | tr '\n' ' ')"
server_sessions | sed 's/^/   /'
# Exit, the start form's first menu (at 15, 8 of its client area), once it is open.
click_at "$start" 15 8
await 5 menu_is_open || fail "the menu Exit did not open"
xdotool key Down Return
wait_for_program_end
[ "$(sqlite3 -readonly "$history" "SELECT count(*) FROM sent_to_server")" = 2 ] || fail "not recorded as sent"

step "Quorbel Progress's school view shows both, the one sent late first"
teachers_view both
[ "$(view_sessions | cut -d'|' -f1)" = "$(sqlite3 -readonly "$history" "SELECT uuid FROM sessions ORDER BY started_at DESC")" ] ||
    fail "the view shows: $(view_sessions | tr '\n' ' ')"
echo quit >&7
exec 7>&-
echo "PASS"
