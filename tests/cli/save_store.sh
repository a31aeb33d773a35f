# The save with the real binary, run headless on scratch folders:
#   - a second copy on the same save is refused (exit 3, both lines on stderr) and the
#     first copy's progress is all kept;
#   - a full disk during play (the running game's file-size limit set to 0 with
#     SIGXFSZ ignored) no longer aborts: the game goes on, says it cannot save, and once
#     there is room again saves everything; a session that starts on such a disk is
#     refused with the reason instead of aborting;
#   - another program holding the file's write lock: the game goes on, says so, and once
#     the lock is gone saves everything;
#   - the save file replaced during play is left as found; the session's progress is
#     in the kept copy beside it;
#   - a save an earlier build left where the data-folder rules no longer look is used.
# Called as: bash save_store.sh PATH/TO/jamoquest OUTPUT_DIR
set -uo pipefail
bin=$(realpath "$1")
mkdir -p "$2"
out="$(realpath "$2")/save_store"
rm -rf "$out"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The points the bot's summary lines say it earned, and the points the save holds.
earned() { awk -F'score ' '/^battle/ { split($2, x, ","); s += x[1] } END { print s + 0 }' "$1"; }
stored() { "$bin" --dump-store --data-dir "$1" | awk -F= '/^Pass_/ { s += $2 } END { print s + 0 }'; }

# Waits until the game started in the background holds the save's lock.
wait_for_lock() {
  local lock="$1/settings.sqlite3.lock"
  for _ in $(seq 1 600); do
    if [ -f "$lock" ] && ! flock -n "$lock" true; then return 0; fi
    sleep 0.05
  done
  return 1
}

# --- two copies on one save
d="$out/two"
"$bin" --headless --autoplay 300 --skip-tutorial --seed 1 --data-dir "$d" > "$out/first.out" 2> "$out/first.err" &
first=$!
wait_for_lock "$d" || fail "the first copy never held the save"
second_err=$("$bin" --headless --autoplay 40 --skip-tutorial --seed 2 --data-dir "$d" 2>&1 > /dev/null)
status=$?
[ "$status" -eq 3 ] || fail "the second copy: status $status (want 3)"
grep -qxF "jamoquest: 遊戲已在另一個視窗開啟" <<<"$second_err" || fail "the second copy did not say it in Chinese: $second_err"
grep -qF "the game is already running with the save in $d" <<<"$second_err" || fail "no English line: $second_err"
"$bin" --dump-store --data-dir "$d" > /dev/null 2>&1
[ $? -eq 3 ] || fail "--dump-store beside a running copy was not refused"
wait "$first" || fail "the first copy failed"
[ "$(earned "$out/first.out")" = "$(stored "$d")" ] ||
  fail "the first copy earned $(earned "$out/first.out") points, the save holds $(stored "$d")"

# --- a full disk during play, then room again
d="$out/full"
trap '' XFSZ  # inherited by the game: a write past the limit fails instead of killing it
# Output through pipes: the limit would stop the game's writes to files there too.
mkfifo "$out/full.out.pipe" "$out/full.err.pipe"
cat "$out/full.out.pipe" > "$out/full.out" &
out_reader=$!
cat "$out/full.err.pipe" > "$out/full.err" &
err_reader=$!
"$bin" --headless --autoplay 300 --skip-tutorial --seed 4 --data-dir "$d" > "$out/full.out.pipe" 2> "$out/full.err.pipe" &
game=$!
wait_for_lock "$d" || fail "full disk: the game never held the save"
prlimit --pid "$game" --fsize=0:
for _ in $(seq 1 600); do
  grep -q "cannot save" "$out/full.err" && break
  sleep 0.05
done
prlimit --pid "$game" --fsize=unlimited:
wait "$game"
status=$?
wait "$out_reader" "$err_reader"
trap - XFSZ
[ "$status" -eq 0 ] || fail "full disk: status $status (want 0): $(cat "$out/full.err")"
grep -qF "jamoquest: cannot save; the game goes on and tries again every second" "$out/full.err" ||
  fail "full disk: not said: $(cat "$out/full.err")"
grep -qxF "jamoquest: saving again; nothing was lost" "$out/full.err" || fail "full disk: never saved again"
[ "$(earned "$out/full.out")" = "$(stored "$d")" ] ||
  fail "full disk: earned $(earned "$out/full.out") points, the save holds $(stored "$d")"
# A session started with no room at all is refused with the reason, not aborted.
start_err=$( (trap '' XFSZ; ulimit -f 0; "$bin" --headless --frames 3 --data-dir "$d" 2>&1 > /dev/null) )
status=$?
[ "$status" -eq 1 ] || fail "full disk at start: status $status (want 1): $start_err"
grep -qF "jamoquest: cannot use the save folder $d" <<<"$start_err" || fail "full disk at start: $start_err"

