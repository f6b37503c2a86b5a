#!/usr/bin/env bash
# The comforts in the real window on a virtual X server: after two pages clicked through,
# L opens the backlog over the dimmed picture, F12 writes the picture as a PNG and
# says so in the title, Escape closes the backlog, and Space turns the next page.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"

enter_x_session "real-window comforts"
export XDG_PICTURES_DIR="$work/pictures" XDG_DATA_HOME="$work/data"
cat > "$work/scene.vms" <<'VMS'
        MSG 0
        EXIT 5
VMS
printf '@@ 0\n「早上好。」\n今天的天气很好。\n第三页。\n第四页。\n' > "$work/texts.txt"
"$vmtool" script asm "$work/scene.vms" "$work/scene.scr"
"$vmtool" msg build "$work/texts.txt" "$work/scene.msg"

"$game" --run-script "$work/scene.scr" --messages "$work/scene.msg" --trace "$work/trace.txt" \
  --source-dir "$work/medium" --install-dir "$work/install" &
game_pid=$!
find_game_window
focus_game_window

waits_traced() { [ "$(grep -cx '@WaitPad()' "$work/trace.txt")" -ge "$1" ]; }
wait_until waits_traced 1 || { echo "the first page never waited for a click"; exit 1; }
xdotool mousemove --window "$window" 320 260 click 1
wait_until waits_traced 2 || { echo "the click did not reach the game"; exit 1; }
xdotool click 1
wait_until waits_traced 3 || { echo "the second click did not reach the game"; exit 1; }
# The wait icon at the right of the message window keeps changing; the rest holds still.
still=0,0,540,500
shot page "$still"
xdotool key l
shot_after_change backlog page "$still"
xdotool key F12
title_says_so() { xdotool getwindowname "$window" | grep -q "截图已保存"; }
wait_until title_says_so || { echo "the title does not tell of the screenshot"; exit 1; }
shots() { ls "$work"/pictures/Velmoranth/*.png >/dev/null 2>&1; }
wait_until shots || { echo "no screenshot was written"; exit 1; }
title_is_back() { xdotool getwindowname "$window" | grep -qx 'LumenbrookvaleWindows 9x'; }
wait_until title_is_back || { echo "the title kept its note"; exit 1; }
xdotool key Escape
shot_after_change closed backlog "$still"
python3 - "$here" "$work" <<'PY'
import glob, sys
sys.path.insert(0, sys.argv[1])
import xwd
from snapshot import read_png
work = sys.argv[2]
page, backlog, closed = (xwd.read_xwd("%s/%s.xwd" % (work, n)) for n in ("page", "backlog", "closed"))
assert (len(page[0]), len(page)) == (640, 500), (len(page[0]), len(page))
# The picture, under the 20-pixel bar: text shows above the message window only in the
# backlog, which darkens the picture.
def white(rows, top, bottom):
    return sum(1 for y in range(top, bottom) for px in rows[y] if px == (255, 255, 255))
def brightness(rows, top, bottom):
    return sum(sum(px) for y in range(top, bottom) for px in rows[y][:300])
assert white(page, 344, 376) == 0 and white(backlog, 344, 376) > 300, "no backlog above the window"
assert brightness(backlog, 60, 200) < brightness(page, 60, 200) // 2, "the picture is not dimmed"
assert white(closed, 344, 376) == 0, "Escape did not close the backlog"
assert [r[:540] for r in closed[20:]] == [r[:540] for r in page[20:]], "the picture did not come back"
# The screenshot is the 640x480 picture of the backlog, not the window.
shots = glob.glob(work + "/pictures/Velmoranth/*.png")
assert len(shots) == 1, shots
shot = read_png(shots[0])
assert (len(shot[0]) // 3, len(shot)) == (640, 480)
as_window = [bytes(v for px in row for v in px) for row in backlog[20:]]
close = sum(1 for y in range(480) for x in range(0, 640 * 3, 3)
            if abs(shot[y][x] - as_window[y][x]) < 9)
assert close > 640 * 480 * 0.98, "the screenshot is not the picture shown (%d pixels alike)" % close
PY
xdotool key space
wait_until waits_traced 4 || { echo "Space did not turn the page"; exit 1; }
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=
