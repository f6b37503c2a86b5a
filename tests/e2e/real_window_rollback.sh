#!/usr/bin/env bash
# Rollback in the real window on a virtual X server: over the third page, the wheel up twice
# shows the first page as it was shown, the wheel down twice the third again, and a click
# then turns to the fourth page.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"
. "$here/lib/four_pages.sh"

if [ -z "${VM_E2E_INSIDE_X:-}" ]; then
  rm -rf "$work" && mkdir -p "$work"
  rerun_under_xvfb "$0" "real-window rollback"
fi

start_x_session
export XDG_DATA_HOME="$work/data"
make_four_page_scene "$work"

"$game" --run-script "$work/scene.scr" --messages "$work/scene.msg" --trace "$work/trace.txt" \
  --source-dir "$work/medium" --install-dir "$work/install" &
game_pid=$!
find_game_window
focus_game_window

waits_traced() { [ "$(grep -cx '@WaitPad()' "$work/trace.txt")" -ge "$1" ]; }
# The wait icon at the right of the message window keeps changing; the rest holds still.
still=0,0,540,500
wait_until waits_traced 1 || { echo "the first page never waited for a click"; exit 1; }
shot first "$still"
xdotool mousemove --window "$window" 320 260 click 1
wait_until waits_traced 2 || { echo "the click did not reach the game"; exit 1; }
xdotool click 1
wait_until waits_traced 3 || { echo "the second click did not reach the game"; exit 1; }
shot_after_change third first "$still"
xdotool click 4 click 4
shot_after_change back third "$still"
xdotool click 5 click 5
shot_after_change forward back "$still"
python3 - "$here" "$work" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import xwd
work = sys.argv[2]
first, third, back, forward = (xwd.read_xwd("%s/%s.xwd" % (work, n))
                               for n in ("first", "third", "back", "forward"))
# The picture under the 20-pixel bar, left of the wait icon.
picture = lambda rows: [r[:540] for r in rows[20:]]
assert picture(first) != picture(third), "the third page looks like the first"
assert picture(back) == picture(first), "two steps back did not show the first page as it was"
assert picture(forward) == picture(third), "two steps forward did not show the third page again"
PY
xdotool click 1
wait_until waits_traced 4 || { echo "the game did not go on after the steps"; exit 1; }
[ "$(grep -cx 'MSG (3)' "$work/trace.txt")" -eq 1 ] || { echo "the fourth page was not shown once"; exit 1; }
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=
