#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Quorbel and runs every test headless twice: once in build/ as the
# program is built for use, and once more in build-sanitize/, built by clang with the address and
# undefined-behaviour sanitizers, where any finding (a leak included) fails its test; there the fuzz targets
# also run for a short while each.
# After each run of the tests no process they started may be left running, whatever their result: every process
# they start inherits a mark of this run in its environment, and scripts/check-test-processes.sh looks for it.
set -euo pipefail
cd "$(dirname "$0")/.."
mark="test.sh-$$-$(date +%s%N)"

# Runs one phase of the command and says how long it took, so that a slow machine shows where its time goes.
phase() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "test.sh: $name took $((SECONDS - start)) s" >&2
  return "$status"
}

# Most tests spend their time waiting (on their timers, a sound, the servers they start), not computing: three a
# processor keep the processors busy without starving the tests that measure time.
parallel_tests=$((3 * $(nproc)))

# Runs ctest in a build folder with the mark, then looks for the processes left behind.
run_tests() {
  local folder=$1 status=0
  QUORBEL_TEST_RUN=$mark ctest --test-dir "$folder" --output-on-failure --parallel "$parallel_tests" --timeout 120 ||
    status=$?
  scripts/check-test-processes.sh "$mark" "the tests in $folder/" || status=1
  return "$status"
}

phase "installing the packages" scripts/install-deps.sh
# Headless: the builds run the test programs to list their tests, and the tests open their windows off screen.
export QT_QPA_PLATFORM=offscreen

# The sanitizer build runs beside the build and the tests in build/, at the lowest priority and in a process group of
# its own: it takes the processors only where they would stand idle (while the build in build/ links, while its tests
# wait), and gives them back at once when the other has work to do, so that the tests' time bounds see the machine as
# without it. Its output is shown once it is done; it is stopped if this command ends first. Job control gives it the
# process group; a new session (setsid) would not do, as Linux shares the processors out between sessions first and
# only then by priority.
sanitizer_log=$(mktemp "${TMPDIR:-/tmp}/quorbel-sanitizer-build.XXXXXX")
set -m
nice -n 19 scripts/build-sanitize.sh >"$sanitizer_log" 2>&1 &
sanitizer_pid=$!
set +m
stop_sanitizer_build() {
  kill -TERM -- "-$sanitizer_pid" 2>/dev/null || true
  rm -f "$sanitizer_log"
}
trap stop_sanitizer_build EXIT

phase "the build in build/ (the build in build-sanitize/ beside it)" scripts/build.sh
tests_status=0
phase "the tests in build/ (the build in build-sanitize/ beside them)" run_tests build || tests_status=$?
build_status=0
phase "the rest of the build in build-sanitize/" wait "$sanitizer_pid" || build_status=$?
cat "$sanitizer_log"
[ "$tests_status" -eq 0 ] || exit "$tests_status"
[ "$build_status" -eq 0 ] || exit "$build_status"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
phase "the tests in build-sanitize/" run_tests build-sanitize
