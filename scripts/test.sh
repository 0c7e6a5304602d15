#!/usr/bin/env bash
# Installs what is needed, builds everything with address and
# undefined-behaviour sanitizers and runs every test, then runs every test
# of the Release configuration too (the optimiser must not change a result),
# packages that build and checks the package installed
# (tests/package/check_package.sh), runs each fuzz target for a few seconds,
# and finally builds the browser version and plays it in headless Chromium
# (tests/web/BrowserTest.js). The include check (scripts/check_layers.sh)
# comes first.
set -euo pipefail
cd "$(dirname "$0")/.."
# Compiler-cache entries are keyed on paths relative to the checkout, so a
# fresh clone elsewhere reuses what an earlier build compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
bash scripts/setup.sh
# Includes that run up between the top folders, or modules that use each
# other, fail at once, before anything is built.
bash scripts/check_layers.sh
jobs=${ZAN_JOBS:-$(nproc 2>/dev/null || echo 2)}
started=$SECONDS
stage() { echo "test.sh: $1 at $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"; }

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZAN_SANITIZE=ON -DZAN_BUILD_BENCH=ON
cmake --build build-test -j "$jobs"
stage "sanitizer build done"

# The Release build compiles while the sanitizer tests run: their longest
# runs of the game leave cores idle. Its output goes to a log, shown if it fails.
mkdir -p build-rel
( cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DZAN_BUILD_BENCH=OFF &&
  cmake --build build-rel -j "$jobs" ) > build-rel/build.log 2>&1 &
release_build=$!
tests_ok=1
ctest --test-dir build-test --output-on-failure -j "$jobs" || tests_ok=0
stage "sanitizer tests done"
if ! wait "$release_build"; then
  tail -n 60 build-rel/build.log
  echo "test.sh: the Release build failed (build-rel/build.log)"
  exit 1
fi
stage "Release build done"
[ "$tests_ok" = 1 ] || { echo "test.sh: sanitizer tests failed"; exit 1; }
# The browser build compiles while the Release tests, the package check and
# the fuzzers run (their runs of the game, and the fuzzers' single cores,
# leave cores idle). Its output goes to a log, shown if it fails.
bash scripts/web/setup.sh --browser
mkdir -p build-web
bash scripts/web.sh --build > build-web/build.log 2>&1 &
web_build=$!
# The unit tests run shuffled and twice over, so a test that leans on another
# one's leftovers, or on a first run in its process, fails here.
GTEST_SHUFFLE=1 GTEST_REPEAT=2 ctest --test-dir build-rel --output-on-failure -j "$jobs" -E '^zan_app'
ctest --test-dir build-rel --output-on-failure -j "$jobs" -R '^zan_app'
stage "Release tests done"

# The Debian package, made from the Release build just tested (nothing is
# compiled again), installed into a scratch root and checked there.
bash scripts/package.sh --build-dir build-rel --no-build --out build-rel/package
bash tests/package/check_package.sh build-rel/package/zan_*.deb build-rel/package/screenshots
stage "package checked"

bash scripts/fuzz.sh 5
stage "fuzzing done"

if ! wait "$web_build"; then
  tail -n 60 build-web/build.log
  echo "test.sh: the browser build failed (build-web/build.log)"
  exit 1
fi
stage "browser build done"
node tests/web/BrowserTest.js build-web/site
stage "browser test done"
