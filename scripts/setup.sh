#!/usr/bin/env bash
# Installs every system package the game and its tests need, from Debian's
# archive. Safe to run again: it asks apt only for what is missing, and runs
# `apt-get update` once, only when something has to be installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ccache
  libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev zlib1g-dev
  nlohmann-json3-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libimgui-dev libtweeny-dev
  libtheora-dev libogg-dev
  fonts-dejavu-core fonts-wqy-microhei
  xvfb xauth
  dpkg-dev file lintian desktop-file-utils appstream
  clang util-linux
  openjdk-17-jdk-headless
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
