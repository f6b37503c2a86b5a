#!/usr/bin/env bash
# Our own boxes in the real window on a virtual X server with a window manager: a --scale
# that does not fit the 1280x1024 screen with the window's frame is lowered with one line on
# standard error; the About box shows its Chinese lines in the menu bar's font over the
# picture and Escape closes it; help without any opener names the page in a box that Return
# closes; the settings chosen are kept for the next start; the About box on the screen is
# the headless drawing of it, pixel for pixel.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"

enter_x_session "dialogs"
# No opener anywhere on the path: the game must still answer the help command.
PATH=/nonexistent "$game" --scale 2 --trace "$work/trace.txt" \
  --source-dir "$work/medium" --install-dir "$work/install" 2>"$work/stderr.txt" &
game_pid=$!
find_game_window
focus_game_window
lowered() { grep -qx "Velmoranth: --scale 2 does not fit the screen; using scale 1" "$1"; }
wait_until lowered "$work/stderr.txt" \
  || { echo "no single line about the lowered scale:"; cat "$work/stderr.txt"; exit 1; }
[ "$(wc -l <"$work/stderr.txt")" -eq 1 ] || { cat "$work/stderr.txt"; exit 1; }

shot plain
xdotool key alt+h
shot_after_change help_menu plain
xdotool key a
shot_after_change about help_menu
xdotool key Escape
shot_after_change closed about
xdotool key alt+h
shot_after_change help_menu_again closed
xdotool key h
shot_after_change help help_menu_again
wait_until grep -q "help: cannot start xdg-open" "$work/trace.txt" \
  || { echo "help without an opener was not traced"; exit 1; }
xdotool key Return
shot_after_change answered help
xdotool key alt+o
shot_after_change options_menu answered
xdotool key m
wait_for_trace "menu command 32776"
shot_after_change options_closed options_menu

python3 - "$here" "$work" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import xwd
work = sys.argv[2]
shots = {n: xwd.read_xwd("%s/%s.xwd" % (work, n)) for n in ("plain", "about", "closed", "help", "answered")}
size = (len(shots["plain"][0]), len(shots["plain"]))
assert size == (640, 500), "the window is %dx%d, expected 640x500" % size
navy, grey = (0, 0, 128), (192, 192, 192)

def box(rows):
    """The caption bar's rows and columns: the navy pixels below the menu bar."""
    cells = [(x, y) for y in range(20, 500) for x in range(640) if rows[y][x] == navy]
    if not cells:
        return None
    xs, ys = [c[0] for c in cells], [c[1] for c in cells]
    return min(xs), max(xs), min(ys), max(ys), len(cells)

about = box(shots["about"])
assert about, "no About box over the picture"
left, right, top, bottom, count = about
# Centred on the picture below the bar.
assert abs((left + right) - 640) <= 8, "the box is not centred across: %d..%d" % (left, right)
rows = shots["about"]
below = rows[bottom + 1:bottom + 200]
face = sum(row[left:right + 1].count(grey) for row in below)
ink = sum(1 for row in below for px in row[left:right + 1] if max(px) < 64)
assert face > 5000, "the box's face is not grey (%d pixels)" % face
# Six text lines, four of them Chinese, and the button's label: plenty of black ink.
assert ink > 1500, "the About box shows little text (%d dark pixels)" % ink
assert box(shots["closed"]) is None, "Escape did not close the About box"
assert box(shots["help"]), "help without an opener showed no box"
assert box(shots["answered"]) is None, "Return did not close the help box"
PY

xdotool key alt+f
shot_after_change file_menu options_closed
xdotool key x
expect_game_end "the exit command"

# The headless drawing of the same box, placed as the window places it at scale 1, matches
# the screen to the pixel.
echo "5 command 57664" >"$work/about.txt"
"$game" --headless --frames 10 --input "$work/about.txt" --snap-dialog "$work/about.png" \
  --source-dir "$work/medium" --install-dir "$work/install"
python3 - "$here" "$work" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import snapshot, xwd
work = sys.argv[2]
drawn = snapshot.read_png("%s/about.png" % work)
screen = xwd.read_xwd("%s/about.xwd" % work)
h, w = len(drawn), len(drawn[0]) // 3
left, top = (640 - w) // 2, 20 + (480 - h) // 2
differ = sum(1 for y in range(h) for x in range(w)
             if tuple(drawn[y][x * 3:x * 3 + 3]) != screen[top + y][left + x])
assert differ == 0, "%d of %d pixels of the About box differ from the headless drawing" % (differ, w * h)
PY
grep -q "^Music=0" "$work/config/Quillmarsh/SETUP.ini" \
  || { echo "the music switch was not kept"; cat "$work/config/Quillmarsh/SETUP.ini"; exit 1; }
grep -q "^Scale=2" "$work/config/Quillmarsh/SETUP.ini"
