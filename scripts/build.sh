#!/usr/bin/env bash
# Configures and builds Kestravo into a build folder (default: build).
# Usage: scripts/build.sh [folder] [extra CMake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
jobs=${KESTRAVO_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j"$jobs"
