#!/usr/bin/env bash
# Fails each write, sync and rename of `export` and `repair` in turn under
# strace, with ENOSPC and with EIO. Each failed run must exit 1 with a message
# and leave old or new: the export target as it was or whole, the log as it
# was or repaired, never an entry lost, no temporary file left.
# Usage: injected_faults_export_repair.sh TOOL
set -uo pipefail
tool=$(realpath "$1")
if ! command -v strace >/dev/null; then
  echo "strace is missing: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A log of 40 entries, its export (larger than the C library's buffer, so
# that the text stream's own last write can fail too), and the same log with
# its second record damaged.
"$tool" new sound.kvo "Project" "Owner" >/dev/null
long=$(printf '%0200d' 0)
for i in $(seq 1 40); do
  text="entry $i"
  [[ $i -gt 1 ]] && text="entry $i $long"
  "$tool" add sound.kvo 02/03/2026 "0$((i % 9 + 1)):00 AM" "0$((i % 9 + 1)):30 AM" "$text" \
    >/dev/null
done
"$tool" export sound.kvo expected.txt || { echo "the fixture cannot be made"; exit 1; }
[[ $(stat -c %s expected.txt) -gt 8192 ]] || { echo "the export fits a buffer"; exit 1; }
cp sound.kvo damaged.kvo
# The second record starts 29 + 7 bytes after the first, at 70 + 36.
printf '\x07' | dd of=damaged.kvo bs=1 seek=106 conv=notrunc status=none
"$tool" list damaged.kvo >readable.txt 2>/dev/null
[[ $(wc -l <readable.txt) -eq 39 ]] || fail "the damaged fixture lists $(wc -l <readable.txt) entries"
cp damaged.kvo repaired.kvo
"$tool" repair repaired.kvo >/dev/null || fail "repair of the fixture"
rm -f repaired.kvo.damaged-*
repaired=$(cat repaired.kvo | md5sum)

# Runs `$@` with the n-th call of $1 failing with $2; leaves the exit status in
# rc and whether the fault was injected in injected.
run_faulted() {
  local call=$1 error=$2 n=$3
  shift 3
  rm -f trace
  strace -f -o trace -e trace="$call" -e inject="$call":error="$error":when="$n" "$@" \
    >out.log 2>err.log
  rc=$?
  injected=0
  grep -q INJECTED trace && injected=1
}

calls="write pwrite64 fsync fdatasync rename"
for error in ENOSPC EIO; do
  for call in $calls; do
    export_runs=0
    repair_runs=0
    for n in $(seq 1 40); do
      # Export over an older file.
      mkdir -p ex && rm -rf ex/* ex/.[!.]* 2>/dev/null
      cp sound.kvo ex/log.kvo
      printf 'an older export\n' >ex/out.txt
      run_faulted "$call" "$error" "$n" "$tool" export ex/log.kvo ex/out.txt
      [[ $injected -eq 1 ]] || break
      export_runs=$n
      what="export, $call #$n $error"
      [[ $rc -eq 1 ]] || fail "$what: exit $rc"
      [[ -s err.log ]] || fail "$what: no message"
      if ! cmp -s ex/out.txt expected.txt && [[ $(cat ex/out.txt) != "an older export" ]]; then
        fail "$what: the target is neither old nor new"
      fi
      cmp -s ex/log.kvo sound.kvo || fail "$what: the log changed"
      [[ $(ls -A ex | wc -l) -eq 2 ]] || fail "$what: files left: $(ls -A ex | tr '\n' ' ')"
    done
    for n in $(seq 1 40); do
      # Repair of the damaged log.
      mkdir -p re && rm -rf re/* re/.[!.]* 2>/dev/null
      cp damaged.kvo re/log.kvo
      run_faulted "$call" "$error" "$n" "$tool" repair re/log.kvo
      [[ $injected -eq 1 ]] || break
      repair_runs=$n
      what="repair, $call #$n $error"
      [[ $rc -eq 1 ]] || fail "$what: exit $rc"
      [[ -s err.log ]] || fail "$what: no message"
      now=$(cat re/log.kvo | md5sum)
      if ! cmp -s re/log.kvo damaged.kvo && [[ $now != "$repaired" ]]; then
        fail "$what: the log is neither the damaged one nor the repaired one"
      fi
      "$tool" list re/log.kvo >listed.txt 2>/dev/null
      cmp -s listed.txt readable.txt || fail "$what: entries lost"
      for copy in re/log.kvo.damaged-*; do
        [[ -e $copy ]] || continue
        cmp -s "$copy" damaged.kvo || fail "$what: the damaged copy differs"
      done
      left=$(ls -A re | grep -v -e '^log.kvo$' -e '^log.kvo.damaged-' | tr '\n' ' ')
      [[ -z $left ]] || fail "$what: files left: $left"
    done
    echo "$error $call: export failed at $export_runs calls, repair at $repair_runs"
  done
done
[[ $failures -eq 0 ]] || { echo "$failures failures"; exit 1; }
echo "every injected fault was reported and lost nothing"
