#!/usr/bin/env bash
# The long forms of the project's proof, on the Release build (build-rel):
#   bash scripts/proof.sh kill [ROUNDS]    # the game killed while saving, ROUNDS times (default 1000)
#   bash scripts/proof.sh soak [FIGHTS]    # FIGHTS autoplayed fights in one run (default 10000)
#   bash scripts/proof.sh fuzz [SECONDS]   # each fuzz target for SECONDS (default 600)
# The test command (scripts/test.sh) runs the quick forms.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
what="${1:-}"
jobs=${ZAN_JOBS:-$(nproc 2>/dev/null || echo 2)}

release() {
  bash scripts/setup.sh
  cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DZAN_BUILD_BENCH=OFF > /dev/null
  cmake --build build-rel -j "$jobs" --target zan test_zan_app
}

case "$what" in
  kill)
    release
    ZAN_KILL_ROUNDS="${2:-1000}" ./build-rel/app/test_zan_app --gtest_filter='KillTest.*'
    ;;
  soak)
    release
    ZAN_SOAK_FIGHTS="${2:-10000}" ./build-rel/app/test_zan_app --gtest_filter='SoakTest.*'
    ;;
  fuzz)
    bash scripts/setup.sh
    bash scripts/fuzz.sh "${2:-600}"
    ;;
  *)
    sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
