# The whole road: from a fresh save at 90 % right answers the bot wins the last stage
# (about 410 battles with seed 6, paying for its heroes; the run stops there), checking the game's invariants
# after every battle. Fails on a broken invariant or when the last stage is not won.
# Called as: bash whole_road.sh PATH/TO/jamoquest DATA_DIR
set -uo pipefail
bin="$1"
data="$2"
echo "whole road on $bin"
[ -x "$bin" ] || { echo "no binary at $bin"; exit 1; }
# The store folds its write-ahead log back into the file (and waits for the disk) each
# time it has been quiet for two game seconds, hundreds of times on this road; on a busy
# disk those waits take most of the run, so the save lives in memory where the machine
# has a memory-backed folder.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  data=$(mktemp -d /dev/shm/jq-whole-road.XXXXXX)
  trap 'rm -rf "$data"' EXIT
else
  rm -rf "$data"
fi
out=$(SDL_AUDIODRIVER=dummy "$bin" --headless --autoplay 1000 --seed 6 --until-cleared --data-dir "$data") ||
  { echo "$out"; exit 1; }
echo "$out" | tail -n 3
grep -q 'stages cleared 16' <<<"$out" || { echo "the last stage was not won"; exit 1; }
