#!/usr/bin/env bash
# Skip and auto mode over the demo story's first morning, where the day announces the place
# ("这里是自己的房间") before the scene: auto turns the notice and every page after it up to
# the scene's menu; the Skip item passes the notice and stops on the first unread page.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
rm -rf "$work" && mkdir -p "$work/install/SaveData"
medium_into VM_STORY_MEDIUM "$work/medium" "$here/../../content/story"
cd "$work/medium"
# run NAME FRAMES INPUT: a new game from its first morning; status 3 (the frames ran out
# while the scene waits) is expected.
run() {
  printf '%b' "$3" > "$work/$1.in"
  "$game" --headless --new-game 3 --source-dir . --install-dir ../install --frames "$2" \
    --input "$work/$1.in" --trace "$work/$1.trace" 2> "$work/$1.err" || [ $? -eq 3 ]
}
run auto 900 '3 key A\n'
run skip 300 '3 command 33007\n'
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
trace = lambda n: open("%s/%s.trace" % (work, n), "rb").read().decode("gbk").splitlines()
err = lambda n: open("%s/%s.err" % (work, n)).read()
auto = trace("auto")
assert [l for l in auto if l.startswith("MSG (")][:4] == ["MSG (0)", "MSG (1)", "MSG (2)", "MSG (3)"], auto[-10:]
assert "waiting for a menu choice" in err("auto"), err("auto")
skip = trace("skip")
assert [l for l in skip if l.startswith("MSG (")] == ["MSG (0)"], skip[-10:]
assert "waiting for a click on a message" in err("skip"), err("skip")
PY
