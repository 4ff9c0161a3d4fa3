#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own, managed by openbox
# and with a tray (trayer), so that what a desktop makes of the windows can
# be checked. The X server picks a free display itself, so that runs side by
# side do not meet.
# Usage: under_openbox.sh <program> [arguments...]
set -euo pipefail
work=$(mktemp -d)
pids=()
cleanup() {
  # Bash notes the helpers it already reaped; that is not worth a line.
  {
    kill "${pids[@]}" || true
    wait || true
  } 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  [[ -s "$work/display" ]] && break
  sleep 0.05
done
[[ -s "$work/display" ]] || { echo "under_openbox: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
trayer --edge top --align right --widthtype pixel --width 100 --height 24 >/dev/null 2>&1 &
pids+=($!)

QT_QPA_PLATFORM=xcb "$@"
