#!/usr/bin/env bash
# Installs what the browser build needs beside scripts/setup.sh's packages:
# Debian's emscripten (with its LLVM, binaryen and Node.js), and with
# --browser the headless Chromium the browser test drives. Safe to run
# again: apt is asked only for what is missing.
set -euo pipefail
packages=(emscripten)
[ "${1:-}" = "--browser" ] && packages+=(chromium)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "web setup: all packages present"
  exit 0
fi
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "web setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
