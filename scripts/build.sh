#!/usr/bin/env bash
# Configures and builds everything into build/ (warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOVRIN_WERROR=ON -DDOVRIN_BUILD_APP=ON -DDOVRIN_BUILD_TESTS=ON "$@")
# Configuring costs seconds at every start; ninja re-runs it by itself when a CMakeLists.txt
# changes, so it is needed only for a new tree or other options.
stamp=build/.configured-with
if [[ ! -f build/build.ninja || "$(cat "$stamp" 2>/dev/null)" != "${options[*]}" ]]; then
  cmake -S . -B build "${options[@]}" >/dev/null
  printf '%s' "${options[*]}" >"$stamp"
fi
cmake --build build
