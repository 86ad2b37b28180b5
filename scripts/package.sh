#!/usr/bin/env bash
# Builds the Debian package (app, dovrin-cli, launcher, icons, manuals) into build/ and
# prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
scripts/build.sh >/dev/null
(cd build && cpack -G DEB) | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p'
