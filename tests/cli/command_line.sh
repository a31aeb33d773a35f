# The command line of the real binary: a table of arguments, the exit status and a line
# the output (stdout and stderr together) must hold.
# Called as: bash command_line.sh PATH/TO/jamoquest OUTPUT_DIR
set -uo pipefail
bin="$1"
out="$2/command_line"
rm -rf "$out"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy
failures=0

# check STATUS LINE ARGS...: run the binary with ARGS on a fresh save folder.
check() {
  local want_status="$1" want_line="$2"
  shift 2
  rm -rf "$out/data"
  local got status
  got=$("$bin" --data-dir "$out/data" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$want_status" ] || ! grep -qxF -- "$want_line" <<<"$got"; then
    echo "FAIL: jamoquest $*: status $status (want $want_status), output:"
    echo "$got"
    echo "--- wanted the line: $want_line"
    failures=$((failures + 1))
  fi
}

check 0 "  --scene NAME           start in scene NAME instead of the first one" --help
check 0 "                         (Title, Lobby)" --help
check 2 "jamoquest: unknown scene \"Nope\" (scenes: Title, Lobby)" --headless --frames 1 --scene Nope
check 2 "jamoquest: unknown scene \"Start\" (scenes: Title, Lobby)" --headless --frames 1 --scene Start
check 2 "jamoquest: unknown option \"--nope\"" --nope
check 2 "                         (Title, Lobby)" --nope
check 0 "Language=0" --headless --frames 3 --scene Lobby --dump-store

[ "$failures" -eq 0 ]
