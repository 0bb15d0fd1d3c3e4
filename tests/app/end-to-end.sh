#!/usr/bin/env bash
# The whole program on an X server of its own with a real window manager (openbox), driven with the mouse and the
# keys as a user would: Exit with windows open; then start, the help message, the About box, Continue, RE-INITIAL,
# NEXT, a short session answered by key, the results window, another session and the key E. Windows are told
# apart by their captions and their X window roles (the design names: startfrm, startfor, Form6, Form1, Form3,
# AboutBox); dialogs have no role.
#
# Usage: end-to-end.sh PROGRAM [SCREENSHOT_FOLDER]
# With a screenshot folder, a picture of the screen is saved there at each step.
set -euo pipefail

program=$(realpath "$1")
# In a sanitizer build, leaks of the system's libraries under Qt are not the program's.
export LSAN_OPTIONS="suppressions=$(realpath "$(dirname "$0")")/system-leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
shots=${2:-}
settings="$(dirname "$program")/ini"
work=$(mktemp -d)
pids=()

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/program.log" ] && sed 's/^/   program: /' "$work/program.log" >&2
    local id
    for id in $(xdotool search --class quorbel 2>/dev/null); do
        echo "   window $id role '$(role_of "$id")' caption '$(xdotool getwindowname "$id")'" \
            "$(xwininfo -id "$id" | grep -o 'Map State: .*')" >&2
    done
    exit 1
}

step() {
    echo "-- $*"
}

cleanup() {
    local status=$?
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    if [ -e "$work/ini.saved" ]; then
        mv -f "$work/ini.saved" "$settings"
    else
        rm -f "$settings"
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

# The settings file beside the program: kept aside and put back at the end.
[ -e "$settings" ] && cp -p "$settings" "$work/ini.saved"
printf '2,9,3\r\n' >"$settings"

# --- An X server and a window manager of our own ---------------------------------------------------------------
# Each starts in well under a second, loaded or not; the bounds (5 s, 10 s) only stop a server that never starts.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
# On the X server, whatever platform the tests around it run on.
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
# A session bus address that fails at once (no such socket): with none, libdbus forks to start a bus for the display,
# and in a sanitizer build that child can deadlock on the allocator's lock and outlive the test. Qt's accessibility
# bridge and platform theme then go without a bus; with AT_SPI_BUS_ADDRESS unset the bridge reads no other address.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
unset AT_SPI_BUS_ADDRESS
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# Openbox runs its start-up command once it manages windows; windows mapped before that may never show.
openbox --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -e "$work/wm-ready" ] && break; sleep 0.05; done
[ -e "$work/wm-ready" ] || fail "openbox did not start: $(cat "$work/openbox.log")"

# --- Helpers -----------------------------------------------------------------------------------------------------
shot() {
    [ -n "$shots" ] && import -window root "$shots/$1.png" 2>/dev/null || true
}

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
        if [ "$(role_of "$id")" = "$wanted" ] && [ -n "$(xdotool getwindowname "$id")" ] && ! is_popup "$id"; then
            echo "$id"
            return 0
        fi
    done
    return 0
}

# Waits for the window with this role, up to 5 s (or the given number of seconds). The bounds of this test only
# keep a broken program from holding it until ctest's timeout: each counts tries, and a try takes longer on a
# loaded machine, so a bound only grows with the load. On two cores busy with four other processes the sanitizer
# build opens a window in at most 0.7 s, its start form in 1 s.
wait_for_window() {
    local role=$1 id=""
    for _ in $(seq $((${2:-5} * 20))); do
        id=$(window_with_role "$role")
        [ -n "$id" ] && break
        sleep 0.05
    done
    [ -n "$id" ] || fail "no window with role '$role' appeared"
    echo "$id"
}

wait_until_gone() {
    local role=$1
    for _ in $(seq 100); do
        [ -z "$(window_with_role "$role")" ] && return 0
        sleep 0.05
    done
    fail "the window with role '$role' is still open"
}

expect_caption() {
    local name
    name=$(xdotool getwindowname "$1")
    [ "$name" = "$2" ] || fail "caption '$name', expected '$2'"
}

# Left, top, width and height of the window's frame.
frame_of() {
    local id=$1 x y w h extents l r t b
    x=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$id" | sed -n 's/^ *Width: *//p')
    h=$(xwininfo -id "$id" | sed -n 's/^ *Height: *//p')
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extents" ] || fail "window $id has no frame: is the window manager running?"
    IFS=, read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# The frame stands in the middle of the 1024 x 768 screen (to a pixel, for odd sizes).
# The window manager frames a window and the program centres it again by its frame at its first expose: 2 s at least.
expect_centred() {
    local id=$1 what=$2 left top width height
    for _ in $(seq 40); do
        read -r left top width height < <(frame_of "$id")
        [ -n "$height" ] || fail "cannot measure the frame of the $what"
        if [ $((2 * left + width - 1024)) -ge -1 ] && [ $((2 * left + width - 1024)) -le 1 ] &&
            [ $((2 * top + height - 768)) -ge -1 ] && [ $((2 * top + height - 768)) -le 1 ]; then
            echo "   $what centred: frame $width x $height at $left,$top"
            return 0
        fi
        sleep 0.05
    done
    fail "$what not centred: frame $width x $height at $left,$top ($((768 - top - height)) px from the bottom)"
}

activate() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
    sleep 0.1
}

