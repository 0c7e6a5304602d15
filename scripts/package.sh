#!/usr/bin/env bash
# Builds the game's Debian package, build-pkg/zan_<version>_amd64.deb: a
# Release build of the game (in build-pkg/build), the screenshots its
# AppStream description shows (build-pkg/screenshots/, made by the game
# under Xvfb from the scripts in packaging/screenshots/), then CPack lays
# the installed game out (packaging/CMakeLists.txt) and dpkg-shlibdeps
# computes the libraries it depends on.
#
#   bash scripts/package.sh
#   sudo apt install ./build-pkg/zan_*.deb      # then: zan, or the menu entry
#   sudo apt remove zan                         # the saves in ~/.local/share/zan stay
#
#   bash scripts/package.sh [--build-dir DIR] [--no-build] [--out DIR]
# --no-build packages a Release build already made in DIR (the test command
# packages build-rel so); --out puts the package and the screenshots elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build-pkg/build
out=build-pkg
build=1
jobs=${ZAN_JOBS:-$(nproc 2>/dev/null || echo 2)}
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) bin="$2"; shift 2 ;;
    --no-build) build=0; shift ;;
    --out) out="$2"; shift 2 ;;
    *) echo "package.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

if [ "$build" = 1 ]; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
  bash scripts/setup.sh
  cmake -S . -B "$bin" -DCMAKE_BUILD_TYPE=Release -DZAN_BUILD_TESTS=OFF -DZAN_BUILD_BENCH=OFF > /dev/null
  cmake --build "$bin" -j "$jobs"
fi
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$bin/CMakeCache.txt" 2>/dev/null || true)
if [ "$type" != Release ]; then
  echo "package.sh: $bin is not a Release build (CMAKE_BUILD_TYPE '$type')" >&2
  exit 1
fi

# Screenshots: each script played in a window on a fresh data folder whose
# tutorial is already done, the last frame kept. Side by side.
mkdir -p "$out/screenshots"
rm -f "$out"/screenshots/*.png "$out"/zan_*.deb
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
pids=()
for script in packaging/screenshots/*.script; do
  name=$(basename "$script" .script)
  mkdir -p "$scratch/$name/save3"
  printf false > "$scratch/$name/save3/ftue"
  SDL_AUDIODRIVER=dummy xvfb-run -a "$bin/zan" --data-dir "$scratch/$name" --skip-splash \
    --script "$script" --screenshot "$out/screenshots/$name.png" > "$scratch/$name.out" 2>&1 &
  pids+=("$!:$name")
done
for entry in "${pids[@]}"; do
  if ! wait "${entry%%:*}"; then
    name=${entry#*:}
    tail -n 20 "$scratch/$name.out"
    echo "package.sh: the screenshot '$name' failed (packaging/screenshots/$name.script)" >&2
    exit 1
  fi
done

# CPack builds what is not built yet, installs into its own staging folder
# and writes the .deb into $out.
out_abs=$(cd "$out" && pwd)
(cd "$bin" && cpack -G DEB -B "$out_abs" > "$out_abs/cpack.log" 2>&1) || {
  tail -n 30 "$out/cpack.log"
  echo "package.sh: CPack failed ($out/cpack.log)" >&2
  exit 1
}
rm -rf "$out/_CPack_Packages"
ls "$out"/zan_*.deb
