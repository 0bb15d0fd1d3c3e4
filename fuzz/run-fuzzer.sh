#!/usr/bin/env bash
# Runs one fuzz target for a bounded time, starting from a copy of its committed corpus so that the run never
# writes into the repository. An input that breaks the target is kept in ARTIFACTS.
# Usage: run-fuzzer.sh TARGET CORPUS ARTIFACTS SECONDS [libFuzzer options...]
set -euo pipefail
target=$1 corpus=$2 artifacts=$3 seconds=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$artifacts"
cp -r "$corpus"/. "$work/corpus/"
# The fuzzer computes for all of its time: at the lowest priority it takes only what the tests running beside it
# leave, so that their time bounds hold on a machine with few processors.
nice -n 19 "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" \
  "$work/corpus"
