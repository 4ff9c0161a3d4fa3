#!/usr/bin/env bash
# Fails each write, sync and rename of `add` and `sort` in turn, with ENOSPC
# and with EIO, through strace's fault injection: each failed run exits 1 with
# a message, the log then reads back as before or as after the command, and
# the next `add` goes behind its last entry.
# Usage: strace_sweep.sh <kestravo-log>
set -euo pipefail
tool=${1:?usage: strace_sweep.sh <kestravo-log>}
if ! command -v strace >/dev/null; then
  echo "strace_sweep: strace is not installed, skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! strace -qq -o /dev/null -e trace=getpid -e inject=getpid:error=EIO:when=1 true 2>/dev/null; then
  echo "strace_sweep: strace cannot inject faults here, skipped"
  exit 77
fi

# A log of more than 64 KiB, so that a rewrite takes several writes: the
# record of one entry repeated 2,000 times behind the header, with the count
# and the end of the entries set to match, then entries out of order added.
base=$work/base.kvo
"$tool" new "$base" "Sweep" "Tester" >/dev/null
header=$(stat -c %s "$base")
"$tool" add "$base" "06/03/2026" "08:00 AM" "08:30 AM" "a repeated entry of some length" >/dev/null
record=$(($(stat -c %s "$base") - header))
tail -c "$record" "$base" >"$work/record"
for ((i = 1; i < 2000; i++)); do cat "$work/record"; done >>"$base"
u32() { printf "$(printf '\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24)))"; }
u32 2000 | dd of="$base" bs=1 seek=15 conv=notrunc status=none
u32 $((header + 2000 * record)) | dd of="$base" bs=1 seek=$((header - 4)) conv=notrunc status=none
[[ $("$tool" check "$base") == "2000 entries" ]] || { echo "strace_sweep: the base log does not read"; exit 1; }
for day in 05 03 04 01 02; do
  "$tool" add "$base" "$day/03/2026" "09:00 AM" "10:00 AM" "entry of the $day" >/dev/null
done

state() { "$tool" list "$1" && "$tool" check "$1"; }
failures=0
fail() {
  echo "strace_sweep: $*" >&2
  failures=$((failures + 1))
}

declare -A command_args=(
  [add]="06/03/2026|11:00 AM|12:00 PM|added"
  [sort]=""
)
for command in add sort; do
  IFS='|' read -r -a extra <<<"${command_args[$command]}"
  log=$work/log.kvo
  cp "$base" "$log"
  old=$(state "$log")
  "$tool" "$command" "$log" "${extra[@]}" >/dev/null
  new=$(state "$log")
  [[ "$old" != "$new" ]] || fail "$command changes nothing"
  runs=0
  for call in pwrite64 write fdatasync fsync rename; do
    for error in ENOSPC EIO; do
      for ((n = 1; ; n++)); do
        cp "$base" "$log"
        set +e
        strace -qq -o "$work/trace" -e trace="$call" -e inject="$call:error=$error:when=$n" \
          "$tool" "$command" "$log" "${extra[@]}" >"$work/out" 2>"$work/err"
        code=$?
        set -e
        grep -q INJECTED "$work/trace" || break
        runs=$((runs + 1))
        what="$command with $call #$n failing ($error)"
        if [[ $code -ne 1 ]]; then
          fail "$what: exit status $code"
        elif [[ ! -s "$work/err" ]] && [[ $call != write ]]; then
          fail "$what: no message"
        fi
        now=$(state "$log") || fail "$what: the log no longer reads"
        [[ "$now" == "$old" || "$now" == "$new" ]] || fail "$what: neither the old log nor the new"
        before=$("$tool" check "$log")
        "$tool" add "$log" "07/03/2026" "09:00 AM" "09:30 AM" "next" >/dev/null ||
          fail "$what: the next add fails"
        after=$("$tool" check "$log")
        [[ "${after%% *}" -eq $((${before%% *} + 1)) ]] || fail "$what: the next add is not counted"
      done
    done
  done
  [[ $runs -gt 4 ]] || fail "$command: only $runs faults reached it"
  echo "strace_sweep: $command: $runs injected faults"
done
[[ $failures -eq 0 ]]
