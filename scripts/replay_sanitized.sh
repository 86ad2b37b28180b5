#!/usr/bin/env bash
# Replays the saved fuzz corpora with AddressSanitizer and UndefinedBehaviorSanitizer, so a
# memory or undefined-behaviour fault on any input the fuzzers ever kept fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" -DDOVRIN_SANITIZE=ON
  -DDOVRIN_BUILD_APP=OFF -DDOVRIN_BUILD_TESTS=ON)
stamp=build-sanitize/.configured-with
if [[ ! -f build-sanitize/build.ninja || "$(cat "$stamp" 2>/dev/null)" != "${options[*]}" ]]; then
  cmake -S . -B build-sanitize "${options[@]}" >/dev/null
  printf '%s' "${options[*]}" >"$stamp"
fi
targets=()
for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" _fuzz.cpp)_replay"); done
cmake --build build-sanitize --target "${targets[@]}"
cd build-sanitize
ctest --output-on-failure -j2 -R '^fuzz_corpus_replay\.'
