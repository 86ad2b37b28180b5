#!/usr/bin/env bash
# Fuzzes every target (or those named after SECONDS) for SECONDS each (default 60) and
# merges what it finds into the saved corpora under fuzz/corpus/, which the test suite
# replays. Inputs that crash or hang are kept in fuzz/out/; the run then ends with failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
scripts/setup.sh
for package in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >/dev/null
done
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DDOVRIN_FUZZ=ON -DDOVRIN_BUILD_APP=OFF \
  -DDOVRIN_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz
# Scratch data folders of the targets on a memory file system when there is one: a store
# write waits for the disk otherwise, and a busy disk would pass for a hang.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm
mkdir -p fuzz/out
status=0
for fuzzer in build-fuzz/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  if [[ $# -gt 0 && " $* " != *" $name "* ]]; then continue; fi
  corpus=fuzz/corpus/$name
  findings=$(mktemp -d)
  mkdir -p "$corpus"
  echo "== $name ($seconds s)"
  # Inputs up to 128 KiB, so that deep nesting and wide records are within reach. A hang is
  # 30 s: the largest structures the engines list piece by piece take seconds under the
  # sanitizers on a busy machine (half a second in a release build).
  "$fuzzer" -max_total_time="$seconds" -max_len=131072 -timeout=30 -print_final_stats=1 \
    -artifact_prefix="fuzz/out/$name-" "$findings" "$corpus" || status=1
  "$fuzzer" -merge=1 -use_counters=0 "$corpus" "$findings" >/dev/null 2>&1
  rm -rf "$findings"
done
exit $status
