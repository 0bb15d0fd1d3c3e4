#!/usr/bin/env bash
# Fails when a process the tests started is still running after them. scripts/test.sh runs ctest with a mark of its
# own in the environment (QUORBEL_TEST_RUN=MARK), which every process the tests start inherits: their Xvfb, openbox,
# pulseaudio, cupsd, sound probe and the program itself. A process counts when its environment carries that mark,
# so a user's own Xvfb, pulseaudio or Quorbel, or another run's, never does.
#
# Usage: check-test-processes.sh MARK [WHAT]
# Waits up to 10 s for processes that are still being stopped, then lists what is left, kills it (by its process
# id) and fails.
set -euo pipefail

# This script and what it starts must not carry the mark themselves.
if [ -n "${QUORBEL_TEST_RUN:-}" ]; then
  exec env -u QUORBEL_TEST_RUN "$0" "$@"
fi
mark="QUORBEL_TEST_RUN=$1"
what=${2:-the tests}

# Process ids whose environment holds the mark; a process that ends meanwhile is skipped.
marked() {
  grep -lzxF -- "$mark" /proc/[0-9]*/environ 2>/dev/null | sed 's|^/proc/\([0-9]*\)/environ$|\1|' || true
}

left=$(marked)
for _ in $(seq 20); do
  [ -z "$left" ] && exit 0
  sleep 0.5
  left=$(marked)
done
[ -z "$left" ] && exit 0

echo "FAILED: processes started by $what are still running:" >&2
for pid in $left; do
  ps -o pid=,ppid=,stat=,etime=,args= -p "$pid" >&2 || true
done
for pid in $left; do
  kill -KILL "$pid" 2>/dev/null || true
done
exit 1
