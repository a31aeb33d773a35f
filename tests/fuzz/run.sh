#!/usr/bin/env bash
# Runs one fuzz target over its checked-in corpus, then on inputs it makes from it.
# New inputs go to a scratch folder in the fuzz tree, never into the checked-in corpus;
# a failing input is kept there as crash-*/leak-*/timeout-* and its path printed.
#
#   tests/fuzz/run.sh FUZZ_BUILD_DIR RES_DIR NAME runs N       (a fixed number of inputs)
#   tests/fuzz/run.sh FUZZ_BUILD_DIR RES_DIR NAME seconds S    (for a time, `make fuzz`)
set -euo pipefail
dir=$(cd "$1" && pwd)
res="$2"
name="$3"
mode="$4"
amount="$5"
here=$(cd "$(dirname "$0")" && pwd)
bin="$dir/tests/fuzz/fuzz_$name"
corpus="$here/corpus/$name"
scratch="$dir/corpus-$name"
if [ ! -x "$bin" ]; then
  echo "fuzz: FAILED: $bin was not built (tests/fuzz/build.sh builds it)" >&2
  exit 1
fi
mkdir -p "$scratch"
case "$mode" in
  runs) limit=(-runs="$amount" -seed=1) ;;
  seconds) limit=(-max_total_time="$amount") ;;
  *) echo "fuzz: runs or seconds, not \"$mode\"" >&2; exit 2 ;;
esac
log="$dir/fuzz-$name.log"
set +e
start=$(date +%s.%N)
JQ_FUZZ_RES="$res" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
  "$bin" "${limit[@]}" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$dir/" "$scratch" "$corpus" >"$log" 2>&1
status=$?
end=$(date +%s.%N)
set -e
# The figures: inputs run, executions per second, corpus sizes.
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
speed=$(awk -v n="${runs:-0}" -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", n / (b - a) }')
echo "fuzz_$name: status $status, ${runs:-?} inputs in $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }') s" \
  "(${speed} exec/s), checked-in corpus $(ls "$corpus" | wc -l) files ($(cat "$corpus"/* | wc -c) bytes)," \
  "scratch corpus $(ls "$scratch" | wc -l) files"
grep "^fuzz_$name: " "$log" || true  # what the target says of its inputs
if [ "$status" -ne 0 ]; then
  tail -60 "$log"
  echo "fuzz_$name: FAILED (the log: $log)" >&2
  exit 1
fi
