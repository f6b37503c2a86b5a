#!/usr/bin/env bash
# A scene saves the game, changes it and loads it back through the save and load screens,
# answering each notice with a click; --load-slot then starts from the same save, and a
# slot with no file ends the start with a message naming it.
set -euo pipefail
game=$1 vmtool=$2 work=$3
rm -rf "$work" && mkdir -p "$work/install/SaveData"
cd "$work"
cat > scene.vms <<'VMS'
; the ninth of month 12 at 07:05 with guide 2, saved; then changed, and loaded back
        WORK 32 = 12
        WORK 33 = 9
        SETTIME 7 5
        WORK 40 = 2
        FLAG 7 1
        WORK 20 = 111
        SAVE
        WORK 20 = 222
        FLAG 7 0
        LOAD
        EXIT 0
VMS
"$vmtool" script asm scene.vms scene.scr
# yes to the first save; the notice; the load prompt; the first file; the notice
for f in 30 60 90 120 150; do echo "$f click"; done > input.txt
"$game" --headless --frames 400 --install-dir "$work/install" --run-script scene.scr \
  --input input.txt --trace trace.txt --dump-state played.json
grep -qx 'SCR_EXIT(0)' trace.txt
grep -q '^savefile(.*QTX00000)$' trace.txt
grep -q '^loadfile(.*QTX00000)$' trace.txt
test "$(stat -c %s install/SaveData/QTX00000)" -eq 4608
test "$(ls install/SaveData)" = QTX00000
# No scenario packs lie here: the day loop's first scene is missing, and the run says so.
status=0
"$game" --headless --frames 5 --install-dir "$work/install" --load-slot 0 \
  --trace slot.txt --dump-state slot.json 2>slot_err.txt || status=$?
[ "$status" -eq 1 ]
grep -qx 'Velmoranth: File Not Found SM000.SCR' slot_err.txt
python3 - played.json slot.json <<'PY'
import json, sys
played, slot = (json.load(open(p)) for p in sys.argv[1:3])
assert played["work"][20] == 111 and played["flags"][7] == 1, "the load brought the save back"
assert played["work"][32:36] == [12, 9, 7, 5] and played["work"][40] == 2
# The day loop takes over at once: its first cycle names the opening scene (W41, W42, W46
# are the loader's words); everything else is the save's.
loader = {41, 42, 46}
assert all(a == b for n, (a, b) in enumerate(zip(slot["work"], played["work"])) if n not in loader)
assert slot["flags"] == played["flags"]
assert slot["seenScenes"] == played["seenScenes"]
assert slot["mode"] == 7 and slot["savedMode"] == 7, (slot["mode"], slot["savedMode"])
assert slot["music"] == 1 and slot["sound"] == 1 and slot["musicRow"] == 3
title = "Lumenbrookvale１２月０９日  ０７：０５  志村麻美      "
assert slot["saves"] == [{"slot": 0, "title": title}], slot["saves"]
PY
if "$game" --headless --frames 5 --source-dir "$work" --install-dir "$work/install" \
  --load-slot 5 2>err.txt; then
  exit 1
fi
grep -q 'QTX00005: cannot open the save file' err.txt
test "$(wc -l < err.txt)" -eq 1
