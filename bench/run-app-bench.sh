#!/usr/bin/env bash
# Builds the app and the bare reference page, then compares them under a private Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDOVRIN_BUILD_BENCH=ON -DDOVRIN_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target dovrin bare_webengine_page >/dev/null
display=120
while [[ -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
DISPLAY=":$display" node bench/app_launch.mjs build-bench/src/app/dovrin build-bench/bench/bare_webengine_page "${1:-7}"
