#!/usr/bin/env bash
# From start-up with no options: the attract loop runs round to the logo again; then a
# confirm skips to the title card, the title menu offers "新游戏", and the three new-game
# questions (the second answered "不是") lead into the day loop of the test town. Snapshots of the logo, a
# slide, the title menu and a question with its answers are kept in the work folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
source "$here/lib/scene_medium.sh"
fresh_town_medium
cd "$work/medium"
run() {
  "$game" --headless --source-dir "$work/medium" --install-dir "$work/install" "$@"
}

run --frames 2500 --trace "$work/attract.txt" --snap 20:"$work/logo.png" \
  --snap 400:"$work/slide.png"
expected="KORVA TITLEX"
for n in 00 01 02 03 04 05 06 07 08 09 10 11 12 13; do expected+=" OP1_${n}X"; done
expected+=" TITLESX KORVA"
shown=$(grep '^opcg(' "$work/attract.txt" | sed 's/^opcg(\(.*\)\.BMP)$/\1/' | head -n 18 | xargs)
[ "$shown" = "$expected" ] || { echo "attract loop: $shown"; exit 1; }

cat > "$work/input.txt" <<'IN'
30 click
60 click
90 click
120 click
150 click
180 key DOWN
190 click
220 click
250 click
280 click
IN
run --frames 320 --input "$work/input.txt" --trace "$work/trace.txt" \
  --dump-state "$work/state.json" --snap 85:"$work/title.png" --snap 110:"$work/question.png"
# The confirm in the logo skips the slides: the title card follows the logo directly.
test "$(grep '^opcg(' "$work/trace.txt" | head -n 3 | xargs)" = \
  "opcg(KORVA.BMP) opcg(TITLESX.BMP) opcg(TITLEX.BMP)"
test "$(grep -c '^mawaitm()$' "$work/trace.txt")" -eq 3
! grep -q 'cgno:' "$work/trace.txt"
# The day loop takes over: its first cycle opens with the town's opening scene.
grep -qx 'unpressfile(SM000.SCR)' "$work/trace.txt"
! grep -q 'File Not Found' "$work/trace.txt"
python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
s = json.load(open(os.path.join(work, "state.json")))
# The day loop runs: in the day mode or waiting at the first morning's message.
assert s["mode"] in (7, 8), s["mode"]
assert s["dayLoop"]["dayAtCycleStart"] == 5, s["dayLoop"]
assert s["quizClicks"] == 0 and s["questionsAnswered"] == 2, s
assert 0 <= s["work"][40] <= 6, s["work"][40]
assert s["list"]["active"] == 0, s["list"]
PY
python3 - "$here" "$work" <<'PY'
import os, sys
sys.path.insert(0, sys.argv[1])
from snapshot import read_png, white
work = sys.argv[2]
pictures = {n: read_png(os.path.join(work, n + ".png")) for n in ("logo", "slide", "title", "question")}
for name, rows in pictures.items():
    assert len(set(bytes(r) for r in rows[::40])) > 3, (name, "blank")
assert pictures["logo"] != pictures["slide"] != pictures["title"] != pictures["question"]
# The highlighted rows: "新游戏" on the title menu, "是" beside the question.
assert white(pictures["title"], 368, 224, 432) > 50, white(pictures["title"], 368, 224, 432)
assert white(pictures["question"], 98, 464, 600) > 20, white(pictures["question"], 98, 464, 600)
PY
