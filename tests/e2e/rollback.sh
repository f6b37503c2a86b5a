#!/usr/bin/env bash
# Rollback on the headless backend over a small scene of three pages and a menu: the wheel
# and the page keys step back to the earlier pages as they were shown (their voice not played
# again) and forward again to the game as it was left, which then goes on as it would have;
# a click at a past page goes on from there; a menu reached by stepping back is chosen
# otherwise; L and the Options item open the backlog, and a click on one of its pages steps
# back to that page.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
add_voice_line
cd "$work/medium"
cat > "$work/scene.vms" <<'VMS'
        MSG 0
        MSG 1
        MSG 2
        CMDENT plans
        MENU
plans:  .menu
        .item 1 school "学校"
        .item 1 town   "去街上看看"
        .item 1 home   "回家"
school: WORK 20 = 1
        MSG 3
        EXIT 1
town:   WORK 20 = 2
        MSG 3
        EXIT 2
home:   WORK 20 = 3
        MSG 3
        EXIT 3
VMS
printf '@@ 0\n第一页。\n@@ 1\n@P(A,001)第二页的文字。\n@@ 2\n第三页，最后一页。\n@@ 3\n走吧。\n' > "$work/texts.txt"
"$vmtool" script asm "$work/scene.vms" "$work/scene.scr"
"$vmtool" msg build "$work/texts.txt" "$work/scene.msg"

# play NAME INPUT FRAME...: the scene until it ends, its picture after each FRAME.
play() {
  local name=$1 input=$2 snaps=()
  shift 2
  for f in "$@"; do snaps+=(--snap "$f:$work/$name.$f.png"); done
  printf '%b' "$input" > "$work/$name.in"
  "$game" --headless --run-script "$work/scene.scr" --messages "$work/scene.msg" \
    --source-dir "$work/medium" --install-dir "$work/install" --input "$work/$name.in" \
    --frames 200 --trace "$work/$name.trace" --dump-state "$work/$name.json" "${snaps[@]}"
}

# Three pages clicked through, the menu's second item chosen, the last page clicked away.
pages='20 click\n30 click\n40 click\n'
choice='60 move 300 40\n80 click\n'
course="$pages${choice}100 click\n"
play plain "$course" $(seq 10 59) 82
# At the menu: two steps back by the wheel, two forward; the same by Page Up and Page Down.
play wheel "${course}45 wheel 1\n47 wheel 1\n49 wheel -1\n51 wheel -1\n" 46 48 50 52
play keys "${course}45 key PRIOR\n47 key PRIOR\n49 key NEXT\n51 key NEXT\n" 46 48 50 52
# Back to the second page, a click there: the third page and the menu come again; the wheel
# down finds nothing later to go to.
again="${pages}45 wheel 2\n50 click\n55 wheel -1\n58 click\n"
play again "${again}70 move 300 40\n80 click\n100 click\n" 56
# After the second item's page, back to the menu (where it opened, on the first item), and
# two rows down the third item chosen there.
play otherwise "$pages${choice}85 wheel 1\n87 key DOWN\n90 key DOWN\n95 click\n110 click\n" 86
# The music switched from the menu bar while on the second page: the game as it was left
# comes back first, and keeps the switch.
play music "${course}45 wheel 2\n47 command 32776\n" 46 48
# Back to the third page, whose wait icon's deadline has passed meanwhile; a right click
# there is the game's input: the icon cycles again at once and on.
play waits "${pages}45 wheel 1\n50 rclick\n70 click\n${choice/60 move/75 move}100 click\n" 49 50 51 70
# L, then the Options item, open the backlog; a click on its second page steps back there,
# and the game goes on from that page.
opening='20 click\n30 click\n35 key L\n37 key ESCAPE\n40 command 33010\n42 move 100 380\n'
play backlog "${opening}43 click\n50 click\n55 click\n${choice}100 click\n" 35 38 40 44

