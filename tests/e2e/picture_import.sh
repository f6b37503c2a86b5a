#!/usr/bin/env bash
# Pictures an author brings: a PNG background and a smaller PNG character with transparent
# parts go in through vmtool picture import, the medium still passes vmtool check, and a
# headless run shows both pixel for pixel as the PNGs have them (to five bits a channel);
# exported back, they give the PNGs' pixels again. The shared media pass the picture checks.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
cd "$work"
python3 - "$work" <<'PY'
import struct, sys, zlib
def png(path, w, h, pixels, alpha):
    channels = 4 if alpha else 3
    raw = b"".join(b"\0" + bytes(v for p in pixels[y * w:(y + 1) * w] for v in p[:channels])
                   for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6 if alpha else 2, 0, 0, 0)
    open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
                           chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
# A background where every pixel differs from its neighbours in each channel's high bits.
png(sys.argv[1] + "/bg.png", 512, 320,
    [((x * 7) & 255, (y * 5 + x) & 255, (x * y) & 255, 255) for y in range(320) for x in range(512)],
    False)
# A character smaller than its slot: a disc of colours, black ones among them, transparent round it.
w, h = 300, 200
cg = []
for y in range(h):
    for x in range(w):
        inside = (x - 150) ** 2 + (y - 100) ** 2 < 90 ** 2
        colour = (0, 0, 0) if (x // 10 + y // 10) % 5 == 0 else ((x * 3) & 255, 200, (y * 9) & 255)
        cg.append(colour + ((255,) if inside else (0,)))
png(sys.argv[1] + "/cg.png", w, h, cg, True)
PY
"$vmtool" picture import bg.png medium/SYSTEM/BG_A00As.BMP
"$vmtool" picture import cg.png medium/SYSTEM/CH_A000X.BMP 2> import.txt
grep -q 'placed on the lower edge of the 512x384 cg picture' import.txt
grep -q 'black pixels moved to the nearest other colour' import.txt
"$vmtool" check medium
"$vmtool" picture export medium/SYSTEM/BG_A00As.BMP bg_back.png
"$vmtool" picture export medium/SYSTEM/CH_A000X.BMP cg_back.png
printf "%s\n" "        BG 0" "        CG 0 0" "        EXIT 0" > scene.vms
printf '' > scene.txt
"$vmtool" msg build scene.txt scene.msg
"$vmtool" script asm scene.vms scene.scr
# Frame 1: the scene has set both layers and the frame has drawn them.
(cd medium && "$game" --headless --frames 200 --source-dir "$work/medium" \
  --install-dir "$work/install" --run-script ../scene.scr --messages ../scene.msg \
  --snap 1:"$work/shot.png" --trace "$work/trace.txt" 2> "$work/stderr.txt")
grep -qx 'SCR_EXIT(0)' trace.txt
! grep -q 'picture' stderr.txt
python3 - "$work" "$here" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from snapshot import read_rgba as read_any
work = sys.argv[1]
five = lambda p: tuple(v >> 3 for v in p[:3])
bg, cg = read_any(work + "/bg.png"), read_any(work + "/cg.png")
shot = read_any(work + "/shot.png")
# The background fills the frame's opening (bitmap (64, 76), rows counted from the bottom);
# the character stands on the screen's lower edge at x 64, its PNG placed in the middle.
cg_left, cg_top = 64 + (512 - 300) // 2, 480 - 200
wrong = 0
for y in range(84, 404):
    for x in range(64, 576):
        want = five(bg[y - 84][x - 64])
        cy, cx = y - cg_top, x - cg_left
        if 0 <= cy < 200 and 0 <= cx < 300 and cg[cy][cx][3] >= 128:
            want = five(cg[cy][cx])
            if want == (0, 0, 0):
                want = (0, 0, 1)  # black is the key: it moved to the nearest other colour
        wrong += five(shot[y][x]) != want
assert wrong == 0, f"{wrong} pixels of the snapshot differ from the PNGs"
# Exported back: the background's pixels, and the character's with its see-through parts.
back = read_any(work + "/bg_back.png")
assert all(five(back[y][x]) == five(bg[y][x]) for y in range(320) for x in range(512))
back = read_any(work + "/cg_back.png")
for y in range(200):
    for x in range(300):
        p, q = cg[y][x], back[384 - 200 + y][106 + x]
        if p[3] < 128:
            assert q[3] == 0, (x, y, q)
        elif five(p) != (0, 0, 0):
            assert five(q) == five(p) and q[3] == 255, (x, y, p, q)
PY
# A PNG saved under a BMP's name: the check names it, and a run's closing summary says the
# reader refused it.
cp bg.png medium/SYSTEM/BG_A00As.BMP
status=0
"$vmtool" check medium 2> check.txt || status=$?
[ "$status" -eq 1 ]
grep -q "medium/SYSTEM/BG_A00As.BMP: error: not a BMP the game reads: it is a PNG file" check.txt
(cd medium && "$game" --headless --frames 200 --source-dir "$work/medium" \
  --install-dir "$work/install" --run-script ../scene.scr --messages ../scene.msg 2> "$work/stderr.txt")
grep -Eqx 'Velmoranth: 1 picture was refused by the picture reader and not drawn, the first .*\\SYSTEM\\BG_A00As\.BMP: size 2x[0-9]+ is larger than its buffer of 307200 pixels \(vmtool check MEDIUM names them all\)' stderr.txt

# The shared media's pictures, as the test run built them, read as the game reads them.
for medium in "${VM_DEMO_MEDIUM:-}" "${VM_TOWN_MEDIUM:-}" "${VM_STORY_MEDIUM:-}"; do
  [ -z "$medium" ] || "$vmtool" check "$medium"
done
