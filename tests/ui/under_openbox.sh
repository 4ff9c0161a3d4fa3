#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own, managed by openbox
# and with a tray (trayer), so that what a desktop makes of the windows can
# be checked.
# Usage: under_openbox.sh <program> [arguments...]
set -euo pipefail
if [[ -z "${KESTRAVO_UNDER_OPENBOX:-}" ]]; then
  export KESTRAVO_UNDER_OPENBOX=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" "${tray:-}" 2>/dev/null || true' EXIT
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
trayer --edge top --align right --widthtype pixel --width 100 --height 24 >/dev/null 2>&1 &
tray=$!
QT_QPA_PLATFORM=xcb "$@"
