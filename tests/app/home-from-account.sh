#!/usr/bin/env bash
# The program in a session without HOME (a service, `env -i`, some sandboxes), installed in a folder the user cannot
# write: RE-INITIAL's numbers are saved in the configuration folder of the home the user's account names, and when
# even that folder cannot be written the user is told. Each run has a mount table of its own in which the file
# system is read-only but for the test's folder bound over the account's home folder, so nothing is written outside
# the test's folder whatever the program does. Needs root or user namespaces; skipped (77) without.
#
# Usage: home-from-account.sh PROGRAM
set -euo pipefail
# shellcheck source=SCRIPTDIR/../support/desktop-session.sh
source "$(dirname "$0")/../support/desktop-session.sh"

program=$(realpath "$1")
use_leak_suppressions "$(dirname "$0")/system-leaks.supp"
show_on_failure program "$work/program.log"
require_tools Xvfb openbox xdotool xprop unshare

namespace=(unshare -m)
[ "$(id -u)" -eq 0 ] || namespace=(unshare -Urm)
# Run in the new mount table: the home folder the account names replaced by FOLDER (read-only with "ro"), and the
# whole file system read-only besides, the program's folder with it.
cat >"$work/with-home.sh" <<'END'
set -euo pipefail
home=$(getent passwd "$(id -u)" | cut -d: -f6)
mount --make-rprivate /
mount --bind "$1" "$home"
[ "$2" = rw ] || mount -o remount,bind,ro "$home"
mount -o remount,bind,ro /
shift 2
exec "$@"
END
"${namespace[@]}" bash "$work/with-home.sh" "$work" ro true 2>"$work/namespace.log" || {
    echo "SKIP: no mount table of the test's own: $(cat "$work/namespace.log")"
    exit 77
}

use_settings 2,9,3
start_x_desktop 1024x768

# RE-INITIAL on the operation form with largest 12, smallest 3, 2 problems, the program started without HOME and
# with the account's home replaced by HOME_FOLDER (MODE rw or ro).
reinitial_without_home() {
    local home_folder=$1 mode=$2
    env -u HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME SDL_AUDIODRIVER=dummy \
        "${namespace[@]}" bash "$work/with-home.sh" "$home_folder" "$mode" "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    stop_at_exit "$program_pid"
    start=$(wait_for_window startfrm 20)
    click_at "$start" 106 8
    operation=$(wait_for_window Form6)
    # The focus starts on NEXT; five tabs reach RE-INITIAL over the four check boxes.
    keys "$operation" Tab Tab Tab Tab Tab space
    answer_input_box 12
    answer_input_box 3
    answer_input_box 2
}

# Exit, the first entry of the start form's menu bar.
exit_program() {
    click_at "$start" 15 8
    xdotool key Down Return
    wait_for_program_end
}

# Waits until the file holds exactly this line and its CR LF: the save runs beside the windows.
expect_line() {
    await "$wait_seconds" cmp -s "$1" <(printf '%s\r\n' "$2") ||
        fail "$1 holds:$(od -An -c "$1" 2>&1 | tr -s ' ')"
}

step "a home the account names that can be written: the numbers are saved there"
mkdir "$work/account-home"
reinitial_without_home "$work/account-home" rw
expect_line "$work/account-home/.config/Quorbel/ini" 3,12,2
[ -z "$(window_with_role "")" ] || fail "a message was shown although the numbers were saved"
exit_program
expect_line "$settings" 2,9,3

step "a home that cannot be written either: the user is told"
mkdir "$work/read-only-home"
reinitial_without_home "$work/read-only-home" ro
message=$(wait_for_window "")
expect_caption "$message" "Quorbel"
keys "$message" Return
wait_until_dialog_closed "$message"
[ -z "$(find "$work/read-only-home" -mindepth 1)" ] || fail "something was written into the read-only home"
expect_line "$settings" 2,9,3
exit_program
echo "PASS"
