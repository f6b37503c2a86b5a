#!/usr/bin/env bash
# The end screens' way back: after the credits of ending 4 (the end picture, mode 18) and
# after the finale of ending 3 (the closing screen, mode 25) the wait icon turns and a click
# leads to the title menu, while the unlock sequence still opens the test menu from mode 25.
# With the switch off (its menu command) both screens stay as they are, icon-less.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
cd "$work"
# ending NAME CODE EXIT: the opening scene ends the story at once with that ending.
ending() {
  mkdir -p "$1/SYSTEM"
  printf 'WORK 47 = %s\nEXIT %s\n' "$2" "$3" > "$1/SM000.vms"
  "$vmtool" script asm "$1/SM000.vms" "$1/SM000.SCR"
  : > "$1/SM000.txt"
  "$vmtool" msg build "$1/SM000.txt" "$1/SM000.MSG"
  "$vmtool" pack create "$1/SYSTEM/SC_M.DAT" "$1/SM000.SCR" "$1/SM000.MSG" >/dev/null
}
ending credits 4 -2
ending finale 3 -3
# run NAME SCENE FRAMES SNAP_FRAME INPUT: a new game on the medium with the scene's pack.
run() {
  local name=$1 scene=$2 frames=$3 snap=$4
  cp "$scene/SYSTEM/SC_M.DAT" medium/SYSTEM/SC_M.DAT
  printf '%b' "$5" > "$name.in"
  (cd medium && "$game" --headless --frames "$frames" --new-game 1 --input "../$name.in" \
    --dump-state "../$name.json" --source-dir . --install-dir ../install \
    --snap "$snap:../$name.png")
}
off='1 command 33020\n'
# The finale waits for one click on its note (about frame 9100); it ends near frame 11400.
finale_clicks=$(for f in $(seq 100 200 10900); do printf '%s click\\n' "$f"; done)
run end_on credits 7500 7300 '7400 click\n'
run end_off credits 7500 7300 "${off}7400 click\n"
run closing_on finale 12000 11800 "${finale_clicks}11900 click\n"
run closing_off finale 12000 11800 "${off}${finale_clicks}11900 click\n"
unlock=$(python3 -c 'print("".join("%d key %s\\n" % (11850 + 4 * i, k) for i, k in enumerate("TALVIKGREBNUXO37PADWYH")))')
run unlock_on finale 12000 11800 "${finale_clicks}${unlock}"

python3 - "$here" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[1])
from snapshot import read_png
mode = lambda n: json.load(open(n + ".json"))["mode"]
# Window pixels where the icon turns: (564, 424) to (596, 456).
icon = lambda rows: [bytes(r[564 * 3:596 * 3]) for r in rows[424:456]]
for screen, end_mode in (("end", 18), ("closing", 25)):
    on, off = read_png(screen + "_on.png"), read_png(screen + "_off.png")
    assert icon(on) != icon(off), (screen, "no wait icon")
    assert on[:420] == off[:420], (screen, "the picture above the icon differs")
    assert mode(screen + "_on") == 4, (screen, mode(screen + "_on"))
    assert mode(screen + "_off") == end_mode, (screen, mode(screen + "_off"))
assert mode("unlock_on") == 17, mode("unlock_on")
PY
