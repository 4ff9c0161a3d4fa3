#!/usr/bin/env bash
# Installs what is missing, builds Kestravo and runs every test.
# Usage: scripts/test.sh [folder] [extra CMake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
dir=${1:-build}
shift || true
scripts/build.sh "$dir" -DKESTRAVO_BUILD_TESTS=ON "$@"
jobs=${KESTRAVO_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Window tests run on Qt's offscreen platform, with no display.
QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j"$jobs"
