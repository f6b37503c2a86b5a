#!/usr/bin/env bash
# The test town of content/town passes vmtool's checks and builds into the demo medium's
# SYSTEM packs; scenes taken back out of those packs play with --run-script to the ending
# codes the day loop turns into the endings.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
town="$here/../../content/town"
. "$here/lib/scene_medium.sh"
fresh_medium
"$vmtool" scenario check "$town" > "$work/check.txt"
grep -q 'no errors' "$work/check.txt"
"$vmtool" scenario build "$town" "$work/medium"
system="$work/medium/SYSTEM"
for pack in SCHEDULE SCDEF SC_A SC_B SC_C SC_D SC_E SC_F SC_G SC_HIJKL SC_M; do
  test -s "$system/$pack.DAT"
done
# The first cycle of a new game: the opening scene, then DAY05's scene for place 15 at 08:00.
"$vmtool" pack list "$system/SC_M.DAT" | grep -q '^SM000.SCR '
"$vmtool" pack extract "$system/SCHEDULE.DAT" DAY05.SCH -o "$work/DAY05.SCH"
"$vmtool" schedule dump "$work/DAY05.SCH" | grep -qx '15 8 H 0'
# Character A's scenario 3 in all three variants and her level-0 fallback.
for member in SA000A SA003A SA003C SA003D; do
  "$vmtool" pack list "$system/SC_A.DAT" | grep -q "^$member.MSG "
done

# Plays member NAME of pack PACK with the scripted input of clicks.txt, or a click every 30
# frames; its trace is in NAME.trace.
play() {
  local pack=$1 name=$2
  "$vmtool" pack extract "$system/$pack" "$name.SCR" -o "$work/$name.SCR"
  "$vmtool" pack extract "$system/$pack" "$name.MSG" -o "$work/$name.MSG"
  test -s "$work/clicks.txt" ||
    for f in 30 60 90 120 150 180 210 240; do echo "$f click"; done > "$work/clicks.txt"
  (cd "$work/medium" && "$game" --headless --frames 400 --run-script "../$name.SCR" \
    --messages "../$name.MSG" --input ../clicks.txt --trace "../$name.trace" \
    --source-dir . --install-dir ../install)
  rm "$work/clicks.txt"
}
# Each plays its messages and takes the first item of its menu.
play SC_M.DAT SM001 && grep -qx 'SCR_EXIT(-2)' "$work/SM001.trace"
play SC_HIJKL.DAT SI000 && grep -qx 'SCR_EXIT(-3)' "$work/SI000.trace"
play SC_HIJKL.DAT SJ000 && grep -qx 'SCR_EXIT(-4)' "$work/SJ000.trace"
# The first meeting with A raises her level to 6, so her next scene plays variant C.
play SC_A.DAT SA000A && grep -qx 'WORK (1) (47) (6)' "$work/SA000A.trace"
# Bedtime at home: the third item ends the game.
printf '%s\n' '30 click' '60 key DOWN' '80 key DOWN' '100 key RETURN' > "$work/clicks.txt"
play SC_HIJKL.DAT SK000 && grep -qx 'SCR_EXIT(-5)' "$work/SK000.trace"
