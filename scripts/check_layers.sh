#!/usr/bin/env bash
# Checks the #include "..." lines of the sources in two ways.
#
# 1. Direction between the top folders:
#      platform -> framework -> services -> game -> debug -> app
#    A folder may include itself and the folders before it, never one after
#    it. There are no exceptions: a general tool lives on the lowest floor
#    that holds it, and the composition that knows every floor sits in app/.
# 2. No cycle between modules. A module is a folder holding a module.cmake; a
#    file belongs to the nearest such folder above it. Module A uses module B
#    when a file of A includes a file of B; the uses must never lead from a
#    module back to itself. A cycle is printed with one include per step.
# 3. No folder reaches itself: for every folder F that holds modules, no use
#    leads from a module inside F to a module outside it and back into F
#    (game/flow using game/combat, which uses game/flow/saved, is such a
#    loop although the three modules form no cycle).
#
# Prints every offence and exits 1 when there is one. One grep and one awk
# pass, so it stays quick enough to run with every test run.
set -euo pipefail
cd "$(dirname "$0")/.."

roots=(platform framework services game debug app)
present=()
for r in "${roots[@]}"; do [ -d "$r" ] && present+=("$r"); done

{
  # The modules first, then the include lines ("file:line:text").
  find "${present[@]}" -name module.cmake -printf 'MODULE %h\n'
  grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' "${present[@]}" --include='*.h' --include='*.cpp' || true
} | awk -v order="${roots[*]}" '
BEGIN {
  n = split(order, names, " ")
  for (i = 1; i <= n; i++) rank[names[i]] = i
  bad = 0
}
$1 == "MODULE" { module[$2] = 1; next }
{
  # file:line:#include "target"
  file = $0; sub(/:.*/, "", file)
  rest = substr($0, length(file) + 2)
  line = rest; sub(/:.*/, "", line)
  target = rest
  sub(/^[^"]*"/, "", target); sub(/".*/, "", target)

  from = file; sub(/\/.*/, "", from)
  to = target; sub(/\/.*/, "", to)
  if ((to in rank) && rank[to] > rank[from]) {
    printf "%s:%s: includes %s (%s may not use %s)\n", file, line, target, from, to
    bad = 1
  }

  a = ModuleOf(file); b = ModuleOf(target)
  if (a != "" && b != "" && a != b && !((a, b) in why)) {
    why[a, b] = file ":" line ": includes " target
    uses[a] = uses[a] " " b
  }
}
# The nearest folder above `path` that holds a module.cmake, or "".
function ModuleOf(path,    dir) {
  dir = path
  while (sub(/\/[^\/]*$/, "", dir)) if (dir in module) return dir
  return ""
}
# Depth-first walk; `state`: 1 on the current path, 2 finished. The path is
# kept in stack[1..depth] to print a cycle when a use leads back onto it.
function Visit(m,    list, k, count, next_m, i, j) {
  state[m] = 1
  stack[++depth] = m
  count = split(uses[m], list, " ")
  for (k = 1; k <= count; k++) {
    next_m = list[k]
    if (state[next_m] == 1) {
      for (i = 1; i <= depth && stack[i] != next_m; i++) {}
      printf "module cycle:"
      for (j = i; j <= depth; j++) printf " %s ->", stack[j]
      printf " %s\n", next_m
      for (j = i; j <= depth; j++)
        printf "  %s\n", why[stack[j], j < depth ? stack[j + 1] : next_m]
      cycles++
    } else if (state[next_m] != 2) {
      Visit(next_m)
    }
  }
  depth--
  state[m] = 2
}
# Whether module `m` lies inside folder `f` (is it, or below it).
function Inside(m, f) { return m == f || index(m, f "/") == 1 }
# Breadth-first from every use that leaves folder `f`, over modules outside
# it, until a use leads back in; prints the first such way round.
function FolderLoop(f,    a, list, count, k, b, head, tail, queue, from_m, seen, cur, nxt, steps, n, j) {
  for (a in module) {
    if (!Inside(a, f)) continue
    count = split(uses[a], list, " ")
    for (k = 1; k <= count; k++) {
      b = list[k]
      if (Inside(b, f)) continue
      delete seen; delete from_m; delete queue
      head = 1; tail = 0
      queue[++tail] = b; seen[b] = 1; from_m[b] = a
      while (head <= tail) {
        cur = queue[head++]
        n = split(uses[cur], steps, " ")
        for (j = 1; j <= n; j++) {
          nxt = steps[j]
          if (Inside(nxt, f)) {
            printf "folder loop: %s reaches itself:", f
            PrintWay(cur, from_m, nxt)
            return 1
          }
          if (!(nxt in seen)) { seen[nxt] = 1; from_m[nxt] = cur; queue[++tail] = nxt }
        }
      }
    }
  }
  return 0
}
# Prints the way that `from_m` recorded, ending with the use cur -> last.
function PrintWay(cur, from_m, last,    way, len, m, i) {
  len = 0
  way[++len] = last
  for (m = cur; m in from_m; m = from_m[m]) way[++len] = m
  way[++len] = m
  for (i = len; i >= 1; i--) printf " %s%s", way[i], (i > 1 ? " ->" : "\n")
  for (i = len; i > 1; i--) printf "  %s\n", why[way[i], way[i - 1]]
}
END {
  if (bad) print "check_layers: includes run up between the top folders (see above)"
  cycles = 0
  for (m in module) if (state[m] != 2) Visit(m)
  if (cycles) print "check_layers: modules use each other in a cycle (see above)"
  # Every folder that holds a module, and every folder above one.
  for (m in module) { f = m; do folder[f] = 1; while (sub(/\/[^\/]*$/, "", f)) }
  loops = 0
  for (f in folder) loops += FolderLoop(f)
  if (loops) print "check_layers: folders reach themselves through other folders (see above)"
  if (bad || cycles || loops) exit 1
  print "check_layers: every include points down or sideways, no module cycle and no folder loop"
}
'
