#!/usr/bin/env bash
# Fails each write, pwrite64, fsync, fdatasync and rename of `add`, `sort`,
# `export` and `repair` in turn, with ENOSPC and with EIO, through strace's
# fault injection. Each failed run must exit 1 with a message and leave the
# old state or the new one, lose no entry and leave no file behind; what old
# and new are is each command's own check below.
# Usage: fault_sweep.sh <kestravo-log>
set -uo pipefail
tool=$(realpath "${1:?usage: fault_sweep.sh <kestravo-log>}")
if ! command -v strace >/dev/null; then
  echo "fault_sweep: strace is not installed, skipped"
  exit 77
fi
if ! strace -qq -o /dev/null -e trace=getpid -e inject=getpid:error=EIO:when=1 true 2>/dev/null; then
  echo "fault_sweep: strace cannot inject faults here, skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "fault_sweep: $*" >&2
  failures=$((failures + 1))
}
state() { "$tool" list "$1" && "$tool" check "$1"; }

# For add and sort: a log of more than 64 KiB, so that a rewrite takes several
# writes: the record of one entry repeated 2,000 times behind the header, with
# the count and the end of the entries set to match, then entries out of
# order added.
big=$work/big.kvo
"$tool" new "$big" "Sweep" "Tester" >/dev/null
header=$(stat -c %s "$big")
"$tool" add "$big" "06/03/2026" "08:00 AM" "08:30 AM" "a repeated entry of some length" >/dev/null
record=$(($(stat -c %s "$big") - header))
tail -c "$record" "$big" >"$work/record"
for ((i = 1; i < 2000; i++)); do cat "$work/record"; done >>"$big"
u32() { printf "$(printf '\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24)))"; }
u32 2000 | dd of="$big" bs=1 seek=15 conv=notrunc status=none
u32 $((header + 2000 * record)) | dd of="$big" bs=1 seek=$((header - 4)) conv=notrunc status=none
[[ $("$tool" check "$big") == "2000 entries" ]] || { echo "fault_sweep: the big log does not read"; exit 1; }
for day in 05 03 04 01 02; do
  "$tool" add "$big" "$day/03/2026" "09:00 AM" "10:00 AM" "entry of the $day" >/dev/null
done

# For export: a log of 40 entries whose export is larger than the C library's
# buffer, so that the text stream's own last write can fail too.
sound=$work/sound.kvo
"$tool" new "$sound" "Project" "Owner" >/dev/null
long=$(printf '%0200d' 0)
for i in $(seq 1 40); do
  text="entry $i"
  [[ $i -gt 1 ]] && text="entry $i $long"
  "$tool" add "$sound" 02/03/2026 "0$((i % 9 + 1)):00 AM" "0$((i % 9 + 1)):30 AM" "$text" \
    >/dev/null
done
exported=$work/exported.txt
"$tool" export "$sound" "$exported" || { echo "fault_sweep: the export cannot be made"; exit 1; }
[[ $(stat -c %s "$exported") -gt 8192 ]] || { echo "fault_sweep: the export fits a buffer"; exit 1; }

# For repair: the same log with its second record damaged (it starts 29 + 7
# bytes after the first, at 70 + 36), what it lists and what it repairs to.
damaged=$work/damaged.kvo
cp "$sound" "$damaged"
printf '\x07' | dd of="$damaged" bs=1 seek=106 conv=notrunc status=none
"$tool" list "$damaged" >"$work/readable" 2>/dev/null
[[ $(wc -l <"$work/readable") -eq 39 ]] ||
  fail "the damaged log lists $(wc -l <"$work/readable") entries"
mkdir "$work/fixture"
cp "$damaged" "$work/fixture/log.kvo"
"$tool" repair "$work/fixture/log.kvo" >/dev/null || fail "repair of the damaged log"
repaired=$work/repaired.kvo
cp "$work/fixture/log.kvo" "$repaired"

# Each command: prepare_X fills the folder $run, run_X runs the command behind
# the words it is given, check_X "$what" checks what a failed run left and
# left_X matches the names in $run that a run may leave.
run=$work/run
log=$run/log.kvo

