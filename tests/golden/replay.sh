#!/usr/bin/env bash
# Golden replay: a seeded autoplay run of 30 battles on a fixed date, its summary,
# every stored key at the end and the per-battle CSV, compared byte for byte with the
# checked-in copies. A change that must not alter the game's behaviour keeps it green.
#
#   tests/golden/replay.sh BINARY            compare (exit 1 and a diff on a change)
#   tests/golden/replay.sh BINARY --update   rewrite the checked-in copies on purpose
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SDL_AUDIODRIVER=dummy "$bin" --headless --autoplay 30 --skip-tutorial --seed 4 --date 2024-05-20 --dump-store \
  --data-dir "$work/save" --report "$work/battles.csv" >"$work/replay.txt"
if [[ ${2:-} == --update ]]; then
  cp "$work/replay.txt" "$here/replay-seed4.txt"
  cp "$work/battles.csv" "$here/replay-seed4.csv"
  echo "golden replay rewritten in $here"
  exit 0
fi
status=0
diff -u "$here/replay-seed4.txt" "$work/replay.txt" || status=1
diff -u "$here/replay-seed4.csv" "$work/battles.csv" || status=1
exit $status
