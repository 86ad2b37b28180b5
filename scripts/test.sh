#!/usr/bin/env bash
# Installs what is missing, builds, and runs every suite; ends with "N passed, M failed".
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1
scripts/build.sh || exit 1

passed=0
failed=0
logs=$(mktemp -d)
trap 'rm -rf "$logs"; [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null' EXIT

show_failures() {  # prints each failing test with its TAP diagnostics, and the totals
  awk '/^ *not ok/ {show=1} show {print} /^ *\.\.\.$/ {show=0} /^# (pass|fail)/ {print}'
}

count_node() {  # adds a node --test TAP summary to the totals
  local log=$1 p f
  p=$(grep -E '^# pass [0-9]+' "$log" | tail -1 | awk '{print $3}')
  f=$(grep -E '^# fail [0-9]+' "$log" | tail -1 | awk '{print $3}')
  passed=$((passed + ${p:-0})); failed=$((failed + ${f:-0}))
}

echo "== C++ (ctest)"
(cd build && ctest --output-on-failure -j2) | tee "$logs/ctest.log"
total=$(grep -oE 'out of [0-9]+' "$logs/ctest.log" | tail -1 | awk '{print $3}')
bad=$(grep -oE '[0-9]+ tests failed' "$logs/ctest.log" | tail -1 | awk '{print $1}')
if [[ -z "$total" ]]; then failed=$((failed + 1)); else
  passed=$((passed + total - ${bad:-0})); failed=$((failed + ${bad:-0})); fi

echo "== Fuzz corpora under AddressSanitizer and UndefinedBehaviorSanitizer"
if scripts/replay_sanitized.sh >"$logs/sanitized.log" 2>&1; then
  passed=$((passed + 1)); grep -E 'tests passed' "$logs/sanitized.log"
else
  failed=$((failed + 1)); tail -40 "$logs/sanitized.log"
fi

echo "== UI logic (node --test)"
ui_tests=$(find tests/ui -name '*.test.js' 2>/dev/null | sort)
if [[ -n "$ui_tests" ]]; then
  node --test --test-reporter=tap $ui_tests | tee "$logs/ui.log" | show_failures
  count_node "$logs/ui.log"
fi

echo "== Types (tsc --checkJs)"
if npx --no-install tsc -p jsconfig.json; then passed=$((passed + 1)); echo "types ok"; else failed=$((failed + 1)); fi

echo "== End to end (real app under Xvfb)"
display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
DISPLAY=":$display" DOVRIN_APP="$PWD/build/src/app/dovrin" \
  node --test --test-concurrency=1 --test-reporter=tap tests/e2e/ | tee "$logs/e2e.log" | show_failures
count_node "$logs/e2e.log"
grep -qE '^# pass' "$logs/e2e.log" || failed=$((failed + 1))

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
