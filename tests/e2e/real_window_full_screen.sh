#!/usr/bin/env bash
# Leaving full screen in a real window keeps the pointer over the same point of the picture:
# without that it stayed where it was on the desktop, shifted by the window's place, and
# most often out of the window.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"
enter_x_session "full-screen pointer"
"$game" --trace "$work/trace.txt" --source-dir "$work/medium" --install-dir "$work/install" &
game_pid=$!
find_game_window
wait_for_trace "fadein(1)"
focus_game_window
# The full-screen item of the settings menu, there and back; the bar comes back by Escape.
full_screen_item() {
  xdotool key alt+o
  sleep 0.3
  xdotool key g
}
full_screen_item
fills_screen() { xwininfo -id "$window" | grep -q 'Width: 1280'; }
wait_until fills_screen || { echo "the window did not fill the screen"; exit 1; }
# The picture's point (600, 459) under the bar's 20 rows, letterboxed on the 1280x1024 screen.
xdotool key Escape
sleep 0.3
xdotool mousemove 1200 950
sleep 0.3
full_screen_item
windowed() { xwininfo -id "$window" | grep -q 'Width: 640'; }
wait_until windowed || { echo "the window did not leave full screen"; exit 1; }
sleep 0.5
eval "$(xdotool getmouselocation --shell)"
left=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
top=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
python3 - "$X" "$Y" "$left" "$top" <<'PY'
import sys
x, y, left, top = map(int, sys.argv[1:])
# Full screen with the bar shown: the picture is 1280x960 from row 42, so row 950 is
# picture row 454; in the window the picture starts under the 20-row bar.
px, py = x - left, y - top - 20
assert 0 <= px < 640 and 0 <= py < 480, ("the pointer left the picture", px, py)
assert abs(px - 600) <= 1 and abs(py - 454) <= 1, ("the pointer moved on the picture", px, py)
PY
