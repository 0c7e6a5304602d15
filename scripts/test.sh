#!/usr/bin/env bash
# Installs what is needed, builds everything with address and
# undefined-behaviour sanitizers and runs every test, then builds the Release
# configuration and runs every test there too (the optimiser must not change
# a result), and finally runs each fuzz target for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
# Compiler-cache entries are keyed on paths relative to the checkout, so a
# fresh clone elsewhere reuses what an earlier build compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
started=$SECONDS
stage() { echo "test.sh: $1 done at $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"; }

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZAN_SANITIZE=ON -DZAN_BUILD_BENCH=ON
cmake --build build-test -j "$jobs"
stage "sanitizer build"
ctest --test-dir build-test --output-on-failure -j "$jobs"
stage "sanitizer tests"

cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DZAN_BUILD_BENCH=OFF
cmake --build build-rel -j "$jobs"
stage "Release build"
ctest --test-dir build-rel --output-on-failure -j "$jobs"
stage "Release tests"

bash scripts/fuzz.sh 5
stage "fuzzing"
