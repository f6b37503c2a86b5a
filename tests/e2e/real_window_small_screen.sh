#!/usr/bin/env bash
# A handheld's 1280x800 screen: the game starts in full screen by itself, its picture fills
# the screen's height at 1067x800, centred, and stays sharp; leaving full screen is kept, so
# that the next start opens a window.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"
if [ -z "${VM_E2E_INSIDE_X:-}" ]; then
  rm -rf "$work" && mkdir -p "$work"
  export VM_E2E_SCREEN=1280x800x24
  rerun_under_xvfb "$0" "small-screen full screen"
fi
start_x_session
export XDG_PICTURES_DIR="$work/pictures"
cat > "$work/scene.vms" <<'VMS'
        MSG 0
        EXIT 5
VMS
printf '@@ 0\n「早上好。」今天的天气很好，我们去河边走走吧。\n' > "$work/texts.txt"
"$vmtool" script asm "$work/scene.vms" "$work/scene.scr"
"$vmtool" msg build "$work/texts.txt" "$work/scene.msg"
start_game() {
  : > "$work/trace.txt"
  "$game" --run-script "$work/scene.scr" --messages "$work/scene.msg" --trace "$work/trace.txt" \
    --source-dir "$work/medium" --install-dir "$work/install" &
  game_pid=$!
  find_game_window
  focus_game_window
}
start_game
fills_screen() { xwininfo -id "$window" | grep -q 'Width: 1280'; }
wait_until fills_screen || { echo "the game did not start in full screen"; exit 1; }
wait_for_trace "@WaitPad()"
xdotool key F12
shots() { ls "$work"/pictures/Velmoranth/*.png >/dev/null 2>&1; }
wait_until shots || { echo "no screenshot was written"; exit 1; }
# The wait icon, right of window column 1000, keeps changing; the rest holds still.
shot page 0,0,1000,800
python3 - "$here" "$work" <<'PY'
import glob, sys
sys.path.insert(0, sys.argv[1])
import xwd
from snapshot import read_png
work = sys.argv[2]
screen = xwd.read_xwd(work + "/page.xwd")
assert (len(screen[0]), len(screen)) == (1280, 800), (len(screen[0]), len(screen))
picture = read_png(glob.glob(work + "/pictures/Velmoranth/*.png")[0])
left, width = 106, 1067
lit = lambda x: any(max(screen[y][x]) > 40 for y in range(0, 800, 4))
assert not lit(left - 1) and not lit(width + left), "the picture is not 1067 columns, centred"
assert lit(left) and lit(left + width - 1), "the picture does not reach its edges"

def sample(source, w, h, sx, sy, c):
    """Bilinear sample at source position (sx, sy), edges clamped, as a filter would read it."""
    sx, sy = min(max(sx, 0.0), w - 1.0), min(max(sy, 0.0), h - 1.0)
    x0, y0 = int(sx), int(sy)
    x1, y1 = min(x0 + 1, w - 1), min(y0 + 1, h - 1)
    fx, fy = sx - x0, sy - y0
    top = source(x0, y0, c) * (1 - fx) + source(x1, y0, c) * fx
    bottom = source(x0, y1, c) * (1 - fx) + source(x1, y1, c) * fx
    return top * (1 - fy) + bottom * fy

shown = lambda x, y, c: picture[y][3 * x + c]
doubled = lambda x, y, c: picture[y // 2][3 * (x // 2) + c]
# The message window's rows with their text, left of the wait icon.
sharp = straight = 0
for y in range(540, 780, 2):
    for x in range(0, 880, 2):
        for c in range(3):
            real = screen[y][left + x][c]
            sharp += abs(real - sample(doubled, 1280, 960, (x + .5) * 1280 / width - .5,
                                       (y + .5) * 960 / 800 - .5, c))
            straight += abs(real - sample(shown, 640, 480, (x + .5) * 640 / width - .5,
                                          (y + .5) * 480 / 800 - .5, c))
assert sharp < straight * 0.7, ("not sharp", sharp, straight)
PY
# Out of full screen: the bar comes back by Escape, the settings menu leaves full screen,
# and the pointer stays over the picture point it was on at the scale between whole ones.
xdotool key Escape
sleep 0.3
xdotool mousemove 1000 700
sleep 0.3
xdotool key alt+o
sleep 0.3
xdotool key g
windowed() { xwininfo -id "$window" | grep -q 'Width: 640'; }
wait_until windowed || { echo "the window did not leave full screen"; exit 1; }
sleep 0.5
eval "$(xdotool getmouselocation --shell)"
left=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
top=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
python3 - "$X" "$Y" "$left" "$top" <<'PY'
import sys
x, y, left, top = map(int, sys.argv[1:])
# Full screen with the 20-row bar shown: the picture is 1040x780 from (120, 20), so the
# screen's (1000, 700) is picture point (541, 418); in the window it is under the bar.
px, py = x - left, y - top - 20
assert abs(px - 541) <= 1 and abs(py - 418) <= 1, ("the pointer moved on the picture", px, py)
PY
kill "$game_pid" && wait "$game_pid" || true
start_game
sleep 1
windowed || { echo "leaving full screen was not kept"; exit 1; }