python3 - "$here" "$work" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[1])
from snapshot import read_png, white
work = sys.argv[2]
png = lambda name, f: read_png("%s/%s.%d.png" % (work, name, f))
state = lambda name: json.load(open("%s/%s.json" % (work, name)))
# The run's own closing words ("run: ...") and the dump's save listing are no part of the
# game's course.
def trace(name):
    lines = open("%s/%s.trace" % (work, name), "rb").read().decode("gbk").splitlines()
    return [l for l in lines if not l.startswith(("run: ", "savescan("))]
# Without the wait icon at the right of the message window, which cycles while a page waits.
still = lambda rows: [r[:540 * 3] for r in rows]
plain = {f: still(png("plain", f)) for f in range(10, 60)}
def frames_alike(name, f):
    shown = still(png(name, f))
    return [g for g, rows in plain.items() if rows == shown]
page1, page2, page3, menu = (frames_alike("plain", f) for f in (15, 25, 35, 50))

assert 15 in page1 and 25 in page2 and 35 in page3 and 50 in menu
assert not set(page1) & set(page2) and not set(page2) & set(page3) and not set(page3) & set(menu)

for name in ("wheel", "keys"):
    for f, want, what in ((46, page3, "one back"), (48, page2, "two back"),
                          (50, page3, "one forward"), (52, menu, "forward to the menu")):
        assert set(frames_alike(name, f)) & set(want), (name, what)
    # The game went on as it would have, only later by the frames it stood still; the voice
    # of the second page played once, when it was first shown.
    assert trace(name) == trace("plain"), name
    assert trace(name).count("[@P]SndPlayXa(0,001)") == 1, name
    got, want = state(name), state("plain")
    assert want["frameCounter"] - got["frameCounter"] == 6, (name, got["frameCounter"])
    got["frameCounter"] = want["frameCounter"]
    for key in ("residentKiB", "heapInUseKiB"):
        got.pop(key), want.pop(key)
    assert got == want, name
assert state("plain")["work"][20] == 2 and "SCR_EXIT(2)" in trace("plain")

# A click at the second page went on from there: its next page, the menu again; the wheel
# down after it found no later point to go to.
t = trace("again")
assert t.count("MSG (2)") == 2 and t.count("MENU") == 2, t
assert set(frames_alike("again", 56)) & set(page3), "the wheel went forward to a dropped point"
assert state("again")["work"][20] == 2 and "SCR_EXIT(2)" in t

# The menu reached by stepping back offered its items again; the third one was chosen.
t = trace("otherwise")
assert set(frames_alike("otherwise", 86)) & set(menu), "the step back did not reach the menu"
assert "WORK (20) (47) (2)" in t and "SCR_EXIT(3)" in t and "SCR_EXIT(2)" not in t, t[-8:]
assert state("otherwise")["work"][20] == 3

assert set(frames_alike("music", 46)) & set(page2) and set(frames_alike("music", 48)) & set(menu)
assert state("music")["music"] == 0 and state("plain")["music"] == 1
assert state("music")["work"][20] == 2 and "SCR_EXIT(2)" in trace("music")

# The wait icon: still while the game stood on the page, drawn on the first frame it ran
# again, and cycling on.
icon = lambda f: [r[540 * 3:] for r in png("waits", f)[348:480]]
assert set(frames_alike("waits", 49)) & set(page3)
assert icon(50) != icon(49), "the past deadline did not end the wait"
assert icon(70) != icon(50), "the wait icon stopped cycling"
assert state("waits")["work"][20] == 2

# The backlog by L and by the Options item: the pages above the window; a click on the
# second page shows that page again, as it was.
opened, again = png("backlog", 35), png("backlog", 40)
assert white(opened, 372, 42, 300) > 100 and white(again, 372, 42, 300) > 100, "no backlog"
assert set(frames_alike("backlog", 38)) & set(page3), "Escape did not close the backlog"
assert set(frames_alike("backlog", 44)) & set(page2), "the click did not step back to the page"
PY
