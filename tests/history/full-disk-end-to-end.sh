#!/usr/bin/env bash
# The real program on an X server of its own, its history on a small disk of the test's own (a memory file system in
# a private mount namespace, as root) that fills up after the first question of a session of three. The session is
# played to its end; what the disk could not take is kept in the runtime folder, and the next start, once the disk
# has room again, writes it: the session reads back whole. Then a session whose program is killed after its first
# question, so that nothing of the rest can be kept: the next start records which session is incomplete, and the
# progress window tells it.
#
# Usage: full-disk-end-to-end.sh PROGRAM PROGRESS CHECKER [SCREENSHOT_FOLDER]   (status 77 when not root)
set -euo pipefail
if [ "$(id -u)" != 0 ]; then
    echo "SKIP: needs root, for a small disk of the test's own"
    exit 77
fi
if [ -z "${QUORBEL_PRIVATE_MOUNTS:-}" ]; then
    QUORBEL_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
# shellcheck source=SCRIPTDIR/../support/desktop-session.sh
source "$(dirname "$0")/../support/desktop-session.sh"

program=$(realpath "$1")
progress=$(realpath "$2")
checker=$(realpath "$3")
shots=${4:-}
use_leak_suppressions "$(dirname "$0")/../app/system-leaks.supp"
show_on_failure program "$work/program.log"

require_tools Xvfb openbox xdotool xprop sqlite3
use_settings 1,9,3
export HOME="$work/home" CUPS_SERVER="$work/no-cups.sock" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"
start_x_desktop 1280x900
folder="$XDG_DATA_HOME/Quorbel"
history="$folder/history.sqlite"
mkdir -p "$folder"
mount -t tmpfs -o size=512k,mode=0700 tmpfs "$folder"
# The test's status is kept for cleanup, which ends the test with it.
trap 'status=$?; set +e; umount -l "$folder" 2>/dev/null; (exit "$status"); cleanup' EXIT

questions_written() {
    sqlite3 -readonly "$history" "SELECT count(*) FROM questions" 2>/dev/null || echo 0
}
before=0
first_question_written() {
    [ "$(questions_written)" -gt "$before" ]
}
# To the last byte: pages first, then what is left of one.
fill_disk() {
    dd if=/dev/zero of="$folder/filler" bs=4k 2>/dev/null || true
    dd if=/dev/zero of="$folder/filler" bs=1 oflag=append conv=notrunc 2>/dev/null || true
}

# Starts the program and a session, up to its first question written; sets question to the question form's id.
begin_a_session() {
    before=$(questions_written)
    launch_program SDL_AUDIODRIVER=dummy
    start=$(wait_for_window startfrm 20)
    click_at "$start" 106 8
    operation=$(wait_for_window Form6)
    keys "$operation" space
    question=$(wait_for_window Form1)
    await 10 first_question_written || fail "the first question was never written"
}

# A session of three questions, the disk full from its second on; ended with No to another session.
play_with_the_disk_filling() {
    begin_a_session
    fill_disk
    answer_questions_by_key "$question" 3
    results=$(wait_for_window Form3 30)
    shot results-on-a-full-disk
    ask_for_another_session
    local began
    began=$(date +%s%N)
    keys "$another" Escape
    wait_for_program_end
    echo "   the end, from No to the program's exit: $((($(date +%s%N) - began) / 1000000)) ms (with the key's delay)"
}

# Starts the program and a session, which writes what was kept, then leaves with E.
start_again() {
    begin_a_session
    keys "$question" e
    wait_for_program_end
}

step "a session played while the disk fills, with a runtime folder"
play_with_the_disk_filling
[ "$(questions_written)" -lt 3 ] || fail "the disk took every question: it never filled"
echo "   the history holds $(questions_written) of the 3 questions"
pending=$(ls "$XDG_RUNTIME_DIR/Quorbel/" 2>/dev/null || true)
[ "$pending" = history.sqlite.pending-1 ] || fail "kept in the runtime folder: '$pending'"
[ "$(stat -c %a "$XDG_RUNTIME_DIR/Quorbel/history.sqlite.pending-1")" = 600 ] || fail "the pending file's mode"

step "room again, the next start writes the rest"
rm -f "$folder/filler"
start_again
[ -z "$(ls "$XDG_RUNTIME_DIR/Quorbel/")" ] || fail "the pending file is still there"
"$checker" "$history" >"$work/shown" 2>>"$work/program.log" || fail "the checker failed"
sed 's/^/   /' "$work/shown"
grep -q '^message|' "$work/shown" && fail "the progress window had something to say"
grep -q '^session|[^|]*||finished|3|' "$work/shown" || fail "the session is not whole"

step "a session whose program is killed after its first question: the next start tells it is incomplete"
begin_a_session
kill -KILL "$program_pid"
await_program_end
start_again
# quorbel-progress tells it as it opens, in a message over its window.
"$progress" >>"$work/progress.log" 2>&1 &
progress_pid=$!
stop_at_exit "$progress_pid"
notice_shown() {
    [ -n "$(xdotool search --onlyvisible --name '^Quorbel Progress$' 2>/dev/null | sed -n 2p)" ]
}
await 10 notice_shown || fail "quorbel-progress showed no message: $(cat "$work/progress.log")"
sleep 0.5
shot progress-notice
stop "$progress_pid"
"$checker" "$history" >"$work/shown" 2>>"$work/program.log" || fail "the checker failed"
sed 's/^/   /' "$work/shown"
grep -q '^message|' "$work/shown" && fail "the notice was told a second time"
grep -q '^session|[^|]*||unfinished|1|' "$work/shown" || fail "no unfinished session of one question"
echo "PASS"
