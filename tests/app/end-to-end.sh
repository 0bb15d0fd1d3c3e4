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
# shellcheck source=SCRIPTDIR/../support/desktop-session.sh
source "$(dirname "$0")/../support/desktop-session.sh"

program=$(realpath "$1")
shots=${2:-}
use_leak_suppressions "$(dirname "$0")/system-leaks.supp"
show_on_failure program "$work/program.log"

list_program_windows() {
    local id
    for id in $(xdotool search --class quorbel 2>/dev/null); do
        echo "   window $id role '$(role_of "$id")' caption '$(xdotool getwindowname "$id")'" \
            "$(xwininfo -id "$id" | grep -o 'Map State: .*')"
    done
}
on_failure+=(list_program_windows)

require_tools Xvfb openbox xdotool xprop xwininfo
use_settings 2,9,3
start_x_desktop 1024x768

# --- Helpers -----------------------------------------------------------------------------------------------------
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

# Clicks a caption of the start form's menu bar and waits for its menu to be on the screen, so that the keys sent
# next go to the menu however long the menu takes to open.
open_menu() {
    click_at "$start" "$1" "$menu_y"
    await 5 menu_is_open || fail "no menu opened under the caption at x = $1"
}

# The settings file holds exactly this line (smallest,largest,problems) and its CR LF.
# The save runs beside the windows, so the file may take a moment after the last box has closed.
expect_settings() {
    for _ in $(seq 100); do
        cmp -s "$settings" <(printf '%s\r\n' "$1") && return 0
        sleep 0.05
    done
    fail "the settings file holds:$(od -An -c "$settings" | tr -s ' ')"
}

start_program() {
    launch_program SDL_AUDIODRIVER=dummy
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
expect_settings 2,9,3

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
reinitial_by_key "$operation" 12 3 2
expect_settings 3,12,2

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
finish_session_by_key "$question" 2

step "NEXT on the results form, Yes to another session"
ask_for_another_session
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
expect_settings 3,12,2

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
