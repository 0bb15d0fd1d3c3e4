#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Quorbel and runs every test headless twice: once in build/ as the
# program is built for use, and once more in build-sanitize/, built by clang with the address and
# undefined-behaviour sanitizers, where any finding (a leak included) fails its test; there the fuzz targets
# also run for a short while each.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Two tests more than cores: most tests spend their time waiting on timers, X servers and real-time sound.
jobs=$(($(nproc) + 2))
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 120

# Line tables are all the debug information a sanitizer report or a backtrace needs (file, line, function), and
# compile in less time than full debug information.
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_WERROR=ON \
  -DQUORBEL_SANITIZE=ON -DQUORBEL_FUZZ=ON -DQUORBEL_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG"
cmake --build build-sanitize --parallel "$(nproc)"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" --timeout 120
