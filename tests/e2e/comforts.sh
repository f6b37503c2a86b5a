#!/usr/bin/env bash
# The comforts on the headless backend, each over a small assembled scene: the backlog
# opened by Page Up and the wheel and closed again, skipping read pages with Ctrl and the
# Skip item up to the first unread one, auto mode waiting for the voice's end, F12 writing
# the picture of its frame, H hiding the window, and Space confirming as Return does.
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
        MSG 0
        MSG 2
        EXIT 3
VMS
cat > "$work/texts.txt" <<'TXT'
@@ 0
@P(A,001)「早上好，你醒了吗？」
今天的天气很好。
@@ 1
走吧。
@@ 2
我们去车站吧。
天还早。
TXT
"$vmtool" script asm "$work/scene.vms" "$work/scene.scr"
"$vmtool" msg build "$work/texts.txt" "$work/scene.msg"

# run NAME FRAMES INPUT [options]: one headless run of the scene; trace and state by NAME.
# Status 3 (the frames ran out while the scene waits) is expected: the scenes are cut short.
run() {
  local name=$1 frames=$2 input=$3
  shift 3
  printf '%b' "$input" > "$work/$name.in"
  XDG_PICTURES_DIR="$work/pictures" "$game" --headless --run-script "$work/scene.scr" \
    --messages "$work/scene.msg" --source-dir "$work/medium" --input "$work/$name.in" \
    --frames "$frames" --trace "$work/$name.trace" --dump-state "$work/$name.json" "$@" ||
    [ $? -eq 3 ]  # the scene still waits when the frames run out
}

# The first three pages clicked through, then:
clicks='20 click\n30 click\n40 click\n'
# with rollback switched off (the wheel and Page Up are the backlog's then), the backlog by
# Page Up, scrolled up by the wheel and the arrow, closed by Escape; then by the wheel,
# scrolled back down past its end.
run backlog 120 "0 command 33009\n${clicks}60 key PRIOR\n64 wheel 1\n66 key UP\n70 key ESCAPE\n80 wheel 1\n84 key DOWN\n" \
  --snap 59:"$work/b_before.png" --snap 61:"$work/b_open.png" --snap 65:"$work/b_older.png" \
  --snap 71:"$work/b_closed.png" --snap 81:"$work/b_again.png" --snap 85:"$work/b_end.png"
# Ctrl held over the second showing of message 0; the Skip item over the same pages.
run skip 120 "${clicks}60 hold CONTROL\n" --snap 100:"$work/skip.png"
run skipitem 120 "${clicks}60 command 33007\n" --snap 100:"$work/skipitem.png"
# Auto mode from the first page, with and without the voice's file; a click stops it.
run auto 900 "3 key A\n"
mv WAVE/KA001.WAV "$work/KA001.WAV"
run auto_silent 900 "3 key A\n"
mv "$work/KA001.WAV" WAVE/KA001.WAV
run auto_stopped 400 "3 key A\n40 click\n"
# F12 on the first page; H held over it, then a short press that lasts until a click.
run shot 60 "10 key F12\n" --snap 10:"$work/shot_snap.png"
run hide 120 "10 hold H\n40 release H\n50 key H\n70 click\n" --snap 9:"$work/h_before.png" \
  --snap 20:"$work/h_held.png" --snap 41:"$work/h_back.png" --snap 60:"$work/h_short.png" \
  --snap 71:"$work/h_after.png"
# Space turns the pages as clicks do.
run space 120 "20 key SPACE\n30 key SPACE\n40 key SPACE\n" --snap 59:"$work/space.png"

python3 - "$here" "$work" <<'PY'
import glob, json, sys
sys.path.insert(0, sys.argv[1])
from snapshot import read_png, white
work = sys.argv[2]
png = lambda n: read_png("%s/%s.png" % (work, n))
state = lambda n: json.load(open("%s/%s.json" % (work, n)))
# The run's own closing words ("run: ...") are no part of the game's course.
trace = lambda n: [l for l in open("%s/%s.trace" % (work, n), "rb").read().decode("gbk").splitlines()
                   if not l.startswith("run: ")]
