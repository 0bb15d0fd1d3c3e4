#!/usr/bin/env bash
# Runs a test program on an X desktop of its own (Xvfb and openbox, desktop-session.sh), for what only a real window
# system shows: a window made active by the window manager, the keys the desktop's key scheme has its controls take
# for their own (the offscreen platform has another scheme).
#   run-on-desktop.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/desktop-session.sh"
require_tools Xvfb openbox
start_x_desktop 1280x900
"$@"
