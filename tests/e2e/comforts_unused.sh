#!/usr/bin/env bash
# The comforts, present but unused, change nothing: the same keys and clicks over the test
# town (every menu answered with its second item, every message confirmed) give the same
# trace, snapshots and dumped state whether every comfort is switched off from
# the menu first or all are left on.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_town_medium
cd "$work"
for f in $(seq 10 20 3000); do echo "$f key DOWN"; echo "$((f + 8)) key RETURN"; done > keys.txt
for f in $(seq 15 40 3000); do echo "$f click"; done >> keys.txt
{
  for id in 33001 33002 33003 33004 33005 33006; do echo "0 command $id"; done
  cat keys.txt
} > keys_off.txt
for run in on off; do
  input=keys.txt
  [ "$run" = off ] && input=keys_off.txt
  mkdir -p "$run"
  (cd medium && "$game" --headless --frames 3000 --new-game 2 --input "../$input" \
    --trace "../$run/trace.txt" --dump-state "../$run/s.json" --source-dir . \
    --install-dir ../install --snap 90:"../$run/a.png" --snap 110:"../$run/b.png" \
    --snap 1500:"../$run/c.png" --snap 2999:"../$run/d.png")
done
cmp on/trace.txt off/trace.txt
# The same state, but for the process's own memory, which no game rule decides.
python3 -c '
import json, sys
a, b = (json.load(open(f)) for f in sys.argv[1:])
for s in (a, b):
    s.pop("residentKiB")
    s.pop("heapInUseKiB")
assert a == b, {k: (a[k], b.get(k)) for k in a if a[k] != b.get(k)}
' on/s.json off/s.json
for p in a b c d; do cmp "on/$p.png" "off/$p.png"; done
# The run went somewhere: over the map, to a place, through many messages.
grep -qx "dispcitymap()" on/trace.txt
[ "$(grep -c '^@WaitPad()' on/trace.txt)" -gt 20 ]