line = lambda rows, top, chars: white(rows, top, 42, 42 + chars * 32)

# Backlog: the three pages read so far, newest at the bottom, over the dimmed picture; the
# wheel and Up move one page back; Escape and scrolling past the newest page close it, and
# the picture is as it was.
before, opened, older = png("b_before"), png("b_open"), png("b_older")
assert line(before, 364, 11) > 200, "message 0 does not wait on its first page"
# From the bottom: the page waiting now (message 0 again, with its voice mark at the right),
# message 1, and the two pages of message 0's first showing, 48 rows apart.
for top, chars in ((420, 11), (372, 3), (324, 8), (276, 11)):
    assert line(opened, top, chars) > 100, (top, chars)
    assert white(opened, top, 42 + chars * 32, 560) == 0, (top, chars)
assert white(opened, 228, 42, 600) == 0, "more pages than were shown"
assert opened != before and older != opened, "the backlog did not open or scroll"
assert png("b_closed") == before, "Escape did not give the picture back"
again = png("b_again")
assert all(white(again, top, 0, 640) == white(opened, top, 0, 640) for top in (420, 372, 324, 276)), \
    "the wheel did not open the backlog as Page Up did"
end = png("b_end")
assert line(end, 364, 11) == line(before, 364, 11) and all(
    white(end, top, 0, 640) == 0 for top in (276, 324)), "scrolling past the end did not close it"
b = state("backlog")
assert b["mode"] == 8 and b["script"]["result"] == -1, "the backlog moved the game on"

# Skip: the second showing of message 0 passes; message 2, never read, waits.
for name in ("skip", "skipitem"):
    s = state(name)
    assert s["mode"] == 8 and s["script"]["result"] == -1, (name, s["mode"])
    t = trace(name)
    assert t.count("@WaitPad()") == 6, (name, t.count("@WaitPad()"))
    assert t[-2:-1] == ["@WaitPad()"] and "MSG (2)" in t, (name, t[-4:])
    shown = png(name)
    assert line(shown, 364, 7) > 150 and white(shown, 364, 42 + 7 * 32, 600) == 0, name

# Auto: each page waits its pause after the voice has ended: the silent run ends sooner
# by the length of the two voices (88200 bytes at 44100 a second: 2 s, 125 frames of 16 ms).
loud, silent = state("auto")["frameCounter"], state("auto_silent")["frameCounter"]
assert state("auto")["script"]["result"] == 3 and state("auto_silent")["script"]["result"] == 3
assert 238 <= loud - silent <= 252, (loud, silent)
# Seven pages of 800 ms and 40 ms a character (11 + 8 + 3 + 11 + 8 + 7 + 4 characters),
# with a frame or two between the pages.
assert 480 <= silent <= 480 + 7 * 3, silent
stopped = state("auto_stopped")
assert stopped["mode"] == 8 and stopped["script"]["result"] == -1, "a click did not stop auto mode"
assert trace("auto_stopped").count("@WaitPad()") == 1

# F12: a PNG in the pictures folder, the picture of its frame.
shots = glob.glob(work + "/pictures/Velmoranth/*.png")
assert len(shots) == 1, shots
assert read_png(shots[0]) == png("shot_snap"), "the screenshot is not the frame's picture"
assert any(l.startswith("screenshot: " + work + "/pictures/Velmoranth/") for l in trace("shot"))

# H: the window leaves the picture while held and after a short press until the click,
# which does nothing else; then it is back as before.
hb = png("h_before")
for n in ("h_held", "h_short"):
    assert line(png(n), 364, 11) == 0 and png(n) != hb, n
# (the guide's wait icon, right of x = 540, may have moved on meanwhile)
left = lambda rows: [r[:540 * 3] for r in rows]
assert left(png("h_back")) == left(hb) and left(png("h_after")) == left(hb)
h = state("hide")
assert h["mode"] == 8 and trace("hide").count("@WaitPad()") == 1, "hiding moved the game on"

# Space: three pages turned.
assert trace("space").count("@WaitPad()") == 4
assert png("space") == before
PY
