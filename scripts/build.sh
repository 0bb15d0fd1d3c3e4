#!/usr/bin/env bash
# Configures and builds Quorbel in build/ (warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/generator.sh
cmake -S . -B build $(cmake_generator build) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_WERROR=ON
cmake --build build --parallel "$(nproc)"
