#!/usr/bin/env bash
# The browser version: installs what is missing, builds it into build-web/
# (the page and the game in build-web/site/) and serves it on
# http://127.0.0.1:8080/ (ZAN_WEB_PORT sets another port) until stopped.
#   bash scripts/web.sh           # install, build, serve
#   bash scripts/web.sh --build   # install and build only
# The C libraries are built once from Debian's source packages into a cache
# outside the checkout (scripts/web/libraries.sh), so later builds only
# compile the game.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
case "${1:-}" in
  --build) serve=0 ;;
  "") ;;
  *) echo "web.sh: unknown option $1 (use --build or nothing)" >&2; exit 2 ;;
esac
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
# Debian's emscripten finds its JavaScript modules there when the machine's
# node is not Debian's own.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs=${ZAN_JOBS:-$(nproc 2>/dev/null || echo 2)}
started=$SECONDS

bash scripts/setup.sh
bash scripts/web/setup.sh
prefix=$(bash scripts/web/libraries.sh | tail -n 1)
# A new set of libraries: CMake's cached look-ups point at the old one.
if [ -f build-web/CMakeCache.txt ] && ! grep -qxF "ZAN_WEB_PREFIX:PATH=$prefix" build-web/CMakeCache.txt; then
  rm -rf build-web/CMakeCache.txt build-web/CMakeFiles
fi
mkdir -p build-web
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DZAN_WEB_PREFIX="$prefix" \
  -DZAN_BUILD_TESTS=OFF -DZAN_BUILD_BENCH=OFF > build-web/configure.log 2>&1 ||
  { tail -n 40 build-web/configure.log; exit 1; }
cmake --build build-web -j "$jobs"
echo "web.sh: built build-web/site in $((SECONDS - started)) s"

[ "$serve" = 1 ] || exit 0
exec node scripts/web/serve.js build-web/site "${ZAN_WEB_PORT:-8080}"
