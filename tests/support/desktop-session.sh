# shellcheck shell=bash
# Sourced (bash, after set -euo pipefail) by the tests that run the whole program on a display of their own: the
# test's private folder, the processes it starts stopped at its end whatever its result, its failure report, the
# program run from a folder of the test's own with its settings file, waiting for a condition with a bound, an X server with a
# window manager, the program's windows found by their X window roles, input to them, and the program started and
# awaited. The test sets program (the program's path) and, for screenshots, shots (a folder) before it uses them.
#
# Sourcing it makes $work and installs the exit trap.

# Under /tmp, so that the sockets made in it fit the 108 bytes of a socket's path.
work=$(mktemp -d "/tmp/quorbel-$(basename "$0" .sh)-XXXXXX")
# A home and user folders of the test's own for everything it starts, so that nothing (openbox's cache, libpulse's
# cookie, the program's settings and history) is written into the real user's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    XDG_STATE_HOME="$work/state"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
# The program speaks English, whatever language the user's own settings ask for, unless a test hands it other
# settings (launch_program LC_ALL=de_DE.UTF-8 ...).
export LC_ALL=C.UTF-8 LANGUAGE=
program=''
program_pid=''
program_status=''
shots=''
settings=''

# How long a window is waited for to appear or to close, and the program to end, unless a call says otherwise. The
# bound only keeps a broken program from holding the test until ctest's timeout: on two cores busy with four other
# processes the sanitizer build opens a window in at most 0.7 s, its start form in 1 s, and ends within 0.2 s of its
# last window (its leak check included).
wait_seconds=5

# --- Waiting -------------------------------------------------------------------------------------------------------
# Runs the command until it succeeds, 20 tries a second, up to SECONDS; fails when it never did. The bounds count
# tries, and a try takes longer on a loaded machine, so a bound only grows with the load.
await() {
    local tries=$(($1 * 20)) try
    shift
    "$@" && return 0
    for ((try = 0; try < tries; try++)); do
        sleep 0.05
        "$@" && return 0
    done
    return 1
}

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# --- The processes the test starts ---------------------------------------------------------------------------------
started_pids=()
declare -A stop_seconds=()

# The process is stopped at the test's end, the last one started first, if it is still running then; it has SECONDS
# (default 5) to end before it is killed.
stop_at_exit() {
    started_pids+=("$1")
    stop_seconds[$1]=${2:-5}
}

forget_process() {
    local pid kept=()
    for pid in "${started_pids[@]}"; do
        [ "$pid" = "$1" ] || kept+=("$pid")
    done
    started_pids=("${kept[@]}")
    unset "stop_seconds[$1]"
}

# Ends a process that the test started and waits for it: SIGTERM, then SIGKILL once its time to end is over.
stop() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || true
    await "${stop_seconds[$pid]:-5}" process_ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    forget_process "$pid"
}

