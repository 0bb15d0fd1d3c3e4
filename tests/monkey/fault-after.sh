#!/bin/sh
# Runs a program and makes it fail a while after its first window is on the screen, to show that the monkey run
# catches each kind of failure:
#   fault-after.sh SECONDS stop|abort|report PROGRAM [ARGUMENTS...]
# stop freezes it (its windows stay but nothing answers), abort kills it by SIGABRT, report writes the first
# line of an AddressSanitizer report on its stderr. exec keeps the process id, which the windows carry.
# The delay counts from the window (xdotool, on the DISPLAY the monkey gives), so that a slow start on a loaded
# machine cannot make the fault come before there is a window to watch; a program that shows none within a
# minute gets no fault.
delay=$1
fault=$2
shift 2
pid=$$
(
  # One search at a time: a search walks the window tree, and xdotool ends at the first window that vanishes
  # under it (a menu closing).
  tries=600
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] && kill -0 "$pid" 2>/dev/null || exit 0
    sleep 0.1
  done
  sleep "$delay"
  kill -0 "$pid" 2>/dev/null || exit 0
  case $fault in
    stop) kill -STOP "$pid" ;;
    abort) kill -ABRT "$pid" ;;
    report) echo "==$pid==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010" >&2 ;;
  esac
) &
exec "$@"
