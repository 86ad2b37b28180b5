#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop app.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
exec build/src/app/dovrin "$@"
