#!/usr/bin/env bash
# Runs a test, the command given, with a home of its own and without the environment's user folders (XDG_CONFIG_HOME
# and the like), as if that home were the real user's: the test must leave it as it found it, empty, since a test
# writes nothing outside its own folder. What it wrote there is listed. The test's own status is kept otherwise (77,
# skipped, included).
#
# Usage: in-a-home-of-its-own.sh COMMAND [ARGUMENT...]
set -euo pipefail
home=$(mktemp -d "/tmp/quorbel-home-XXXXXX")
trap 'rm -rf "$home"' EXIT
status=0
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_RUNTIME_DIR HOME="$home" "$@" ||
    status=$?
written=$(find "$home" -mindepth 1)
if [ -n "$written" ]; then
    echo "FAIL: the test wrote into the user's home:"
    sed "s|^$home|   ~|" <<<"$written"
    exit 1
fi
exit "$status"
