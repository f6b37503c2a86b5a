#!/usr/bin/env bash
# A headless run on the generated medium: the frames run, a snapshot and the state are written.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
cd "$work/medium"
"$game" --headless --frames 120 --trace "$work/trace.txt" --dump-state "$work/s.json" \
  --snap 60:"$work/a.png" --source-dir "$work/medium" --install-dir "$work/install"
test -s "$work/a.png"
python3 - "$work/s.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert s["frameCounter"] == 120, s["frameCounter"]
assert len(s["flags"]) == 512 and len(s["work"]) == 64
assert s["work"][32] == 8 and s["work"][33] == 5 and 0 <= s["work"][40] <= 6
for key in ("mode", "savedMode"):
    assert key in s, key
assert s["music"] == 1 and s["sound"] == 1, (s["music"], s["sound"])
assert -1 <= s["musicRow"] <= 25, s["musicRow"]
PY
"$game" --bogus 2>"$work/err.txt" && exit 1
grep -q "unknown option '--bogus'" "$work/err.txt"
"$game" --version | grep -q Velmoranth
