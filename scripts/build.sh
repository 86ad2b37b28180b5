#!/usr/bin/env bash
# Configures and builds everything into build/ (warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOVRIN_WERROR=ON -DDOVRIN_BUILD_APP=ON -DDOVRIN_BUILD_TESTS=ON "$@" >/dev/null
cmake --build build
