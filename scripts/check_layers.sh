#!/usr/bin/env bash
# Checks that #include lines point one way between the top folders:
#   platform -> framework -> services -> game -> debug -> app
# A folder may include itself and the folders before it, never one after it.
# Two openings are allowed: the start-up composition (game/composition) brings
# in the debug tools, and services may use the saved-value module
# (game/flow/saved), the one part of game/ below everything else.
# Prints every offending line and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

order=(platform framework services game debug app)
rank() {
  local i
  for i in "${!order[@]}"; do
    [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}

bad=0
for from in "${order[@]}"; do
  [ -d "$from" ] || continue
  from_rank=$(rank "$from")
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${rest#*:}")
    to=${target%%/*}
    to_rank=$(rank "$to")
    [ "$to_rank" -lt 0 ] && continue          # a library or a same-folder header
    [ "$to_rank" -le "$from_rank" ] && continue
    case "$file:$target" in
      game/composition/*:debug/*) continue ;;
      services/*:game/flow/saved/*) continue ;;
    esac
    echo "$file:$line: includes $target ($from may not use $to)"
    bad=1
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' "$from" --include='*.h' --include='*.cpp' || true)
done

if [ "$bad" -ne 0 ]; then
  echo "check_layers: includes run up between the top folders (see above)"
  exit 1
fi
echo "check_layers: every include points down or sideways"
