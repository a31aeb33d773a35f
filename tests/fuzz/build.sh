#!/usr/bin/env bash
# Builds the fuzz targets in their own clang tree (ASan, UBSan and libFuzzer's coverage).
# Clang and libFuzzer come from Debian (scripts/install-deps fuzz installs them when they
# are missing); without them this fails, saying so.
#
#   tests/fuzz/build.sh SOURCE_DIR FUZZ_BUILD_DIR [JOBS]
set -euo pipefail
src=$(cd "$1" && pwd)
dir="$2"
jobs="${3:-$(nproc 2>/dev/null || echo 2)}"

has_libfuzzer() {
  command -v clang++ >/dev/null 2>&1 &&
    printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' |
    clang++ -fsanitize=fuzzer -x c++ - -o /dev/null >/dev/null 2>&1
}
if ! has_libfuzzer; then
  echo "fuzz: clang with libFuzzer is missing; installing it (scripts/install-deps fuzz)"
  "$src/scripts/install-deps" fuzz || true
  if ! has_libfuzzer; then
    echo "fuzz: FAILED: no clang++ that links -fsanitize=fuzzer (Debian packages clang, libclang-rt-dev)" >&2
    exit 1
  fi
fi

mkdir -p "$dir"
# One build at a time in the tree (the suites of two build trees may share it).
exec 9>"$dir/.build-lock"
flock 9
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DJQ_SANITIZE=ON -DJQ_FUZZ=ON \
    -DJQ_BUILD_TESTS=OFF -DJQ_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$dir" -j "$jobs" --target fuzz_targets
