#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it. Arguments are passed
# to the game (for example --data-dir DIR, --headless, --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
# Compiler-cache entries are keyed on paths relative to the checkout, so a
# fresh clone elsewhere reuses what an earlier build compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZAN_BUILD_TESTS=OFF
cmake --build build -j "$jobs" --target zan
exec ./build/zan "$@"