prepare_add() { cp "$big" "$log"; }
run_add() { "$@" "$tool" add "$log" "06/03/2026" "11:00 AM" "12:00 PM" "added"; }
prepare_sort() { cp "$big" "$log"; }
run_sort() { "$@" "$tool" sort "$log"; }
check_log_state() {
  local what=$1 now before after
  now=$(state "$log") || fail "$what: the log no longer reads"
  [[ "$now" == "$old" || "$now" == "$new" ]] || fail "$what: neither the old log nor the new"
  before=$("$tool" check "$log")
  "$tool" add "$log" "07/03/2026" "09:00 AM" "09:30 AM" "next" >/dev/null ||
    fail "$what: the next add fails"
  after=$("$tool" check "$log")
  [[ "${after%% *}" -eq $((${before%% *} + 1)) ]] || fail "$what: the next add is not counted"
}
check_add() { check_log_state "$1"; }
check_sort() { check_log_state "$1"; }
left_add() { echo '^log\.kvo$'; }
left_sort() { left_add; }

prepare_export() {
  cp "$sound" "$log"
  printf 'an older export\n' >"$run/out.txt"
}
run_export() { "$@" "$tool" export "$log" "$run/out.txt"; }
check_export() {
  if ! cmp -s "$run/out.txt" "$exported" && [[ $(cat "$run/out.txt") != "an older export" ]]; then
    fail "$1: the target is neither old nor new"
  fi
  cmp -s "$log" "$sound" || fail "$1: the log changed"
}
left_export() { echo '^(log\.kvo|out\.txt)$'; }

prepare_repair() { cp "$damaged" "$log"; }
run_repair() { "$@" "$tool" repair "$log"; }
check_repair() {
  cmp -s "$log" "$damaged" || cmp -s "$log" "$repaired" ||
    fail "$1: the log is neither the damaged one nor the repaired one"
  "$tool" list "$log" >"$work/listed" 2>/dev/null
  cmp -s "$work/listed" "$work/readable" || fail "$1: entries lost"
  local copy
  for copy in "$log".damaged-*; do
    [[ -e $copy ]] || continue
    cmp -s "$copy" "$damaged" || fail "$1: the damaged copy differs"
  done
}
left_repair() { echo '^log\.kvo(\.damaged-.*)?$'; }

for command in add sort export repair; do
  rm -rf "$run" && mkdir "$run"
  "prepare_$command"
  old=$(state "$log" 2>/dev/null)
  "run_$command" >/dev/null || fail "$command does not run without a fault"
  new=$(state "$log" 2>/dev/null)
  [[ $command == export || $command == repair || "$old" != "$new" ]] || fail "$command changes nothing"
  total=0
  counts=""
  for call in write pwrite64 fsync fdatasync rename; do
    runs=0
    for error in ENOSPC EIO; do
      for ((n = 1; ; n++)); do
        rm -rf "$run" && mkdir "$run"
        "prepare_$command"
        "run_$command" strace -f -qq -o "$work/trace" -e trace="$call" \
          -e inject="$call:error=$error:when=$n" >"$work/out" 2>"$work/err"
        code=$?
        grep -q INJECTED "$work/trace" || break
        runs=$((runs + 1))
        what="$command with $call #$n failing ($error)"
        [[ $code -eq 1 ]] || fail "$what: exit status $code"
        [[ -s "$work/err" ]] || fail "$what: no message"
        "check_$command" "$what"
        left=$(ls -A "$run" | grep -Ev -e "$("left_$command")" | tr '\n' ' ')
        [[ -z $left ]] || fail "$what: files left: $left"
      done
    done
    total=$((total + runs))
    counts+=" $call $runs"
  done
  [[ $total -gt 4 ]] || fail "$command: only $total faults reached it"
  echo "fault_sweep: $command: $total injected faults ($counts )"
done
[[ $failures -eq 0 ]] || { echo "fault_sweep: $failures failures" >&2; exit 1; }
