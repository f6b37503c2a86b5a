#!/usr/bin/env bash
# A scene shows a voiced two-page message, waits in the wait mode for a scripted click on
# each page, then offers a menu: the pointer moves the list down by one item and a click
# chooses it. Trace, snapshots of the menu before and after the move, and the dumped state
# are checked.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
. "$here/lib/menu_scene.sh"
fresh_medium
add_voice_line
cd "$work"
build_menu_scene
# A click for each page; the menu opens once the text has ended; the pointer moves 40 pixels
# down (one item), then a click chooses.
printf '20 click\n40 click\n60 move 300 40\n80 click\n' > input.txt
cd medium
"$game" --headless --run-script ../scene.scr --messages ../scene.msg --input ../input.txt \
  --frames 200 --trace ../trace.txt --dump-state ../s.json --source-dir . \
  --install-dir ../install --snap 10:../page1.png --snap 55:../menu.png --snap 70:../moved.png
# Its frames run out while the scene waits: the run says so and ends with status 3.
status=0
"$game" --headless --run-script ../scene.scr --messages ../scene.msg --frames 15 \
  --dump-state ../waiting.json --source-dir . --install-dir ../install 2>../waiting.txt || status=$?
[ "$status" -eq 3 ]
grep -q 'waiting for a click on a message when the 15 frames of --frames ran out' ../waiting.txt
cd ..
grep -E '^(\[@P\]|@WaitPad|MENU|WORK \(20\)|SCR_EXIT)' trace.txt > flow.txt
printf '%s\n' '[@P]SndPlayXa(0,001)' '@WaitPad()' '@WaitPad()' 'MENU' 'WORK (20) (47) (2)' \
  'SCR_EXIT(2)' | diff - flow.txt
grep -qx 'menuselect()' trace.txt
python3 - "$here" "$work" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[1])
from snapshot import read_png as pixels, white
work = sys.argv[2]
waiting = json.load(open(work + "/waiting.json"))
assert waiting["mode"] == 8, waiting["mode"]
assert waiting["list"]["active"] == 0, waiting["list"]
s = json.load(open(work + "/s.json"))
assert s["mode"] == 7, s["mode"]
assert s["work"][20] == 2 and s["script"]["result"] == 2, (s["work"][20], s["script"])
assert s["list"]["active"] == 0 and s["list"]["menuKind"] == 0, s["list"]
assert 80 < s["frameCounter"] < 100, s["frameCounter"]

page1, menu, moved = (pixels(work + "/" + n) for n in ("page1.png", "menu.png", "moved.png"))
# The first page stands in the message window's first line; no menu yet.
assert white(page1, 364, 42, 400) > 200, white(page1, 364, 42, 400)
# The menu's highlight line is at (464, 98) for the list at (232, 32): first "学校" (two
# characters, 64 pixels), after the move "去街上看看" (five characters, up to the edge).
assert white(menu, 98, 464, 528) > 50, white(menu, 98, 464, 528)
assert white(menu, 98, 528, 640) == 0, white(menu, 98, 528, 640)
assert white(moved, 98, 528, 640) > 50, white(moved, 98, 528, 640)
assert white(page1, 98, 464, 640) == 0
PY
