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

# Runs ctest in a build folder with the mark, then looks for the processes left behind.
run_tests() {
  local folder=$1 status=0
  QUORBEL_TEST_RUN=$mark ctest --test-dir "$folder" --output-on-failure --parallel "$(nproc)" --timeout 120 ||
    status=$?
  scripts/check-test-processes.sh "$mark" "the tests in $folder/" || status=1
  return "$status"
}

phase "installing the packages" scripts/install-deps.sh
phase "the build in build/" scripts/build.sh
export QT_QPA_PLATFORM=offscreen
phase "the tests in build/" run_tests build

# Line tables are all the debug information a sanitizer report or a backtrace needs (file, line, function), and
# compile in less time than full debug information.
sanitizer_build() {
  CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_WERROR=ON \
    -DQUORBEL_SANITIZE=ON -DQUORBEL_FUZZ=ON -DQUORBEL_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG"
  cmake --build build-sanitize --parallel "$(nproc)"
}
phase "the build in build-sanitize/" sanitizer_build
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
phase "the tests in build-sanitize/" run_tests build-sanitize
