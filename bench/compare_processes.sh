#!/usr/bin/env bash
# Times each pass of kestravo-log as a whole process beside the lean
# reference program on the same log, in turn, and prints the medians of the
# wall time and the peak memory and the median of the pairwise ratios.
#
#   bench/compare_processes.sh BUILD_DIR [ENTRIES [RUNS]]
#
# The lean program writes its export and its sort as durably as the tool
# does (synced, renamed, folder synced); LEAN_EXPORT_SYNC= and LEAN_SORT_SYNC=
# (empty) time it without.
#
# BUILD_DIR is a Release build with -DKESTRAVO_BUILD_BENCH=ON. Needs GNU time
# (/usr/bin/time, Debian package "time").
set -euo pipefail

bin=$1/bin
entries=${2:-1000000}
runs=${3:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A zone with daylight saving, so that the local times are worked for.
export TZ=${TZ:-CET-1CEST,M3.5.0,M10.5.0/3}

"$bin/make_log" "$work/log.kvo" "$entries"
file_bytes=$(stat -c %s "$work/log.kvo")
echo "log of $entries entries, $file_bytes bytes; $runs runs each; TZ=$TZ"
printf '%-34s %10s %10s %7s %9s %9s\n' pass "tool ms" "lean ms" ratio "tool MB" "lean MB"

# One run of a command: "wall_seconds max_rss_kb", its output thrown away.
measure() {
  local start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>"$work/err" ||
    { cat "$work/err" >&2; exit 1; }
  local end=$EPOCHREALTIME
  echo "$(echo "$end - $start" | bc) $(cat "$work/time")"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# compare NAME PREPARE TOOL... -- LEAN...
compare() {
  local name=$1 prepare=$2
  shift 2
  local tool=() lean=()
  while [[ $1 != -- ]]; do tool+=("$1"); shift; done
  shift
  lean=("$@")
  : >"$work/pairs"
  for ((i = 0; i <= runs; i++)); do
    $prepare
    read -r tw tm < <(measure "${tool[@]}")
    $prepare
    read -r lw lm < <(measure "${lean[@]}")
    # The first pair warms the caches and is not counted.
    ((i == 0)) || echo "$tw $tm $lw $lm" >>"$work/pairs"
  done
  local t l r tm lm
  t=$(awk '{ print $1 }' "$work/pairs" | median)
  l=$(awk '{ print $3 }' "$work/pairs" | median)
  r=$(awk '{ print ($3 > 0 ? $1 / $3 : 0) }' "$work/pairs" | median)
  tm=$(awk '{ print $2 }' "$work/pairs" | median)
  lm=$(awk '{ print $4 }' "$work/pairs" | median)
  printf '%-34s %10.0f %10.0f %7.2f %9.1f %9.1f\n' "$name" "$(echo "$t * 1000" | bc)" \
    "$(echo "$l * 1000" | bc)" "$r" "$(echo "$tm / 1024" | bc -l)" "$(echo "$lm / 1024" | bc -l)"
}

nothing() { :; }
fresh() { cp "$work/log.kvo" "$work/sorted.kvo"; }

compare check nothing "$bin/kestravo-log" check "$work/log.kvo" -- "$bin/lean_log" check "$work/log.kvo"
compare info nothing "$bin/kestravo-log" info "$work/log.kvo" -- "$bin/lean_log" info "$work/log.kvo"
compare list nothing "$bin/kestravo-log" list "$work/log.kvo" -- "$bin/lean_log" list "$work/log.kvo"
compare "list --duration" nothing "$bin/kestravo-log" list "$work/log.kvo" --duration -- \
  "$bin/lean_log" list "$work/log.kvo" --duration

# Each set of export switches is stored in a copy of the log first; both
# programs then export with the log's own options.
option_sets=("" "--field tab --remove-returns" "--no-headers --no-duration --no-total"
  "--field return --record ; --keep-returns")
for options in "${option_sets[@]}"; do
  cp "$work/log.kvo" "$work/export.kvo"
  # shellcheck disable=SC2086
  "$bin/kestravo-log" export "$work/export.kvo" "$work/stored.txt" $options
  compare "export ${options:-(log defaults)}" nothing \
    "$bin/kestravo-log" export "$work/export.kvo" "$work/tool.txt" -- \
    "$bin/lean_log" export "$work/export.kvo" "$work/lean.txt" ${LEAN_EXPORT_SYNC:---sync}
  cmp -s "$work/tool.txt" "$work/lean.txt" || { echo "export outputs differ" >&2; exit 1; }
done

compare sort fresh "$bin/kestravo-log" sort "$work/sorted.kvo" -- \
  "$bin/lean_log" sort "$work/sorted.kvo" ${LEAN_SORT_SYNC:---sync}
