#!/usr/bin/env bash
# Starting the demo story at a chosen point: a new game on the bridge at night, a lone scene
# on a saved slot's words, a start point the medium has no schedule for, a start point equal
# to the new game's own, and start options given to a game started from the logo, which
# change nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
. "$here/../../scripts/lib/make_save.sh"
rm -rf "$work" && mkdir -p "$work/install/SaveData"
# The runs only read the medium, so the one built for the test run serves as it is.
medium=${VM_STORY_MEDIUM:-}
if [ -z "$medium" ]; then
  medium=$work/medium
  "$vmtool" medium "$medium" >/dev/null
  "$vmtool" scenario build "$here/../../content/story" "$medium" >/dev/null
fi
cd "$medium"
run() { "$game" --headless --source-dir . --install-dir "$work/install" "$@"; }

# The bridge by night on day 8: the cycle's opening scene, then the man on the bridge at once.
run --frames 60 --new-game 0 --day 8 --hour 20 --place 45 --set W1=11,F300=1 \
  --trace "$work/bridge.txt" --dump-state "$work/bridge.json" --snap 50:"$work/bridge.png"
python3 - "$work/bridge.txt" "$work/bridge.json" <<'PY'
import json, sys
lines = open(sys.argv[1], "rb").read().decode("gbk").splitlines()
scenes = [l[len("unpressfile("):-len(".SCR)")] for l in lines
          if l.startswith("unpressfile(") and l.endswith(".SCR)")]
assert scenes[:2] == ["SM000", "SJ000"], scenes
assert "unpressfile(DAY08.SCH)" in lines
s = json.load(open(sys.argv[2]))
assert s["work"][1] == 11 and s["flags"][300] == 1, (s["work"][1], s["flags"][300])
assert s["work"][33:37] == [8, 20, 0, 45], s["work"][33:37]
assert s["work"][44] == 7, s["work"][44]  # the bridge's area of the city map
PY

# A lone scene on the words of save slot 0 (day 5, 09:00, guide 2, flag 7) and a --set on top;
# its message text beside it is taken without --messages.
make_save "$game" "$vmtool" "$medium" "$work/install"
cat > "$work/slot.vms" <<'VMS'
; ends with 5 when it sees the slot's guide and flag and the word set at the start
        IFW 40 != 2 wrong
        IFF 7 0 wrong
        IFW 12 != 3 wrong
        MSG 0
        EXIT 5
wrong:  EXIT 6
VMS
printf '@@ 0\n存档的词\n' > "$work/slot.txt"
run --frames 200 --auto --run-script "$work/slot.vms" --load-slot 0 --set W12=3 \
  --trace "$work/slot_trace.txt" --dump-state "$work/slot.json"
grep -qx 'SCR_EXIT(5)' "$work/slot_trace.txt"
python3 - "$work/slot.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert s["work"][33:36] == [5, 9, 0] and s["work"][40] == 2, s["work"][33:41]
PY
grep -A1 -x 'getmsg(0)' "$work/slot_trace.txt" | grep -qx find

# The same slot loaded into the day loop, moved to the bridge by night: the man is there.
run --frames 60 --load-slot 0 --day 8 --hour 20 --place 45 --trace "$work/slot_bridge.txt" \
  --dump-state "$work/slot_bridge.json" 2>/dev/null
grep 'unpressfile(.*\.SCR)' "$work/slot_bridge.txt" | head -2 |
  cmp - <(printf 'unpressfile(SM000.SCR)\nunpressfile(SJ000.SCR)\n')
python3 - "$work/slot_bridge.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert s["work"][33:37] == [8, 20, 0, 45] and s["work"][40] == 2 and s["flags"][7] == 1, s["work"][33:41]
PY

# A day the story has no schedule for is refused with one line, before anything plays.
status=0
run --frames 60 --new-game --day 13 2>"$work/refused.txt" || status=$?
test "$status" -eq 2
test "$(wc -l < "$work/refused.txt")" -eq 1
grep -qx 'Velmoranth: --day: 13 has no schedule (DAY13.SCH is not in SYSTEM\\SCHEDULE.DAT)' \
  "$work/refused.txt"

# The new game's own start point, given as options, plays exactly as the plain new game.
run --frames 300 --new-game 3 --trace "$work/plain.txt" --snap 250:"$work/plain.png"
run --frames 300 --new-game 3 --day 5 --hour 8:00 --place 15 --trace "$work/same.txt" \
  --snap 250:"$work/same.png"
cmp "$work/plain.txt" "$work/same.txt"
cmp "$work/plain.png" "$work/same.png"
# The state view is drawn only as the window paints: the game's picture stays its own, and
# the trace gains only the state lines.
run --frames 300 --new-game 3 --show-state --trace "$work/view.txt" --snap 250:"$work/view.png"
cmp "$work/plain.png" "$work/view.png"
grep -qx 'state W40 1 -> 3 at start' "$work/view.txt"
grep -v '^state ' "$work/view.txt" | cmp - "$work/plain.txt"

# From the logo the start options are said to change nothing, and they do not.
run --frames 300 --trace "$work/logo.txt" --snap 250:"$work/logo.png" 2>"$work/logo_err.txt"
run --frames 300 --day 8 --hour 20 --place 45 --set W1=11 --trace "$work/logo_opts.txt" \
  --snap 250:"$work/logo_opts.png" 2>"$work/logo_opts_err.txt"
cmp "$work/logo.txt" "$work/logo_opts.txt"
cmp "$work/logo.png" "$work/logo_opts.png"
if grep -q 'change nothing' "$work/logo_err.txt"; then exit 1; fi
grep -qx 'Velmoranth: --day, --hour, --place and --set change nothing without --new-game, --load-slot, --run-script or --watch FOLDER' \
  "$work/logo_opts_err.txt"
