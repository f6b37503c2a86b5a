#!/usr/bin/env bash
# The player's own keys and controller mappings in the real window on a virtual X server: the
# [Keys] section makes Z confirm (a click) and S hide the window (H), the game reads the
# player's mapping file as it starts, and Return still turns a page as it always did.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"

if [ -z "${VM_E2E_INSIDE_X:-}" ]; then
  rm -rf "$work" && mkdir -p "$work"
  rerun_under_xvfb "$0" "real-window keys"
fi

start_x_session
export XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME/Quillmarsh" "$XDG_CONFIG_HOME/velmoranth"
printf '[Keys]\nConfirm=Z\nHide=S\n' > "$XDG_CONFIG_HOME/Quillmarsh/SETUP.ini"
printf '03000000a1b200000c0d000001000000,Kept Pad,a:b1,b:b0,platform:Linux,\n' \
  > "$XDG_CONFIG_HOME/velmoranth/gamecontrollerdb.txt"
cat > "$work/scene.vms" <<'VMS'
        MSG 0
        EXIT 5
VMS
printf '@@ 0\n「早上好。」\n第二页。\n第三页。\n第四页。\n第五页。\n' > "$work/texts.txt"
"$vmtool" script asm "$work/scene.vms" "$work/scene.scr"
"$vmtool" msg build "$work/texts.txt" "$work/scene.msg"

"$game" --run-script "$work/scene.scr" --messages "$work/scene.msg" --trace "$work/trace.txt" \
  --source-dir "$work/medium" --install-dir "$work/install" &
game_pid=$!
find_game_window
focus_game_window

waits_traced() { [ "$(grep -cx '@WaitPad()' "$work/trace.txt")" -ge "$1" ]; }
wait_until waits_traced 1 || { echo "the first page never waited for a click"; exit 1; }
grep -q "controllers: 1 mappings from $XDG_CONFIG_HOME/velmoranth/gamecontrollerdb.txt" \
  "$work/trace.txt" || { echo "the player's mapping file was not read"; exit 1; }
xdotool key z
wait_until waits_traced 2 || { echo "Z did not confirm"; exit 1; }
still=0,0,540,500
shot page "$still"
# S hides the window as H does; Z, a click now, only brings it back.
xdotool key s
shot_after_change hidden page "$still"
xdotool key z
shot_after_change back hidden "$still"
[ "$(grep -cx '@WaitPad()' "$work/trace.txt")" -eq 2 ] || { echo "Z turned the hidden page"; exit 1; }
xdotool key Return
wait_until waits_traced 3 || { echo "Return no longer confirms"; exit 1; }
grep -q '^settings: ' "$work/trace.txt" && { echo "a [Keys] entry was refused"; exit 1; }
python3 - "$here" "$work" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import xwd
work = sys.argv[2]
page, hidden, back = (xwd.read_xwd("%s/%s.xwd" % (work, n)) for n in ("page", "hidden", "back"))
def white(rows, top, bottom):
    return sum(1 for y in range(top, bottom) for px in rows[y][:540] if px == (255, 255, 255))
# The message window's text (under the 20-pixel bar) goes with the window and comes back.
assert white(page, 360, 500) > 100 and white(hidden, 360, 500) == 0, "S did not hide the window"
assert [r[:540] for r in back[20:]] == [r[:540] for r in page[20:]], "the window did not come back"
PY
