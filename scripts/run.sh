#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Quorbel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/src/app/quorbel
