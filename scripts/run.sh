#!/usr/bin/env bash
# Installs what is missing, builds Kestravo and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
program=build/bin/kestravo
if [[ ! -x "$program" ]]; then
  # Until the window program exists, the command-line tool says what it does.
  exec build/bin/kestravo-log --help
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display here: run it on a desktop with $program, or with xvfb-run $program."
  exit 0
fi
exec "$program"
