#!/usr/bin/env bash
# The demo medium's scene pictures as vmtool writes them: every file below SYSTEM is an
# uncompressed 16-bit 5-5-5 BMP whose rows need no padding; each scene picture has the size
# its kind is drawn at, and the pictures of each kind are all there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
python3 - "$work/medium/SYSTEM" <<'PY'
import os, re, struct, sys
folder = sys.argv[1]
sizes = [  # name pattern, width, height
    (r"BG_[A-I]\d\d[ABC]s|BG_BLCKs|MAP_T\d+X|MAP_T07[AB]|MAP_XX", 512, 320),
    (r"CH_[A-M]\d\d\dX", 512, 384),
    (r"E[A-M][01]_\d\d[A-D]?X|ETC_\d\dX|E_BLACKX", 640, 480),
    (r"KORVA|TITLEX|TITLESX|OSHIMAI|ENDX|OP1_\d\dX|EDC_\d\dX", 640, 480),
    (r"ED_[A-H]\d\dX", 512, 288),
    (r"BADENDX2", 640, 240),
]
counts = {}
for name in sorted(os.listdir(folder)):
    stem, ext = os.path.splitext(name)
    if ext != ".BMP":
        continue
    data = open(os.path.join(folder, name), "rb").read()
    assert data[:2] == b"BM", name
    offset, = struct.unpack_from("<I", data, 10)
    width, height, planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    assert (bits, compression) == (16, 0), (name, bits, compression)
    assert width % 2 == 0 and len(data) == offset + width * height * 2, (name, width, len(data))
    kind = [k for k, (pattern, w, h) in enumerate(sizes) if re.fullmatch(pattern, stem)]
    if not kind:
        continue  # the menu pictures and markers, checked with the menus
    assert len(kind) == 1, (name, "two kinds of picture have this name")
    assert (width, height) == sizes[kind[0]][1:], (name, width, height)
    counts[kind[0]] = counts.get(kind[0], 0) + 1
# 51 day backgrounds, the night ones of the 32 places that have one, 9 maps; 103 characters;
# 194 distinct event pictures; 5 single pictures, 14 opening slides and 16 credits backgrounds;
# 8 endings x 16 credits pictures; the wall.
assert counts == {0: 92, 1: 103, 2: 194, 3: 35, 4: 128, 5: 1}, counts
PY
