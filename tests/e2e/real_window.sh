#!/usr/bin/env bash
# The real window on a virtual X server: it opens and draws its menu bar, a popup opened
# from the keyboard passes its command on, a second start raises the first window and
# exits, and a mouse choice of the exit command ends the game with status 0.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"

if [ -z "${VM_E2E_INSIDE_X:-}" ]; then
  rm -rf "$work" && mkdir -p "$work"
  # Without any display the game names what is missing and fails cleanly.
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" "$game" 2>"$work/nodisplay.txt" \
    || status=$?
  [ "$status" -eq 1 ] || { echo "no display: status $status, expected 1"; exit 1; }
  grep -q "DISPLAY nor WAYLAND_DISPLAY" "$work/nodisplay.txt"
  rerun_under_xvfb "$0" "real-window"
fi

start_x_session

"$game" --trace "$work/trace.txt" --source-dir "$work/medium" --install-dir "$work/install" &
game_pid=$!
find_game_window
# The opening picture's fade-in starts after many frames: the bar has been drawn by then.
wait_for_trace "fadein(1)"
shot closed
focus_game_window
xdotool key alt+o
shot_after_change open closed
python3 - "$here" "$work" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import xwd
work = sys.argv[2]
closed, opened = (xwd.read_xwd("%s/%s.xwd" % (work, n)) for n in ("closed", "open"))
# Window mode at scale 1: a 640x480 picture under a 20-pixel bar.
size = (len(closed[0]), len(closed))
assert size == (640, 500), "the window is %dx%d, expected 640x500" % size
grey, navy = (192, 192, 192), (0, 0, 128)
bar = [px for row in closed[2:18] for px in row]
assert bar.count(grey) > len(bar) // 2, "the menu bar is not grey"
dark = sum(1 for px in bar if max(px) < 96)
assert dark > 60, "the menu bar shows no label text (%d dark pixels)" % dark
def count(rows, colour, top, bottom):
    return sum(row.count(colour) for row in rows[top:bottom])
assert count(closed, navy, 20, 120) == 0, "a highlight shows while no popup is open"
assert count(opened, navy, 20, 120) > 1000, "the settings popup did not open highlighted"
assert count(opened, grey, 20, 120) > 1000, "the settings popup is not drawn"
PY

# The music item is chosen by its access key; the command goes to the game.
xdotool key m
wait_for_trace "menu command 32776"

# A second start while the game runs: it exits at once and the first comes to the front.
active_is() { [ "$(xdotool getactivewindow 2>/dev/null || echo none)" "$1" "$window" ]; }
xlogo >/dev/null 2>&1 &
logo=$!
wait_until active_is != || { echo "another window never took the focus"; exit 1; }
start=$(date +%s%N)
timeout 10 "$game" --source-dir "$work/medium" --install-dir "$work/install"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed" -lt 3000 ] || { echo "the second start took ${elapsed} ms"; exit 1; }
raised=0
wait_until active_is = || raised=$?
kill "$logo" 2>/dev/null || true
[ "$raised" -eq 0 ] || { echo "the game window was not brought to the front"; exit 1; }
asked() { grep -q "a second start asked for the window" "$work/trace.txt"; }
wait_until asked || { echo "the first game never heard of the second start"; exit 1; }
kill -0 "$game_pid"

# The exit command chosen with the mouse: click the first title, then its only item.
shot front
xdotool mousemove --window "$window" 12 10 click 1
shot_after_change file_menu front
xdotool mousemove --window "$window" 40 32 click 1
expect_game_end "the exit command"
grep -qx "menu command 57665" "$work/trace.txt"
