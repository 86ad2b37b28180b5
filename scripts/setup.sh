#!/usr/bin/env bash
# Installs what the project needs on Debian, only what is missing; safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

APT_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-webengine-dev qt6-webchannel-dev
  nlohmann-json3-dev libre2-dev
  libgtest-dev googletest libbenchmark-dev
  xvfb xauth openbox xdotool x11-utils
  poppler-utils qpdf fonts-dejavu-core python3-ezdxf
  chromium
  librsvg2-bin dpkg-dev lintian desktop-file-utils
)

# One query for all: a query per package costs about a second at every start.
declare -A installed=()
while read -r package status; do
  if [[ "$status" == "install ok installed" ]]; then installed[$package]=1; fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${APT_PACKAGES[@]}" 2>/dev/null || true)
missing=()
for package in "${APT_PACKAGES[@]}"; do
  [[ -n "${installed[$package]:-}" ]] || missing+=("$package")
done
# Node may come from elsewhere than Debian (it bundles npm); only the commands matter.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# npm ci only when the lock file changed since the last install.
if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
  echo "setup: installing npm packages"
  npm ci --no-audit --no-fund --loglevel=error
fi
