#!/usr/bin/env bash
# Configures and builds Quorbel in build-sanitize/: clang with the address and undefined-behaviour sanitizers and the
# fuzz targets, for the tests (warnings are errors). Line tables are all the debug information a sanitizer report or
# a backtrace needs (file, line, function), and compile in less time than full debug information.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/generator.sh
CC=clang CXX=clang++ cmake -S . -B build-sanitize $(cmake_generator build-sanitize) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORBEL_WERROR=ON -DQUORBEL_SANITIZE=ON -DQUORBEL_FUZZ=ON -DQUORBEL_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG"
cmake --build build-sanitize --parallel "$(nproc)"