cleanup() {
    local status=$?
    local i pids=("${started_pids[@]}")
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop "${pids[i]}"
    done
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

# --- Reporting -----------------------------------------------------------------------------------------------------
failure_logs=()
# Functions that add to the failure report, run after the logs are shown.
on_failure=()

# The log is shown with the test's failure, whole or its last LINES lines, each line after "   LABEL: ".
show_on_failure() {
    failure_logs+=("$1|$2|${3:-}")
}

fail() {
    echo "FAIL: $*" >&2
    local entry label file lines report
    for entry in "${failure_logs[@]}"; do
        IFS='|' read -r label file lines <<<"$entry"
        [ -s "$file" ] || continue
        if [ -n "$lines" ]; then tail -n "$lines" "$file"; else cat "$file"; fi | sed "s/^/   $label: /" >&2
    done
    for report in "${on_failure[@]}"; do
        "$report" >&2
    done
    exit 1
}

step() {
    echo "-- $*"
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
    done
}

# In a sanitizer build, leaks of the system's libraries are not the program's: LeakSanitizer reads the FILE's
# suppressions.
use_leak_suppressions() {
    local file
    file=$(realpath "$1")
    export LSAN_OPTIONS="suppressions=$file${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# --- The program in a folder of the test's own -----------------------------------------------------------------------
# The program reads the settings file beside it. It runs from a folder of the test's own (linked, or copied where
# links cannot be made), with the device modules it loads from its own folder, so that tests running at the same
# time never share that file. Writes a line of these settings (smallest,largest,problems) there.
use_settings() {
    local file
    mkdir -p "$work/program"
    for file in "$program" "$(dirname "$program")"/*.so; do
        [ -f "$file" ] || continue
        ln -f "$file" "$work/program/" 2>/dev/null || cp -p "$file" "$work/program/"
    done
    program="$work/program/$(basename "$program")"
    settings="$work/program/ini"
    printf '%s\r\n' "$1" >"$settings"
}

# --- An X server and a window manager of the test's own ------------------------------------------------------------
# Starts an X server with a screen of this size (WIDTHxHEIGHT) and sets x_display to its display. It starts in well
# under a second, loaded or not; the bound (5 s, or SECONDS) only stops one that never starts.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/xvfb.display" 2>"$work/xvfb.log" &
    stop_at_exit $!
    await "${2:-5}" test -s "$work/xvfb.display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    x_display=":$(head -n1 "$work/xvfb.display")"
}

# A desktop of the test's own: an X server with a screen of this size as DISPLAY, a runtime folder in $work (the
# home and user folders are there from the start), no session bus, and a window manager (openbox) that frames the
# windows.
start_x_desktop() {
    start_xvfb "$1"
    # On the X server, whatever platform the tests around it run on.
    export DISPLAY=$x_display QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$work/runtime"
    # A session bus address that fails at once (no such socket): with none, libdbus forks to start a bus for the
    # display, and in a sanitizer build that child can deadlock on the allocator's lock and outlive the test. Qt's
    # accessibility bridge and platform theme then go without a bus; with AT_SPI_BUS_ADDRESS unset the bridge reads
    # no other address.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
    unset AT_SPI_BUS_ADDRESS
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # Openbox runs its start-up command once it manages windows; windows mapped before that may never show. It too
    # starts in well under a second.
    openbox --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
    stop_at_exit $!
    await 10 test -e "$work/wm-ready" || fail "openbox did not start: $(cat "$work/openbox.log")"
}

# --- The program's windows -----------------------------------------------------------------------------------------
# Windows are told apart by their X window roles, the design names (startfrm, startfor, Form6, Form1, Form3,
# AboutBox); dialogs have none.
role_of() {
    xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/^WM_WINDOW_ROLE(STRING) = "\(.*\)"$/\1/p'
}

# A menu or tooltip: a window the window manager does not manage, which also has a caption and no role.
is_popup() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: yes'
}

# The visible window of the program with this role ("" for a dialog), or nothing.
window_with_role() {
    local wanted=$1 id
    for id in $(xdotool search --onlyvisible --class quorbel 2>/dev/null); do
        if [ "$(role_of "$id")" = "$wanted" ] && [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ] &&
            ! is_popup "$id"; then
            echo "$id"
            return 0
        fi
    done
    return 0
}

# Whether a menu of the program is open on the screen.
menu_is_open() {
    local id
    for id in $(xdotool search --onlyvisible --class quorbel 2>/dev/null); do
        is_popup "$id" && return 0
    done
    return 1
}

no_window_with_role() {
    [ -z "$(window_with_role "$1")" ]
}

# Waits for the window with this role, up to $wait_seconds (or SECONDS), and prints its id.
wait_for_window() {
    local role=$1 id="" try
    for ((try = 0; try < ${2:-$wait_seconds} * 20; try++)); do
        id=$(window_with_role "$role")
        [ -n "$id" ] && break
        program_running || fail "the program ended while waiting for the window with role '$role'"
        sleep 0.05
    done
    [ -n "$id" ] || fail "no window with role '$role' appeared"
    echo "$id"
}

wait_until_gone() {
    await "$wait_seconds" no_window_with_role "$1" || fail "the window with role '$1' is still open"
}

dialog_is_not() {
    [ "$(window_with_role "")" != "$1" ]
}

# Waits until this dialog is no longer the one shown: it has closed, or another has taken its place.
wait_until_dialog_closed() {
    await "$wait_seconds" dialog_is_not "$1" || fail "the dialog $1 did not close"
}

expect_caption() {
    local name
    name=$(xdotool getwindowname "$1")
    [ "$name" = "$2" ] || fail "caption '$name', expected '$2'"
}

# --- Input on the X desktop ----------------------------------------------------------------------------------------
# A test in a session that takes its input elsewhere (a compositor's screen) defines these anew after sourcing.
activate() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
    sleep 0.1
}

# Clicks at a point of the window's client area.
click_at() {
    activate "$1"
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.2
}

keys() {
    local id=$1
    shift
    activate "$id"
    xdotool key --delay 60 "$@"
    sleep 0.2
}

# Activates the window and waits until it has the keyboard focus, up to 5 s. Keys go to the window that has the X
# focus when they are sent, whichever was activated: sent to an input box before it has the focus, they go to the
# window below it, which the box blocks, and are lost.
focus() {
    local id=$1
    activate "$id"
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && return 0
        sleep 0.05
        xdotool windowactivate "$id" >/dev/null 2>&1 || xdotool windowfocus "$id" >/dev/null 2>&1 || true
    done
    fail "window $id never had the keyboard focus (it is on $(xdotool getwindowfocus 2>/dev/null))"
}

# A picture of the screen, named for the step, in the screenshot folder when there is one.
shot() {
    if [ -n "$shots" ]; then import -window root "$shots/$1.png" 2>/dev/null || true; fi
}

# --- Steps through the program's windows ---------------------------------------------------------------------------
# Answers COUNT questions on the question form by key: A to D, of which one is right since every pick after the
# first is judged too, then N for the next.
answer_questions_by_key() {
    local question=$1 count=$2 number
    for ((number = 1; number <= count; number++)); do
        keys "$question" a b c d
        shot "question-$number"
        keys "$question" n
    done
}

# Answers the session's COUNT questions by key, waits for the results form, which closes the question form as it
# loads, and checks its caption and its place by the test's expect_centred ID WHAT; sets results to its id.
finish_session_by_key() {
    answer_questions_by_key "$@"
    # The session plays its sounds in real time, some 14 s of them for two questions, loaded or not.
    results=$(wait_for_window Form3 30)
    wait_until_gone Form1
    expect_caption "$results" "Quorbel"
    expect_centred "$results" "results form"
    shot results-form
}

# NEXT on the results form: the program asks whether to play another session; sets another to the question's id.
ask_for_another_session() {
    # The NEXT panel: (7440, 5520) twips, 1815 x 855, in the client area; its middle in pixels.
    click_at "$results" 556 396
    another=$(wait_for_window "")
    expect_caption "$another" "Quorbel"
    shot another-session
}

# The middle of a control of the operation form or the question form, in pixels of the client area, from its place
# in twips (X Y WIDTH HEIGHT).
middle_of() { echo $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)); }

# On the operation form whose id is OPERATION, with every operation's box as it opens (addition ticked): multiplication
# alone, NEXT, the sound off (so that no melody holds each question up), and the session's COUNT questions answered by
# key (A to D, then N); waits for the results form and sets results to its id.
play_multiplications_by_key() {
    local operation=$1 count=$2 question number
    # Addition off, multiplication on (Check3D1 and Check3D3), then NEXT (Command1).
    # shellcheck disable=SC2046
    click_at "$operation" $(middle_of 0 540 2295 375)
    # shellcheck disable=SC2046
    click_at "$operation" $(middle_of 0 1200 2295 315)
    shot operation-form
    # shellcheck disable=SC2046
    click_at "$operation" $(middle_of 0 1860 2295 375)
    question=$(wait_for_window Form1)
    # The loudspeaker (Picture8).
    # shellcheck disable=SC2046
    click_at "$question" $(middle_of 4380 5760 495 555)
    shot sound-off
    for ((number = 1; number <= count; number++)); do
        keys "$question" a b c d n
    done
    results=$(wait_for_window Form3 60)
    shot results
}

# The newest session of the HISTORY file (sqlite3) must be finished with COUNT questions, each FACT ("7x8") among them
# at least LEAST times.
expect_newest_session_asked() {
    local history=$1 count=$2 least=$3 session asked fact times
    shift 3
    session=$(sqlite3 -readonly "$history" "SELECT id FROM sessions ORDER BY started_at DESC, id DESC LIMIT 1")
    asked=$(sqlite3 -readonly "$history" "SELECT count(*) FROM questions WHERE session_id = $session")
    [ "$asked" = "$count" ] || fail "the session recorded $asked questions"
    [ "$(sqlite3 -readonly "$history" "SELECT outcome FROM sessions WHERE id = $session")" = finished ] ||
        fail "the session is not finished"
    sqlite3 -readonly "$history" "SELECT operand_a || 'x' || operand_b, count(*) FROM questions WHERE session_id = \
        $session AND operation = 3 GROUP BY 1 ORDER BY 2 DESC" >"$work/facts"
    for fact in "$@"; do
        times=$(sed -n "s/^$fact|//p" "$work/facts")
        echo "   $fact: ${times:-0} times"
        [ "${times:-0}" -ge "$least" ] || fail "$fact was asked ${times:-0} times: $(tr '\n' ' ' <"$work/facts")"
    done
}

# RE-INITIAL on the operation form whose id is OPERATION, by the keys from NEXT, which has the focus as the form opens
# (five tabs reach RE-INITIAL over the four check boxes), and its three input boxes answered: LARGEST, SMALLEST and
# PROBLEMS.
reinitial_by_key() {
    keys "$1" Tab Tab Tab Tab Tab space
    answer_input_box "$2"
    answer_input_box "$3"
    answer_input_box "$4"
}

# Answers the input box that is open: the default reply replaced by the text, then OK.
answer_input_box() {
    local box
    box=$(wait_for_window "")
    expect_caption "$box" "Quorbel"
    # The reply replaces whatever the box holds, so it is typed again should the box have lost the focus meanwhile
    # (the keys that went elsewhere went to a window the box blocks).
    local try
    for try in 1 2 3; do
        focus "$box"
        xdotool key ctrl+a
        xdotool type --delay 40 "$1"
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ] && break
        [ "$try" = 3 ] && fail "the input box lost the keyboard focus each time '$1' was typed"
    done
    shot "input-box-$1"
    xdotool key Return
    wait_until_dialog_closed "$box"
}

# --- The program ---------------------------------------------------------------------------------------------------
# Starts the program in the background, its output added to $work/program.log: its environment changed by the
# arguments before "--" as env takes them (-u NAME first, then NAME=VALUE), and the arguments after it its own.
launch_program() {
    local environment=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        environment+=("$1")
        shift
    done
    if [ $# -gt 0 ]; then shift; fi
    env "${environment[@]}" "$program" "$@" >>"$work/program.log" 2>&1 &
    program_pid=$!
    stop_at_exit "$program_pid"
}

program_running() {
    kill -0 "$program_pid" 2>/dev/null
}

program_ended() {
    ! program_running
}

# Waits for the program to end, up to $wait_seconds (or SECONDS), and sets program_status to its exit status.
await_program_end() {
    await "${1:-$wait_seconds}" program_ended || fail "the program did not end"
    program_status=0
    wait "$program_pid" || program_status=$?
    forget_process "$program_pid"
    program_pid=''
}

# Waits for the program to end, up to $wait_seconds, and fails unless it ended with status 0.
wait_for_program_end() {
    await_program_end "$wait_seconds"
    [ "$program_status" -eq 0 ] || fail "the program ended with status $program_status"
}
