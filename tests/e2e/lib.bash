# Helpers for the end-to-end tests: the real binary in a real window under Xvfb.
# Each test is called as: bash TEST.sh PATH/TO/jamoquest OUTPUT_DIR
set -euo pipefail
JQ_BIN="$1"
JQ_OUT="$2/$(basename "$0" .sh)"
JQ_PNGCHECK="${JQ_PNGCHECK:-$(cd "$(dirname "$JQ_BIN")/.." && pwd)/tests/jq_pngcheck}"
rm -rf "$JQ_OUT"
mkdir -p "$JQ_OUT"
export SDL_AUDIODRIVER=dummy
# The X11, D-Bus and GL driver libraries keep small allocations until exit, some from
# modules they unload again, which leak checking cannot name; our own code is
# leak-checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# No session bus under Xvfb: without an address, D-Bus would autolaunch one by forking
# the game, and a forked sanitizer process can hang before it gets to exec. A bus
# address that does not exist makes the connection fail at once instead.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent/jamoquest-e2e-bus}"

# run_windowed SIZE SCRIPT [more flags]: the game in a window of SIZE (WxH) under Xvfb.
run_windowed() {
  local size="$1" script="$2"
  shift 2
  xvfb-run -a -s "-screen 0 ${size}x24" "$JQ_BIN" --windowed --size "$size" \
    --data-dir "$JQ_OUT/data" --script "$script" "$@"
}

# expect_colour PNG X Y W H RRGGBB TOLERANCE MIN_COUNT
expect_colour() {
  "$JQ_PNGCHECK" "$@"
}

# expect_no_colour PNG X Y W H RRGGBB TOLERANCE MAX_COUNT: at most MAX_COUNT pixels of
# the rectangle are close to the colour (the window's empty black, for instance).
expect_no_colour() {
  local png="$1" x="$2" y="$3" w="$4" h="$5" rgb="$6" tol="$7" max="$8" rc=0
  "$JQ_PNGCHECK" "$png" "$x" "$y" "$w" "$h" "$rgb" "$tol" "$((max + 1))" || rc=$?
  [ "$rc" -eq 1 ] || { echo "$png: more than $max pixels near #$rgb in ${w}x${h}+${x}+${y}"; exit 1; }
}