# --- another program holds the write lock, then lets go
d="$out/locked"
"$bin" --headless --autoplay 1 --skip-tutorial --seed 1 --data-dir "$d" > /dev/null 2>&1 || fail "the first run on $d failed"
mkfifo "$out/sql"
sqlite3 "$d/settings.sqlite3" < "$out/sql" &
holder=$!
exec 7> "$out/sql"
echo "BEGIN EXCLUSIVE;" >&7
"$bin" --headless --autoplay 300 --skip-tutorial --seed 3 --data-dir "$d" > "$out/locked.out" 2> "$out/locked.err" &
game=$!
for _ in $(seq 1 600); do
  grep -q "cannot save" "$out/locked.err" && break
  sleep 0.05
done
grep -qF "jamoquest: cannot save; the game goes on and tries again every second" "$out/locked.err" ||
  fail "held lock: not said"
echo "COMMIT;" >&7
exec 7>&-
wait "$holder"
wait "$game" || fail "held lock: the game failed: $(cat "$out/locked.err")"
grep -qxF "jamoquest: saving again; nothing was lost" "$out/locked.err" || fail "held lock: never saved again"
# The save holds the one battle of the first run and the 300 of this one.
first_points=$("$bin" --headless --autoplay 1 --skip-tutorial --seed 1 --data-dir "$out/locked-ref" | earned /dev/stdin)
[ "$(($(earned "$out/locked.out") + first_points))" = "$(stored "$d")" ] ||
  fail "held lock: earned $(earned "$out/locked.out") + $first_points points, the save holds $(stored "$d")"

# --- the save file replaced during play
d="$out/replaced"
"$bin" --headless --autoplay 1 --skip-tutorial --seed 5 --data-dir "$out/backup" > /dev/null 2>&1
"$bin" --headless --autoplay 300 --skip-tutorial --seed 1 --data-dir "$d" > "$out/replaced.out" 2> "$out/replaced.err" &
game=$!
wait_for_lock "$d" || fail "replaced: the game never held the save"
# Once SQLite has read the file (its log exists), the game has it open.
for _ in $(seq 1 600); do
  [ -e "$d/settings.sqlite3-wal" ] && break
  sleep 0.05
done
sleep 0.2
cp "$out/backup/settings.sqlite3" "$d/incoming"
mv "$d/incoming" "$d/settings.sqlite3"
wait "$game" || fail "replaced: the game failed: $(cat "$out/replaced.err")"
grep -qF "jamoquest: the save file $d/settings.sqlite3 was replaced while the game ran" "$out/replaced.err" ||
  fail "replaced: not said: $(cat "$out/replaced.err")"
cmp -s "$d/settings.sqlite3" "$out/backup/settings.sqlite3" || fail "replaced: the new file was written to"
[ ! -e "$d/settings.sqlite3-wal" ] || fail "replaced: a log was left beside the new file"
[ "$(stored "$d")" = "$(stored "$out/backup")" ] || fail "replaced: the next start does not read the new file"
kept=$(ls "$d" | grep -E '^settings\.sqlite3\.kept-[0-9-]+$')
[ -n "$kept" ] || fail "replaced: no kept copy in $(ls "$d")"
if [ -n "$kept" ]; then
  mkdir -p "$out/kept" && cp "$d/$kept" "$out/kept/settings.sqlite3"
  [ "$(earned "$out/replaced.out")" = "$(stored "$out/kept")" ] ||
    fail "replaced: earned $(earned "$out/replaced.out") points, the kept copy holds $(stored "$out/kept")"
fi

# --- a save an earlier build left where the XDG rules no longer look is still used
# (here under a relative XDG_DATA_HOME, which earlier builds took as it was; HOME unset
# is the same rule with ./.jamoquest, tested without the account's real home in
# tests/unit/app/data_folder_test.cpp)
mkdir -p "$out/old/cwd" "$out/old/home"
"$bin" --headless --autoplay 2 --skip-tutorial --seed 1 --data-dir "$out/old/cwd/rel/JamoQuest/jamoquest" > /dev/null 2>&1
want=$("$bin" --dump-store --data-dir "$out/old/cwd/rel/JamoQuest/jamoquest")
got=$(cd "$out/old/cwd" && XDG_DATA_HOME=rel HOME="$out/old/home" "$bin" --dump-store 2> "$out/old.err")
[ -n "$want" ] && [ "$got" = "$want" ] || fail "the save at the old place was not read"
grep -qF "jamoquest: using the saved game found at $out/old/cwd/rel/JamoQuest/jamoquest" "$out/old.err" ||
  fail "not said where the save is: $(cat "$out/old.err")"
[ ! -e "$out/old/home/.local/share/JamoQuest/jamoquest/settings.sqlite3" ] || fail "a second save was started"

[ "$failures" -eq 0 ]
