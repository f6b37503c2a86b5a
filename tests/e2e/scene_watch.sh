#!/usr/bin/env bash
# The preview loop in the real window: with --watch, a scene whose text is changed is rebuilt
# and started again within a second, and the new text is what the window shows; a broken
# edit is reported and leaves the window open for the next.
set -euo pipefail
game=$(realpath "$1") vmtool=$(realpath "$2") work=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/x_session.sh"

enter_x_session "scene-watch"
scene() {
  printf '        MSG2 greet\n        EXIT 0\ngreet:  .text "%s"\n' "$1" > "$work/scene.tmp"
  mv "$work/scene.tmp" "$work/scene.vms"
}
scene "第一版的问候"
"$game" --scale 1 --trace "$work/trace.txt" --source-dir "$work/medium" \
  --install-dir "$work/install" --run-script "$work/scene.vms" --watch 2>"$work/err.txt" &
game_pid=$!
find_game_window
# The wait icon at the right of the message window keeps changing; the rest holds still.
still=0,0,540,500
# The text stays on screen while the scene waits for a click.
shown() { [ "$(grep -cx '@WaitPad()' "$work/trace.txt")" -eq "$1" ]; }
wait_until shown 1 || { echo "the scene did not show its text"; exit 1; }
shot before "$still"

scene "换了一句完全不同的话"
changed=$(date +%s%N)
wait_until grep -q '^watch: restarted' "$work/trace.txt" || { echo "the change was not seen"; exit 1; }
elapsed=$(( ($(date +%s%N) - changed) / 1000000 ))
[ "$elapsed" -lt 1000 ] || { echo "the change took ${elapsed} ms to be seen"; exit 1; }
wait_until shown 2 || { echo "the changed scene did not show its text"; exit 1; }
shot_after_change after before "$still"
python3 - "$here" "$work" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import xwd
work = sys.argv[2]
before, after = (xwd.read_xwd("%s/%s.xwd" % (work, n)) for n in ("before", "after"))
changed = sum(1 for a, b in zip((p for r in before for p in r), (p for r in after for p in r)) if a != b)
assert changed > 200, "the window shows the same picture after the change (%d pixels differ)" % changed
PY

# A broken edit is reported and waits for the next one; the window stays.
printf 'JMP 5000\n' > "$work/scene.vms"
wait_until grep -q 'scene.vms:1: script error: jump target' "$work/err.txt" ||
  { echo "the broken scene's error was not reported"; cat "$work/err.txt"; exit 1; }
kill -0 "$game_pid"
