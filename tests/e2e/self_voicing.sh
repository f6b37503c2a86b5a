#!/usr/bin/env bash
# Self-voicing on the headless backend, judged by the texts its voice was given in the trace:
# V turns it on, each page is read as it is shown and stops at the click that moves on, a
# page that begins with its own voice line is left to it, and V again turns the voice off.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
add_voice_line
cd "$work/medium"
cat > "$work/scene.vms" <<'VMS'
        MSG 1
        MSG 0
        MSG 2
        MSG 1
        EXIT 3
VMS
cat > "$work/texts.txt" <<'TXT'
@@ 0
@P(A,001)「早上好，你醒了吗？」
@@ 1
走吧。
@@ 2
我们去车站吧。
天还早。
TXT
"$vmtool" script asm "$work/scene.vms" "$work/scene.scr"
"$vmtool" msg build "$work/texts.txt" "$work/scene.msg"
run() {
  local name=$1 frames=$2 input=$3
  printf '%b' "$input" > "$work/$name.in"
  "$game" --headless --run-script "$work/scene.scr" --messages "$work/scene.msg" \
    --source-dir "$work/medium" --input "$work/$name.in" --frames "$frames" \
    --trace "$work/$name.trace" || [ $? -eq 3 ]
}
run voiced 200 "1 key V\n20 click\n40 click\n60 click\n80 key V\n100 click\n"
run silent 200 "20 click\n40 click\n60 click\n100 click\n"
grep -E '^speech' "$work/voiced.trace" > "$work/voiced.speech" || true
# V over the first page reads it; the voice line's page is left to the line; the two lines
# of the last message are two steps; V turns the voice off, so the last page stays silent.
expected='speech: 走吧。
speech stops
speech stops
speech stops
speech: 我们去车站吧。
speech stops
speech: 天还早。
speech stops'
diff <(printf '%s\n' "$expected") "$work/voiced.speech" ||
  { echo "the voice was not given the pages in order, stopped at each click"; exit 1; }
! grep -q '^speech' "$work/silent.trace" || { echo "the voice spoke while it was off"; exit 1; }
diff <(grep -v '^speech' "$work/voiced.trace" | grep -c '@WaitPad()') \
  <(grep -c '@WaitPad()' "$work/silent.trace") || { echo "the voice changed the game's course"; exit 1; }
