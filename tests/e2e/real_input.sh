#!/usr/bin/env bash
# The real window on a virtual X server: message pages wait for a click or the Return key,
# held for a moment or pressed and let go within one frame (as xdotool and a touchpad's tap
# do), all reaching the game as confirms; the settings popup's music item switches the
# music off and its check mark follows.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"

enter_x_session "real-window input"
cat > "$work/scene.vms" <<'VMS'
        MSG 0
        EXIT 5
VMS
printf '@@ 0\n「早上好。」\n今天的天气很好。\n第三页。\n第四页。\n' > "$work/texts.txt"
"$vmtool" script asm "$work/scene.vms" "$work/scene.scr"
"$vmtool" msg build "$work/texts.txt" "$work/scene.msg"

"$game" --run-script "$work/scene.scr" --messages "$work/scene.msg" --trace "$work/trace.txt" \
  --dump-state "$work/s.json" --source-dir "$work/medium" --install-dir "$work/install" &
game_pid=$!
find_game_window
focus_game_window

waits_traced() { [ "$(grep -cx '@WaitPad()' "$work/trace.txt")" -ge "$1" ]; }

wait_until waits_traced 1 || { echo "the first page never waited for a click"; exit 1; }

# The music item of the settings popup, chosen by its access key, takes its check mark off.
# Only the popup's corner is watched: the picture's wait icon keeps changing.
popup=0,20,320,140
shot bare "$popup"
xdotool key alt+o
shot_after_change checked bare "$popup"
xdotool key m
wait_for_trace "menu command 32776"
shot_after_change bare_again checked "$popup"
xdotool key alt+o
shot_after_change unchecked bare_again "$popup"
xdotool key Escape
shot_after_change closed unchecked "$popup"
python3 - "$here" "$work" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import xwd
work = sys.argv[2]
before, after = (xwd.read_xwd("%s/%s.xwd" % (work, n)) for n in ("checked", "unchecked"))
# Only the popup (below the 20-pixel bar, above the picture's changing wait icon) is compared.
rows = [y for y in range(20, 160) if before[y][:320] != after[y][:320]]
assert rows, "the music item's check mark did not change"
assert rows[-1] - rows[0] < 24, "more than one item changed: rows %d to %d" % (rows[0], rows[-1])
changed = sum(1 for y in rows for x in range(320) if before[y][x] != after[y][x])
dark = sum(1 for y in rows for x in range(320) if max(before[y][x]) < 96 and before[y][x] != after[y][x])
assert dark > 5, "the removed mark was not dark (%d of %d pixels)" % (dark, changed)
PY

# A left click held for a moment confirms the first page, a quick click the second, a quick
# Return the third and a held Return the last.
xdotool mousemove --window "$window" 320 260 mousedown 1
sleep 0.2
xdotool mouseup 1
wait_until waits_traced 2 || { echo "the click did not reach the game"; exit 1; }
xdotool click 1
wait_until waits_traced 3 || { echo "the quick click did not reach the game"; exit 1; }
xdotool key Return
wait_until waits_traced 4 || { echo "the quick Return did not reach the game"; exit 1; }
xdotool keydown Return
sleep 0.2
xdotool keyup Return
expect_game_end "the Return key"
grep -qx 'SCR_EXIT(5)' "$work/trace.txt"
python3 -c 'import json,sys; s=json.load(open(sys.argv[1])); assert s["music"] == 0 and s["mode"] == 7, s' \
  "$work/s.json"
