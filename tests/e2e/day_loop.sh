#!/usr/bin/env bash
# A new game on a tiny town built with vmtool: the opening scene and the scheduled scene at
# the start place send the player to the map; clicks choose an area and a place twice, the
# second move carrying past midnight into the next day's schedule, where the scene ends the
# program. Judged by the trace and the dumped state; the area menu and the place menu are
# snapshot on the way.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
cd "$work"
mkdir scenes
scene() {  # scene BASE SOURCE: BASE.SCR and an empty message block BASE.MSG
  printf '%s\n' "$2" > "scenes/$1.vms"
  "$vmtool" script asm "scenes/$1.vms" "scenes/$1.SCR"
  : > "scenes/$1.txt"
  "$vmtool" msg build "scenes/$1.txt" "scenes/$1.MSG"
}
scene SM000 'EXIT 0'
scene SH001 $'WORK 20 += 1\nWORK 36 = 50\nEXIT 0'
scene SBG_B00A $'WORK 21 += 1\nWORK 34 = 23\nWORK 35 = 45\nWORK 36 = 50\nEXIT 0'
scene SBG_B00B $'WORK 22 += 1\nEXIT -1'
printf '15 8 H 1\n' > day05.txt
printf '15 8 H 1\n' > day06.txt
"$vmtool" schedule build day05.txt scenes/DAY05.SCH
"$vmtool" schedule build day06.txt scenes/DAY06.SCH
mkdir -p medium/SYSTEM
"$vmtool" pack create medium/SYSTEM/SC_M.DAT scenes/SM000.SCR scenes/SM000.MSG
"$vmtool" pack create medium/SYSTEM/SC_HIJKL.DAT scenes/SH001.SCR scenes/SH001.MSG
"$vmtool" pack create medium/SYSTEM/SCDEF.DAT scenes/SBG_B00A.SCR scenes/SBG_B00A.MSG \
  scenes/SBG_B00B.SCR scenes/SBG_B00B.MSG
"$vmtool" pack create medium/SYSTEM/SCHEDULE.DAT scenes/DAY05.SCH scenes/DAY06.SCH
# The area menu opens on area 1 and the place menu on its first place (10): each click
# takes the highlighted item; a click while no menu is shown does nothing.
for f in $(seq 40 40 560); do echo "$f click"; done > clicks.txt
cd medium
"$game" --headless --frames 600 --new-game 3 --input ../clicks.txt --trace ../trace.txt \
  --dump-state ../s.json --source-dir . --install-dir ../install \
  --snap 60:../area_menu.png --snap 100:../place_menu.png
cd ..
grep -qx 'SCR_EXIT(-5)' trace.txt
python3 - trace.txt s.json <<'PY'
import json, sys
lines = [l.rstrip("\n") for l in open(sys.argv[1], encoding="latin-1")]
s = json.load(open(sys.argv[2]))
w = s["work"]
assert s["mode"] == 7, s["mode"]
assert w[40] == 3, w[40]
# One scene at the start place, one before and one after midnight at place 10.
assert (w[20], w[21], w[22]) == (1, 1, 1), w[20:23]
assert (w[33], w[34], w[35], w[36]) == (6, 0, 15, 10), w[33:37]
members = [l[len("unpressfile("):-1] for l in lines if l.startswith("unpressfile(")]
expected = ["SM000.MSG", "SM000.SCR", "DAY05.SCH", "SH001.MSG", "SH001.SCR",
            "SM000.MSG", "SM000.SCR", "DAY05.SCH", "SBG_B00A.SCR", "SBG_B00A.MSG",
            "SM000.MSG", "SM000.SCR", "DAY06.SCH", "SBG_B00B.SCR", "SBG_B00B.MSG"]
assert members == expected, members
assert lines.count("dispcitymap()") == 2, lines.count("dispcitymap()")
assert sum(l.startswith("dispareacg(1)") for l in lines) == 2
d = s["dayLoop"]
assert d == {"choosing": 0, "secondPhase": 0, "followUpPending": 0, "lastResult": -5,
             "dayAtCycleStart": 6, "previousPlace": 10}, d
assert s["seenScenes"] == [], s["seenScenes"]
PY
test -s area_menu.png && test -s place_menu.png
# A guide character outside 0 to 6 is refused before anything starts.
if "$game" --headless --new-game 7 2>err.txt; then exit 1; fi
grep -q -- "--new-game: '7' is not a guide character from 0 to 6" err.txt
# An opening scene ending with -2, -3 or -4 starts its ending in the first frame, with its
# label in the trace.
for ending in '-2 12 工作人员' '-3 13 工作人员 + 附加' '-4 15 男人'; do
  read -r code mode label <<<"$ending"
  scene SM000 "EXIT $code"
  "$vmtool" pack create medium/SYSTEM/SC_M.DAT scenes/SM000.SCR scenes/SM000.MSG
  (cd medium && "$game" --headless --frames 1 --new-game --trace ../ending.txt \
    --dump-state ../ending.json --source-dir . --install-dir ../install)
  python3 - ending.txt ending.json "$mode" "$label" <<'PY'
import json, sys
lines = open(sys.argv[1], "rb").read().decode("gbk").splitlines()
s = json.load(open(sys.argv[2]))
assert s["mode"] == int(sys.argv[3]), (s["mode"], sys.argv[3])
assert sys.argv[4] in lines, sys.argv[4]
assert "unpressfile(DAY05.SCH)" not in lines
PY
done
