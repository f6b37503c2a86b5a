#!/usr/bin/env bash
# The preview loop of a scenario folder in the real window: --watch FOLDER builds the folder
# into the medium and starts the game at the chosen point with the state view shown; a broken
# save shows vmtool's first error in the window and keeps the game; the mended save builds
# again and starts the game again from the same point; S hides the view.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"

enter_x_session "folder-watch"
export XDG_DATA_HOME="$work/data"
cp -r "$here/../../content/town" "$work/town"
"$game" --scale 1 --trace "$work/trace.txt" --source-dir "$work/medium" \
  --install-dir "$work/install" --watch "$work/town" --new-game 0 --day 6 --hour 10 \
  --place 12 --show-state 2>"$work/err.txt" &
game_pid=$!
find_game_window
wait_for_trace "watch: built $work/town"
test -s "$work/medium/SYSTEM/SCHEDULE.DAT"
# The view's four lines over the top of the picture (below the 20-pixel menu bar).
view=0,20,640,140
wait_until grep -q 'unpressfile(DAY06.SCH)' "$work/trace.txt" || { echo "day 6 never played"; exit 1; }
shot shown "$view"

# A broken save: the error shows in the window, the game plays on.
cp "$work/town/scenes/SM000.vms" "$work/SM000.good"
printf '        NOSUCHCOMMAND 1\n' >> "$work/town/scenes/SM000.vms"
wait_until grep -q "^watch: $work/town/scenes/SM000.vms:[0-9]*:[0-9]*: error: " "$work/trace.txt" ||
  { echo "the broken save's error was not traced"; cat "$work/trace.txt" | tail; exit 1; }
grep -q "SM000.vms:[0-9]*:[0-9]*: error: " "$work/err.txt"
shot_after_change broken shown "$view"
kill -0 "$game_pid"

# Mended: built and started again from the same point, the error gone.
cp "$work/SM000.good" "$work/town/scenes/SM000.vms"
wait_for_trace "watch: restarted from $work/town"
shot_after_change mended broken "$view"

# S hides the view.
focus_game_window
xdotool key s
shot_after_change hidden mended "$view"

python3 - "$here" "$work" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import xwd
work = sys.argv[2]
def pixels(name):
    return [p for row in xwd.read_xwd("%s/%s.xwd" % (work, name)) for p in row]
def white(name):
    return sum(1 for p in pixels(name) if min(p) > 240)
def red(name):
    return sum(1 for p in pixels(name) if p[0] > 240 and 130 < p[1] < 180 and 130 < p[2] < 180)
assert white("shown") > 800, "the state view shows no text (%d white pixels)" % white("shown")
assert red("shown") == 0, "an error shows before any (%d pixels)" % red("shown")
assert red("broken") > 200, "the build error does not show (%d pixels)" % red("broken")
assert red("mended") == 0, "the error stays after the mended build (%d pixels)" % red("mended")
assert white("mended") > 800, "the view is gone after the restart"
# The picture's own white (clouds, the date plate) stays; the view's text goes.
assert white("mended") - white("hidden") > 800, "S did not hide the view"
PY
