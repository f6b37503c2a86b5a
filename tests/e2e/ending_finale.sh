#!/usr/bin/env bash
# A scene that ends the story with EXIT -3 (ending 3): the sixteen credits pictures of
# ending D, the finale with its click, the end picture and mode 25; then the unlock sequence
# typed on the finished game opens the test menu. Snapshots of a credits picture and the
# test menu are kept in the work folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
cd "$work"
printf 'WORK 47 = 3\nEXIT -3\n' > SM000.vms
"$vmtool" script asm SM000.vms SM000.SCR
: > SM000.txt
"$vmtool" msg build SM000.txt SM000.MSG
"$vmtool" pack create medium/SYSTEM/SC_M.DAT SM000.SCR SM000.MSG >/dev/null
# Clicks answer the finale's wait; the game is finished long before frame 12100, where the
# unlock sequence is typed, one key every four frames.
# The end screens as the original leaves them: their way back switched off.
python3 - > input.txt <<'PY'
print(0, "command", 33020)
for f in range(100, 11000, 200):
    print(f, "click")
for i, key in enumerate("TALVIKGREBNUXO37PADWYH"):
    print(12100 + 4 * i, "key", key)
PY
(cd medium && "$game" --headless --frames 11900 --new-game 1 --input ../input.txt \
  --dump-state ../finished.json --source-dir . --install-dir ../install)
(cd medium && "$game" --headless --frames 12300 --new-game 1 --input ../input.txt \
  --trace ../trace.txt --dump-state ../test_menu.json --source-dir . --install-dir ../install \
  --snap 600:../credits.png --snap 12290:../test_menu.png)
python3 - "$here" <<'PY'
import json, os, sys
sys.path.insert(0, sys.argv[1])
from snapshot import read_png
lines = open("trace.txt", "rb").read().decode("gbk").splitlines()
assert "SCR_EXIT(-3)" in lines and "工作人员 + 附加" in lines
credits = [l for l in lines if l.startswith("edcg(")]
assert len(credits) == 16, len(credits)
assert credits[0] == "edcg(ED_D00X.BMP, EDC_00X.BMP)", credits[0]
assert credits[-1] == "edcg(ED_D15X.BMP, EDC_15X.BMP)", credits[-1]
assert "opcg(OSHIMAI.BMP)" in lines            # the end picture of the finale
finished = json.load(open("finished.json"))
assert finished["mode"] == 25, finished["mode"]
test_menu = json.load(open("test_menu.json"))
assert test_menu["mode"] == 17, test_menu["mode"]
pictures = [read_png(n) for n in ("credits.png", "test_menu.png")]
for rows in pictures:
    assert len(set(bytes(r) for r in rows[::40])) > 3, "blank"
assert pictures[0] != pictures[1]
PY
