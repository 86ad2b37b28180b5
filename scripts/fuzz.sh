#!/usr/bin/env bash
# Fuzzes every target for SECONDS each (default 60) and merges what it finds into the
# saved corpora under fuzz/corpus/, which the test suite replays.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh
for package in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >/dev/null
done
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DDOVRIN_FUZZ=ON -DDOVRIN_BUILD_APP=OFF \
  -DDOVRIN_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz
for fuzzer in build-fuzz/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  corpus=fuzz/corpus/$name
  findings=$(mktemp -d)
  mkdir -p "$corpus"
  echo "== $name ($seconds s)"
  # Inputs up to 128 KiB, so that deep nesting and wide records are within reach.
  "$fuzzer" -max_total_time="$seconds" -max_len=131072 -timeout=5 -print_final_stats=1 "$findings" "$corpus"
  "$fuzzer" -merge=1 -use_counters=0 "$corpus" "$findings" >/dev/null 2>&1
  rm -rf "$findings"
done
