#!/usr/bin/env bash
# The program in a Wayland session as a desktop has one: a compositor (weston) with XWayland, a seat with a pointer
# and a keyboard, a session bus and a runtime folder of its own. Checks that a user's choice of the native Wayland
# platform, by QT_QPA_PLATFORM or by -platform, is kept, as is native Wayland when no X display can be reached;
# and that with no platform chosen the program runs on XWayland, where it places its windows, and goes through the
# start form, a session, the results and its end, driven with the mouse and the keys, each window standing where
# the program put it (as far as weston lets it: see expect_centred).
#
# Weston's screen is a window on a private Xvfb (its x11 backend), so that its seat has a pointer and a keyboard:
# xdotool moves and types on that screen, and weston hands the input on to its clients as a compositor does.
# (Its headless backend has no input devices, and XWayland 22.1 ends with a segmentation fault when xdotool
# moves the pointer of a seat without one.)
#
# Usage: wayland-session.sh PROGRAM [SCREENSHOT_FOLDER]
# With a screenshot folder, weston's picture of its screen is saved there at each step.
# Exits with 77 (skipped) only when weston cannot start here.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/desktop-session.sh
source "$(dirname "$0")/../support/desktop-session.sh"

program=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
shots=${2:+$(realpath "$2")}
use_leak_suppressions "$here/system-leaks.supp"
show_on_failure program "$work/program.log" 40
show_on_failure weston "$work/weston.log" 20
screen_width=1280 screen_height=800
socket=quorbel-test
# Windows are awaited to appear and to close, and the program to end, up to 10 s in this session.
wait_seconds=10

skip() {
    echo "SKIP: $*"
    [ -s "$work/weston.log" ] && tail -n 20 "$work/weston.log" | sed 's/^/   weston: /'
    exit 77
}

require_tools weston Xwayland Xvfb dbus-daemon xdotool xprop xwininfo
# Sessions of two problems.
use_settings 2,9,2

# --- The session: runtime folder, session bus, weston's screen, weston with XWayland ----------------------------
# The session the test plays is kept in a history of its own (the home and user folders of desktop-session.sh).
export XDG_RUNTIME_DIR="$work/runtime" XDG_SESSION_TYPE=wayland
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Without a bus of its own, anything asking for the session bus could start one that outlives the test.
dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --nofork --nopidfile >"$work/bus.log" 2>&1 &
stop_at_exit $!
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
await 10 test -S "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start: $(cat "$work/bus.log")"

start_xvfb "${screen_width}x${screen_height}" 10
screen=$x_display

# Drawn with pixman, so that the screen can be photographed; no idle time, so the shell never locks the screen.
weston_options=(--backend=x11-backend.so --use-pixman --xwayland "--socket=$socket"
    "--width=$screen_width" "--height=$screen_height" --no-config --idle-time=0 "--log=$work/weston.log")
