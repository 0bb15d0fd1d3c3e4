#!/bin/sh
# Runs a program and makes it fail after a delay, to show that the monkey run catches each kind of failure:
#   fault-after.sh SECONDS stop|abort|report PROGRAM [ARGUMENTS...]
# stop freezes it (its windows stay but nothing answers), abort kills it by SIGABRT, report writes the first
# line of an AddressSanitizer report on its stderr. exec keeps the process id, which the windows carry.
delay=$1
fault=$2
shift 2
pid=$$
(
  sleep "$delay"
  case $fault in
    stop) kill -STOP "$pid" ;;
    abort) kill -ABRT "$pid" ;;
    report) echo "==$pid==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010" >&2 ;;
  esac
) &
exec "$@"
