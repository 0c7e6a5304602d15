#!/usr/bin/env bash
# Balance report: autoplay plays many headless runs (each seed at each skill,
# with and without Bootcamp upgrades, each from a fresh data folder) and
# build/zan_balance sums them up per level index into balance.md,
# balance.csv and balance.png.
#
#   bash scripts/balance.sh [--seeds N] [--skills "0 0.5 1"] [--fights N]
#                           [--jobs N] [--out DIR] [--build-dir DIR] [--no-build]
# The report goes to build/balance unless --out says otherwise; --no-build
# uses the executables already in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=4
skills="0 0.5 1"
fights=150
jobs=${ZAN_JOBS:-$(nproc 2>/dev/null || echo 2)}
bin=build
out=
build=1
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) seeds="$2"; shift 2 ;;
    --skills) skills="$2"; shift 2 ;;
    --fights) fights="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --build-dir) bin="$2"; shift 2 ;;
    --no-build) build=0; shift ;;
    *) echo "balance.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

out="${out:-$bin/balance}"
if [ "$build" = 1 ]; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
  bash scripts/setup.sh
  cmake -S . -B "$bin" -DCMAKE_BUILD_TYPE=Release -DZAN_BUILD_TESTS=OFF
  cmake --build "$bin" -j "$jobs" --target zan zan_balance
fi

runs="$out/runs"
rm -rf "$runs"
mkdir -p "$runs"
list=()
for upgrades in 0 1; do
  for skill in $skills; do
    for seed in $(seq 1 "$seeds"); do
      list+=("$upgrades:$skill:$seed:$runs/u$upgrades-k$skill-s$seed")
    done
  done
done

echo "balance.sh: ${#list[@]} runs of $fights fights, $jobs at a time"
printf '%s\n' "${list[@]}" | xargs -P "$jobs" -I RUN bash -c '
  IFS=: read -r upgrades skill seed dir <<< "RUN"
  extra=(); [ "$upgrades" = 0 ] && extra=(--autoplay-no-upgrades)
  "$0" --headless --data-dir "$dir" --autoplay '"$fights"' --autoplay-skill "$skill" --seed "$seed" \
    "${extra[@]}" > "$dir.out" 2>&1 || echo "balance.sh: run $dir failed (see $dir.out)" >&2
' "$bin/zan"
args=()
for run in "${list[@]}"; do args+=("$run/zan.log"); done
"$bin/zan_balance" "$out" "${args[@]}"
