#!/usr/bin/env bash
# Quick save in the real window on a virtual X server: F5 over the second page, two clicks on,
# F9 shows the second page again; a second run of the game loads it over its first page and
# shows the same picture, and the next click turns to the third page.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"
. "$here/lib/four_pages.sh"

if [ -z "${VM_E2E_INSIDE_X:-}" ]; then
  rm -rf "$work" && mkdir -p "$work"
  rerun_under_xvfb "$0" "real-window quick save"
fi

start_x_session
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
make_four_page_scene "$work"

start_game() {
  : > "$work/trace.txt"
  "$game" --run-script "$work/scene.scr" --messages "$work/scene.msg" --trace "$work/trace.txt" \
    --source-dir "$work/medium" --install-dir "$work/install" &
  game_pid=$!
  find_game_window
  focus_game_window
}
stop_game() {
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}
waits_traced() { [ "$(grep -cx '@WaitPad()' "$work/trace.txt")" -ge "$1" ]; }
traced() { grep -q "$1" "$work/trace.txt"; }
# The wait icon at the right of the message window keeps changing; the rest holds still.
still=0,0,540,500

start_game
wait_until waits_traced 1 || { echo "the first page never waited for a click"; exit 1; }
xdotool mousemove --window "$window" 320 260 click 1
wait_until waits_traced 2 || { echo "the click did not reach the game"; exit 1; }
shot second "$still"
xdotool key F5
wait_until traced '^quick save: ' || { echo "F5 saved nothing"; exit 1; }
[ -s "$work/data/velmoranth/quick.sav" ] || { echo "no quick-save file beside the read record"; exit 1; }
xdotool click 1
wait_until waits_traced 3 || { echo "the game did not go on after F5"; exit 1; }
shot third "$still"
xdotool key F9
wait_until traced '^quick load: ' || { echo "F9 loaded nothing"; exit 1; }
shot_after_change loaded third "$still"
stop_game

start_game
wait_until waits_traced 1 || { echo "the second run's first page never waited"; exit 1; }
shot fresh "$still"
xdotool key F9
wait_until traced '^quick load: ' || { echo "the second run's F9 loaded nothing"; exit 1; }
shot_after_change reloaded fresh "$still"
python3 - "$here" "$work" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import xwd
work = sys.argv[2]
second, third, loaded, fresh, reloaded = (xwd.read_xwd("%s/%s.xwd" % (work, n))
                                          for n in ("second", "third", "loaded", "fresh", "reloaded"))
picture = lambda rows: [r[:540] for r in rows[20:]]
assert picture(second) != picture(third), "the third page looks like the second"
assert picture(loaded) == picture(second), "F9 did not show the second page as it was saved"
assert picture(reloaded) == picture(second), "a new run's F9 did not show the saved page"
PY
xdotool click 1
wait_until traced '^MSG (2)$' || { echo "the loaded page did not turn to the third"; exit 1; }
stop_game