[ -n "$shots" ] && weston_options+=(--debug)
DISPLAY=$screen python3 "$here/reaper.py" weston "${weston_options[@]}" >"$work/weston.out" 2>&1 &
weston_pid=$!
# The reaper ends weston with XWayland and weston's shell clients, and waits for them all.
stop_at_exit "$weston_pid" 10
display=''
for _ in $(seq 400); do
    kill -0 "$weston_pid" 2>/dev/null || skip "weston ended at its start: $(tail -n 5 "$work/weston.out")"
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null || true)
    [ -n "$display" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.05
done
[ -n "$display" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] || skip "weston did not offer a Wayland and an X display in 20 s"
export WAYLAND_DISPLAY=$socket DISPLAY=$display
# XWayland starts at the first X client; its window manager (weston's) must run before any window maps.
for _ in $(seq 400); do
    xprop -root >/dev/null 2>&1 && grep -q 'created wm' "$work/weston.log" && break
    sleep 0.05
done
grep -q 'created wm' "$work/weston.log" || skip "XWayland or weston's window manager did not start in 20 s"
echo "weston: Wayland display $WAYLAND_DISPLAY, XWayland $DISPLAY, its screen on Xvfb $screen"

# Weston moves its pointer by the steps the pointer takes on its screen, held at the screen's edges: two sweeps
# from corner to corner bring both to the top left corner together, and they move together from there on.
for _ in 1 2; do
    DISPLAY=$screen xdotool mousemove $((screen_width - 1)) $((screen_height - 1)) sleep 0.05 mousemove 0 0 sleep 0.05
done
DISPLAY=$screen xdotool mousemove $((screen_width - 1)) $((screen_height - 1))

# --- Helpers -----------------------------------------------------------------------------------------------------
# Weston's own picture of its screen (of XWayland's windows and its own frames); it takes the place of the X
# desktop's screenshot.
shot() {
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    (cd "$shots" && rm -f wayland-screenshot-*.png && timeout 10 weston-screenshooter >/dev/null 2>&1 &&
        mv wayland-screenshot-*.png "wayland-$1.png") || echo "   (no screenshot $1)"
}

# Left, top, width and height of the window's client area on the screen.
client_area_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# Where the client area stands inside the frame window weston puts around it: its title bar, borders and
# shadow on the left and at the top.
offset_in_frame() {
    xwininfo -id "$1" | awk '/Relative upper-left X/ { x = $NF } /Relative upper-left Y/ { y = $NF } END { print x, y }'
}

# Weston tells no program how large its frames are, places a window once, where the window stands when it is
# mapped, and leaves it there: the frame's corner where the program put the client area's. A window the program
# centres is therefore centred by its client area and pushed right and down by the frame's left and top edges.
expect_centred() {
    local id=$1 what=$2 left top width height frame_left frame_top right_by down_by
    read -r left top width height < <(client_area_of "$id")
    read -r frame_left frame_top < <(offset_in_frame "$id")
    right_by=$((left - (screen_width - width) / 2)) down_by=$((top - (screen_height - height) / 2))
    echo "   $what: client area $width x $height at $left,$top, $right_by px right and $down_by px down of the" \
        "middle, inside a frame window from $frame_left px left and $frame_top px above it"
    [ "$right_by" -ge -1 ] && [ "$right_by" -le "$frame_left" ] && [ "$down_by" -ge -1 ] &&
        [ "$down_by" -le "$frame_top" ] || fail "the $what is not centred"
}

# Input goes to weston's screen; weston gives it to the window under the pointer or to the active one. The three
# functions below take the place of the X desktop's.
on_screen() {
    DISPLAY=$screen xdotool "$@"
}

# Asks weston to activate the window and waits until it has the keyboard.
activate() {
    local id=$1
    for _ in $(seq 200); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && return 0
        xdotool windowactivate "$id" >/dev/null 2>&1 || true
        sleep 0.05
    done
    fail "window $id ($(role_of "$id")) never had the keyboard"
}

# Clicks at a point of the window's client area.
click_at() {
    local left top
    read -r left top _ < <(client_area_of "$1")
    activate "$1"
    on_screen mousemove $((left + $2)) $((top + $3)) sleep 0.1 click 1
    sleep 0.2
}

keys() {
    local id=$1
    shift
    activate "$id"
    on_screen key --delay 60 "$@"
    sleep 0.2
}

# Runs the program in the session, with its environment changed by the arguments before the program's own
# (NAME=VALUE, or -u NAME to remove one); the platform is left to the program unless they choose one. Its log is
# begun anew, to hold this run alone.
start_program() {
    local removed=(-u QT_QPA_PLATFORM) assigned=(SDL_AUDIODRIVER=dummy)
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        if [ "$1" = -u ]; then
            removed+=(-u "$2")
            shift
        else
            assigned+=("$1")
        fi
        shift
    done
    shift
    : >"$work/program.log"
    launch_program "${removed[@]}" "${assigned[@]}" -- "$@"
}

# --- The user's choice of the native platform, and a session without XWayland ------------------------------------
# On the native platform the windows are Wayland surfaces, which xdotool cannot see: the program's own protocol
# log (WAYLAND_DEBUG) shows its start form's toplevel instead.
expect_native_wayland() {
    local what=$1
    shift
    start_program WAYLAND_DEBUG=client "$@"
    for _ in $(seq 400); do
        grep -q 'xdg_toplevel@[0-9]*\.set_title("Quorbel")' "$work/program.log" && break
        program_running || break
        sleep 0.05
    done
    if ! grep -q 'xdg_toplevel@[0-9]*\.set_title("Quorbel")' "$work/program.log"; then
        grep -q 'Could not find the Qt platform plugin "wayland"' "$work/program.log" &&
            fail "$what: Qt has no Wayland platform (qt6-wayland; scripts/install-deps.sh installs it)"
        fail "$what: no Wayland toplevel \"Quorbel\" within 20 s"
    fi
    [ -z "$(window_with_role startfrm)" ] || fail "$what: the start form is an X window"
    echo "   $what: the start form is a native Wayland toplevel"
    stop "$program_pid"
    program_pid=''
}

step "the user's choice of the native platform is kept"
expect_native_wayland "QT_QPA_PLATFORM=wayland" QT_QPA_PLATFORM=wayland --
expect_native_wayland "-platform wayland" -- -platform wayland
step "a Wayland session without XWayland, or with an X display that cannot be reached: the native platform"
expect_native_wayland "no DISPLAY" -u DISPLAY --
expect_native_wayland "DISPLAY=:4095, no such display" DISPLAY=:4095 --

# --- No platform chosen: XWayland ------------------------------------------------------------------------------
# The menu bar's entries, in the start form's client area: Exit, Help, Continue.
menu_y=8 continue_x=106

step "start, with no platform chosen"
start_program --
start=$(wait_for_window startfrm 20)
echo "   the start form is an X window on XWayland"
expect_caption "$start" "Quorbel"
expect_centred "$start" "start form"
backdrop=$(wait_for_window startfor)
# Its place as designed, (1095, 1515) twips; it has no frame to push it.
read -r left top _ < <(client_area_of "$backdrop")
echo "   backdrop: at $left,$top"
[ "$left,$top" = "73,101" ] || fail "the backdrop stands at $left,$top, not at 73,101"
shot start-form

step "Continue"
click_at "$start" "$continue_x" "$menu_y"
operation=$(wait_for_window Form6)
expect_caption "$operation" "Quorbel"
expect_centred "$operation" "operation form"
shot operation-form

step "NEXT, with addition ticked"
# The middle of NEXT, (0, 1860) twips, 2295 x 375, in pixels.
click_at "$operation" 76 136
wait_until_gone Form6
question=$(wait_for_window Form1)
expect_caption "$question" "Quorbel"
wait_until_gone startfrm
expect_centred "$question" "question form"
shot question-form

step "a session of two questions, answered by key"
finish_session_by_key "$question" 2

step "NEXT on the results form, No to another session: the program ends"
ask_for_another_session
# Escape answers No.
keys "$another" Escape
wait_for_program_end
echo "PASS"
