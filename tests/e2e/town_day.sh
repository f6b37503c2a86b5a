#!/usr/bin/env bash
# A new game in the test town of content/town, played by keys alone: every menu answered
# with its second item (the first morning's map: the second area and its second place; at a
# place: stay an hour), every message confirmed. The player moves once over the map, then
# stays through day 5 and day 6, past midnight twice, until the opening scene of day 7 chains
# to the holiday's end and the credits (ending -2). Judged by the trace and the dumped
# state; the area menu over the city map and the place menu with its markers are snapshot on
# the way.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_town_medium
cd "$work"
for f in $(seq 10 20 8000); do echo "$f key DOWN"; echo "$((f + 8)) key RETURN"; done > keys.txt
(cd medium && "$game" --headless --frames 8000 --new-game 2 --input ../keys.txt \
  --trace ../trace.txt --dump-state ../s.json --source-dir . --install-dir ../install \
  --snap 90:../area_menu.png --snap 110:../place_menu.png)
python3 - trace.txt s.json <<'PY'
import json, sys
lines = open(sys.argv[1], "rb").read().decode("gbk").splitlines()
s = json.load(open(sys.argv[2]))
w = s["work"]
assert s["mode"] == 12, s["mode"]                       # the credits of ending -2
assert (w[32], w[33], w[34]) == (8, 7, 0), w[32:35]     # the first hour of day 7
assert w[40] == 2, w[40]
members = [l[len("unpressfile("):-1] for l in lines if l.startswith("unpressfile(")]
# Every cycle opens with SM000 and then reads the day's schedule.
days = [m for m in members if m.startswith("DAY")]
assert days[0] == "DAY05.SCH" and days[-1] == "DAY06.SCH", days
assert days == sorted(days), "a schedule of an earlier day came back"
assert members.count("SM000.SCR") == len(days) + 1, (members.count("SM000.SCR"), len(days))
# The first morning at home, then one move over the map to the place the player stays at,
# by day and (after 19:00) by night.
assert members[:5] == ["SM000.MSG", "SM000.SCR", "DAY05.SCH", "SH000.MSG", "SH000.SCR"], members[:5]
assert lines.count("dispcitymap()") == 1, lines.count("dispcitymap()")
stays = {m for m in members if m.startswith("SBG_")}
assert stays == {"SBG_C00A.SCR", "SBG_C00A.MSG", "SBG_C00B.SCR", "SBG_C00B.MSG"}, stays
assert w[36] == 16, w[36]
# Day 7's opening scene chains to SM001, which ends the game with its credits.
assert members[-2:] == ["SM001.MSG", "SM001.SCR"], members[-2:]
assert "SCR_EXIT(-2)" in lines
assert "工作人员" in lines
# The seen record was emptied at each change of day: only day 7's scene is in it.
assert s["seenScenes"] == [[12, 1, 0]], s["seenScenes"]
assert s["dayLoop"]["lastResult"] == -2 and s["dayLoop"]["dayAtCycleStart"] == 7, s["dayLoop"]
PY
test -s area_menu.png && test -s place_menu.png
