#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) and runs each for SECONDS (default 5), starting from the seed
# corpus in tests/fuzz/corpus/<target>. Inputs the fuzzer finds go to
# build-fuzz/corpus/<target>, a crashing input to build-fuzz/crash-<target>-*.
# Exits non-zero when any target crashed.
#   bash scripts/fuzz.sh            # a few seconds each (the test command)
#   bash scripts/fuzz.sh 600        # ten minutes each
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
jobs=${ZAN_JOBS:-$(nproc 2>/dev/null || echo 2)}
targets=(saved_value_codecs save_store content_loader)

# -O1 with line tables: quick to build, fast enough to fuzz, stack traces with lines.
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DZAN_FUZZ=ON -DZAN_BUILD_TESTS=OFF -DZAN_BUILD_BENCH=OFF > /dev/null
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

failed=0
for t in "${targets[@]}"; do
  work="build-fuzz/corpus/$t"
  mkdir -p "$work"
  log="build-fuzz/fuzz_$t.log"
  # The data and content folders of a run live under a scratch TMPDIR.
  scratch=$(mktemp -d)
  if TMPDIR="$scratch" "build-fuzz/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="build-fuzz/crash-$t-" "$work" "tests/fuzz/corpus/$t" > "$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $t: $runs inputs in $seconds s, no crash ($(ls "$work" | wc -l) in its corpus)"
  else
    failed=1
    echo "fuzz: $t CRASHED; the input is in build-fuzz/crash-$t-*; the end of $log:"
    grep -E 'BROKEN|ERROR|runtime error|SUMMARY' "$log" | head -20 || tail -20 "$log"
  fi
  rm -rf "$scratch"
done
exit $failed
