#!/usr/bin/env bash
# A controller and a touch screen play a voiced two-page message and its menu headless: the
# controller's run has the very trace and state of the same run with clicks and the arrow
# keys, and a tap on the menu's second item highlights and chooses it at once.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
. "$here/lib/menu_scene.sh"
fresh_medium
add_voice_line
cd "$work"
build_menu_scene
play() {  # NAME: plays input NAME.txt into NAME.trace and NAME.json
  (cd medium && "$game" --headless --run-script ../scene.scr --messages ../scene.msg \
    --input "../$1.txt" --frames 200 --trace "../$1.trace" --dump-state "../$1.json" \
    --source-dir . --install-dir ../install --snap "70:../$1.png")
}
# Each page confirmed, the highlight moved down twice and up once, then chosen.
printf '20 click\n40 click\n60 key DOWN\n62 key DOWN\n64 key UP\n80 click\n' > keys.txt
printf '20 pad A\n40 pad A\n60 pad DOWN\n62 pad DOWN\n64 pad UP\n80 pad A\n' > pad.txt
# A tap on each page, anywhere; then one on the menu's second item, where the pointer of
# the message_menu run highlights it.
printf '20 tap 500 400\n40 tap 10 10\n80 tap 300 40\n' > touch.txt
for run in keys pad touch; do play $run; done
cmp keys.trace pad.trace
python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
keys, pad, touch = (json.load(open(f"{work}/{n}.json")) for n in ("keys", "pad", "touch"))
for run in (keys, pad):  # what the process measures of itself is no part of the game
    for figure in ("residentKiB", "heapInUseKiB"):
        run.pop(figure)
assert keys == pad, "the controller's run differs from the keys' run"
assert keys["work"][20] == 2, keys["work"][20]
assert touch["work"][20] == 2 and touch["script"]["result"] == 2, (touch["work"][20], touch["script"])
PY
grep -E '^(@WaitPad|MENU|WORK \(20\)|SCR_EXIT)' touch.trace > flow.txt
printf '%s\n' '@WaitPad()' '@WaitPad()' 'MENU' 'WORK (20) (47) (2)' 'SCR_EXIT(2)' | diff - flow.txt
