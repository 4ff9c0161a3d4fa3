#!/usr/bin/env bash
# The tool's standard output sent to /dev/full, where every write fails: each
# command that prints must exit 1 with a message rather than 0 with its
# output lost. Usage: output_to_full_device.sh TOOL
set -uo pipefail
tool=$(realpath "$1")
if [[ ! -c /dev/full ]]; then
  echo "/dev/full is missing: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$tool" new log.kvo "Project" "Owner" >/dev/null
"$tool" add log.kvo 02/03/2026 "09:00 AM" "10:30 AM" "Design review" >/dev/null
failures=0
for command in "list log.kvo" "info log.kvo" "check log.kvo" "status log.kvo" \
  "report log.kvo --from 01/03/2026 --to 31/03/2026" "export log.kvo -"; do
  # shellcheck disable=SC2086
  if ! "$tool" $command >/dev/null 2>err.log; then
    echo "FAIL: $command fails where its output can be written: $(cat err.log)"
    failures=$((failures + 1))
  fi
  # shellcheck disable=SC2086
  "$tool" $command >/dev/full 2>err.log
  rc=$?
  if [[ $rc -ne 1 || ! -s err.log ]]; then
    echo "FAIL: $command to /dev/full: exit $rc, message: $(cat err.log)"
    failures=$((failures + 1))
  else
    echo "$command: exit 1, $(cat err.log)"
  fi
done
[[ $failures -eq 0 ]] || exit 1