# Clicks a caption of the start form's menu bar and waits for its menu to be on the screen, so that the keys sent
# next go to the menu however long the menu takes to open.
open_menu() {
    click_at "$start" "$1" "$menu_y"
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --class quorbel 2>/dev/null); do
            is_popup "$id" && return 0
        done
        sleep 0.05
    done
    fail "no menu opened under the caption at x = $1"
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
    for _ in $(seq 100); do
        [ "$(window_with_role "")" != "$box" ] && return 0
        sleep 0.05
    done
    fail "the input box did not close"
}

# The settings file holds exactly these bytes (printf's notation).
# The save runs beside the windows, so the file may take a moment after the last box has closed.
expect_settings() {
    for _ in $(seq 100); do
        cmp -s "$settings" <(printf "$1") && return 0
        sleep 0.05
    done
    fail "the settings file holds:$(od -An -c "$settings" | tr -s ' ')"
}

program_running() {
    kill -0 "$program_pid" 2>/dev/null
}

# The program ends within 0.2 s of its last window on a loaded two-core machine, sanitizer build (and its leak check)
# included; 5 s stops one that does not end.
wait_for_program_end() {
    for _ in $(seq 100); do
        program_running || break
        sleep 0.05
    done
    program_running && fail "the program did not end"
    wait "$program_pid" || fail "the program ended with status $?"
}

start_program() {
    SDL_AUDIODRIVER=dummy "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    start=$(wait_for_window startfrm 20)
}

# The menu bar's entries, in the start form's client area: Exit, Help, Continue.
menu_y=8
exit_x=15
help_x=56
continue_x=106

# --- E&xit with other windows open ---------------------------------------------------------------------------------
step "start, Continue, About, then Exit"
start_program
click_at "$start" "$continue_x" "$menu_y"
wait_for_window Form6 >/dev/null
open_menu "$help_x"
xdotool key Down Down Return
wait_for_window AboutBox >/dev/null
open_menu "$exit_x"
xdotool key Down Return
wait_for_program_end
expect_settings '2,9,3\r\n'

# --- Start -------------------------------------------------------------------------------------------------------
step "start"
start_program
expect_caption "$start" "Quorbel"
expect_centred "$start" "start form"
[ -n "$(window_with_role startfor)" ] || fail "no backdrop"
shot start-form

step "Help, Contents"
open_menu "$help_x"
xdotool key Down Return
help=$(wait_for_window "")
expect_caption "$help" "Quorbel"
shot help-message
keys "$help" Return
wait_until_gone ""

step "Help, About"
open_menu "$help_x"
xdotool key Down Down Return
about=$(wait_for_window AboutBox)
expect_caption "$about" "About"
expect_centred "$about" "About box"
shot about-box
keys "$about" Escape
wait_until_gone AboutBox

step "Continue"
click_at "$start" "$continue_x" "$menu_y"
operation=$(wait_for_window Form6)
expect_caption "$operation" "Quorbel"
expect_centred "$operation" "operation form"
click_at "$start" "$continue_x" "$menu_y"
[ "$(window_with_role Form6)" = "$operation" ] || fail "Continue again opened a second operation form"
shot operation-form

step "RE-INITIAL: largest 12, smallest 3, 2 problems"
# The focus starts on NEXT; five tabs reach RE-INITIAL over the four check boxes.
keys "$operation" Tab Tab Tab Tab Tab space
answer_input_box 12
answer_input_box 3
answer_input_box 2
expect_settings '3,12,2\r\n'

step "Subtraction ticked too, NEXT"
keys "$operation" shift+Tab shift+Tab shift+Tab space shift+Tab shift+Tab space
wait_until_gone Form6
question=$(wait_for_window Form1)
expect_caption "$question" "Quorbel"
shot question-form

# The question form closes the start form as it loads.
wait_until_gone startfrm

step "a session of two questions, answered by key"
expect_centred "$question" "question form"
for number in 1 2; do
    # Every pick after the first is judged too, so one of A to D is right; N goes on.
    keys "$question" a b c d
    shot "question-$number"
    keys "$question" n
done
# The session plays its sounds in real time, some 14 s of them, loaded or not.
results=$(wait_for_window Form3 30)
# The results form closes the question form as it loads.
wait_until_gone Form1
expect_caption "$results" "Quorbel"
expect_centred "$results" "results form"
shot results-form

step "NEXT on the results form, Yes to another session"
# The NEXT panel: (7440, 5520) twips, 1815 x 855, in the client area; its middle in pixels.
click_at "$results" 556 396
another=$(wait_for_window "")
expect_caption "$another" "Quorbel"
shot another-session
# Yes is the default button.
keys "$another" Return
wait_until_gone ""
# A new session on a new question form, whose load closes the results form.
wait_until_gone Form3
question=$(wait_for_window Form1)
expect_caption "$question" "Quorbel"
expect_centred "$question" "question form of the new session"
shot new-session

step "E ends the program"
keys "$question" e
wait_for_program_end
expect_settings '3,12,2\r\n'

step "the About box left open, a session's window closed by its close box, then OK in the About box: the end"
start_program
click_at "$start" "$help_x" "$menu_y"
xdotool key Down Down Return
about=$(wait_for_window AboutBox)
click_at "$start" "$continue_x" "$menu_y"
operation=$(wait_for_window Form6)
keys "$operation" space
question=$(wait_for_window Form1)
wait_until_gone startfrm
# Alt+F4 is the window manager's: the question form gets a close request as from its close box.
keys "$question" alt+F4
wait_until_gone Form1
program_running || fail "the program ended while the About box was still open"
keys "$about" Return
wait_for_program_end
echo "PASS"
